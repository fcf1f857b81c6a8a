#!/usr/bin/python3
"""Writes the sample cross-promotion material that the local maker server (tools/maker_server) serves:
the campaign list remote_config/conf/normal.conf and, for three made-up apps of our own studio, an icon
(128x128) under remote_config/icon/ and two portrait pictures (360x640) under remote_config/pic/.

Our own art: flat shapes in each app's colours and its name in DejaVu Sans Bold. Deterministic (no
randomness, no clock, integer drawing only), so a second run writes identical files.

    /usr/bin/python3 tools/gen_maker_data.py          # into tools/maker_data/
    /usr/bin/python3 tools/gen_maker_data.py DIR      # the same files under DIR
"""
import json
import os
import sys

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
GAME_ID = "org.brickfall.game"  # the game's own package: the list names it, the game skips it

# id, name, tag line, background top, background bottom, accent, motif
APPS = [
    ("org.brickfall.lanterns", "Lantern Hop", "Hop from light to light", (32, 44, 92), (84, 52, 120),
     (255, 196, 84), "lanterns"),
    ("org.brickfall.orbits", "Orbit Garden", "Grow a garden in orbit", (18, 70, 74), (30, 120, 96),
     (170, 240, 140), "orbits"),
    ("org.brickfall.tilebloom", "Tile Bloom", "Match tiles, grow flowers", (120, 40, 64), (200, 92, 84),
     (255, 226, 160), "tiles"),
]

ICON = 128
PIC_W, PIC_H = 360, 640


def font(size):
    return ImageFont.truetype(FONT, size)


