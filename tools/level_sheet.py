#!/usr/bin/python3
"""Contact sheet of the authored levels, for judging them as a whole.

Draws twenty one-shot levels and twenty daily levels spread over the year as the level boards lay
them out: seven cells of 80 units a floor, floor 0 at the bottom, the brick shapes, property and
iron bricks and the item sprites of assets/Textures, each brick tinted by its number with the level
palette (doubled bricks, numbered above their floor number, one colour on) and showing its number.
Daily levels are drawn whole; the dashed line marks the top of the ten floors shown at the start.
    /usr/bin/python3 tools/level_sheet.py [out.png]      (needs python3-pil)
"""
import json
import os
import sys

from PIL import Image, ImageDraw, ImageFont

from contact_sheet import tint

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TEX = os.path.join(ROOT, "assets", "Textures")
LEVEL = os.path.join(ROOT, "assets", "Level")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
BG = (22, 26, 48)
FIELD = (34, 40, 74)
with open(os.path.join(TEX, "palette.json")) as palette_file:
    LEVEL_PALETTE = [tuple(c) for c in json.load(palette_file)["brick_challenge"]]
# Fractions of the 80-unit cell, as the templates use them.
FACE = 0.96
ITEM = 72 / 80
FONT_SHARE = 0.42
BRICK_SPRITES = ["brick_square", "brick_tri_bl", "brick_tri_br", "brick_tri_tl", "brick_tri_tr", "brick_bomb",
                 "brick_row_laser", "brick_column_laser", "brick_cross_laser"]
ITEM_SPRITES = {2: "Items/item_add_ball", 3: "Items/item_coin", 5: "Items/item_double_life",
                6: "Items/item_faker", 14: "Items/item_faker", 8: "Items/item_row_laser",
                11: "Items/item_row_laser", 9: "Items/item_column_laser", 12: "Items/item_column_laser",
                10: "Items/item_cross_laser", 13: "Items/item_cross_laser"}
# Where the number sits in a triangle: its centroid, in cells from the middle.
CENTROID = {1: (-1 / 6, 1 / 6), 2: (1 / 6, 1 / 6), 3: (-1 / 6, -1 / 6), 4: (1 / 6, -1 / 6)}


def lines(name):
    with open(os.path.join(LEVEL, name + ".txt"), newline="") as f:
        return [l for l in f.read().replace("\r\n", "\n").split("\n") if l]


def decode(text):
    return [[int(c) for c in seg.split(";")] for seg in text.split(",") if seg]


class Sprites:
    def __init__(self):
        self.cache = {}

    def get(self, name, size, color=None):
        key = (name, size, color)
        if key not in self.cache:
            img = Image.open(os.path.join(TEX, name + ".png")).convert("RGBA").resize((size, size), Image.LANCZOS)
            self.cache[key] = tint(img, color) if color else img
        return self.cache[key]


def shape_of(code, daily):
    top = 14 if daily else 19
    if code < -4 or code > top:
        return None
    if code < 0:
        return -code
    if code == 1:
        return 0
    if 15 <= code <= 18:
        return code - 10
    return None


def draw_board(sheet, sprites, x0, y0, cell, types, values, daily, title, font_title):
    floors = len(types)
    shown = max(floors, 10)
    w, h = cell * 7, cell * shown
    d = ImageDraw.Draw(sheet)
    d.text((x0, y0), title, font=font_title, fill=(255, 230, 140))
    top = y0 + 20
    d.rectangle([x0, top, x0 + w - 1, top + h - 1], fill=FIELD)
    number_font = ImageFont.truetype(FONT, max(8, int(cell * FONT_SHARE)))
    for floor, (trow, vrow) in enumerate(zip(types, values)):
        for col, (code, value) in enumerate(zip(trow, vrow)):
            cx = x0 + col * cell + cell // 2
            cy = top + h - floor * cell - cell // 2
            shape = shape_of(code, daily)
            if shape is not None:
                if value <= 0:
                    continue
                doubled = floor + 1 < value
                color = LEVEL_PALETTE[(value if doubled else value - 1) % 9]
                size = int(cell * FACE)
                img = sprites.get(BRICK_SPRITES[shape], size, color)
                sheet.alpha_composite(img, (cx - size // 2, cy - size // 2))
                ox, oy = CENTROID.get(shape, (0, 0))
                d.text((cx + ox * cell, cy + oy * cell), str(value), font=number_font, fill=(255, 255, 255),
                       anchor="mm")
            elif code == 19 and not daily:
                size = int(cell * FACE)
                sheet.alpha_composite(sprites.get("brick_iron", size), (cx - size // 2, cy - size // 2))
            elif code in ITEM_SPRITES:
                size = int(cell * ITEM)
                sheet.alpha_composite(sprites.get(ITEM_SPRITES[code], size), (cx - size // 2, cy - size // 2))
    if daily:
        # Floor 0 stands across the dead line after the entry move; ten floors show at the start.
        dead = top + h - cell
        d.line([x0, dead, x0 + w, dead], fill=(255, 70, 90), width=2)
        if floors > 10:
            y = top + h - 10 * cell
            for x in range(x0, x0 + w, 8):
                d.line([x, y, x + 4, y], fill=(255, 255, 255), width=1)
    return w, h + 20


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/level_sheet.png"
    one_types, one_values, one_configs = lines("LevelType_100"), lines("LevelValue_100"), lines("LevelConfig_100")
    d_types = lines("ReplaceReverseFuckYouLevelType")
    d_values = lines("ReplaceReverseFuckYouLevelValue")
    sprites = Sprites()
    font_title = ImageFont.truetype(FONT, 13)
    one_cell, daily_cell = 34, 22
    gap = 14
    cols = 10
    one_w, one_h = one_cell * 7 + gap, one_cell * 10 + 20 + gap
    daily_w, daily_h = daily_cell * 7 + gap, daily_cell * 25 + 20 + gap
    width = max(cols * one_w, cols * daily_w) + gap
    height = 2 * one_h + 2 * daily_h + 3 * gap + 40
    sheet = Image.new("RGBA", (width, height), BG + (255,))
    picks = [i * 5 for i in range(20)]  # levels 1, 6, ..., 96
    picks[-1] = 99
    for k, i in enumerate(picks):
        x, y = gap + (k % cols) * one_w, gap + (k // cols) * one_h
        target = one_configs[i].split(",")[3]
        draw_board(sheet, sprites, x, y, one_cell, decode(one_types[i]), decode(one_values[i]), False,
                   f"one-shot {i + 1}  target {target}", font_title)
    months = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
    daily_picks = [1 + round(i * 359 / 19) for i in range(20)]
    base = gap + 2 * one_h + 2 * gap
    for k, level_id in enumerate(daily_picks):
        x, y = gap + (k % cols) * daily_w, base + (k // cols) * daily_h
        month, day = (level_id - 1) // 30, (level_id - 1) % 30 + 1
        draw_board(sheet, sprites, x, y, daily_cell, decode(d_types[level_id - 1]), decode(d_values[level_id - 1]),
                   True, f"daily {level_id} ({months[month]} {day})", font_title)
    sheet.convert("RGB").save(out)
    print(out)


if __name__ == "__main__":
    main()
