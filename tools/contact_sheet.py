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


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/contact_sheet.png"
    pal = json.load(open(os.path.join(TEX, "palette.json")))
    index = json.load(open(os.path.join(TEX, "index.json")))["sprites"]
    s = Sheet()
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