def gradient(w, h, top, bottom):
    img = Image.new("RGB", (w, h))
    draw = ImageDraw.Draw(img)
    for y in range(h):
        colour = tuple(top[i] + (bottom[i] - top[i]) * y // max(1, h - 1) for i in range(3))
        draw.line([(0, y), (w, y)], fill=colour)
    return img


def lighter(colour, amount):
    return tuple(min(255, c + amount) for c in colour)


def motif(draw, kind, cx, cy, r, accent, top):
    """The app's emblem centred on (cx, cy), about r pixels in radius."""
    if kind == "lanterns":
        for i, dx in enumerate((-r * 4 // 5, 0, r * 4 // 5)):
            h = r // 2 + (r // 4 if i == 1 else 0)
            w = h // 2
            y = cy + (0 if i == 1 else r // 4)
            draw.line([(cx + dx, y - h - r // 3), (cx + dx, y - h)], fill=lighter(top, 90), width=max(1, r // 24))
            draw.rounded_rectangle([cx + dx - w, y - h, cx + dx + w, y + h], radius=w // 2, fill=accent)
            draw.rectangle([cx + dx - w // 2, y - h // 3, cx + dx + w // 2, y + h // 3], fill=lighter(accent, 50))
    elif kind == "orbits":
        draw.ellipse([cx - r, cy - r // 2, cx + r, cy + r // 2], outline=lighter(top, 120), width=max(2, r // 16))
        draw.ellipse([cx - r // 3, cy - r // 3, cx + r // 3, cy + r // 3], fill=accent)
        for px, py in ((cx + r, cy), (cx - r * 3 // 5, cy - r * 2 // 5)):
            s = r // 7
            draw.ellipse([px - s, py - s, px + s, py + s], fill=(255, 255, 255))
        leaf = r // 4
        draw.pieslice([cx - leaf, cy - r // 3 - leaf * 2, cx + leaf, cy - r // 3], 180, 360, fill=lighter(accent, 40))
    else:  # tiles
        s = r * 2 // 3
        for i in range(3):
            for j in range(3):
                x0 = cx - s * 3 // 2 + i * s
                y0 = cy - s * 3 // 2 + j * s
                fill = accent if (i + j) % 2 == 0 else lighter(top, 70)
                draw.rounded_rectangle([x0 + 2, y0 + 2, x0 + s - 2, y0 + s - 2], radius=s // 5, fill=fill)
        p = s // 3
        draw.ellipse([cx - p, cy - p, cx + p, cy + p], fill=(255, 255, 255))


def centred_text(draw, y, text, size, fill, width):
    f = font(size)
    left, _, right, _ = draw.textbbox((0, 0), text, font=f)
    draw.text(((width - (right - left)) // 2 - left, y), text, font=f, fill=fill)


def icon(app):
    _, _, _, top, bottom, accent, kind = app
    img = gradient(ICON, ICON, top, bottom)
    mask = Image.new("L", (ICON, ICON), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, ICON - 1, ICON - 1], radius=28, fill=255)
    out = Image.new("RGBA", (ICON, ICON), top + (0,))
    out.paste(img, (0, 0), mask)
    motif(ImageDraw.Draw(out), kind, ICON // 2, ICON // 2, 44, accent, top)
    return out


def picture(app, variant):
    _, name, tag, top, bottom, accent, kind = app
    if variant == 1:
        top, bottom = bottom, top
    img = gradient(PIC_W, PIC_H, top, bottom)
    draw = ImageDraw.Draw(img)
    for k in range(6):  # soft rings behind the emblem
        r = 60 + k * 34
        draw.ellipse([PIC_W // 2 - r, 250 - r, PIC_W // 2 + r, 250 + r], outline=lighter(top, 18 + k * 4), width=3)
    motif(draw, kind, PIC_W // 2, 250, 110 if variant == 0 else 90, accent, top)
    centred_text(draw, 440, name, 40, (255, 255, 255), PIC_W)
    centred_text(draw, 494, tag, 20, lighter(accent, 30), PIC_W)
    button = [PIC_W // 2 - 110, 548, PIC_W // 2 + 110, 604]
    draw.rounded_rectangle(button, radius=28, fill=accent)
    centred_text(draw, 560, "PLAY FREE" if variant == 0 else "TRY IT NOW", 24, top, PIC_W)
    return img


def campaign_list():
    icons = ["%s.png,1,%s" % (app[0].split(".")[-1], app[0]) for app in APPS]
    icons.append("brickfall.png,1,%s" % GAME_ID)  # the game's own icon: skipped by the game
    apps = [{
        "id": app_id,
        "url": "market://details?id=" + app_id,
        "portrait_pic": ["%s_p1.png,1" % app_id.split(".")[-1], "%s_p2.png,2" % app_id.split(".")[-1]],
        "lanscape_pic": [],
        "priority": len(APPS) - i,
        "title": name,
        "desc": tag,
        "reward": 0,
    } for i, (app_id, name, tag, _, _, _, _) in enumerate(APPS)]
    apps.append({"id": GAME_ID, "url": "market://details?id=" + GAME_ID, "portrait_pic": [], "lanscape_pic": [],
                 "priority": 0, "title": "Brickfall", "desc": "", "reward": 0})
    return {"show": "1", "icon": icons, "app": apps}


def main():
    out = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(os.path.dirname(
        os.path.abspath(__file__)), "maker_data")
    conf = os.path.join(out, "remote_config", "conf")
    icons = os.path.join(out, "remote_config", "icon")
    pics = os.path.join(out, "remote_config", "pic")
    for folder in (conf, icons, pics):
        os.makedirs(folder, exist_ok=True)
    with open(os.path.join(conf, "normal.conf"), "w", encoding="utf-8") as f:
        json.dump(campaign_list(), f, indent=1)
        f.write("\n")
    for app in APPS:
        short = app[0].split(".")[-1]
        icon(app).save(os.path.join(icons, short + ".png"), optimize=True)
        for variant in (0, 1):
            picture(app, variant).save(os.path.join(pics, "%s_p%d.png" % (short, variant + 1)), optimize=True)
    print("maker data written to " + out)


if __name__ == "__main__":
    main()
