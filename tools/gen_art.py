#!/usr/bin/python3
"""Brickfall art generator: draws every sprite the game loads from assets/Textures.

Shapes are signed-distance fields sampled on a 4x canvas and box-filtered down to the output size, so
edges come out antialiased and every run writes byte-identical files (the few scattered details use
fixed-seed generators). Needs Debian's python3-pil and python3-numpy and the DejaVu fonts.

    /usr/bin/python3 tools/gen_art.py            # writes assets/Textures/**
    /usr/bin/python3 tools/gen_art.py DIR        # writes the same files under DIR instead
"""
import json
import math
import os
import sys

import same_floats  # noqa: F401  (before numpy: the same floats on every CPU)
import numpy as np
from PIL import Image, ImageDraw, ImageFont

SS = 4  # supersampling factor
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "Textures")
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# ---------------------------------------------------------------------------------------------------
# Palette. The brick colours are the game's own; everything else is picked to sit with them. Written to
# palette.json; the game's copy (common/Palette.h) is held equal to it by a test.
# ---------------------------------------------------------------------------------------------------
BRICK_COLORS = [(60, 100, 230), (40, 160, 210), (0, 180, 180), (40, 180, 140),
                (60, 100, 230), (40, 160, 210), (0, 180, 180), (240, 180, 30)]
BRICK_DOUBLE_COLORS = [(230, 60, 100), (210, 50, 230), (240, 120, 30), (160, 50, 230)]
# A suggested palette for the level bricks: the brick hues walked round the wheel.
BRICK_CHALLENGE_COLORS = [(60, 100, 230), (40, 160, 210), (0, 180, 180), (40, 180, 140),
                          (240, 180, 30), (240, 120, 30), (230, 60, 100), (210, 50, 230),
                          (160, 50, 230)]
P = {
    "background": (22, 26, 48),       # play field / screen background
    "background_top": (34, 40, 74),   # top of the background gradient
    "panel": (38, 45, 82),            # dark dialog panels
    "panel_border": (86, 102, 170),
    "panel_light": (246, 247, 252),   # light cards (skin slots, message bodies)
    "text": (255, 255, 255),
    "text_dark": (34, 40, 74),
    "text_muted": (150, 160, 200),
    "blue": (60, 100, 230),
    "sky": (40, 160, 210),
    "teal": (0, 180, 180),
    "green": (40, 180, 140),
    "gold": (240, 180, 30),
    "orange": (240, 120, 30),
    "red": (230, 60, 100),
    "magenta": (210, 50, 230),
    "purple": (160, 50, 230),
    "grey": (120, 128, 156),
    "life": (46, 190, 110),
    "laser": (255, 70, 90),
    "laser_core": (255, 235, 240),
    "coin": (250, 190, 40),
    "coin_dark": (200, 120, 20),
    "iron": (150, 158, 172),
    "iron_dark": (88, 94, 108),
    "ink": (24, 26, 44),              # outlines and dark glyph parts
    # Drawn by the game's screens over the art, not by this generator:
    "text_soft": (184, 192, 232),     # secondary text on the play screen (best score, hints)
    "field": (20, 24, 50),            # the play field's backdrop, laid over the background
    "dead_line": (255, 90, 120),      # the line the bricks must not reach
    "coin_text": (250, 208, 80),      # coin counts and prices on dark tags
    "banner_text": (58, 42, 8),       # text on the gold ribbon
    "shadow": (0, 0, 0),              # drop shadow under titles
}

OUTLINE = P["ink"]


# ---------------------------------------------------------------------------------------------------
# Canvas and shape toolbox (coordinates in output pixels, y down)
# ---------------------------------------------------------------------------------------------------
def rgb01(color):
    return np.asarray(color[:3], np.float32) / 255.0


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def mix(a, b, t):
    a = np.asarray(a, np.float32)
    b = np.asarray(b, np.float32)
    return tuple(float(v) for v in a + (b - a) * t)


def box_blur(arr, k, passes=3):
    """Separable box blur with radius k samples, repeated so it approaches a gaussian."""
    if k <= 0:
        return arr
    out = arr.astype(np.float32)
    for _ in range(passes):
        for axis in (0, 1):
            pad = [(0, 0)] * out.ndim
            pad[axis] = (k + 1, k)
            p = np.pad(out, pad, mode="constant")
            cs = np.cumsum(p, axis=axis, dtype=np.float64)
            n = out.shape[axis]
            hi = np.take(cs, np.arange(2 * k + 1, 2 * k + 1 + n), axis=axis)
            lo = np.take(cs, np.arange(0, n), axis=axis)
            out = ((hi - lo) / (2 * k + 1)).astype(np.float32)
    return out


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.W, self.H = w * SS, h * SS
        xs = (np.arange(self.W, dtype=np.float32) + 0.5) / SS
        ys = (np.arange(self.H, dtype=np.float32) + 0.5) / SS
        self.X, self.Y = np.meshgrid(xs, ys)
        self.rgb = np.zeros((self.H, self.W, 3), np.float32)  # premultiplied
        self.a = np.zeros((self.H, self.W), np.float32)

    # coverage of a distance field: a hard edge antialiased by the box filter, or a soft edge
    def cov(self, d, soft=0.0):
        if soft > 0:
            return np.clip(0.5 - d / soft, 0.0, 1.0)
        return np.clip(0.5 - d * SS, 0.0, 1.0)

    def over(self, a, color):
        if isinstance(color, np.ndarray) and color.ndim == 3:
            col = color
        else:
            col = rgb01(color)
            if len(color) == 4:
                a = a * (color[3] / 255.0)
        a = np.clip(a, 0.0, 1.0)
        self.rgb = col * a[..., None] + self.rgb * (1.0 - a[..., None])
        self.a = a + self.a * (1.0 - a)

    def paint(self, d, color, alpha=1.0, clip=None, soft=0.0):
        a = self.cov(d, soft) * alpha
        if clip is not None:
            a = a * clip
        self.over(a, color)

    def paint_cov(self, a, color, alpha=1.0):
        self.over(a * alpha, color)

    def multiply(self, factor, where=None):
        f = factor if where is None else 1.0 + (factor - 1.0) * where
        self.rgb = self.rgb * np.asarray(f, np.float32)[..., None]

    def shadow(self, cov, dx=0.0, dy=2.0, blur=2.0, alpha=0.35, color=(0, 0, 0)):
        sx, sy = int(round(dx * SS)), int(round(dy * SS))
        m = np.zeros_like(cov)
        hs, ws = cov.shape
        m[max(sy, 0):hs + min(sy, 0), max(sx, 0):ws + min(sx, 0)] = \
            cov[max(-sy, 0):hs - max(sy, 0), max(-sx, 0):ws - max(sx, 0)]
        m = box_blur(m, int(blur * SS / 2))
        self.over(m * alpha, color)

    def vgrad(self, top, bottom, y0, y1):
        t = np.clip((self.Y - y0) / max(y1 - y0, 1e-6), 0, 1)[..., None]
        return rgb01(top) + (rgb01(bottom) - rgb01(top)) * t

    def radial(self, inner, outer, cx, cy, r):
        t = np.clip(np.hypot(self.X - cx, self.Y - cy) / r, 0, 1)[..., None]
        return rgb01(inner) + (rgb01(outer) - rgb01(inner)) * t

    def image(self):
        h, w = self.h, self.w
        prgb = self.rgb.reshape(h, SS, w, SS, 3).mean(axis=(1, 3))
        a = self.a.reshape(h, SS, w, SS).mean(axis=(1, 3))
        rgb = prgb / np.maximum(a, 1e-6)[..., None]
        # Bleed colour into fully transparent pixels so linear filtering and tinting never pull a
        # dark fringe in from the transparent border.
        empty = a < 1.0 / 512
        if empty.any() and (~empty).any():
            br = box_blur(prgb, 3)
            ba = box_blur(a, 3)
            fill = br / np.maximum(ba, 1e-6)[..., None]
            mean = prgb.sum(axis=(0, 1)) / max(a.sum(), 1e-6)
            fill = np.where((ba > 1e-4)[..., None], fill, mean)
            rgb = np.where(empty[..., None], fill, rgb)
            a = np.where(empty, 0.0, a)
        out = np.dstack([np.clip(rgb, 0, 1), np.clip(a, 0, 1)])
        return Image.fromarray(np.round(out * 255).astype(np.uint8), "RGBA")


def circle(c, cx, cy, r):
    return np.hypot(c.X - cx, c.Y - cy) - r


def ellipse(c, cx, cy, rx, ry, rot=0.0):
    x, y = c.X - cx, c.Y - cy
    if rot:
        a = math.radians(rot)
        x, y = x * math.cos(a) + y * math.sin(a), -x * math.sin(a) + y * math.cos(a)
    k = np.hypot(x / rx, y / ry)
    # first-order distance: good enough for edges that are antialiased at 4x
    gx, gy = x / (rx * rx), y / (ry * ry)
    g = np.maximum(np.hypot(gx, gy), 1e-6)
    return (k - 1.0) * k / g


