#!/usr/bin/python3
"""Contact sheet of every generated sprite, for looking at the art as a whole.

Bricks are shown tinted with each palette colour and a number on top, as the game draws them; balls at
their own size and at 20 px; icons on a dark panel and on a button. Writes /tmp/contact_sheet.png.
    /usr/bin/python3 tools/contact_sheet.py [out.png]
"""
import json
import os
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TEX = os.path.join(ROOT, "assets", "Textures")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
BG = (22, 26, 48)
W = 1500


def load(rel):
    return Image.open(os.path.join(TEX, rel + ".png")).convert("RGBA")


def tint(img, color):
    r, g, b, a = img.split()
    r = r.point(lambda v: v * color[0] // 255)
    g = g.point(lambda v: v * color[1] // 255)
    b = b.point(lambda v: v * color[2] // 255)
    return Image.merge("RGBA", (r, g, b, a))


class Sheet:
    def __init__(self):
        self.img = Image.new("RGBA", (W, 6000), BG + (255,))
        self.d = ImageDraw.Draw(self.img)
        self.y = 10
        self.x = 10
        self.row_h = 0
        self.small = ImageFont.truetype(FONT, 11)
        self.big = ImageFont.truetype(FONT, 18)

    def title(self, text):
        self.newline()
        self.y += 8
        self.d.text((10, self.y), text, font=self.big, fill=(255, 230, 140))
        self.y += 28

    def newline(self):
        if self.row_h:
            self.y += self.row_h + 8
        self.x = 10
        self.row_h = 0

    def put(self, im, label=None, bg=None, pad=4):
        w, h = im.size
        lh = 14 if label else 0
        if self.x + w + 2 * pad > W - 10:
            self.newline()
        if bg:
            self.d.rectangle([self.x, self.y, self.x + w + 2 * pad - 1, self.y + h + 2 * pad - 1], fill=bg)
        self.img.alpha_composite(im, (self.x + pad, self.y + pad))
        if label:
            self.d.text((self.x + pad, self.y + h + 2 * pad), label[:18], font=self.small, fill=(190, 196, 220))
        self.x += max(w + 2 * pad, 60 if label else 0) + 6
        self.row_h = max(self.row_h, h + 2 * pad + lh)

    def done(self, path):
        self.newline()
        self.img.crop((0, 0, W, self.y + 10)).save(path)


def numbered(img, n, size=36):
    im = img.copy()
    d = ImageDraw.Draw(im)
    d.text((im.width / 2, im.height / 2), str(n), font=ImageFont.truetype(FONT, size), fill=(255, 255, 255),
           anchor="mm")
    return im


def mock_screen(pal):
    """A play screen at half size (360 x 640) put together from the sprites, to judge them in place."""
    w, h = 360, 640
    scr = load("UI/background").resize((w, h), Image.BILINEAR)
    d = ImageDraw.Draw(scr)
    f = ImageFont.truetype(FONT, 14)
    big = ImageFont.truetype(FONT, 26)
    scr.alpha_composite(load("Icons/icon_pause").resize((32, 32), Image.LANCZOS), (10, 14))
    d.text((w / 2, 22), "37", font=big, fill=(255, 255, 255), anchor="mm")
    d.text((w / 2, 46), "Best :  112", font=f, fill=(150, 160, 200), anchor="mm")
    scr.alpha_composite(load("Icons/icon_coin").resize((24, 24), Image.LANCZOS), (w - 70, 18))
    d.text((w - 40, 30), "245", font=f, fill=(255, 255, 255), anchor="lm")
    cell = 50
    x0, top = 5, 80
    import random
    rnd = random.Random(5)
    sq = load("brick_square").resize((cell, cell), Image.LANCZOS)
    items = ["Items/item_add_ball", "Items/item_coin", "Items/item_double_life", "Items/item_faker",
             "Items/item_row_laser", "Items/item_column_laser", "Items/item_cross_laser"]
    for row in range(8):
        floor = 37 - row
        for col in range(7):
            x, y = x0 + col * cell, top + row * cell
            r = rnd.random()
            if r < 0.45 and row < 7:
                v = floor * (2 if rnd.random() < 0.1 else 1) - rnd.randint(0, 8)
                colr = pal["brick"][v % 8]
                b = tint(sq, colr)
                scr.alpha_composite(numbered(b, v, 19), (x, y))
            elif r < 0.55 and row < 7:
                scr.alpha_composite(load(rnd.choice(items)).resize((cell, cell), Image.LANCZOS), (x, y))
    # a laser firing across row 2
    beam = load("Effects/laser_beam_h").resize((w, 20), Image.BILINEAR)
    scr.alpha_composite(beam, (0, top + 2 * cell + cell // 2 - 10))
    scr.alpha_composite(load("Effects/bomb_blast").resize((110, 110), Image.LANCZOS), (220, top + 4 * cell - 30))
    dead = top + 9 * cell + 10
    scr.alpha_composite(load("UI/dead_line").resize((w, 4)), (0, dead))
    # aim line and launcher
    lx, ly = 180, h - 90
    dot = load("UI/aim_dot").resize((8, 8), Image.LANCZOS)
    for k in range(1, 14):
        scr.alpha_composite(dot, (int(lx + k * 9) - 4, int(ly - k * 20) - 4))
    scr.alpha_composite(load("Skin/skin_07").resize((22, 22), Image.LANCZOS), (lx - 11, ly - 11))
    for k, sk in enumerate((3, 15, 24, 29)):
        scr.alpha_composite(load("Skin/skin_%02d" % sk).resize((20, 20), Image.LANCZOS), (60 + k * 60, 300 + k * 30))
    d.text((lx, ly + 22), "x24", font=f, fill=(255, 255, 255), anchor="mm")
    for k, (bt, ic) in enumerate((("UI/button_circle_purple", "Icons/icon_power_halve"),
                                  ("UI/button_circle_purple", "Icons/icon_power_break_row"))):
        b = load(bt).resize((56, 56), Image.LANCZOS)
        b.alpha_composite(load(ic).resize((38, 38), Image.LANCZOS), (9, 7))
        scr.alpha_composite(b, (14 + k * 62, h - 74))
    b = load("UI/button_circle_green").resize((56, 56), Image.LANCZOS)
    b.alpha_composite(load("Icons/icon_speed_up").resize((34, 34), Image.LANCZOS), (11, 9))
    scr.alpha_composite(b, (w - 70, h - 74))
    return scr


def mock_dialog():
    w, h = 360, 640
    scr = load("UI/background").resize((w, h), Image.BILINEAR)
    dim = Image.new("RGBA", (w, h), (0, 0, 0, 120))
    scr.alpha_composite(dim)
    d = ImageDraw.Draw(scr)
    f = ImageFont.truetype(FONT, 16)
    panel = nine(load("UI/panel"), (40, 40, 40, 40), 300, 380)
    # the close button sits on the panel's corner
    scr.alpha_composite(panel, (30, 120))
    ban = nine(load("UI/banner"), (96, 40, 96, 40), 300, 56)
    scr.alpha_composite(ban, (30, 96))
    d.text((180, 121), "PAUSED", font=ImageFont.truetype(FONT, 22), fill=(110, 60, 0), anchor="mm")
    for k, (name, ic, on) in enumerate((("Sound", "Icons/icon_sound_on", True), ("Music", "Icons/icon_music_off", False))):
        y = 190 + k * 56
        scr.alpha_composite(load(ic).resize((34, 34), Image.LANCZOS), (60, y))
        d.text((104, y + 17), name, font=f, fill=(255, 255, 255), anchor="lm")
        scr.alpha_composite(load("UI/toggle_on" if on else "UI/toggle_off").resize((64, 32), Image.LANCZOS), (236, y + 1))
    for k, (col, label) in enumerate((("green", "RESUME"), ("blue", "HOME"), ("red", "QUIT"))):
        b = nine(load("UI/button_" + col), (44, 44, 44, 44), 200, 48)
        scr.alpha_composite(b, (80, 320 + k * 58))
        d.text((180, 320 + k * 58 + 22), label, font=f, fill=(255, 255, 255), anchor="mm")
    c = load("UI/button_close").resize((44, 44), Image.LANCZOS)
    scr.alpha_composite(c, (300, 104))
    return scr


def mock_shop():
    w, h = 360, 640
    scr = load("UI/background").resize((w, h), Image.BILINEAR)
    d = ImageDraw.Draw(scr)
    f = ImageFont.truetype(FONT, 12)
    for i in range(15):
        r, c = divmod(i, 3)
        x, y = 20 + c * 110, 60 + r * 112
        kind = "selected" if i == 4 else ("owned" if i in (0, 2, 7) else "locked")
        scr.alpha_composite(load("UI/skin_slot_" + kind).resize((100, 100), Image.LANCZOS), (x, y))
        sk = load("Skin/skin_%02d" % (i + 3)).resize((54 if kind != "selected" else 46,) * 2, Image.LANCZOS)
        scr.alpha_composite(sk, (x + 50 - sk.width // 2, y + 40 - sk.height // 2))
        if kind == "locked":
            tag = nine(load("UI/tag"), (24, 22, 24, 22), 70, 24)  # already half-size art
            scr.alpha_composite(tag, (x + 15, y + 68))
            if i % 3 == 1:
                scr.alpha_composite(load("Icons/icon_video").resize((18, 18), Image.LANCZOS), (x + 41, y + 71))
            else:
                scr.alpha_composite(load("Icons/icon_coin").resize((16, 16), Image.LANCZOS), (x + 24, y + 72))
                d.text((x + 46, y + 80), "150", font=f, fill=(255, 255, 255), anchor="lm")
    scr.alpha_composite(load("Icons/icon_back").resize((30, 30), Image.LANCZOS), (12, 14))
    bg = nine(load("UI/progress_bg"), (16, 15, 16, 15), 200, 16)
    fill = nine(load("UI/progress_fill"), (16, 15, 16, 15), 130, 16)
    scr.alpha_composite(bg, (80, 20))
    scr.alpha_composite(fill, (80, 20))
    return scr


def nine(img, border, w, h, scale=0.5):
    """9-slice scaling, as the game's image component does it; the mocks are drawn at half size."""
    img = img.resize((round(img.width * scale), round(img.height * scale)), Image.LANCZOS)
    l, t, r, b = (round(v * scale) for v in border)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    sw, sh = img.size
    xs = [(0, l, 0, l), (l, sw - r, l, w - r), (sw - r, sw, w - r, w)]
    ys = [(0, t, 0, t), (t, sh - b, t, h - b), (sh - b, sh, h - b, h)]
    for sx0, sx1, dx0, dx1 in xs:
        for sy0, sy1, dy0, dy1 in ys:
            if dx1 > dx0 and dy1 > dy0:
                part = img.crop((sx0, sy0, sx1, sy1)).resize((dx1 - dx0, dy1 - dy0), Image.BILINEAR)
                out.alpha_composite(part, (dx0, dy0))
    return out


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/contact_sheet.png"
    pal = json.load(open(os.path.join(TEX, "palette.json")))
    index = json.load(open(os.path.join(TEX, "index.json")))["sprites"]
    s = Sheet()
    s.title("In place: a play screen, a pause dialog and the skins shop at half size")
    s.put(mock_screen(pal))
    s.put(mock_dialog())
    s.put(mock_shop())
    s.newline()
    s.title("Bricks, tinted with the brick palette (numbers drawn by the game)")
    sq = load("brick_square").resize((96, 96), Image.LANCZOS)
    for i, col in enumerate(pal["brick"]):
        s.put(numbered(tint(sq, col), 8 * 10 + i), "normal %d" % i)
    for i, col in enumerate(pal["brick_double"]):
        s.put(numbered(tint(sq, col), 160 + i), "double %d" % i)
    s.newline()
    names = ["brick_tri_bl", "brick_tri_br", "brick_tri_tl", "brick_tri_tr", "brick_bomb", "brick_row_laser",
             "brick_column_laser", "brick_cross_laser"]
    for i, n in enumerate(names):
        col = pal["brick_challenge"][i % len(pal["brick_challenge"])]
        s.put(numbered(tint(load(n).resize((96, 96), Image.LANCZOS), col), 12 + i, 30), n[6:])
    for i, n in enumerate(["bomb", "row_laser", "column_laser", "cross_laser"]):
        col = pal["brick_challenge"][(i + 4) % len(pal["brick_challenge"])]
        im = tint(load("brick_square"), col)
        im.alpha_composite(load("brick_mark_" + n))
        s.put(numbered(im.resize((96, 96), Image.LANCZOS), 7, 30), "mark " + n)
    s.put(load("brick_iron").resize((96, 96), Image.LANCZOS), "iron")
    s.newline()
    s.title("A field at play size (80 px cells)") if os.path.isdir(os.path.join(TEX, "Items")) else None
    field = Image.new("RGBA", (7 * 80, 3 * 80), BG + (255,))
    import random
    rnd = random.Random(3)
    for row in range(3):
        for col in range(7):
            if rnd.random() < 0.6:
                v = rnd.randint(1, 40)
                b = tint(load("brick_square"), pal["brick"][v % 8]).resize((80, 80), Image.LANCZOS)
                field.alpha_composite(numbered(b, v, 28), (col * 80, row * 80))
            elif rnd.random() < 0.5 and os.path.isdir(os.path.join(TEX, "Items")):
                it = load(["Items/item_add_ball", "Items/item_coin", "Items/item_row_laser",
                           "Items/item_faker"][rnd.randint(0, 3)]).resize((80, 80), Image.LANCZOS)
                field.alpha_composite(it, (col * 80, row * 80))
    s.put(field)
    s.newline()
    s.title("Ball skins at 64 px, on dark and light, and at 20 px")
    skins = [e for e in index if e["key"].startswith("Textures/Skin/")]
    for e in skins:
        s.put(load(e["key"][9:]), e.get("note", ""))
    s.newline()
    for e in skins:
        s.put(load(e["key"][9:]), None, bg=(236, 238, 246))
    s.newline()
    for e in skins:
        s.put(load(e["key"][9:]).resize((20, 20), Image.LANCZOS), None, pad=2)
    s.newline()
    groups = [("Items", "Items/"), ("Effects", "Effects/"), ("UI", "UI/"), ("Icons", "Icons/")]
    for title, prefix in groups:
        es = [e for e in index if e["key"].startswith("Textures/" + prefix)]
        if not es:
            continue
        s.title(title)
        for e in es:
            im = load(e["key"][9:])
            if im.width > 360:
                im = im.resize((360, int(im.height * 360 / im.width)), Image.LANCZOS)
            s.put(im, e["key"].split("/")[-1], bg=(60, 64, 90) if prefix == "Effects/" else None)
        if prefix == "Icons/":
            s.newline()
            btn = load("UI/button_circle_blue")
            for e in es:
                b = btn.copy()
                ic = load(e["key"][9:]).resize((72, 72), Image.LANCZOS)
                b.alpha_composite(ic, ((b.width - 72) // 2, (b.height - 72) // 2 - 4))
                s.put(b.resize((80, 80), Image.LANCZOS))
    s.done(out)
    print(out)


if __name__ == "__main__":
    main()