def rbox(c, x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = np.abs(c.X - cx) - hx, np.abs(c.Y - cy) - hy
    return np.hypot(np.maximum(qx, 0), np.maximum(qy, 0)) + np.minimum(np.maximum(qx, qy), 0) - r


def capsule(c, ax, ay, bx, by, r):
    px, py = c.X - ax, c.Y - ay
    ex, ey = bx - ax, by - ay
    t = np.clip((px * ex + py * ey) / max(ex * ex + ey * ey, 1e-9), 0, 1)
    return np.hypot(px - ex * t, py - ey * t) - r


def polyline(c, pts, r):
    d = None
    for (ax, ay), (bx, by) in zip(pts[:-1], pts[1:]):
        s = capsule(c, ax, ay, bx, by, r)
        d = s if d is None else np.minimum(d, s)
    return d


def polygon(c, pts):
    """Exact signed distance to a simple polygon (negative inside)."""
    pts = [(float(x), float(y)) for x, y in pts]
    X, Y = c.X, c.Y
    d = (X - pts[0][0]) ** 2 + (Y - pts[0][1]) ** 2
    s = np.ones_like(X)
    j = len(pts) - 1
    for i in range(len(pts)):
        vix, viy = pts[i]
        vjx, vjy = pts[j]
        ex, ey = vjx - vix, vjy - viy
        wx, wy = X - vix, Y - viy
        t = np.clip((wx * ex + wy * ey) / max(ex * ex + ey * ey, 1e-9), 0, 1)
        bx, by = wx - ex * t, wy - ey * t
        d = np.minimum(d, bx * bx + by * by)
        c1 = Y >= viy
        c2 = Y < vjy
        c3 = ex * wy > ey * wx
        flip = (c1 & c2 & c3) | (~c1 & ~c2 & ~c3)
        s = np.where(flip, -s, s)
        j = i
    return s * np.sqrt(d)


def offset_convex(pts, d):
    """Moves every edge of a convex polygon inwards by d (either winding)."""
    n = len(pts)
    area = sum(pts[i][0] * pts[(i + 1) % n][1] - pts[(i + 1) % n][0] * pts[i][1] for i in range(n))
    sgn = 1.0 if area > 0 else -1.0
    lines = []
    for i in range(n):
        (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        ln = math.hypot(ex, ey)
        nx, ny = -ey / ln * sgn, ex / ln * sgn  # inward normal
        lines.append(((ax + nx * d, ay + ny * d), (ex, ey)))
    out = []
    for i in range(n):
        (p1, e1), (p2, e2) = lines[i - 1], lines[i]
        den = e1[0] * e2[1] - e1[1] * e2[0]
        t = ((p2[0] - p1[0]) * e2[1] - (p2[1] - p1[1]) * e2[0]) / den
        out.append((p1[0] + e1[0] * t, p1[1] + e1[1] * t))
    return out


def rpolygon(c, pts, r):
    """Convex polygon with its corners rounded by radius r (same outer edges)."""
    return polygon(c, offset_convex(pts, r)) - r


def arc(c, cx, cy, r, a0, a1, w):
    """Stroke of width w along a circle from angle a0 to a1 (degrees, clockwise on screen)."""
    px, py = c.X - cx, c.Y - cy
    t = (np.degrees(np.arctan2(py, px)) - a0) % 360.0
    inside = t <= (a1 - a0)
    e0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    e1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    dcap = np.minimum(np.hypot(c.X - e0[0], c.Y - e0[1]), np.hypot(c.X - e1[0], c.Y - e1[1]))
    return np.where(inside, np.abs(np.hypot(px, py) - r), dcap) - w / 2


def star_pts(cx, cy, R, r, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        rr = R if i % 2 == 0 else r
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def heart_pts(cx, cy, s, n=64):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * s / 16.0, cy - y * s / 16.0 - s * 0.1))
    return pts


def rotate_pts(pts, cx, cy, deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in pts]


def ring(d, w):
    return np.abs(d) - w / 2


def union(*ds):
    out = ds[0]
    for d in ds[1:]:
        out = np.minimum(out, d)
    return out


def inter(*ds):
    out = ds[0]
    for d in ds[1:]:
        out = np.maximum(out, d)
    return out


def sub(a, b):
    return np.maximum(a, -b)


_font_cache = {}


def text_cov(c, text, cx, cy, size, font=FONT_BOLD):
    key = (font, int(size * SS))
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(font, int(size * SS))
    im = Image.new("L", (c.W, c.H), 0)
    ImageDraw.Draw(im).text((cx * SS, cy * SS), text, font=_font_cache[key], fill=255, anchor="mm")
    return np.asarray(im, np.float32) / 255.0


def arrow_head(cx, cy, size, deg):
    """Triangle pointing along deg (0 = right), its tip at (cx, cy)."""
    pts = [(cx, cy), (cx - size, cy - size * 0.85), (cx - size, cy + size * 0.85)]
    return rotate_pts(pts, cx, cy, deg)


# ---------------------------------------------------------------------------------------------------
# Output bookkeeping
# ---------------------------------------------------------------------------------------------------
INDEX = []


def save(c, rel, tint=False, border=None, note=None):
    img = c.image() if isinstance(c, Canvas) else c
    path = os.path.join(OUT, rel + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True)
    entry = {"key": "Textures/" + rel, "file": rel + ".png", "width": img.width, "height": img.height,
             "tintable": tint}
    if border:
        entry["border"] = list(border)  # left, top, right, bottom in pixels
    if note:
        entry["note"] = note
    INDEX.append(entry)
    return img


# ---------------------------------------------------------------------------------------------------
# Bricks: light grey so that the game's colour modulation gives the palette colour; a flat face with
# an inner bevel lit from the top left.
# ---------------------------------------------------------------------------------------------------
BRICK = 128
BRICK_MARGIN = 3.0    # transparent gap on each side so neighbouring bricks read as separate blocks
BRICK_RADIUS = 14.0
BEVEL = 8.0
LIGHT = (-0.55, -0.83)  # direction towards the light, screen coordinates


def brick_outline(c, kind):
    m, s = BRICK_MARGIN, BRICK - BRICK_MARGIN
    if kind == "square":
        return rbox(c, m, m, s, s, BRICK_RADIUS)
    corners = {"bl": [(m, m), (m, s), (s, s)], "br": [(s, m), (s, s), (m, s)],
               "tl": [(m, s), (m, m), (s, m)], "tr": [(m, m), (s, m), (s, s)]}
    return rpolygon(c, corners[kind], BRICK_RADIUS * 0.7)


def shade_block(c, d, face=0.94, amp=0.13, bevel=BEVEL, tone=(1.0, 1.0, 1.0), rim=0.84):
    """Paints a block from its outline field: flat face, lit bevel band, a darker rim line."""
    gy, gx = np.gradient(d)
    gl = np.maximum(np.hypot(gx, gy), 1e-6)
    nx, ny = gx / gl, gy / gl
    lam = nx * LIGHT[0] + ny * LIGHT[1]
    depth = -d
    band = 1.0 - smoothstep(bevel - 1.5, bevel + 0.5, depth)
    # faint vertical fall-off on the face keeps it from looking like a flat sticker
    facev = face + 0.04 * (0.5 - c.Y / c.h)
    v = facev + band * lam * amp
    v = v * (1.0 - (1.0 - rim) * (1.0 - smoothstep(0.6, 1.8, depth)))
    v = np.clip(v, 0, 1)
    col = np.dstack([v * tone[0], v * tone[1], v * tone[2]])
    c.paint(d, col)


MARK_CX, MARK_CY, MARK_R = 101.0, 27.0, 17.0


def mark_glyph(c, kind, cx, cy, r):
    """Field of the property glyph that sits in a brick's top-right badge."""
    if kind == "bomb":
        body = circle(c, cx - r * 0.08, cy + r * 0.12, r * 0.5)
        cap = polygon(c, rotate_pts([(cx + 0.05 * r, cy - 0.55 * r), (cx + 0.42 * r, cy - 0.55 * r),
                                     (cx + 0.42 * r, cy - 0.22 * r), (cx + 0.05 * r, cy - 0.22 * r)],
                                    cx + 0.23 * r, cy - 0.38 * r, 40))
        return union(body, cap)
    w = r * 0.13
    h = r * 0.34
    parts = []
    if kind in ("row_laser", "cross_laser"):
        parts += [capsule(c, cx - r * 0.5, cy, cx + r * 0.5, cy, w),
                  polygon(c, arrow_head(cx - r * 0.78, cy, h, 180)),
                  polygon(c, arrow_head(cx + r * 0.78, cy, h, 0))]
    if kind in ("column_laser", "cross_laser"):
        parts += [capsule(c, cx, cy - r * 0.5, cx, cy + r * 0.5, w),
                  polygon(c, arrow_head(cx, cy - r * 0.78, h, 270)),
                  polygon(c, arrow_head(cx, cy + r * 0.78, h, 90))]
    return union(*parts)


def bomb_spark(c, cx, cy, r):
    return polygon(c, star_pts(cx + r * 0.48, cy - r * 0.62, r * 0.32, r * 0.13, 5, -90))


def draw_brick(kind):
    c = Canvas(BRICK, BRICK)
    shade_block(c, brick_outline(c, kind))
    return c


def draw_special_brick(kind):
    c = draw_brick("square")
    badge = circle(c, MARK_CX, MARK_CY, MARK_R)
    # baked mark: a dark disc with a light glyph, so it keeps its contrast under any tint
    c.paint(badge, (60, 60, 60), alpha=0.85)
    c.paint(ring(badge, 2.0), (255, 255, 255), alpha=0.9)
    c.paint(mark_glyph(c, kind, MARK_CX, MARK_CY, MARK_R), (255, 255, 255))
    if kind == "bomb":
        c.paint(bomb_spark(c, MARK_CX, MARK_CY, MARK_R), (255, 255, 255))
    return c


def draw_brick_mark(kind):
    """The same badge in its own colours, for drawing untinted over a tinted brick."""
    c = Canvas(BRICK, BRICK)
    badge = circle(c, MARK_CX, MARK_CY, MARK_R)
    c.shadow(c.cov(badge), dy=1.5, blur=2.0, alpha=0.35)
    c.paint(badge, (255, 255, 255))
    c.paint(ring(badge, 2.0), OUTLINE, alpha=0.8)
    if kind == "bomb":
        c.paint(mark_glyph(c, kind, MARK_CX, MARK_CY, MARK_R), OUTLINE)
        c.paint(bomb_spark(c, MARK_CX, MARK_CY, MARK_R), P["orange"])
    else:
        c.paint(mark_glyph(c, kind, MARK_CX, MARK_CY, MARK_R), P["laser"])
    return c


def draw_iron():
    c = Canvas(BRICK, BRICK)
    m, s = BRICK_MARGIN, BRICK - BRICK_MARGIN
    d = rbox(c, m, m, s, s, BRICK_RADIUS * 0.7)
    shade_block(c, d, face=0.62, amp=0.22, bevel=10.0, tone=(0.98, 1.0, 1.06), rim=0.7)
    inner = rbox(c, m + 16, m + 16, s - 16, s - 16, 6)
    # brushed steel streaks on the face
    streak = 0.5 + 0.5 * np.sin((c.X + c.Y) * 0.9) * np.sin((c.X - c.Y) * 0.13)
    c.multiply(1.0 + 0.05 * (streak - 0.5), where=c.cov(d))
    c.paint(ring(inner, 2.2), (60, 64, 76), alpha=0.55)
    c.paint(ring(rbox(c, m + 17.5, m + 17.5, s - 14.5, s - 14.5, 6), 1.2), (230, 234, 242), alpha=0.35)
    # cross brace
    brace = union(capsule(c, m + 24, m + 24, s - 24, s - 24, 5), capsule(c, s - 24, m + 24, m + 24, s - 24, 5))
    brace = inter(brace, inner)
    c.shadow(c.cov(brace), dy=2, blur=2, alpha=0.35)
    c.paint(brace, c.vgrad((190, 196, 208), (120, 126, 140), 20, 108))
    for x, y in ((m + 9, m + 9), (s - 9, m + 9), (m + 9, s - 9), (s - 9, s - 9)):
        rv = circle(c, x, y, 4.2)
        c.shadow(c.cov(rv), dy=1.2, blur=1.2, alpha=0.45)
        c.paint(rv, c.radial((235, 238, 246), (120, 126, 140), x - 1.5, y - 1.5, 5.5))
    return c


def gen_bricks():
    for kind, name in (("square", "brick_square"), ("bl", "brick_tri_bl"), ("br", "brick_tri_br"),
                       ("tl", "brick_tri_tl"), ("tr", "brick_tri_tr")):
        save(draw_brick(kind), name, tint=True)
    for kind in ("bomb", "row_laser", "column_laser", "cross_laser"):
        save(draw_special_brick(kind), "brick_" + kind, tint=True)
        save(draw_brick_mark(kind), "brick_mark_" + kind, tint=False,
             note="overlay drawn over a tinted brick_square, same size and placement")
    save(draw_iron(), "brick_iron", tint=False)


# ---------------------------------------------------------------------------------------------------
# Balls and the thirty skins. A skin paints its picture inside the ball disc (it may reach a little
# beyond it: ears, leaves); the ball is then lit as a sphere and outlined so it reads at 20 px.
# ---------------------------------------------------------------------------------------------------
BALL = 64
BALL_R = 28.5


def sphere_shade(c, cx, cy, r, amt=0.22, gloss=0.42, where=None):
    dx, dy = (c.X - cx) / r, (c.Y - cy) / r
    rr = dx * dx + dy * dy
    nz = np.sqrt(np.clip(1.0 - rr, 0, 1))
    L = np.array([-0.45, -0.62, 0.64])
    L = L / np.linalg.norm(L)
    lam = np.clip(dx * L[0] + dy * L[1] + nz * L[2], 0, 1)
    f = (1.0 - amt) + amt * lam
    f = f * (1.0 - 0.10 * smoothstep(0.7, 1.0, rr))
    disk = c.cov(circle(c, cx, cy, r)) if where is None else where
    c.multiply(f, where=disk)
    hl = ellipse(c, cx - r * 0.36, cy - r * 0.44, r * 0.36, r * 0.22, rot=-35)
    c.paint(hl, (255, 255, 255), alpha=gloss, clip=disk, soft=r * 0.25)


def sphere_point(c, cx, cy, r, pitch=0.0, roll=0.0):
    """The point of a unit sphere under each pixel of the disk (x right, y down, z toward the viewer),
    turned by pitch degrees about the x axis (positive brings the top towards the viewer), then by
    roll degrees in the picture plane."""
    x = (c.X - cx) / r
    y = (c.Y - cy) / r
    z = np.sqrt(np.clip(1.0 - x * x - y * y, 0.0, 1.0))
    a, b = math.radians(pitch), math.radians(roll)
    y, z = y * math.cos(a) + z * math.sin(a), -y * math.sin(a) + z * math.cos(a)
    x, y = x * math.cos(b) + y * math.sin(b), -x * math.sin(b) + y * math.cos(b)
    return x, y, z


def ball_base(c, cx, cy, r, color):
    c.paint(circle(c, cx, cy, r), color)


def seam(c, d, w, color, clip):
    c.paint(ring(d, w), color, clip=clip)


def skin_plain(color):
    def f(c, cx, cy, r):
        ball_base(c, cx, cy, r, color)
    return f


def skin_basket(c, cx, cy, r):
    ball_base(c, cx, cy, r, (236, 112, 34))
    disk = c.cov(circle(c, cx, cy, r))
    ink = (58, 26, 10)
    c.paint(capsule(c, cx, cy - r, cx, cy + r, 1.1), ink, clip=disk)
    c.paint(capsule(c, cx - r, cy, cx + r, cy, 1.1), ink, clip=disk)
    seam(c, circle(c, cx - r * 1.32, cy, r * 0.95), 2.2, ink, disk)
    seam(c, circle(c, cx + r * 1.32, cy, r * 0.95), 2.2, ink, disk)


def skin_base(c, cx, cy, r):
    ball_base(c, cx, cy, r, (248, 244, 234))
    disk = c.cov(circle(c, cx, cy, r))
    red = (220, 40, 50)
    for side in (-1, 1):
        ox = cx + side * r * 1.18
        rr = r * 0.78
        seam(c, circle(c, ox, cy, rr), 1.6, red, disk)
        for k in range(-4, 5):
            a = math.radians(180 + k * 17) if side > 0 else math.radians(k * 17)
            px, py = ox + rr * math.cos(a), cy + rr * math.sin(a)
            tx, ty = -math.sin(a), math.cos(a)
            nx, ny = math.cos(a), math.sin(a)
            c.paint(capsule(c, px - nx * 2.6 - tx * 1.2, py - ny * 2.6 - ty * 1.2,
                            px + nx * 2.6 + tx * 1.2, py + ny * 2.6 + ty * 1.2, 0.75), red, clip=disk)


def skin_tennis(c, cx, cy, r):
    ball_base(c, cx, cy, r, (206, 232, 52))
    disk = c.cov(circle(c, cx, cy, r))
    seam(c, circle(c, cx - r * 1.25, cy - r * 0.25, r * 0.9), 3.2, (255, 255, 250), disk)
    seam(c, circle(c, cx + r * 1.25, cy + r * 0.25, r * 0.9), 3.2, (255, 255, 250), disk)


def eyes(c, cx, cy, dx, r, pupil=0.55, look=(0.25, 0.2), white=(255, 255, 255)):
    for s in (-1, 1):
        c.paint(circle(c, cx + s * dx, cy, r), white)
        c.paint(circle(c, cx + s * dx + look[0] * r, cy + look[1] * r, r * pupil), OUTLINE)
        c.paint(circle(c, cx + s * dx + look[0] * r - r * 0.25, cy + look[1] * r - r * 0.28, r * 0.18),
                (255, 255, 255))


def skin_bird(c, cx, cy, r):
    blue = (70, 165, 240)
    tuft = union(ellipse(c, cx - 3, cy - r - 1, 3.2, 6.5, rot=-25), ellipse(c, cx + 3, cy - r, 2.8, 5.5, rot=25))
    c.paint(tuft, (40, 120, 210))
    ball_base(c, cx, cy, r, blue)
    disk = c.cov(circle(c, cx, cy, r))
    c.paint(ellipse(c, cx, cy + r * 0.62, r * 0.72, r * 0.55), (236, 246, 255), clip=disk)
    for s in (-1, 1):
        c.paint(ellipse(c, cx + s * r * 0.86, cy + r * 0.18, r * 0.2, r * 0.38, rot=s * 20), (40, 120, 210), clip=disk)
    eyes(c, cx, cy - r * 0.22, r * 0.34, r * 0.22, look=(0.1, 0.15))
    beak = polygon(c, [(cx - 5.5, cy + 1.5), (cx + 5.5, cy + 1.5), (cx, cy + 9)])
    c.paint(beak - 0.6, (255, 160, 30))
    return union(circle(c, cx, cy, r), tuft)


def skin_bear(c, cx, cy, r):
    brown = (176, 112, 62)
    ears = []
    for s in (-1, 1):
        ex, ey = cx + s * r * 0.7, cy - r * 0.72
        ears.append(circle(c, ex, ey, r * 0.32))
    ear = union(*ears)
    c.paint(ear, brown)
    for s in (-1, 1):
        c.paint(circle(c, cx + s * r * 0.7, cy - r * 0.72, r * 0.17), (236, 170, 150))
    ball_base(c, cx, cy, r, brown)
    c.paint(ellipse(c, cx, cy + r * 0.3, r * 0.42, r * 0.32), (236, 204, 160))
    c.paint(ellipse(c, cx, cy + r * 0.16, r * 0.16, r * 0.11), OUTLINE)
    c.paint(arc(c, cx - 2.5, cy + r * 0.32, 2.6, 10, 150, 1.2), OUTLINE)
    c.paint(arc(c, cx + 2.5, cy + r * 0.32, 2.6, 30, 170, 1.2), OUTLINE)
    for s in (-1, 1):
        c.paint(circle(c, cx + s * r * 0.36, cy - r * 0.22, r * 0.1), OUTLINE)
    return union(circle(c, cx, cy, r), ear)


def skin_sheep(c, cx, cy, r):
    wool = (250, 250, 246)
    puffs = [circle(c, cx + (r - 4.5) * math.cos(math.radians(a)), cy + (r - 4.5) * math.sin(math.radians(a)), 6.3)
             for a in range(0, 360, 30)]
    sil = union(circle(c, cx, cy, r - 3), *puffs)
    c.paint(sil, wool)
    # curls hint at the wool texture
    for a in range(15, 375, 30):
        px, py = cx + (r - 9) * math.cos(math.radians(a)), cy + (r - 9) * math.sin(math.radians(a))
        c.paint(arc(c, px, py, 2.6, a + 60, a + 250, 1.0), (196, 196, 206), alpha=0.8)
    face = (66, 58, 70)
    for s in (-1, 1):
        c.paint(ellipse(c, cx + s * 13, cy - 2, 6.5, 3.2, rot=s * 25), face)
    c.paint(ellipse(c, cx, cy + 3, 10.5, 12.5), face)
    eyes(c, cx, cy, 4.4, 2.7, look=(0.0, 0.1))
    c.paint(ellipse(c, cx, cy + 10, 3.0, 1.6), (236, 160, 170))
    return sil


def skin_pumpkin(c, cx, cy, r):
    stem = polygon(c, [(cx - 3, cy - r + 5), (cx + 3, cy - r + 5), (cx + 5, cy - r - 3), (cx - 1, cy - r - 2.5)])
    c.paint(stem - 0.8, (90, 130, 40))
    orange = (250, 132, 20)
    ball_base(c, cx, cy, r, orange)
    disk = c.cov(circle(c, cx, cy, r))
    for k in (-1, 1):
        c.paint(ring(ellipse(c, cx + k * 7, cy, r * 0.5, r * 0.98), 1.4), (200, 90, 10), clip=disk, alpha=0.8)
    dark = (70, 26, 6)
    for s in (-1, 1):
        c.paint(polygon(c, [(cx + s * 4, cy - 1), (cx + s * 16, cy - 1), (cx + s * 10, cy - 11)]) - 0.5, dark)
    mouth = polygon(c, [(cx - 17, cy + 5), (cx - 10, cy + 9), (cx - 6, cy + 6), (cx - 2, cy + 10),
                        (cx + 2, cy + 6), (cx + 6, cy + 10), (cx + 10, cy + 6), (cx + 17, cy + 5),
                        (cx + 12, cy + 16), (cx, cy + 19), (cx - 12, cy + 16)])
    c.paint(mouth - 0.4, dark)
    return union(circle(c, cx, cy, r), stem)


def skin_monster(c, cx, cy, r):
    horn_col = (150, 70, 200)
    horns = union(polygon(c, [(cx - 17, cy - 18), (cx - 8, cy - 24), (cx - 18, cy - 33)]),
                  polygon(c, [(cx + 17, cy - 18), (cx + 8, cy - 24), (cx + 18, cy - 33)]))
    c.paint(horns - 0.8, horn_col)
    ball_base(c, cx, cy, r, (110, 206, 60))
    disk = c.cov(circle(c, cx, cy, r))
    for (x, y, rr) in ((cx - 17, cy + 8, 2.6), (cx + 18, cy + 4, 2.0), (cx + 12, cy + 17, 2.2), (cx - 8, cy - 20, 1.8)):
        c.paint(circle(c, x, y, rr), (80, 170, 40), clip=disk)
    c.paint(circle(c, cx, cy - 6, 11), (255, 255, 255))
    c.paint(circle(c, cx + 1.5, cy - 5, 5.5), OUTLINE)
    c.paint(circle(c, cx - 0.5, cy - 7.5, 1.8), (255, 255, 255))
    mouth = inter(circle(c, cx, cy + 8, 12), (cy + 8) - c.Y)
    c.paint(mouth, (90, 20, 40))
    for s in (-1, 1):
        c.paint(polygon(c, [(cx + s * 3, cy + 7.5), (cx + s * 9, cy + 7.5), (cx + s * 6, cy + 14)]) - 0.3, (255, 255, 255))
    return union(circle(c, cx, cy, r), horns)


def skin_ghost(c, cx, cy, r):
    ball_base(c, cx, cy, r, (84, 58, 160))
    disk = c.cov(circle(c, cx, cy, r))
    for (x, y, rr) in ((cx - 16, cy - 14, 1.4), (cx + 18, cy - 8, 1.1), (cx + 12, cy + 18, 1.0), (cx - 20, cy + 8, 0.9)):
        c.paint(circle(c, x, y, rr), (230, 220, 255), clip=disk)
    top = circle(c, cx, cy - 3, 14.5)
    body = rbox(c, cx - 14.5, cy - 3, cx + 14.5, cy + 17, 0.01)
    waves = [circle(c, cx - 14.5 + 5.8 * (k + 0.5), cy + 17, 3.0) for k in range(5)]
    cuts = [circle(c, cx - 14.5 + 5.8 * k, cy + 18.5, 2.9) for k in range(1, 5)]
    g = union(top, body, *waves)
    for cu in cuts:
        g = sub(g, cu)
    g = inter(g, circle(c, cx, cy, r - 1))
    c.paint(g, (246, 244, 255))
    for s in (-1, 1):
        c.paint(ellipse(c, cx + s * 5.5, cy - 4, 2.6, 3.8), OUTLINE)
    c.paint(ellipse(c, cx, cy + 5.5, 2.6, 3.2), OUTLINE)


def skin_strawberry(c, cx, cy, r):
    red = (232, 38, 62)
    body_pts = heart_pts(cx, cy + 2, r * 1.02)
    body = inter(polygon(c, body_pts) - 1.5, circle(c, cx, cy, r + 1))
    c.paint(body, red)
    disk = c.cov(body)
    rng = np.random.RandomState(12)
    for row in range(5):
        for col in range(6):
            x = cx - 17 + col * 7 + (3.5 if row % 2 else 0)
            y = cy - 6 + row * 6.5
            if math.hypot(x - cx, y - cy) < r - 5:
                c.paint(ellipse(c, x + rng.uniform(-0.8, 0.8), y, 1.0, 1.6), (255, 226, 110), clip=disk)
    leaves = []
    for a in (-150, -115, -90, -65, -30):
        ar = math.radians(a)
        leaves.append(ellipse(c, cx + 9 * math.cos(ar), cy - r + 6 + 9 * math.sin(ar) * 0.45, 8.5, 3.4, rot=a))
    leaf = union(*leaves)
    c.paint(leaf, (60, 170, 60))
    c.paint(capsule(c, cx, cy - r + 2, cx + 2, cy - r - 3, 1.4), (40, 120, 40))
    return union(body, leaf)


def skin_orange_fruit(c, cx, cy, r):
    ball_base(c, cx, cy, r, (252, 150, 28))
    disk = c.cov(circle(c, cx, cy, r))
    rng = np.random.RandomState(13)
    for _ in range(40):
        a = rng.uniform(0, 2 * math.pi)
        rad = r * math.sqrt(rng.uniform(0.02, 0.9))
        c.paint(circle(c, cx + rad * math.cos(a), cy + rad * math.sin(a), 0.9), (222, 116, 10), clip=disk, alpha=0.7)
    c.paint(circle(c, cx + 1, cy - r + 5, 2.0), (150, 100, 30))
    leaf = ellipse(c, cx + 9, cy - r + 3, 9.0, 4.0, rot=-25)
    c.paint(leaf, (70, 170, 60))
    c.paint(capsule(c, cx + 2, cy - r + 4, cx + 15, cy - r + 0.5, 0.6), (40, 120, 40))
    return union(circle(c, cx, cy, r), leaf)


def skin_lemon(c, cx, cy, r):
    body = union(ellipse(c, cx, cy + 1, r, r * 0.84, rot=-20),
                 ellipse(c, cx - r * 0.88, cy + r * 0.36, 5, 3.6, rot=-20),
                 ellipse(c, cx + r * 0.88, cy - r * 0.30, 5, 3.6, rot=-20))
    c.paint(body, (255, 226, 50))
    disk = c.cov(body)
    rng = np.random.RandomState(14)
    for _ in range(26):
        a = rng.uniform(0, 2 * math.pi)
        rad = r * 0.8 * math.sqrt(rng.uniform(0.02, 0.9))
        c.paint(circle(c, cx + rad * math.cos(a), cy + rad * math.sin(a) * 0.8, 0.8), (230, 190, 20), clip=disk)
    leaf = ellipse(c, cx - 6, cy - r * 0.82, 8.0, 3.6, rot=-30)
    c.paint(leaf, (70, 170, 60))
    return union(body, leaf)


def skin_beach(c, cx, cy, r):
    # Eight gores round a pole tipped towards the viewer, white ones between yellow, blue, green and red,
    # and a white cap on the pole.
    ball_base(c, cx, cy, r, (255, 255, 255))
    disk = c.cov(circle(c, cx, cy, r))
    x, y, z = sphere_point(c, cx, cy, r, pitch=-52, roll=-24)
    lon = np.arctan2(z, x)
    around = np.hypot(x, z)
    gore = 2 * math.pi / 8
    for k, col in enumerate([(255, 204, 36), (36, 128, 232), (40, 186, 120), (236, 50, 64)]):
        ph = (lon - (2 * k + 0.5) * gore) % (2 * math.pi)
        dist = np.minimum(ph, gore - ph) * np.maximum(around, 0.05) * r
        c.paint(-dist, col, clip=disk)
    cap = (y + 0.9) * r * 2.2
    c.paint(cap, (255, 255, 255), clip=disk)
    c.paint(ring(cap, 0.9), (210, 214, 226), clip=disk)



def skin_disco(c, cx, cy, r):
    # Mirror tiles in rings of latitude; a few tiles catch coloured light; glints on top.
    ball_base(c, cx, cy, r, (96, 100, 124))
    disk = c.cov(circle(c, cx, cy, r))
    x, y, z = sphere_point(c, cx, cy, r, pitch=-16)
    lat = np.arcsin(np.clip(-y, -1, 1))
    lon = np.arctan2(x, z)
    rows = 9
    step = math.pi / rows
    row = np.floor((lat + math.pi / 2) / step)
    per_row = np.maximum(np.round(2 * rows * np.cos((row + 0.5) * step - math.pi / 2)), 3)
    col = np.floor((lon + math.pi) / (2 * math.pi) * per_row)
    key = (row * 131 + col * 17) % 29
    rng = np.random.RandomState(16)
    shades = rng.uniform(0.72, 1.0, 29)
    tints = {3: (255, 120, 200), 7: (120, 230, 255), 11: (110, 200, 255), 15: (255, 170, 230),
             19: (190, 150, 255), 24: (255, 220, 120)}
    base = np.full(key.shape + (3,), 0.0, np.float32)
    for k in range(29):
        colr = tints.get(k, (232, 236, 248))
        m = (key == k)[..., None]
        base = np.where(m, rgb01(colr) * (shades[k] if k not in tints else 1.0), base)
    # grout between tiles, as a distance in pixels to the nearest tile edge
    fr = ((lat + math.pi / 2) / step) % 1.0
    fc = ((lon + math.pi) / (2 * math.pi) * per_row) % 1.0
    edge_r = np.minimum(fr, 1 - fr) * step * r
    edge_c = np.minimum(fc, 1 - fc) * (2 * math.pi / per_row) * np.cos(lat) * r
    tile = c.cov(0.3 - np.minimum(edge_r, edge_c))
    c.paint_cov(disk * tile, base)
    for (gx, gy, s) in ((cx - 10, cy - 12, 6.5), (cx + 12, cy + 6, 4.0), (cx - 3, cy + 15, 3.0)):
        flare = union(capsule(c, gx - s, gy, gx + s, gy, 0.55), capsule(c, gx, gy - s, gx, gy + s, 0.55))
        c.paint(flare, (255, 255, 255), alpha=0.95)
        c.paint(circle(c, gx, gy, s * 0.32), (255, 255, 255), alpha=0.6, soft=s * 0.5)



def skin_snow(c, cx, cy, r):
    # Packed snow, blue in the shade, with a six-armed snowflake pressed into it.
    c.paint(circle(c, cx, cy, r), c.radial((255, 255, 255), (196, 220, 246), cx - 7, cy - 9, r * 1.7))
    disk = c.cov(circle(c, cx, cy, r))
    rng = np.random.RandomState(17)
    for _ in range(30):
        a = rng.uniform(0, 2 * math.pi)
        rad = r * math.sqrt(rng.uniform(0.0, 0.92))
        x, y = cx + rad * math.cos(a), cy + rad * math.sin(a)
        c.paint(circle(c, x, y, rng.uniform(1.6, 3.4)), (176, 204, 238), alpha=0.35, clip=disk, soft=2.0)
    ice = (70, 140, 222)
    arms = []
    for k in range(6):
        a = math.radians(90 + 60 * k)
        ux, uy = math.cos(a), -math.sin(a)
        arms.append(capsule(c, cx, cy, cx + ux * 15, cy + uy * 15, 1.5))
        for t, ln in ((7.5, 5.0), (11.5, 3.6)):
            bx, by = cx + ux * t, cy + uy * t
            for s in (-1, 1):
                b = a + s * math.radians(55)
                arms.append(capsule(c, bx, by, bx + math.cos(b) * ln, by - math.sin(b) * ln, 1.1))
    flake = union(*arms, circle(c, cx, cy, 3.2))
    c.paint(flake, ice)
    c.paint(circle(c, cx, cy, 1.4), (255, 255, 255))
    for (x, y) in ((cx - 17, cy - 13), (cx + 19, cy - 9), (cx + 15, cy + 17), (cx - 19, cy + 12)):
        c.paint(circle(c, x, y, 1.1), (255, 255, 255))


def skin_cookie(c, cx, cy, r):
    ball_base(c, cx, cy, r, (214, 158, 88))
    disk = c.cov(circle(c, cx, cy, r))
    c.paint(ring(circle(c, cx, cy, r - 1.5), 3.0), (180, 120, 56), clip=disk, alpha=0.6)
    rng = np.random.RandomState(18)
    chips = [(-12, -12), (6, -16), (15, -2), (-3, -1), (-16, 6), (8, 12), (-6, 17), (18, 14), (-2, -22)]
    for (x, y) in chips:
        pts = []
        n = 6
        s = rng.uniform(2.6, 3.6)
        for k in range(n):
            a = 2 * math.pi * k / n + rng.uniform(-0.3, 0.3)
            rr = s * rng.uniform(0.75, 1.15)
            pts.append((cx + x + rr * math.cos(a), cy + y + rr * math.sin(a)))
        c.paint(polygon(c, pts) - 0.4, (86, 46, 24), clip=disk)
    for _ in range(14):
        a = rng.uniform(0, 2 * math.pi)
        rad = r * math.sqrt(rng.uniform(0.05, 0.85))
        c.paint(circle(c, cx + rad * math.cos(a), cy + rad * math.sin(a), 0.7), (160, 104, 44), clip=disk)


def swirl(c, cx, cy, n, twist):
    th = np.arctan2(c.Y - cy, c.X - cx)
    rr = np.hypot(c.X - cx, c.Y - cy)
    v = np.sin(n * th + twist * rr)
    # distance-like value for antialiasing: |grad| of the phase is roughly sqrt(n^2/r^2 + twist^2)
    g = np.sqrt((n / np.maximum(rr, 1.0)) ** 2 + twist ** 2)
    return -v / g, th, rr


def skin_candy(c, cx, cy, r):
    ball_base(c, cx, cy, r, (255, 255, 255))
    disk = c.cov(circle(c, cx, cy, r))
    d, _, _ = swirl(c, cx, cy, 4, 0.11)
    c.paint(d, (232, 36, 60), clip=disk)
    c.paint(circle(c, cx, cy, 5.5), (255, 255, 255))
    c.paint(ring(circle(c, cx, cy, 5.5), 1.0), (232, 36, 60))


def skin_cake(c, cx, cy, r):
    ball_base(c, cx, cy, r, (204, 140, 80))
    disk = c.cov(circle(c, cx, cy, r))
    c.paint(ring(c.Y - (cy + 12), 3.0), (255, 240, 220), clip=disk)
    icing = c.Y - (cy + 1.0 + 3.5 * np.cos((c.X - cx) * 0.62) + 2.0 * np.cos((c.X - cx) * 0.3 + 1.0))
    c.paint(icing, (250, 150, 196), clip=disk)
    rng = np.random.RandomState(20)
    cols = [(255, 255, 255), (90, 200, 250), (255, 220, 60), (130, 220, 120)]
    for k in range(11):
        a = rng.uniform(0, math.pi * 2)
        x = cx + rng.uniform(-19, 19)
        y = cy + rng.uniform(-20, -4)
        if math.hypot(x - cx, y - cy) > r - 4 or abs(x - cx) < 6 and y < cy - 12:
            continue
        c.paint(capsule(c, x - 1.6 * math.cos(a), y - 1.6 * math.sin(a), x + 1.6 * math.cos(a), y + 1.6 * math.sin(a), 0.75),
                cols[k % 4], clip=disk)
    cherry = circle(c, cx, cy - r + 6, 6.0)
    c.paint(capsule(c, cx + 1, cy - r + 2, cx + 6, cy - r - 3, 0.8), (60, 120, 40))
    c.paint(cherry, (222, 20, 44))
    c.paint(circle(c, cx - 2, cy - r + 4, 1.6), (255, 200, 200))
    return union(circle(c, cx, cy, r), cherry)


def skin_ring_planet(c, cx, cy, r):
    # A banded giant with a tilted ring: the back of the ring behind it, the front across it.
    body_r = r * 0.8
    tilt = -20
    t = math.radians(tilt)
    u = (c.X - cx) * math.cos(t) + (c.Y - cy) * math.sin(t)
    v = -(c.X - cx) * math.sin(t) + (c.Y - cy) * math.cos(t)
    outer = np.hypot(u / 31.0, v / 9.0) - 1.0
    inner = np.hypot(u / 25.0, v / 6.6) - 1.0
    band = inter(outer * 8.0, -inner * 6.0)
    gap = ring(np.hypot(u / 28.0, v / 7.8) - 1.0, 0.045) * 7.5
    ring_col = (214, 204, 236)
    back = inter(band, v)
    c.paint(back, darker(ring_col, 0.82))
    body = circle(c, cx, cy, body_r)
    c.paint(body, (236, 176, 110))
    disk = c.cov(body)
    bands = [(-0.62, 0.16, (246, 214, 160)), (-0.28, 0.12, (206, 124, 78)), (0.05, 0.18, (250, 222, 176)),
             (0.4, 0.12, (214, 140, 86)), (0.7, 0.14, (230, 170, 120))]
    for (at, w, col) in bands:
        wave = at * body_r + 1.2 * np.sin(u * 0.35 + at * 7)
        c.paint(np.abs(v - wave) - w * body_r, col, clip=disk)
    c.paint(ellipse(c, cx + 7, cy + 8, 4.2, 2.6, rot=tilt), (196, 96, 70), clip=disk)
    front = inter(band, -v)
    c.paint(front, ring_col)
    c.paint(inter(gap, -v), (150, 140, 190), alpha=0.8)
    c.paint(inter(gap, v), (150, 140, 190), alpha=0.6, clip=c.cov(-body))
    return union(body, band)



def skin_moon(c, cx, cy, r):
    # Pale rock with dark seas and craters lit from the upper left.
    ball_base(c, cx, cy, r, (222, 222, 214))
    disk = c.cov(circle(c, cx, cy, r))
    for (x, y, rx, ry, a) in ((-7, -6, 10, 7, 20), (8, 6, 8, 6, -30), (-2, 14, 7, 4, 10), (12, -12, 5, 4, 0)):
        c.paint(ellipse(c, cx + x, cy + y, rx, ry, rot=a), (180, 182, 180), clip=disk, soft=3.0)
    for (x, y, rr) in ((-14, 10, 4.4), (6, -16, 3.6), (15, 14, 3.0), (-18, -8, 2.6), (2, 2, 2.4), (19, -2, 2.0),
                       (-6, 20, 1.8), (-10, -18, 1.6)):
        x, y = cx + x, cy + y
        floor = circle(c, x, y, rr)
        lit = circle(c, x + rr * 0.35, y + rr * 0.35, rr)
        c.paint(sub(lit, floor), (248, 248, 242), clip=disk)
        c.paint(floor, (176, 176, 172), clip=disk)
        c.paint(sub(floor, lit), (136, 136, 138), clip=disk)



def skin_lava(c, cx, cy, r):
    # Dark crust split into plates by glowing cracks.
    ball_base(c, cx, cy, r, (58, 42, 46))
    disk = c.cov(circle(c, cx, cy, r))
    x, y, z = sphere_point(c, cx, cy, r)
    rng = np.random.RandomState(23)
    seeds = rng.normal(size=(30, 3))
    seeds /= np.linalg.norm(seeds, axis=1, keepdims=True)
    d1 = np.full(x.shape, 9.0, np.float32)
    d2 = np.full(x.shape, 9.0, np.float32)
    for sx, sy, sz in seeds:
        d = np.sqrt((x - sx) ** 2 + (y - sy) ** 2 + (z - sz) ** 2)
        d2 = np.where(d < d1, d1, np.minimum(d2, d))
        d1 = np.minimum(d1, d)
    crack = (d2 - d1) * r * 0.5 - 0.7
    c.paint(crack - 2.6, (255, 96, 20), alpha=0.35, clip=disk, soft=3.0)
    c.paint(crack, (255, 120, 24), clip=disk)
    c.paint(crack + 0.5, (255, 214, 96), clip=disk)
    plate = c.cov(-crack - 1.0)
    c.paint_cov(plate * disk * np.clip((d1 - 0.05) * 1.2, 0, 0.35), (24, 16, 20))


def smiley_base(c, cx, cy, r):
    ball_base(c, cx, cy, r, (255, 204, 44))
    disk = c.cov(circle(c, cx, cy, r))
    c.paint(ring(circle(c, cx, cy, r - 2), 3.5), (240, 160, 20), clip=disk, alpha=0.35)
    return disk


def skin_emoji_x(c, cx, cy, r):
    smiley_base(c, cx, cy, r)
    for s in (-1, 1):
        c.paint(ellipse(c, cx + s * 8, cy - 7, 2.8, 4.4), (70, 40, 20))
    mouth = inter(circle(c, cx, cy + 3, 15), (cy + 5) - c.Y)
    c.paint(mouth, (110, 30, 30))
    c.paint(inter(circle(c, cx, cy + 19.5, 7), circle(c, cx, cy + 3, 14.5)), (240, 90, 100))
    c.paint(inter(mouth, c.Y - (cy + 8.5), -(c.Y - (cy + 5))), (255, 255, 255))
    for s in (-1, 1):
        c.paint(ellipse(c, cx + s * 17, cy + 4, 4.0, 2.4), (250, 120, 90), alpha=0.5)


def skin_emoji_y(c, cx, cy, r):
    smiley_base(c, cx, cy, r)
    for s in (-1, 1):
        c.paint(polygon(c, heart_pts(cx + s * 9, cy - 6, 7.5)) - 0.2, (232, 36, 60))
        c.paint(circle(c, cx + s * 9 - 2.5, cy - 8.5, 1.2), (255, 200, 200))
    c.paint(arc(c, cx, cy + 2, 12, 25, 155, 2.8), (110, 40, 20))


def skin_emoji_z(c, cx, cy, r):
    smiley_base(c, cx, cy, r)
    ink = (30, 30, 40)
    c.paint(capsule(c, cx - 19, cy - 9, cx + 19, cy - 9, 1.6), ink)
    for s in (-1, 1):
        c.paint(rbox(c, cx + s * 9 - 8, cy - 10, cx + s * 9 + 8, cy - 1, 3.5), ink)
        c.paint(capsule(c, cx + s * 9 - 4, cy - 7.5, cx + s * 9 - 1, cy - 7.5, 0.9), (150, 160, 200))
    c.paint(arc(c, cx + 3, cy + 4, 10, 30, 110, 2.6), (110, 40, 20))


def skin_fan(c, cx, cy, r):
    ball_base(c, cx, cy, r, (236, 244, 255))
    disk = c.cov(circle(c, cx, cy, r))
    cols = [(60, 100, 230), (230, 60, 100), (255, 200, 40), (40, 180, 140), (160, 50, 230), (40, 160, 210)]
    th = np.arctan2(c.Y - cy, c.X - cx)
    rr = np.hypot(c.X - cx, c.Y - cy)
    n = len(cols)
    for k, col in enumerate(cols):
        # blade k: a curved wedge that sweeps as it goes out
        a0 = 2 * math.pi * k / n
        ph = (th - a0 - rr * 0.045) % (2 * math.pi)
        width = 2 * math.pi / n * 0.78
        dist = np.minimum(ph, width - ph) * np.maximum(rr, 1.0)
        c.paint(-dist, col, clip=disk * c.cov(rr - (r - 2.5)))
    c.paint(circle(c, cx, cy, 4.5), (255, 255, 255))
    c.paint(ring(circle(c, cx, cy, 4.5), 1.2), (120, 128, 156))


def skin_taichi(c, cx, cy, r):
    black, white = (30, 30, 40), (250, 250, 250)
    ball_base(c, cx, cy, r, black)
    wh = sub(union(inter(cx - c.X, circle(c, cx, cy, r)), circle(c, cx, cy - r / 2, r / 2)), circle(c, cx, cy + r / 2, r / 2))
    c.paint(wh, white)
    c.paint(circle(c, cx, cy - r / 2, r * 0.15), black)
    c.paint(circle(c, cx, cy + r / 2, r * 0.15), white)


def skin_gold(c, cx, cy, r):
    c.paint(circle(c, cx, cy, r), c.radial((255, 226, 110), (214, 140, 20), cx - 8, cy - 8, r * 1.6))
    c.paint(ring(circle(c, cx, cy, r - 4.5), 1.6), (180, 110, 10), alpha=0.6)
    c.paint(ring(circle(c, cx, cy, r - 6.0), 1.2), (255, 240, 170), alpha=0.6)
    st = polygon(c, star_pts(cx, cy + 1, 13, 5.6))
    c.paint(st + 0.0, (190, 120, 10))
    c.paint(polygon(c, star_pts(cx - 0.8, cy - 0.2, 12, 5.0)), (255, 224, 90))


# The skins in shop order, under the names the shop shows (game/ui/SkinTable.h spaces the words of a
# two-word name three apart; a test holds the two lists equal).
SKINS = [
    ("Zorbo", skin_plain((248, 248, 252))),
    ("Pink Ball", skin_plain((255, 110, 176))),
    ("Orange Ball", skin_plain((255, 146, 36))),
    ("BasketBall", skin_basket),
    ("BaseBall", skin_base),
    ("Tennis Ball", skin_tennis),
    ("Little Bird", skin_bird),
    ("Little Bear", skin_bear),
    ("Sheep", skin_sheep),
    ("Halloween", skin_pumpkin),
    ("Monster", skin_monster),
    ("Ghost", skin_ghost),
    ("Strawberry", skin_strawberry),
    ("Orange", skin_orange_fruit),
    ("Lemon", skin_lemon),
    ("Beach Ball", skin_beach),
    ("Disco Ball", skin_disco),
    ("Snow Ball", skin_snow),
    ("Cookie", skin_cookie),
    ("Candy", skin_candy),
    ("Cake", skin_cake),
    ("Ring Planet", skin_ring_planet),
    ("Full Moon", skin_moon),
    ("Lava Planet", skin_lava),
    ("Emoji X", skin_emoji_x),
    ("Emoji Y", skin_emoji_y),
    ("Emoji Z", skin_emoji_z),
    ("Fan", skin_fan),
    ("Tai Chi", skin_taichi),
    ("Gold", skin_gold),
]

# Skins whose picture is not a round ball get only a light sphere shading.
FLAT_SHADED = {"Little Bird", "Little Bear", "Sheep", "Halloween", "Monster", "Strawberry", "Lemon", "Cake",
               "Ring Planet"}


def draw_ball(fn, name, size=BALL):
    c = Canvas(size, size)
    cx = cy = size / 2.0
    r = BALL_R * size / 64.0
    sil = fn(c, cx, cy, r)
    disk = circle(c, cx, cy, r)
    shape = disk if sil is None else sil
    where = c.cov(shape) if sil is not None else None
    sphere_shade(c, cx, cy, r, amt=0.16 if name in FLAT_SHADED else 0.24,
                 gloss=0.32 if name in FLAT_SHADED else 0.42, where=where)
    c.paint(ring(shape, 1.7), OUTLINE, alpha=0.6)
    return c


def gen_balls():
    save(draw_ball(SKINS[0][1], SKINS[0][0]), "ball", tint=True, note="default white ball")
    for i, (name, fn) in enumerate(SKINS):
        save(draw_ball(fn, name), "Skin/skin_%02d" % i, tint=False, note=name)


# ---------------------------------------------------------------------------------------------------
# Items in the grid (96 px; a ball passes through them): a glowing ring in the item's colour around a
# white glyph. The coin is a coin.
# ---------------------------------------------------------------------------------------------------
ITEM = 96


def item_ring(c, col, r=35.0, w=5.5):
    cx = cy = ITEM / 2
    d = circle(c, cx, cy, r)
    c.paint(ring(d, w + 10), col, alpha=0.28, soft=7)
    c.paint(d, col, alpha=0.16)
    c.paint(ring(d, w), col)
    c.paint(ring(circle(c, cx, cy - 0.8, r - w * 0.2), w * 0.28), (255, 255, 255), alpha=0.35,
            clip=c.cov(cy - 4 - c.Y, soft=20))


def white_glyph(c, d, alpha=1.0, shadow=0.35):
    cov = c.cov(d)
    c.shadow(cov, dy=1.5, blur=2.0, alpha=shadow * alpha)
    c.paint_cov(cov, (255, 255, 255), alpha)


def laser_arrows(c, kind, cx, cy, r):
    parts = []
    w, h = r * 0.12, r * 0.3
    if kind in ("row", "cross"):
        parts += [capsule(c, cx - r * 0.55, cy, cx + r * 0.55, cy, w),
                  polygon(c, arrow_head(cx - r * 0.9, cy, h, 180)), polygon(c, arrow_head(cx + r * 0.9, cy, h, 0))]
    if kind in ("column", "cross"):
        parts += [capsule(c, cx, cy - r * 0.55, cx, cy + r * 0.55, w),
                  polygon(c, arrow_head(cx, cy - r * 0.9, h, 270)), polygon(c, arrow_head(cx, cy + r * 0.9, h, 90))]
    return union(*parts) - 0.8


def draw_coin(c, cx, cy, r):
    c.paint(circle(c, cx, cy + 2.5, r), P["coin_dark"])  # edge of the coin, seen below the face
    c.paint(circle(c, cx, cy, r), c.radial((255, 226, 100), P["coin"], cx - r * 0.3, cy - r * 0.4, r * 1.5))
    c.paint(ring(circle(c, cx, cy, r * 0.78), r * 0.07), P["coin_dark"], alpha=0.75)
    c.paint(polygon(c, star_pts(cx, cy + r * 0.05, r * 0.5, r * 0.21)) - r * 0.02, P["coin_dark"])
    c.paint(polygon(c, star_pts(cx - r * 0.03, cy - r * 0.02, r * 0.46, r * 0.19)), (255, 236, 140))
    c.paint(arc(c, cx, cy, r * 0.9, 195, 255, r * 0.08), (255, 255, 255), alpha=0.7)
    c.paint(ring(circle(c, cx, cy + 1.2, r + 0.6), 1.6), (140, 80, 10), alpha=0.7)


def draw_item(kind):
    c = Canvas(ITEM, ITEM)
    cx = cy = ITEM / 2
    if kind == "add_ball":
        item_ring(c, (255, 255, 255))
        b = circle(c, cx, cy, 13)
        c.shadow(c.cov(b), dy=1.5, blur=2, alpha=0.3)
        c.paint(b, (255, 255, 255))
        sphere_shade(c, cx, cy, 13, amt=0.2, gloss=0.5)
    elif kind == "coin":
        c.paint(circle(c, cx, cy, 34), P["coin"], alpha=0.25, soft=10)
        draw_coin(c, cx, cy - 1, 27)
    elif kind == "double_life":
        # green for life, so it never reads as one of the red lasers
        item_ring(c, P["life"])
        white_glyph(c, polygon(c, heart_pts(cx, cy + 1, 19)))
        c.paint(polygon(c, heart_pts(cx, cy + 1, 13.5)), P["red"])
    elif kind == "faker":
        item_ring(c, P["purple"])
        d = union(circle(c, cx, cy + 15, 8.5), circle(c, cx - 15, cy - 12, 7), circle(c, cx + 15, cy - 12, 7),
                  capsule(c, cx, cy + 10, cx - 12, cy - 9, 2.6), capsule(c, cx, cy + 10, cx + 12, cy - 9, 2.6))
        white_glyph(c, d)
    else:
        item_ring(c, P["laser"])
        c.paint(circle(c, cx, cy, 24), P["laser"], alpha=0.35, soft=18)
        white_glyph(c, laser_arrows(c, kind.split("_")[0], cx, cy, 25))
    return c


# ---------------------------------------------------------------------------------------------------
# Effects: beams, blast, particles (white where the game colours them)
# ---------------------------------------------------------------------------------------------------
def draw_beam():
    c = Canvas(256, 32)
    dy = np.abs(c.Y - 16.0)
    glow = np.exp(-(dy / 7.0) ** 2)
    core = np.exp(-(dy / 2.4) ** 4)
    c.over(glow * 0.85, P["laser"])
    c.over(np.exp(-(dy / 4.0) ** 2) * 0.8, (255, 150, 170))
    c.over(core, P["laser_core"])
    return c


def draw_blast():
    n = 256
    c = Canvas(n, n)
    cx = cy = n / 2
    rng = np.random.RandomState(7)
    c.paint(circle(c, cx, cy, 110), (255, 120, 40), alpha=0.35, soft=40)
    spikes = []
    for k in range(28):
        a = -90 + k * 360 / 28 + rng.uniform(-3, 3)
        rr = (118 if k % 2 == 0 else 70) * rng.uniform(0.82, 1.0)
        spikes.append((a, rr))
    pts = [(cx + rr * math.cos(math.radians(a)), cy + rr * math.sin(math.radians(a))) for a, rr in spikes]
    outer = polygon(c, pts)
    c.paint(outer, c.radial((255, 200, 60), (240, 80, 30), cx, cy, 118), soft=3)
    pts2 = [(cx + (0.7 * rr) * math.cos(math.radians(a + 6)), cy + (0.7 * rr) * math.sin(math.radians(a + 6)))
            for a, rr in spikes]
    c.paint(polygon(c, pts2), c.radial((255, 255, 220), (255, 190, 50), cx, cy, 80), soft=3)
    c.paint(circle(c, cx, cy, 40), (255, 255, 255), alpha=0.95, soft=30)
    c.paint(ring(circle(c, cx, cy, 100), 8), (255, 240, 200), alpha=0.55, soft=6)
    for k in range(12):
        a = math.radians(rng.uniform(0, 360))
        rr = rng.uniform(84, 112)
        x, y = cx + rr * math.cos(a), cy + rr * math.sin(a)
        c.paint(circle(c, x, y, rng.uniform(2.5, 5)), (255, 230, 150))
    return c


def draw_particle():
    c = Canvas(32, 32)
    rr = np.hypot(c.X - 16, c.Y - 16)
    c.over(np.clip(1 - rr / 15.5, 0, 1) ** 1.6, (255, 255, 255))
    return c


def draw_spark():
    c = Canvas(32, 32)
    rr = np.hypot(c.X - 16, c.Y - 16)
    c.over(np.clip(1 - rr / 15, 0, 1) ** 3 * 0.6, (255, 255, 255))
    st = polygon(c, star_pts(16, 16, 15, 3.2, 4, -90))
    c.paint(st, (255, 255, 255))
    return c


def draw_chip():
    c = Canvas(16, 16)
    d = rbox(c, 1.5, 1.5, 14.5, 14.5, 3)
    c.paint(d, c.vgrad((255, 255, 255), (210, 210, 210), 1, 15))
    return c


def draw_shockwave():
    c = Canvas(128, 128)
    d = circle(c, 64, 64, 56)
    c.paint(ring(d, 6), (255, 255, 255), soft=5)
    c.paint(ring(d, 2), (255, 255, 255))
    return c


def gen_items_effects():
    for k in ("add_ball", "coin", "double_life", "faker", "row_laser", "column_laser", "cross_laser"):
        save(draw_item(k), "Items/item_" + k)
    beam = save(draw_beam(), "Effects/laser_beam_h", note="stretch along x; uniform across its length")
    save(beam.transpose(Image.ROTATE_90), "Effects/laser_beam_v", note="stretch along y")
    save(draw_blast(), "Effects/bomb_blast")
    save(draw_particle(), "Effects/particle", tint=True, note="soft round burst particle")
    save(draw_spark(), "Effects/spark", tint=True)
    save(draw_chip(), "Effects/chip", tint=True, note="brick debris")
    save(draw_shockwave(), "Effects/shockwave", tint=True)


# ---------------------------------------------------------------------------------------------------
# UI: panels and buttons are 9-slice friendly (corners fit inside the listed insets)
# ---------------------------------------------------------------------------------------------------
BUTTON_COLORS = {"blue": P["blue"], "green": P["life"], "gold": P["gold"], "orange": P["orange"],
                 "red": P["red"], "purple": P["purple"], "grey": P["grey"]}


def darker(col, k):
    return tuple(int(v * k) for v in col)


def lighter(col, k):
    return tuple(int(v + (255 - v) * k) for v in col)


def draw_panel(w, h, r, fill_top, fill_bottom, border, bw, lip=0, shadow=True):
    c = Canvas(w, h)
    m = 4.0
    d = rbox(c, m, m, w - m, h - m - lip, r)
    if shadow:
        c.shadow(c.cov(rbox(c, m, m, w - m, h - m, r)), dy=2, blur=3, alpha=0.35)
    if lip:
        c.paint(rbox(c, m, m + lip, w - m, h - m, r), darker(fill_bottom, 0.72))
    c.paint(d, c.vgrad(fill_top, fill_bottom, m, h - m - lip))
    if border:
        c.paint(ring(rbox(c, m + bw / 2, m + bw / 2, w - m - bw / 2, h - m - lip - bw / 2, r - bw / 2), bw), border)
    return c


def draw_button(w, h, col, r=None):
    lip = 8
    r = r if r is not None else (h - lip - 8) / 2 * 0.78
    c = Canvas(w, h)
    m = 4.0
    body = rbox(c, m, m + lip, w - m, h - m, r)
    c.shadow(c.cov(body), dy=2, blur=3, alpha=0.35)
    c.paint(body, darker(col, 0.7))
    face = rbox(c, m, m, w - m, h - m - lip, r)
    c.paint(face, c.vgrad(lighter(col, 0.18), col, m, h - m - lip))
    gloss = rbox(c, m + 6, m + 4, w - m - 6, m + (h - lip) * 0.42, r * 0.7)
    c.paint(gloss, (255, 255, 255), alpha=0.18)
    c.paint(ring(face, 1.6), darker(col, 0.75), alpha=0.6)
    return c


def draw_circle_button(n, col, lip=8):
    c = Canvas(n, n)
    cx = n / 2
    r = n / 2 - 4 - lip / 2
    cy = n / 2 - lip / 2
    c.shadow(c.cov(circle(c, cx, cy + lip, r)), dy=2, blur=3, alpha=0.35)
    c.paint(circle(c, cx, cy + lip, r), darker(col, 0.7))
    face = circle(c, cx, cy, r)
    c.paint(face, c.vgrad(lighter(col, 0.2), col, cy - r, cy + r))
    c.paint(ellipse(c, cx, cy - r * 0.52, r * 0.7, r * 0.36), (255, 255, 255), alpha=0.16)
    c.paint(ring(face, 1.6), darker(col, 0.75), alpha=0.6)
    return c, cx, cy, r


def draw_close():
    c, cx, cy, r = draw_circle_button(96, P["red"], lip=6)
    c.paint(ring(circle(c, cx, cy, r - 1.5), 3), (255, 255, 255), alpha=0.9)
    k = r * 0.36
    white_glyph(c, union(capsule(c, cx - k, cy - k, cx + k, cy + k, 4.2), capsule(c, cx + k, cy - k, cx - k, cy + k, 4.2)))
    return c


def draw_badge():
    c = Canvas(48, 48)
    d = circle(c, 24, 24, 19)
    c.shadow(c.cov(d), dy=1.5, blur=2, alpha=0.35)
    c.paint(d, (255, 255, 255))
    c.paint(circle(c, 24, 24, 15.5), c.vgrad(lighter(P["red"], 0.15), P["red"], 8, 40))
    return c


def draw_pill(w, h, fill, border=None, bw=2.0, inset=0.0, gloss=0.0, inner_shadow=0.0):
    c = Canvas(w, h)
    m = 1.0 + inset
    r = (h - 2 * m) / 2
    d = rbox(c, m, m, w - m, h - m, r)
    c.paint(d, fill if isinstance(fill, tuple) else fill(c))
    if inner_shadow:
        c.paint(-rbox(c, m, m + 3, w - m, h - m + 6, r), (0, 0, 0), alpha=inner_shadow, clip=c.cov(d))
    if gloss:
        c.paint(rbox(c, m + r * 0.5, m + 2, w - m - r * 0.5, m + (h - 2 * m) * 0.45, r * 0.4), (255, 255, 255), alpha=gloss)
    if border:
        c.paint(ring(rbox(c, m + bw / 2, m + bw / 2, w - m - bw / 2, h - m - bw / 2, r - bw / 2), bw), border)
    return c


def draw_ring(n, w, col, alpha=1.0):
    c = Canvas(n, n)
    c.paint(ring(circle(c, n / 2, n / 2, n / 2 - w / 2 - 2), w), col, alpha=alpha)
    return c


def draw_slot(kind):
    n = 160
    if kind == "locked":
        c = draw_panel(n, n, 24, (176, 182, 206), (150, 156, 182), None, 0, lip=6)
    else:
        c = draw_panel(n, n, 24, (255, 255, 255), (228, 232, 244), None, 0, lip=6)
    if kind == "selected":
        m = 4.0
        c.paint(ring(rbox(c, m + 3, m + 3, n - m - 3, n - m - 9, 21), 6), P["gold"])
        c.paint(ring(rbox(c, m + 7, m + 7, n - m - 7, n - m - 13, 17), 2), (255, 236, 150), alpha=0.8)
    return c


def draw_banner():
    w, h = 384, 112
    c = Canvas(w, h)
    col = P["gold"]
    tails = []
    for s in (-1, 1):
        x0 = 4 if s < 0 else w - 4
        x1 = 70 if s < 0 else w - 70
        pts = [(x0, 34), (x1, 34), (x1, 100), (x0, 100), (x0 + s * -22, 67)]
        tails.append(pts)
    for pts in tails:
        c.paint(polygon(c, pts), darker(col, 0.72))
    for s in (-1, 1):
        x = 52 if s < 0 else w - 52
        c.paint(polygon(c, [(x, 88), (x + s * -18, 88), (x + s * -18, 100)]), darker(col, 0.5))
    body = rbox(c, 34, 12, w - 34, 88, 10)
    c.shadow(c.cov(body), dy=3, blur=3, alpha=0.3)
    c.paint(body, c.vgrad(lighter(col, 0.25), col, 12, 88))
    c.paint(ring(rbox(c, 40, 18, w - 40, 82, 6), 2), (255, 240, 190), alpha=0.7)
    return c


def draw_toggle(on):
    c = Canvas(128, 64)
    col = P["life"] if on else P["grey"]
    track = rbox(c, 4, 8, 124, 58, 25)
    c.paint(track, darker(col, 0.75))
    c.paint(rbox(c, 4, 6, 124, 54, 24), c.vgrad(darker(col, 0.8), col, 6, 54))
    kx = 98 if on else 30
    k = circle(c, kx, 30, 20)
    c.shadow(c.cov(k), dy=2, blur=2, alpha=0.35)
    c.paint(k, c.vgrad((255, 255, 255), (220, 224, 236), 10, 50))
    return c


def draw_launcher():
    c = Canvas(64, 64)
    d = polygon(c, [(32, 4), (58, 56), (32, 44), (6, 56)]) - 1.5
    white_glyph(c, d)
    return c


def draw_dot():
    c = Canvas(16, 16)
    c.paint(circle(c, 8, 8, 6), (255, 255, 255))
    return c


def draw_bg():
    c = Canvas(8, 256)
    c.over(np.ones_like(c.X), c.vgrad(P["background_top"], P["background"], 0, 256))
    return c


def draw_dead_line():
    c = Canvas(64, 8)
    dash = rbox(c, 2, 2, 30, 6, 2)
    dash = union(dash, rbox(c, 34, 2, 62, 6, 2))
    c.paint(dash, (255, 255, 255))
    return c


def gen_ui():
    save(draw_panel(128, 128, 28, P["background_top"], P["panel"], P["panel_border"], 3), "UI/panel",
         border=(40, 40, 40, 40), note="dark dialog panel")
    save(draw_panel(128, 128, 28, (255, 255, 255), P["panel_light"], None, 0, lip=6), "UI/panel_light",
         border=(40, 40, 40, 44), note="light card")
    save(draw_panel(128, 128, 28, (255, 255, 255), (236, 238, 244), None, 0, shadow=False), "UI/panel_white",
         tint=True, border=(40, 40, 40, 40), note="tintable panel")
    save(draw_panel(64, 64, 12, (255, 255, 255), (232, 234, 242), None, 0, shadow=False), "UI/day_cell",
         tint=True, border=(18, 18, 18, 18), note="calendar day cell, tintable")
    for name, col in BUTTON_COLORS.items():
        save(draw_button(192, 96, col), "UI/button_" + name, border=(44, 44, 44, 44),
             note="label area: x 24-168, y 12-76")
    for name in ("blue", "green", "gold", "red", "purple", "grey"):
        save(draw_circle_button(128, BUTTON_COLORS[name])[0], "UI/button_circle_" + name,
             note="icon centre at (64, 60)")
    save(draw_close(), "UI/button_close")
    save(draw_badge(), "UI/badge")
    save(draw_pill(96, 48, (24, 26, 44, 220), border=P["gold"], bw=2.5), "UI/tag", border=(24, 22, 24, 22),
         note="price / video tag")
    save(draw_pill(128, 32, (14, 16, 32), border=P["panel_border"], bw=2.0), "UI/progress_bg",
         border=(16, 15, 16, 15))
    save(draw_pill(128, 32, lambda c: c.vgrad(lighter(P["gold"], 0.35), P["orange"], 4, 28), inset=3.0, gloss=0.3),
         "UI/progress_fill", border=(16, 15, 16, 15), note="sits inside progress_bg when drawn at the same rect")
    save(draw_ring(192, 16, (255, 255, 255)), "UI/ring", tint=True, note="countdown ring, filled radially by the game")
    save(draw_ring(192, 16, (255, 255, 255), alpha=0.25), "UI/ring_bg", tint=True)
    for k in ("owned", "selected", "locked"):
        save(draw_slot(k), "UI/skin_slot_" + k, border=(40, 40, 40, 46))
    save(draw_banner(), "UI/banner", border=(96, 40, 96, 40), note="ribbon for banners, stretch horizontally; text area y 20-80")
    save(draw_toggle(True), "UI/toggle_on")
    save(draw_toggle(False), "UI/toggle_off")
    save(draw_launcher(), "UI/launcher_arrow", tint=True, note="points up; pivot at (32, 40)")
    save(draw_dot(), "UI/aim_dot", tint=True)
    save(draw_bg(), "UI/background", note="vertical gradient, stretch to the screen")
    save(draw_dead_line(), "UI/dead_line", tint=True, note="repeat along x")


# ---------------------------------------------------------------------------------------------------
# Icons (96 px). White icons carry a faint shadow and are meant to be tinted or drawn on buttons.
# ---------------------------------------------------------------------------------------------------
ICON = 96


def gear(c, cx, cy):
    d = circle(c, cx, cy, 25)
    for k in range(8):
        a = k * 45
        pts = rotate_pts([(cx - 7, cy - 36), (cx + 7, cy - 36), (cx + 9, cy - 20), (cx - 9, cy - 20)], cx, cy, a)
        d = union(d, polygon(c, pts) - 1.5)
    return sub(d, circle(c, cx, cy, 11))


def speaker(c):
    return polygon(c, [(14, 37), (28, 37), (46, 21), (46, 75), (28, 59), (14, 59)]) - 2.5


def note(c):
    heads = union(ellipse(c, 28, 70, 10, 8, rot=-20), ellipse(c, 66, 62, 10, 8, rot=-20))
    stems = union(capsule(c, 37, 68, 37, 24, 3.2), capsule(c, 75, 60, 75, 16, 3.2))
    beam = polygon(c, [(34, 22), (78, 12), (78, 24), (34, 34)]) - 1
    return union(heads, stems, beam)


def icon_shape(name, c):
    cx = cy = ICON / 2
    if name == "pause":
        return union(rbox(c, 26, 20, 42, 76, 5), rbox(c, 54, 20, 70, 76, 5))
    if name == "play":
        return rpolygon(c, [(30, 16), (30, 80), (80, 48)], 6)
    if name == "home":
        roof = rpolygon(c, [(48, 12), (88, 48), (8, 48)], 4)
        body = rbox(c, 20, 40, 76, 84, 4)
        return sub(union(roof, body), rbox(c, 40, 58, 56, 90, 3))
    if name == "retry":
        r, a0, a1 = 25.0, -20.0, 255.0
        d = arc(c, cx, cy + 3, r, a0, a1, 10)
        t = math.radians(a1)
        ex, ey = cx + r * math.cos(t), cy + 3 + r * math.sin(t)
        tx, ty = -math.sin(t), math.cos(t)  # clockwise tangent on screen
        head = polygon(c, arrow_head(ex + tx * 13, ey + ty * 13, 17, math.degrees(math.atan2(ty, tx))))
        return union(d, head - 1.0)
    if name == "speed_up":
        return union(rpolygon(c, [(12, 22), (12, 74), (48, 48)], 4), rpolygon(c, [(46, 22), (46, 74), (84, 48)], 4))
    if name == "balls_down":
        return union(circle(c, cx, 18, 10), capsule(c, cx, 34, cx, 58, 5.5),
                     polygon(c, arrow_head(cx, 74, 17, 90)) - 1, capsule(c, 20, 84, 76, 84, 4.5))
    if name == "video":
        return union(rbox(c, 10, 26, 64, 72, 9), rpolygon(c, [(58, 48), (86, 28), (86, 68)], 3))
    if name == "lock":
        body = rbox(c, 20, 42, 76, 86, 9)
        body = sub(body, union(circle(c, cx, 58, 6), polygon(c, [(44, 60), (52, 60), (54, 76), (42, 76)])))
        return union(body, arc(c, cx, 42, 17, 180, 360, 8.5), capsule(c, cx - 17, 42, cx - 17, 46, 4.25),
                     capsule(c, cx + 17, 42, cx + 17, 46, 4.25))
    if name == "calendar":
        body = rbox(c, 12, 20, 84, 84, 9)
        for i in range(3):
            for j in range(3):
                x = 22 + i * 19
                y = 40 + j * 14
                body = sub(body, rbox(c, x, y, x + 13, y + 9, 2))
        return union(body, capsule(c, 30, 12, 30, 26, 4.5), capsule(c, 66, 12, 66, 26, 4.5))
    if name == "sound_on":
        return union(speaker(c), arc(c, 46, 48, 16, -45, 45, 6.5), arc(c, 46, 48, 30, -45, 45, 6.5))
    if name == "sound_off":
        return union(speaker(c), capsule(c, 60, 36, 82, 60, 4.5), capsule(c, 82, 36, 60, 60, 4.5))
    if name == "music_on":
        return note(c)
    if name == "music_off":
        slash = capsule(c, 14, 14, 84, 84, 4.5)
        return union(sub(note(c), capsule(c, 14, 14, 84, 84, 9.5)), slash)
    if name == "settings":
        return gear(c, cx, cy)
    if name == "shop":
        bag = rpolygon(c, [(18, 36), (78, 36), (84, 86), (12, 86)], 6)
        bag = sub(bag, union(circle(c, 34, 48, 3.5), circle(c, 62, 48, 3.5)))
        return union(bag, arc(c, cx, 36, 15, 180, 360, 6), capsule(c, 34, 36, 34, 48, 3), capsule(c, 62, 36, 62, 48, 3))
    if name == "back":
        return union(capsule(c, 30, cy, 80, cy, 7), polygon(c, arrow_head(12, cy, 26, 180)) - 2)
    if name == "check":
        return polyline(c, [(18, 50), (40, 72), (80, 26)], 8)
    if name == "close":
        return union(capsule(c, 24, 24, 72, 72, 8), capsule(c, 72, 24, 24, 72, 8))
    if name == "hand":
        finger = capsule(c, 42, 16, 42, 52, 8)
        palm = rbox(c, 30, 42, 78, 88, 14)
        knuck = union(capsule(c, 56, 44, 56, 52, 7.5), capsule(c, 70, 48, 70, 56, 7))
        thumb = capsule(c, 22, 52, 32, 66, 7.5)
        return union(finger, palm, knuck, thumb)
    raise KeyError(name)


WHITE_ICONS = ["pause", "play", "home", "retry", "speed_up", "balls_down", "video", "lock", "calendar",
               "sound_on", "sound_off", "music_on", "music_off", "settings", "shop", "back", "check", "close",
               "hand"]


def draw_white_icon(name):
    c = Canvas(ICON, ICON)
    white_glyph(c, icon_shape(name, c), shadow=0.3)
    return c


def draw_star(filled):
    c = Canvas(ICON, ICON)
    rd = polygon(c, star_pts(48, 51, 43, 19))
    c.shadow(c.cov(rd), dy=2, blur=2, alpha=0.35)
    if filled:
        c.paint(rd, darker(P["gold"], 0.72))
        inner = polygon(c, star_pts(48, 49, 38, 17))
        c.paint(inner, c.vgrad((255, 232, 120), P["gold"], 12, 84))
        c.paint(polygon(c, star_pts(44, 44, 13, 6)), (255, 255, 255), alpha=0.35)
    else:
        c.paint(rd, (70, 78, 110))
        c.paint(polygon(c, star_pts(48, 49, 38, 17)), (44, 50, 80))
    return c


def draw_gift():
    c = Canvas(ICON, ICON)
    red, rib = P["red"], P["gold"]
    box = rbox(c, 18, 44, 78, 86, 5)
    lid = rbox(c, 12, 32, 84, 48, 5)
    bows = union(ellipse(c, 36, 26, 13, 8, rot=20), ellipse(c, 60, 26, 13, 8, rot=-20))
    c.shadow(c.cov(union(box, lid, bows)), dy=2, blur=2, alpha=0.35)
    c.paint(bows, darker(rib, 0.85))
    c.paint(union(ellipse(c, 36, 26, 7, 3.5, rot=20), ellipse(c, 60, 26, 7, 3.5, rot=-20)), darker(rib, 0.6))
    c.paint(box, c.vgrad(red, darker(red, 0.8), 44, 86))
    c.paint(lid, c.vgrad(lighter(red, 0.15), red, 32, 48))
    c.paint(inter(rbox(c, 41, 30, 55, 88, 0.1), union(box, lid)), c.vgrad(lighter(rib, 0.3), rib, 30, 88))
    c.paint(circle(c, 48, 30, 6), rib)
    c.paint(inter(rbox(c, 12, 46, 84, 50, 0.1), box), (0, 0, 0), alpha=0.18)
    return c


def draw_icon_coin():
    c = Canvas(ICON, ICON)
    c.shadow(c.cov(circle(c, 48, 50, 38)), dy=2, blur=2, alpha=0.3)
    draw_coin(c, 48, 46, 38)
    return c


def mini_brick(c, x0, y0, x1, y1, col):
    d = rbox(c, x0, y0, x1, y1, 3.5)
    c.paint(d - 1.6, (255, 255, 255))
    c.paint(d, c.vgrad(lighter(col, 0.2), darker(col, 0.88), y0, y1))


def draw_power_halve():
    c = Canvas(ICON, ICON)
    col = P["sky"]
    left = rbox(c, 8, 16, 44, 70, 8)
    right = rbox(c, 52, 24, 88, 78, 8)
    c.shadow(c.cov(union(left, right) - 2.5), dy=2, blur=2, alpha=0.35)
    for d, y0, y1 in ((left, 16, 70), (right, 24, 78)):
        c.paint(d - 2.5, (255, 255, 255))
        c.paint(d, c.vgrad(lighter(col, 0.25), col, y0, y1))
    b = circle(c, 70, 70, 19)
    c.shadow(c.cov(b), dy=1.5, blur=2, alpha=0.4)
    c.paint(b, P["gold"])
    c.paint(ring(b, 2.4), (255, 255, 255))
    c.paint_cov(text_cov(c, "\u00bd", 70, 71, 25), P["ink"])
    return c


def draw_power_break_row():
    c = Canvas(ICON, ICON)
    cols = [P["sky"], P["blue"]]
    for row in range(2):
        for k in range(3):
            x0 = 8 + k * 28
            y0 = 6 + row * 24
            mini_brick(c, x0, y0, x0 + 24, y0 + 20, cols[row])
    # the bottom row bursts apart
    pts = []
    for k in range(18):
        a = math.radians(-90 + k * 20)
        rr = 1.0 if k % 2 == 0 else 0.55
        pts.append((48 + rr * 44 * math.cos(a), 72 + rr * 22 * math.sin(a)))
    burst = polygon(c, pts)
    c.paint(burst, c.radial((255, 250, 200), P["orange"], 48, 72, 40))
    for k, (dx, dy, a) in enumerate(((-4, 3, -14), (0, -2, 6), (4, 4, 16))):
        x0 = 8 + k * 28 + dx
        y0 = 62 + dy
        pts = rotate_pts([(x0, y0), (x0 + 24, y0), (x0 + 24, y0 + 20), (x0, y0 + 20)], x0 + 12, y0 + 10, a)
        d = rpolygon(c, pts, 3.5)
        c.shadow(c.cov(d), dy=1.5, blur=1.5, alpha=0.35)
        c.paint(d - 1.6, (255, 255, 255))
        c.paint(d, c.vgrad(lighter(P["red"], 0.2), darker(P["red"], 0.88), y0, y0 + 20))
        c.paint(polyline(c, [(x0 + 9, y0 + 1), (x0 + 13, y0 + 9), (x0 + 10, y0 + 13), (x0 + 14, y0 + 19)], 0.9),
                (255, 255, 255), alpha=0.85, clip=c.cov(d))
    return c


def gen_icons():
    for n in WHITE_ICONS:
        save(draw_white_icon(n), "Icons/icon_" + n, tint=True)
    save(draw_icon_coin(), "Icons/icon_coin")
    save(draw_star(True), "Icons/icon_star")
    save(draw_star(False), "Icons/icon_star_empty")
    save(draw_gift(), "Icons/icon_gift")
    save(draw_power_halve(), "Icons/icon_power_halve", note="halve every brick")
    save(draw_power_break_row(), "Icons/icon_power_break_row", note="break the bottom row")


# ---------------------------------------------------------------------------------------------------
# The application icon (the desktop's menu entry and the window): a dark tile with two rows of bricks
# and a white ball rising from the launcher along its dotted aim. Drawn on a 64-unit grid at every
# size the desktop's icon theme asks for, so the small sizes stay sharp.
# ---------------------------------------------------------------------------------------------------
APP_ICON_SIZES = (16, 32, 48, 64, 128, 256, 512)


def draw_app_icon(size):
    c = Canvas(size, size)
    k = size / 64.0
    tile = rbox(c, 2 * k, 2 * k, 62 * k, 62 * k, 12 * k)
    c.shadow(c.cov(tile), dy=1 * k, blur=1.5 * k, alpha=0.3)
    c.paint(tile, c.vgrad(P["background_top"], P["background"], 2 * k, 62 * k))
    c.paint(ring(tile, 1.6 * k), P["panel_border"])
    rows = (((9, 23, P["blue"]), (25, 39, P["teal"]), (41, 55, P["gold"])),
            ((9, 23, P["red"]), (41, 55, P["sky"])))
    for row, bricks in enumerate(rows):
        y0, y1 = (10 + row * 15) * k, (23 + row * 15) * k
        for x0, x1, col in bricks:
            d = rbox(c, x0 * k, y0, x1 * k, y1, 3 * k)
            c.paint(d, c.vgrad(lighter(col, 0.25), darker(col, 0.85), y0, y1))
            c.paint(ring(d, 1.2 * k), lighter(col, 0.45), alpha=0.7)
    # the aim: dots from the launcher up to the ball
    for t in (0.25, 0.5, 0.75):
        c.paint(circle(c, (32 + 10 * t) * k, (56 - 12 * t) * k, 1.4 * k), P["text_muted"])
    launcher = circle(c, 32 * k, 57 * k, 4 * k)
    c.paint(launcher, P["text_muted"])
    ball = circle(c, 42 * k, 44 * k, 5.5 * k)
    c.shadow(c.cov(ball), dy=0.8 * k, blur=1.2 * k, alpha=0.4)
    c.paint(ball, c.radial((255, 255, 255), (214, 220, 240), 40.5 * k, 42.5 * k, 6 * k))
    c.paint(ring(ball, 1.0 * k), OUTLINE)
    return c


def gen_app_icon():
    for size in APP_ICON_SIZES:
        save(draw_app_icon(size), "AppIcon/org.brickfall.game_%d" % size,
             note="the application icon at %d x %d, installed into the desktop's icon theme" % (size, size))


def write_palette():
    pal = {
        "brick": [list(c) for c in BRICK_COLORS],
        "brick_double": [list(c) for c in BRICK_DOUBLE_COLORS],
        "brick_challenge": [list(c) for c in BRICK_CHALLENGE_COLORS],
        "ui": {k: list(v) for k, v in P.items()},
        "skins": [name for name, _ in SKINS],
    }
    with open(os.path.join(OUT, "palette.json"), "w") as f:
        json.dump(pal, f, indent=1)
        f.write("\n")


def write_index():
    entries = sorted(INDEX, key=lambda e: e["key"])
    with open(os.path.join(OUT, "index.json"), "w") as f:
        f.write('{"version": 1, "border_order": "left, top, right, bottom", "sprites": [\n')
        f.write(",\n".join(json.dumps(e) for e in entries))
        f.write("\n]}\n")


def main():
    global OUT
    if len(sys.argv) > 2:
        sys.exit("usage: gen_art.py [output folder]")
    if len(sys.argv) == 2:
        OUT = os.path.abspath(sys.argv[1])
    os.makedirs(OUT, exist_ok=True)
    for gen in GENERATORS:
        gen()
    write_palette()
    write_index()
    print("wrote %d sprites under %s" % (len(INDEX), OUT))


GENERATORS = [gen_bricks, gen_balls, gen_items_effects, gen_ui, gen_icons, gen_app_icon]

if __name__ == "__main__":
    main()
