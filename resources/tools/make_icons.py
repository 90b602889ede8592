#!/usr/bin/python3
"""Draws every icon of the program into resources/icons/.

Usage:  /usr/bin/python3 resources/tools/make_icons.py [--sheet preview.png]

Needs python3-pil (Debian) and the DejaVu fonts (fonts-dejavu-core). The output is
committed, so the build never runs this script. Each icon is drawn as vectors on a
canvas eight times larger than the result and then averaged down, which gives clean
anti-aliased edges at 16, 24, 32 and 48 pixels alike.

Square icons are drawn on a 32 x 32 unit grid whatever their pixel size; the few
wide or tall ones use their own pixel grid.
"""

import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

SS = 8  # supersampling factor

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "icons"))
FONT_DIR = "/usr/share/fonts/truetype/dejavu"

# Palette shared by every icon.
INK = (44, 52, 64)
BLUE = (46, 116, 196)
BLUE_L = (158, 200, 242)
RED = (214, 56, 46)
RED_L = (246, 164, 154)
GREEN = (40, 158, 78)
GREEN_L = (170, 224, 180)
YELLOW = (246, 200, 48)
YELLOW_L = (255, 238, 160)
ORANGE = (236, 128, 36)
GREY = (128, 138, 150)
GREY_L = (214, 220, 228)
WHITE = (255, 255, 255)
PAPER = (252, 252, 248)
PURPLE = (142, 88, 192)
BROWN = (160, 108, 58)
WOOD = (226, 178, 120)


def dk(c, f=0.62):
    """Darker shade of a colour, used for outlines."""
    return tuple(int(v * f) for v in c[:3])


def lt(c, f=0.5):
    """Lighter tint of a colour."""
    return tuple(int(v + (255 - v) * f) for v in c[:3])


def alpha(c, a):
    return (c[0], c[1], c[2], a)


_fonts = {}


def font(size_px, style="Bold"):
    name = {"Bold": "DejaVuSans-Bold.ttf", "BoldOblique": "DejaVuSans-BoldOblique.ttf",
            "Regular": "DejaVuSans.ttf", "Serif": "DejaVuSerif-Bold.ttf",
            "SerifItalic": "DejaVuSerif-BoldItalic.ttf",
            "Cond": "DejaVuSansCondensed-Bold.ttf"}[style]
    key = (name, size_px)
    if key not in _fonts:
        path = os.path.join(FONT_DIR, name)
        if not os.path.exists(path):
            sys.exit("missing font %s (apt-get install fonts-dejavu-core)" % path)
        _fonts[key] = ImageFont.truetype(path, size_px)
    return _fonts[key]


class Canvas:
    """A supersampled RGBA drawing surface addressed in units."""

    def __init__(self, w, h, uw=32, uh=32):
        self.w, self.h = w, h
        self.uw, self.uh = uw, uh
        self.s = w * SS / uw
        self.img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img, "RGBA")

    # coordinates
    def P(self, x, y):
        return (x * self.s, y * self.s)

    def L(self, w):
        return max(1, int(round(w * self.s)))

    def pts(self, points):
        return [self.P(x, y) for x, y in points]

    # primitives
    def rect(self, x0, y0, x1, y1, fill=None, line=None, w=1.5, r=0):
        box = [self.P(x0, y0), self.P(x1, y1)]
        width = self.L(w) if line is not None else 0
        if r:
            self.d.rounded_rectangle(box, radius=r * self.s, fill=fill, outline=line, width=width)
        else:
            self.d.rectangle(box, fill=fill, outline=line, width=width)

    def ellipse(self, cx, cy, rx, ry=None, fill=None, line=None, w=1.5):
        ry = rx if ry is None else ry
        box = [self.P(cx - rx, cy - ry), self.P(cx + rx, cy + ry)]
        self.d.ellipse(box, fill=fill, outline=line, width=self.L(w) if line is not None else 0)

    def circle(self, cx, cy, r, fill=None, line=None, w=1.5):
        self.ellipse(cx, cy, r, r, fill, line, w)

    def poly(self, points, fill=None, line=None, w=1.5):
        if fill is not None:
            self.d.polygon(self.pts(points), fill=fill)
        if line is not None:
            self.line(list(points) + [points[0], points[1]], line, w, caps=False)

    def line(self, points, col, w=1.5, caps=True):
        p = self.pts(points)
        self.d.line(p, fill=col, width=self.L(w), joint="curve")
        if caps:
            r = w / 2.0
            for x, y in (points[0], points[-1]):
                self.ellipse(x, y, r, r, fill=col)

    def arc(self, cx, cy, r, a0, a1, col, w=2.0):
        """Arc drawn clockwise from a0 to a1 (degrees, 0 = east, 90 = south)."""
        rr = r + w / 2.0
        box = [self.P(cx - rr, cy - rr), self.P(cx + rr, cy + rr)]
        self.d.arc(box, a0, a1, fill=col, width=self.L(w))

    def text(self, x, y, s, size, col, style="Bold", anchor="mm"):
        self.d.text(self.P(x, y), s, font=font(int(round(size * self.s)), style), fill=col,
                    anchor=anchor)

    def head(self, x, y, ang, size, col):
        """Filled arrow head with its tip at (x, y) pointing along ang (degrees)."""
        a = math.radians(ang)
        dx, dy = math.cos(a), math.sin(a)
        bx, by = x - dx * size, y - dy * size
        hw = size * 0.62
        self.poly([(x, y), (bx - dy * hw, by + dx * hw), (bx + dy * hw, by - dx * hw)], fill=col)

    def arrow(self, points, col, w=2.5, size=6.0, both=False):
        pts = list(points)
        (x0, y0), (x1, y1) = pts[-2], pts[-1]
        ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
        a = math.radians(ang)
        shaft = pts[:-1] + [(x1 - math.cos(a) * size * 0.7, y1 - math.sin(a) * size * 0.7)]
        if both:
            (u0, v0), (u1, v1) = pts[1], pts[0]
            bang = math.degrees(math.atan2(v1 - v0, u1 - u0))
            b = math.radians(bang)
            shaft[0] = (u1 - math.cos(b) * size * 0.7, v1 - math.sin(b) * size * 0.7)
            self.head(u1, v1, bang, size, col)
        self.line(shaft, col, w, caps=False)
        self.head(x1, y1, ang, size, col)

    def arc_arrow(self, cx, cy, r, a0, a1, col, w=2.5, size=6.0, clockwise=True, both=False):
        """Arc from a0 to a1 with a head at a1; clockwise tells the direction of travel."""
        step = 1 if clockwise else -1
        span = (a1 - a0) % 360 if clockwise else (a0 - a1) % 360
        back = math.degrees(size * 0.7 / r)
        pts = []
        n = max(8, int(span))
        start = back if both else 0
        for i in range(n + 1):
            t = start + (span - back - start) * i / n
            a = math.radians(a0 + step * t)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.line(pts, col, w, caps=not both)
        ea = math.radians(a1)
        tang = a1 + 90 * step
        self.head(cx + r * math.cos(ea), cy + r * math.sin(ea), tang, size, col)
        if both:
            sa = math.radians(a0)
            self.head(cx + r * math.cos(sa), cy + r * math.sin(sa), a0 - 90 * step, size, col)

    def dashed(self, points, col=INK, w=1.2, dash=2.6, gap=1.8, under=WHITE, closed=True):
        """Marching-ants outline: a light line with dark dashes on top."""
        pts = list(points) + ([points[0]] if closed else [])
        if under is not None:
            self.line(pts, under, w, caps=False)
        on, left, cur = True, dash, [pts[0]]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            seg = math.hypot(x1 - x0, y1 - y0)
            pos = 0.0
            while seg - pos > 1e-6:
                take = min(left, seg - pos)
                pos += take
                left -= take
                p = (x0 + (x1 - x0) * pos / seg, y0 + (y1 - y0) * pos / seg)
                if on:
                    cur.append(p)
                if left <= 1e-6:
                    if on and len(cur) > 1:
                        self.line(cur, col, w, caps=False)
                    on = not on
                    left = dash if on else gap
                    cur = [p]
            if on:
                cur.append((x1, y1))
        if on and len(cur) > 1:
            self.line(cur, col, w, caps=False)

    def flip(self):
        self.img = self.img.transpose(Image.Transpose.FLIP_LEFT_RIGHT)
        self.d = ImageDraw.Draw(self.img, "RGBA")

    def flip_v(self):
        self.img = self.img.transpose(Image.Transpose.FLIP_TOP_BOTTOM)
        self.d = ImageDraw.Draw(self.img, "RGBA")

    def rotate(self, deg):
        self.img = self.img.rotate(deg, resample=Image.Resampling.BICUBIC)
        self.d = ImageDraw.Draw(self.img, "RGBA")

    def layer(self, draw, deg=0.0, centre=None):
        """Draws on a fresh layer, rotates it (counter-clockwise degrees) and lays it on top."""
        sub = Canvas(self.w, self.h, self.uw, self.uh)
        draw(sub)
        img = sub.img
        if deg:
            cx, cy = centre or (self.uw / 2.0, self.uh / 2.0)
            img = img.rotate(deg, resample=Image.Resampling.BICUBIC, center=self.P(cx, cy))
        self.img.alpha_composite(img)
        self.d = ImageDraw.Draw(self.img, "RGBA")

    def result(self):
        return self.img.resize((self.w, self.h), Image.Resampling.BOX)


def ellipse_pts(cx, cy, rx, ry, n=72):
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n))
            for i in range(n)]


def star_pts(cx, cy, r, rot=-90, inner=0.382):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + 36 * i)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def greyed(img, keep=0.55):
    """Disabled look: grey, lighter and a little transparent."""
    r, g, b, a = img.split()
    grey = Image.merge("RGB", (r, g, b)).convert("L")
    grey = grey.point(lambda v: int(v * 0.6 + 255 * 0.4))
    a = a.point(lambda v: int(v * keep + 0.5))
    return Image.merge("RGBA", (grey, grey, grey, a))


# ----------------------------------------------------------------------------
# Registry

ICONS = {}


def icon(name, size=32, units=None, post=None):
    """Registers a drawing function for an icon file name (without .png)."""
    def wrap(fn):
        ICONS[name] = (fn, size, units, post)
        return fn
    return wrap


def variant(name, base, size=32, units=None, post=None, **kw):
    """Registers an icon drawn by another icon's function with keyword options."""
    fn = ICONS[base][0]
    ICONS[name] = ((lambda c, _fn=fn, _kw=kw: _fn(c, **_kw)), size, units, post)


# ----------------------------------------------------------------------------
# Shared pictograms

def page(c, x0, y0, x1, y1, fold=6, fill=PAPER, line=INK, lines=0, lcol=GREY):
    c.poly([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)], fill=fill, line=line)
    c.poly([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)], fill=GREY_L, line=line, w=1.2)
    for i in range(lines):
        y = y0 + fold + 3 + i * 3.5
        if y > y1 - 2.5:
            break
        c.line([(x0 + 3, y), (x1 - 3, y)], lcol, 1.3)


def folder(c, x0=2, y0=7, x1=30, y1=27, opened=False, col=YELLOW):
    c.poly([(x0, y0), (x0 + 9, y0), (x0 + 12, y0 + 3), (x1, y0 + 3), (x1, y1), (x0, y1)],
           fill=dk(col, 0.88), line=dk(col, 0.55))
    if opened:
        c.poly([(x0 + 5, y0 + 8), (x1 + 1, y0 + 8), (x1 - 3, y1), (x0, y1)], fill=lt(col, 0.35),
               line=dk(col, 0.55))
    else:
        c.rect(x0, y0 + 6, x1, y1, fill=lt(col, 0.3), line=dk(col, 0.55))


def floppy(c, x0=4, y0=4, x1=28, y1=28, col=BLUE):
    c.poly([(x0, y0), (x1 - 3, y0), (x1, y0 + 3), (x1, y1), (x0, y1)], fill=col, line=dk(col))
    c.rect(x0 + 6, y0, x1 - 6, y0 + 8, fill=GREY_L, line=dk(col), w=1.2)
    c.rect(x1 - 10, y0 + 2, x1 - 8, y0 + 6, fill=INK)
    c.rect(x0 + 3, y0 + 12, x1 - 3, y1, fill=PAPER, line=dk(col), w=1.2)
    c.line([(x0 + 6, y0 + 16), (x1 - 6, y0 + 16)], GREY, 1.2)
    c.line([(x0 + 6, y0 + 19.5), (x1 - 6, y0 + 19.5)], GREY, 1.2)


def magnifier(c, cx=13, cy=13, r=9, lens=None, sign=None, col=INK):
    c.line([(cx + r * 0.7, cy + r * 0.7), (cx + r * 1.65, cy + r * 1.65)], col, 5.0)
    c.circle(cx, cy, r, fill=lens or alpha(lt(BLUE_L, 0.4), 235), line=col, w=2.5)
    c.arc(cx, cy, r - 3.5, 200, 250, WHITE, 1.6)
    if sign in ("+", "-"):
        c.line([(cx - r * 0.5, cy), (cx + r * 0.5, cy)], col, 2.6)
        if sign == "+":
            c.line([(cx, cy - r * 0.5), (cx, cy + r * 0.5)], col, 2.6)


def badge(c, cx, cy, r, col, sign):
    c.circle(cx, cy, r, fill=col, line=WHITE, w=1.2)
    k = r * 0.55
    if sign in ("+", "-"):
        c.line([(cx - k, cy), (cx + k, cy)], WHITE, 2.2)
    if sign == "+":
        c.line([(cx, cy - k), (cx, cy + k)], WHITE, 2.2)
    if sign == "x":
        c.line([(cx - k * 0.8, cy - k * 0.8), (cx + k * 0.8, cy + k * 0.8)], WHITE, 2.0)
        c.line([(cx - k * 0.8, cy + k * 0.8), (cx + k * 0.8, cy - k * 0.8)], WHITE, 2.0)
    if sign == "v":
        c.line([(cx - k, cy), (cx - k * 0.25, cy + k * 0.75), (cx + k, cy - k * 0.7)], WHITE, 2.0)


def check(c, pts, col=GREEN, w=4.0):
    c.line(pts, dk(col, 0.8), w + 1.2)
    c.line(pts, col, w)


def lock(c, cx=16, cy=20, s=1.0, closed=True, col=YELLOW, fill=None, line=None):
    """Padlock with its body centred at (cx, cy)."""
    bw, bh = 8 * s, 6.5 * s
    line = line or dk(col, 0.55)
    sh = 5.2 * s
    top = cy - bh
    if closed:
        pts = [(cx - sh, top + 1)]
        pts += [(cx + sh * math.cos(math.radians(a)), top - 3 * s + sh * math.sin(math.radians(a)) * 1.0)
                for a in range(180, 361, 10)]
        pts = [(cx - sh, top + 1), (cx - sh, top - 3 * s)] + pts[1:] + [(cx + sh, top + 1)]
    else:
        lift = 4.5 * s
        pts = [(cx + sh, top + 1), (cx + sh, top - 3 * s - lift)]
        pts += [(cx + sh * math.cos(math.radians(a)), top - 3 * s - lift + sh * math.sin(math.radians(a)))
                for a in range(0, -181, -10)]
        pts += [(cx - sh, top - 3 * s - lift + 2 * s)]
    c.line(pts, line, 3.6 * s, caps=True)
    c.line(pts, GREY_L, 1.6 * s, caps=True)
    c.rect(cx - bw, top, cx + bw, cy + bh, fill=fill or col, line=line, w=1.5, r=1.5 * s)
    c.circle(cx, cy - 0.8 * s, 1.7 * s, fill=line)
    c.poly([(cx - 0.9 * s, cy), (cx + 0.9 * s, cy), (cx + 1.3 * s, cy + 3.2 * s), (cx - 1.3 * s, cy + 3.2 * s)],
           fill=line)


def pencil(c, tip, tail, w=6.0, body=YELLOW):
    """Pencil lying from its tail to its tip."""
    (tx, ty), (ex, ey) = tip, tail
    L = math.hypot(ex - tx, ey - ty)
    dx, dy = (ex - tx) / L, (ey - ty) / L
    nx, ny = -dy, dx
    h = w / 2.0
    cone = w * 1.25

    def at(t, o):
        return (tx + dx * t + nx * o, ty + dy * t + ny * o)

    c.poly([at(cone, -h), at(L - 3.2, -h), at(L - 3.2, h), at(cone, h)], fill=body, line=dk(body, 0.5), w=1.2)
    c.line([at(cone, 0), at(L - 3.2, 0)], dk(body, 0.8), 1.0, caps=False)
    c.poly([at(L - 3.2, -h), at(L - 1.2, -h), at(L - 1.2, h), at(L - 3.2, h)], fill=GREY_L, line=dk(GREY, 0.6), w=1.0)
    c.poly([at(L - 1.2, -h), at(L, -h * 0.9), at(L, h * 0.9), at(L - 1.2, h)], fill=(240, 140, 160), line=dk(GREY, 0.6), w=1.0)
    c.poly([at(0, 0), at(cone, -h), at(cone, h)], fill=WOOD, line=dk(WOOD, 0.5), w=1.0)
    c.poly([at(0, 0), at(cone * 0.4, -h * 0.4), at(cone * 0.4, h * 0.4)], fill=INK)


def bucket(c, x=0, y=0, paint=BLUE, s=1.0):
    """Paint bucket tipped to the right, pouring."""
    def P(px, py):
        return (x + px * s, y + py * s)

    def upright(b):
        b.arc(x + 13 * s, y + 11 * s, 8.5 * s, 180, 360, INK, 1.6 * s)
        b.poly([P(5, 11), P(21, 11), P(19, 27), P(7, 27)], fill=GREY_L, line=INK, w=1.4 * s)
        b.line([P(6.2, 16), P(19.8, 16)], GREY, 1.0 * s, caps=False)
        b.ellipse(x + 13 * s, y + 11 * s, 8 * s, 2.6 * s, fill=paint, line=INK, w=1.2 * s)

    c.layer(upright, -38, (x + 13 * s, y + 19 * s))
    c.line([P(22.5, 13.5), P(25.5, 16), P(26.5, 20), P(26.5, 26)], paint, 2.6 * s)
    c.ellipse(x + 26.5 * s, y + 28 * s, 3 * s, 1.6 * s, fill=paint)


def dashed_rect(c, x0, y0, x1, y1, col=INK, w=1.3):
    c.dashed([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], col, w)


def arrow_block(c, direction, col, x0=6, y0=3, x1=26, y1=29):
    """Thick block arrow inside the box, pointing 'up', 'down', 'left' or 'right'."""
    cx = (x0 + x1) / 2.0
    hw = (x1 - x0) / 2.0
    hl = (y1 - y0) * 0.45
    pts = [(cx, y0), (x1, y0 + hl), (cx + hw * 0.42, y0 + hl), (cx + hw * 0.42, y1),
           (cx - hw * 0.42, y1), (cx - hw * 0.42, y0 + hl), (x0, y0 + hl)]
    if direction == "down":
        pts = [(x, y0 + y1 - y) for x, y in pts]
    if direction in ("left", "right"):
        cy = (y0 + y1) / 2.0
        pts = [(cx + (y - (y0 + y1) / 2.0), cy + (x - cx)) for x, y in pts]
        if direction == "right":
            pts = [(2 * cx - x, y) for x, y in pts]
    c.poly(pts, fill=col, line=dk(col), w=1.3)


def stitch(c, cx, cy, w, h, col, lw=None):
    """One knitted loop drawn as a V."""
    lw = lw or w * 0.38
    c.line([(cx - w / 2.0, cy - h / 2.0), (cx, cy + h / 2.0)], col, lw)
    c.line([(cx + w / 2.0, cy - h / 2.0), (cx, cy + h / 2.0)], col, lw)


def fabric(c, x0, y0, cols, rows, w, h, colours):
    for j in range(rows):
        for i in range(cols):
            col = colours[(i + j) % len(colours)] if isinstance(colours, list) else colours
            stitch(c, x0 + w / 2.0 + i * w, y0 + h / 2.0 + j * h, w * 0.86, h * 1.05, col)


def gear(c, cx, cy, r, col=GREY, teeth=8, hole=WHITE):
    pts = []
    n = teeth * 4
    for i in range(n):
        a = 2 * math.pi * i / n + math.pi / n
        rr = r if (i % 4) in (0, 1) else r * 0.74
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.poly(pts, fill=col, line=dk(col, 0.55), w=1.1)
    c.circle(cx, cy, r * 0.32, fill=hole, line=dk(col, 0.55), w=1.0)


def cylinder(c, x0, y0, x1, y1, col=GREEN_L, stripes=None):
    rx = (x1 - x0) / 2.0
    cx = (x0 + x1) / 2.0
    ry = rx * 0.32
    line = dk(col, 0.5)
    c.rect(x0, y0 + ry, x1, y1 - ry, fill=col)
    c.ellipse(cx, y1 - ry, rx, ry, fill=col)
    if stripes:
        for i, sc in enumerate(stripes):
            yy = y0 + ry * 2 + 3 + i * 4.5
            pts = [(cx + rx * math.cos(math.radians(a)), yy + ry * math.sin(math.radians(a)))
                   for a in range(0, 181, 10)]
            c.line(pts, sc, 2.2, caps=False)
    c.line([(x0, y0 + ry), (x0, y1 - ry)], line, 1.4, caps=False)
    c.line([(x1, y0 + ry), (x1, y1 - ry)], line, 1.4, caps=False)
    c.d.arc([c.P(x0, y1 - 2 * ry), c.P(x1, y1)], 0, 180, fill=line, width=c.L(1.4))
    c.ellipse(cx, y0 + ry, rx, ry, fill=lt(col, 0.45), line=line, w=1.4)


def picture(c, x0, y0, x1, y1):
    c.rect(x0, y0, x1, y1, fill=(205, 232, 250), line=INK, w=1.5)
    c.circle(x1 - (x1 - x0) * 0.27, y0 + (y1 - y0) * 0.3, (x1 - x0) * 0.1, fill=YELLOW)
    c.poly([(x0 + 1, y1 - 1), (x0 + (x1 - x0) * 0.38, y0 + (y1 - y0) * 0.38),
            (x0 + (x1 - x0) * 0.66, y1 - (y1 - y0) * 0.32), (x0 + (x1 - x0) * 0.78, y1 - (y1 - y0) * 0.45),
            (x1 - 1, y1 - 1)], fill=GREEN, line=dk(GREEN), w=1.0)
    c.rect(x0, y0, x1, y1, line=INK, w=1.5)


def cursor(c, x, y, s=1.0, fill=WHITE, line=INK):
    pts = [(0, 0), (0, 17), (4, 13), (7, 20), (10, 18.6), (7, 12), (12.5, 12)]
    c.poly([(x + px * s, y + py * s) for px, py in pts], fill=fill, line=line, w=1.4)


def question(c, col, sym="?", cx=16, cy=16, r=13.5):
    c.circle(cx, cy, r, fill=col, line=dk(col), w=1.5)
    c.arc(cx, cy, r - 3.5, 200, 260, alpha(WHITE, 110), 1.8)
    c.text(cx, cy + 1, sym, r * 1.45, WHITE, "Bold" if sym == "?" else "Serif")


def swatches(c, x0, y0, s, cols, step=None):
    step = step or s * 0.6
    for i, col in enumerate(cols):
        c.rect(x0 + i * step, y0 + i * step, x0 + i * step + s, y0 + i * step + s, fill=col, line=dk(col), w=1.3)


def checker(c, x0, y0, x1, y1, n=4, a=GREY_L, b=WHITE):
    sx, sy = (x1 - x0) / n, (y1 - y0) / n
    for j in range(n):
        for i in range(n):
            c.rect(x0 + i * sx, y0 + j * sy, x0 + (i + 1) * sx, y0 + (j + 1) * sy, fill=a if (i + j) % 2 else b)


def cmd_grid(c, x0, y0, x1, y1, cells=((0, 0, RED), (2, 0, BLUE), (1, 1, GREEN), (0, 2, ORANGE), (2, 2, PURPLE))):
    """The commands plane: a grid with a few coloured command marks."""
    c.rect(x0, y0, x1, y1, fill=WHITE, line=INK, w=1.4)
    sx, sy = (x1 - x0) / 3.0, (y1 - y0) / 3.0
    for i in (1, 2):
        c.line([(x0 + i * sx, y0), (x0 + i * sx, y1)], GREY, 1.0, caps=False)
        c.line([(x0, y0 + i * sy), (x1, y0 + i * sy)], GREY, 1.0, caps=False)
    for i, j, col in cells:
        c.rect(x0 + i * sx + 1.4, y0 + j * sy + 1.4, x0 + (i + 1) * sx - 1.4, y0 + (j + 1) * sy - 1.4,
               fill=col, r=0.8)
    c.rect(x0, y0, x1, y1, line=INK, w=1.4)


def glow(c, col=YELLOW, line=ORANGE):
    """Bright background of the blinking ("_b") and highlighted states."""
    c.rect(0.5, 0.5, c.uw - 0.5, c.uh - 0.5, fill=col, line=line, w=1.4, r=5)


def trash(c, x=0, y=0):
    c.rect(x + 12, y + 3, x + 20, y + 7, line=INK, w=1.5, r=1)
    c.rect(x + 5, y + 6, x + 27, y + 10, fill=GREY, line=INK, w=1.4, r=1)
    c.poly([(x + 7, y + 10), (x + 25, y + 10), (x + 23, y + 29), (x + 9, y + 29)], fill=GREY_L, line=INK, w=1.4)
    for xx in (12, 16, 20):
        c.line([(x + xx, y + 13.5), (x + xx - (xx - 16) * 0.15, y + 26)], GREY, 1.6)


def eye(c, cx, cy, rx, ry, iris=BLUE):
    pts = [(cx + rx * math.cos(math.radians(a)), cy - ry * math.sin(math.radians(a))) for a in range(0, 181, 10)]
    pts += [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a))) for a in range(180, 361, 10)]
    c.poly(pts, fill=WHITE, line=INK, w=1.5)
    c.circle(cx, cy, ry * 0.78, fill=iris, line=dk(iris), w=1.0)
    c.circle(cx, cy, ry * 0.34, fill=INK)
    c.circle(cx - ry * 0.25, cy - ry * 0.3, ry * 0.16, fill=WHITE)


def sock(c, x=0, y=0, s=1.0, col=BLUE_L):
    pts = [(9, 2), (20, 2), (20, 16), (26, 18.5), (29.5, 22), (29.5, 25.5), (27, 29), (14, 29), (9.5, 26.5), (8.5, 22)]
    P = [(x + px * s, y + py * s) for px, py in pts]
    c.poly(P, fill=col, line=dk(col, 0.45), w=1.5)
    c.rect(x + 9 * s, y + 2 * s, x + 20 * s, y + 6 * s, fill=BLUE, line=dk(col, 0.45), w=1.2)
    c.line([(x + 9 * s, y + 10 * s), (x + 20 * s, y + 10 * s)], BLUE, 1.6, caps=False)
    c.line([(x + 9 * s, y + 13 * s), (x + 20 * s, y + 13 * s)], BLUE, 1.6, caps=False)


def globe(c, cx=16, cy=16, r=13):
    c.circle(cx, cy, r, fill=BLUE, line=dk(BLUE), w=1.5)
    for k in (0.45, 0.85):
        c.ellipse(cx, cy, r * k, r, line=lt(BLUE_L, 0.3), w=1.2)
    c.line([(cx, cy - r), (cx, cy + r)], lt(BLUE_L, 0.3), 1.2, caps=False)
    c.line([(cx - r, cy), (cx + r, cy)], lt(BLUE_L, 0.3), 1.2, caps=False)
    for yy in (-0.5, 0.5):
        hw = r * math.sqrt(1 - yy * yy)
        c.line([(cx - hw, cy + r * yy), (cx + hw, cy + r * yy)], lt(BLUE_L, 0.3), 1.2, caps=False)
    c.poly([(cx - 7, cy - 8), (cx - 1, cy - 10), (cx + 1, cy - 4), (cx - 3, cy + 1), (cx - 2, cy + 7),
            (cx - 6, cy + 4), (cx - 9, cy - 2)], fill=alpha(GREEN, 210))
    c.poly([(cx + 4, cy - 2), (cx + 10, cy - 3), (cx + 11, cy + 4), (cx + 6, cy + 9), (cx + 3, cy + 4)],
           fill=alpha(GREEN, 210))
    c.circle(cx, cy, r, line=dk(BLUE), w=1.5)


# ----------------------------------------------------------------------------
# The program's own mark

def logo_mark(c, cx, cy, r, round_shape=False):
    if round_shape:
        c.circle(cx, cy, r, fill=BLUE, line=dk(BLUE, 0.5), w=r * 0.09)
    else:
        c.rect(cx - r, cy - r, cx + r, cy + r, fill=BLUE, line=dk(BLUE, 0.5), w=r * 0.09, r=r * 0.42)
    c.circle(cx, cy, r * 0.66, line=WHITE, w=r * 0.24)
    stitch(c, cx, cy + r * 0.02, r * 0.46, r * 0.52, YELLOW, lw=r * 0.17)


@icon("Orvando.PNG", size=64)
def _orvando_window(c):
    logo_mark(c, 16, 16, 14.5)


@icon("OrvandoICO", size=64)
def _orvando_ico(c):
    logo_mark(c, 16, 16, 14.8, round_shape=True)


@icon("filetype/Orvando")
def _orvando_file(c):
    page(c, 4, 2, 26, 30, fold=7)
    logo_mark(c, 15, 19, 7.5)


@icon("OrvandoRelease", size=(451, 81), units=(451, 81))
def _orvando_release(c):
    for y in range(81):
        t = y / 80.0
        col = tuple(int(a + (b - a) * t) for a, b in zip((250, 252, 255), (214, 232, 250)))
        c.rect(0, y, 451, y + 1, fill=col)
    c.rect(1, 1, 450, 80, line=dk(BLUE_L, 0.8), w=1.5)
    logo_mark(c, 42, 37, 27)
    c.text(86, 36, "Orvando", 42, dk(BLUE, 0.7), "Bold", anchor="lm")
    c.text(440, 24, "RX4-LIN7", 17, GREY, "Bold", anchor="rm")
    cols = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]
    for i in range(46):
        stitch(c, 90 + i * 7.7, 70, 6.4, 6.5, cols[(i // 3) % len(cols)], lw=2.2)


@icon("mask", size=(557, 283), units=(557, 283))
def _mask(c):
    # Opaque dark inside, fully transparent white outside: both the alpha channel
    # and a monochrome conversion give the same shape.
    c.img.paste((255, 255, 255, 0), [0, 0, c.img.width, c.img.height])
    c.rect(0, 0, 557, 283, fill=(0, 0, 0, 255), r=34)


# ----------------------------------------------------------------------------
# Files and projects

@icon("newOrvProject")
def _new_project(c):
    page(c, 4, 2, 24, 29, fold=6)
    fabric(c, 7, 10, 3, 3, 4.6, 4.6, [BLUE])
    badge(c, 23, 23, 7, GREEN, "+")


@icon("new")
def _new(c):
    page(c, 5, 2, 25, 29, fold=6, lines=4)
    badge(c, 23, 23, 7, GREEN, "+")


@icon("open")
def _open(c):
    folder(c, opened=True)


@icon("Cartella")
def _folder(c):
    folder(c)


@icon("save")
def _save(c):
    floppy(c)


@icon("ButSave")
def _butsave(c):
    floppy(c, 3, 3, 29, 29)


@icon("ButExit")
def _exit(c):
    c.rect(5, 3, 19, 29, fill=GREY_L, line=INK, w=1.5)
    c.poly([(5, 3), (14, 6), (14, 31), (5, 29)], fill=WOOD, line=dk(WOOD, 0.5), w=1.4)
    c.circle(12, 17, 1.2, fill=INK)
    c.arrow([(16, 16), (30, 16)], RED, 3.2, 7.5)


@icon("ButChiudiOrvando")
def _quit(c):
    c.circle(16, 16, 14.5, fill=lt(RED_L, 0.55), line=RED, w=1.2)
    c.arc(16, 17, 8.5, -55, 235, RED, 3.4)
    c.line([(16, 5.5), (16, 16)], RED, 3.4)


@icon("property")
def _property(c):
    page(c, 4, 2, 24, 29, fold=6)
    for i, col in enumerate((BLUE, GREEN, ORANGE)):
        y = 11 + i * 5
        c.rect(7, y - 1.3, 9.6, y + 1.3, fill=col)
        c.line([(11.5, y), (20, y)], GREY, 1.4)
    gear(c, 23.5, 23.5, 7.2, GREY)


@icon("memo")
def _memo(c):
    c.poly([(4, 5), (28, 5), (28, 22), (22, 28), (4, 28)], fill=YELLOW_L, line=dk(YELLOW, 0.6))
    c.poly([(22, 28), (22, 22), (28, 22)], fill=YELLOW, line=dk(YELLOW, 0.6), w=1.2)
    for y in (11, 15, 19):
        c.line([(8, y), (24, y)], dk(YELLOW, 0.6), 1.3)
    c.line([(8, 23), (17, 23)], dk(YELLOW, 0.6), 1.3)
    c.circle(16, 5, 2.6, fill=RED, line=dk(RED), w=1.0)


@icon("report")
def _report(c):
    page(c, 4, 2, 26, 29, fold=6)
    for i, (hgt, col) in enumerate(((7, GREEN), (12, BLUE), (5, ORANGE), (10, RED))):
        x = 7.5 + i * 4.3
        c.rect(x, 25 - hgt, x + 3, 25, fill=col)
    c.line([(6.5, 25.5), (23.5, 25.5)], INK, 1.2)


@icon("Concatena")
def _concat(c):
    page(c, 2, 4, 15, 21, fold=4)
    page(c, 17, 11, 30, 28, fold=4)
    c.rect(9, 18, 19, 24, line=GREY, w=2.4, r=3)
    c.rect(13, 14, 23, 20, line=BLUE, w=2.4, r=3)


def printer(c):
    c.rect(9, 3, 23, 13, fill=PAPER, line=INK, w=1.3)
    c.rect(3, 11, 29, 24, fill=GREY, line=INK, w=1.5, r=2.5)
    c.rect(3, 11, 29, 14, fill=lt(GREY, 0.3), r=1.5)
    c.circle(25, 17, 1.4, fill=GREEN)
    c.rect(8, 20, 24, 29, fill=PAPER, line=INK, w=1.3)
    c.line([(11, 23.5), (21, 23.5)], GREY, 1.2)
    c.line([(11, 26.5), (18, 26.5)], GREY, 1.2)


@icon("stampa")
def _print(c):
    printer(c)


@icon("ButPrinter")
def _butprint(c):
    printer(c)


@icon("resize")
def _resize(c):
    c.rect(3, 3, 29, 29, fill=alpha(BLUE_L, 90))
    dashed_rect(c, 3, 3, 29, 29)
    c.rect(4, 17, 15, 28, fill=BLUE, line=dk(BLUE), w=1.3)
    c.arrow([(13, 19), (26, 6)], INK, 2.2, 6)


@icon("ButHelp")
def _help(c):
    question(c, BLUE)


@icon("ButHelpLav")
def _help_lav(c):
    question(c, GREEN)
    stitch(c, 25.5, 25.5, 6, 6, YELLOW, lw=2.4)


@icon("Info")
def _info(c):
    question(c, BLUE, "i")


@icon("Avviso")
def _warning(c):
    c.poly([(16, 3), (30, 28), (2, 28)], fill=YELLOW, line=dk(YELLOW, 0.5), w=1.8)
    c.text(16, 19.5, "!", 16, INK)


@icon("language_selector")
def _language(c):
    globe(c, 14, 15, 12)
    c.rect(17, 17, 31, 29, fill=WHITE, line=INK, w=1.3, r=3)
    c.poly([(20, 28.5), (19, 31.5), (24, 28.5)], fill=WHITE, line=INK, w=1.2)
    c.rect(19.5, 28.0, 24.5, 28.9, fill=WHITE)
    c.text(24, 23, "Aa", 8.5, INK)


# ----------------------------------------------------------------------------
# Editing

def undo_shape(c, col=BLUE):
    pts = [(22, 27), (17, 27)]
    pts += [(17 + 8.5 * math.cos(math.radians(a)), 18.5 + 8.5 * math.sin(math.radians(a))) for a in range(90, -91, -10)]
    pts = [(12, 27)] + [(x, y) for x, y in pts[1:]] + [(10, 10)]
    c.line(pts, dk(col, 0.75), 4.6, caps=False)
    c.line(pts, col, 3.2, caps=False)
    c.head(2.5, 10, 180, 9, dk(col, 0.75))
    c.head(3.5, 10, 180, 7.2, col)


@icon("undo")
def _undo(c):
    undo_shape(c)


@icon("redo")
def _redo(c):
    undo_shape(c)
    c.flip()


@icon("Sposta")
def _move(c):
    for a in (0, 90, 180, 270):
        r = math.radians(a)
        c.arrow([(16, 16), (16 + 14 * math.cos(r), 16 + 14 * math.sin(r))], INK, 2.6, 7)
    c.circle(16, 16, 2.6, fill=BLUE)


@icon("Taglia")
def _cut(c):
    c.line([(11.5, 20), (21, 2.5)], GREY, 3.0)
    c.line([(20.5, 20), (11, 2.5)], dk(GREY, 0.8), 3.0)
    c.line([(11.5, 20), (21, 2.5)], GREY_L, 1.0)
    c.circle(16, 11.5, 1.3, fill=INK)
    for x in (9.5, 22.5):
        c.circle(x, 24.5, 5, line=RED, w=2.8)


@icon("Copia")
def _copy(c):
    page(c, 3, 2, 19, 22, fold=5, lines=3)
    page(c, 12, 9, 29, 30, fold=5, lines=4, lcol=BLUE)


@icon("Incolla")
def _paste(c):
    c.rect(4, 5, 24, 29, fill=WOOD, line=dk(WOOD, 0.5), w=1.5, r=2)
    c.rect(9.5, 2.5, 18.5, 8, fill=GREY, line=INK, w=1.3, r=1.5)
    page(c, 13, 11, 30, 30, fold=5, lines=4, lcol=BLUE)


@icon("Cancella")
def _delete(c):
    dashed_rect(c, 3, 3, 29, 29)
    c.line([(9, 9), (23, 23)], dk(RED, 0.8), 5.6)
    c.line([(23, 9), (9, 23)], dk(RED, 0.8), 5.6)
    c.line([(9, 9), (23, 23)], RED, 4.0)
    c.line([(23, 9), (9, 23)], RED, 4.0)


@icon("ButElimina")
def _trash(c):
    trash(c)


@icon("ButBlink")
def _blink(c):
    for i in range(8):
        a = math.radians(i * 45)
        c.line([(16 + 9.5 * math.cos(a), 16 + 9.5 * math.sin(a)), (16 + 14 * math.cos(a), 16 + 14 * math.sin(a))],
               ORANGE, 2.4)
    c.circle(16, 16, 7, fill=YELLOW, line=dk(YELLOW, 0.6), w=1.4)
    c.circle(14, 14, 2, fill=WHITE)


def key_cap(c, text, x0=13, y0=17, x1=31, y1=30):
    c.rect(x0, y0, x1, y1, fill=GREY_L, line=INK, w=1.3, r=2.5)
    c.rect(x0 + 1.5, y0 + 1.2, x1 - 1.5, y1 - 3, fill=WHITE, r=1.5)
    c.text((x0 + x1) / 2.0, (y0 + y1) / 2.0 - 1, text, 7.5, INK, "Cond")


@icon("ButEsc1")
def _esc1(c):
    c.rect(2, 3, 22, 22, fill=alpha(BLUE_L, 110))
    dashed_rect(c, 2, 3, 22, 22)
    key_cap(c, "Esc")


@icon("ButEsc2")
def _esc2(c):
    dashed_rect(c, 2, 3, 22, 22)
    key_cap(c, "End")


@icon("AllAghi")
def _all_needles(c):
    c.rect(2, 2, 30, 30, fill=alpha(BLUE_L, 120))
    for i in range(6):
        x = 6 + i * 4
        c.line([(x, 9), (x, 26)], INK, 1.6, caps=False)
        c.arc(x - 1.3, 8.2, 1.3, 180, 360, INK, 1.2)
    dashed_rect(c, 2, 2, 30, 30)


@icon("AllRanghi")
def _all_ranks(c):
    c.rect(2, 2, 30, 30, fill=alpha(BLUE_L, 120))
    for j in range(4):
        for i in range(5):
            stitch(c, 7 + i * 4.5, 7.5 + j * 5.5, 3.6, 4.2, INK if j % 2 else BLUE, lw=1.3)
    dashed_rect(c, 2, 2, 30, 30)


@icon("grid")
def _grid(c):
    c.rect(2, 2, 30, 30, fill=WHITE)
    for i in range(5):
        v = 2 + i * 7
        c.line([(v, 2), (v, 30)], INK, 1.6, caps=False)
        c.line([(2, v), (30, v)], INK, 1.6, caps=False)


# ----------------------------------------------------------------------------
# Views, zoom and coordinates

@icon("zoomP")
def _zoom_in(c):
    magnifier(c, sign="+")


@icon("zoomM")
def _zoom_out(c):
    magnifier(c, sign="-")


@icon("find")
def _find(c):
    magnifier(c)


@icon("zoomLevel", size=16)
def _zoom_level(c):
    magnifier(c, 13, 13, 10.5)
    c.text(13, 13.5, "%", 11, INK)


@icon("butLenteMaglia")
def _lens_stitch(c):
    magnifier(c, 13, 13, 10.5, lens=alpha(lt(BLUE_L, 0.6), 240))
    stitch(c, 10.5, 13, 5, 6.5, BLUE, lw=2.2)
    stitch(c, 15.5, 13, 5, 6.5, RED, lw=2.2)


def cross(c, cx, cy, r, col, w=2.2, ring=False):
    if ring:
        c.circle(cx, cy, r * 0.62, line=col, w=w * 0.8)
    c.line([(cx - r, cy), (cx + r, cy)], col, w)
    c.line([(cx, cy - r), (cx, cy + r)], col, w)


@icon("coordinate")
def _coordinate(c):
    cross(c, 16, 16, 14, INK, 2.0, ring=True)
    c.circle(16, 16, 1.8, fill=INK)


@icon("coordinateActive")
def _coordinate_active(c):
    cross(c, 14, 14, 12.5, RED, 2.4, ring=True)
    cross(c, 24.5, 24.5, 6.5, BLUE, 2.4)


@icon("coordinateAll", size=16)
def _coordinate_all(c):
    cross(c, 11, 11, 9.5, RED, 3.6)
    cross(c, 22, 22, 9.5, BLUE, 3.6)


@icon("coordinateRed", size=16)
def _coordinate_red(c):
    cross(c, 16, 16, 13, RED, 4.4)


@icon("coordinateBlu", size=16)
def _coordinate_blu(c):
    cross(c, 16, 16, 13, BLUE, 4.4)


@icon("Binocolo")
def _binoculars(c):
    for x in (9, 23):
        c.rect(x - 4.5, 6, x + 4.5, 20, fill=GREY, line=INK, w=1.4, r=2)
        c.circle(x, 22, 7, fill=dk(GREY, 0.7), line=INK, w=1.5)
        c.circle(x, 22, 4.2, fill=(90, 150, 210), line=INK, w=1.0)
        c.circle(x - 1.5, 20.5, 1.3, fill=WHITE)
    c.rect(13.5, 10, 18.5, 17, fill=dk(GREY, 0.8), line=INK, w=1.3)


def stagger(c, shifted, digit):
    for i in range(4):
        off = (i * 2.6) if shifted else 0
        col = BLUE if shifted else GREY
        c.rect(3 + off, 4 + i * 5.5, 19 + off, 7.8 + i * 5.5, fill=col if i % 2 == 0 else lt(col, 0.45),
               line=dk(col), w=1.0)
    c.circle(24.5, 24.5, 7, fill=ORANGE if shifted else GREY_L, line=dk(ORANGE if shifted else GREY), w=1.3)
    c.text(24.5, 25, digit, 10, WHITE if shifted else INK)


@icon("VistaSfasata4")
def _stagger4(c):
    stagger(c, True, "4")


@icon("VistaSfasata8")
def _stagger8(c):
    stagger(c, True, "8")


@icon("NoVistaSfasata4")
def _nostagger4(c):
    stagger(c, False, "4")


@icon("NoVistaSfasata8")
def _nostagger8(c):
    stagger(c, False, "8")


@icon("DimFigura", size=16)
def _dim_figure(c):
    c.rect(10, 10, 29, 29, fill=alpha(BLUE_L, 150))
    dashed_rect(c, 10, 10, 29, 29, w=1.8)
    c.arrow([(10, 4), (29, 4)], INK, 2.4, 6, both=True)
    c.arrow([(4, 10), (4, 29)], INK, 2.4, 6, both=True)


@icon("projectSize", size=16)
def _project_size(c):
    c.rect(10, 10, 29, 29, fill=BLUE, line=dk(BLUE), w=2.0)
    c.arrow([(10, 4), (29, 4)], INK, 2.4, 6, both=True)
    c.arrow([(4, 10), (4, 29)], INK, 2.4, 6, both=True)


@icon("mousePosDis", size=16)
def _mouse_draw(c):
    cursor(c, 3, 2, 1.25, fill=WHITE)
    c.rect(18, 18, 30, 30, fill=BLUE, line=dk(BLUE), w=1.6, r=2)


@icon("mousePosLav", size=16)
def _mouse_work(c):
    cursor(c, 3, 2, 1.25, fill=WHITE)
    c.rect(17, 17, 31, 31, fill=GREEN, line=dk(GREEN), w=1.6, r=2)
    stitch(c, 24, 24, 7, 8, WHITE, lw=2.4)


@icon("infoPoint", size=16)
def _info_point(c):
    stitch(c, 12, 14, 16, 20, BLUE, lw=6)
    c.circle(24, 24, 7.5, fill=BLUE, line=WHITE, w=1.4)
    c.text(24, 24.5, "i", 12, WHITE, "Serif")


@icon("IcoCaduta", size=16)
def _feed(c):
    c.arrow([(16, 2), (16, 19)], ORANGE, 5, 11)
    c.ellipse(16, 26, 12, 4.5, fill=dk(ORANGE, 0.8))


# ----------------------------------------------------------------------------
# Colours

def colour_set(c, x0=3, y0=3, s=13):
    swatches(c, x0, y0, s, [RED, GREEN, BLUE], step=s * 0.5)


def colours_protect(c, exist=False):
    if exist:
        glow(c)
    colour_set(c)
    lock(c, 23, 24.5, 0.75, closed=True, col=YELLOW if not exist else ORANGE)


def colours_transparent(c, exist=False):
    if exist:
        glow(c)
    c.rect(3, 3, 16, 16, fill=RED, line=dk(RED), w=1.3)
    checker(c, 9.5, 9.5, 22.5, 22.5, 4)
    c.rect(9.5, 9.5, 22.5, 22.5, fill=alpha(GREEN, 110), line=dk(GREEN), w=1.3)
    checker(c, 16, 16, 29, 29, 4)
    c.rect(16, 16, 29, 29, fill=alpha(BLUE, 90), line=dk(BLUE), w=1.3)


@icon("ColoriP")
def _colours_p(c):
    colours_protect(c)


@icon("ColoriPExist")
def _colours_p_exist(c):
    colours_protect(c, True)


@icon("ColoriT")
def _colours_t(c):
    colours_transparent(c)


@icon("ColoriTExist")
def _colours_t_exist(c):
    colours_transparent(c, True)


@icon("butStripTextColor")
def _strip_text_colour(c):
    c.text(16, 12, "A", 20, INK)
    for i, col in enumerate((RED, YELLOW, GREEN, BLUE)):
        c.rect(3 + i * 6.5, 24, 3 + (i + 1) * 6.5, 30, fill=col)
    c.rect(3, 24, 29, 30, line=INK, w=1.2)


@icon("FillNo")
def _fill_no(c):
    bucket(c, paint=GREY)
    c.circle(23, 23, 7.5, fill=WHITE, line=RED, w=2.2)
    c.line([(18, 28), (28, 18)], RED, 2.2)


def fill_badge(c, inner, frame):
    c.rect(18, 18, 31, 31, fill=inner, line=frame, w=2.4)


@icon("FillForGnd")
def _fill_fg(c):
    bucket(c, -1, -2, paint=INK)
    fill_badge(c, INK, RED)


@icon("FillBckGnd")
def _fill_bg(c):
    bucket(c, -1, -2, paint=GREY)
    fill_badge(c, WHITE, BLUE)


@icon("FillAreaColor")
def _fill_pattern(c):
    bucket(c, -1, -2, paint=PURPLE)
    checker(c, 18, 18, 31, 31, 3, a=PURPLE, b=YELLOW_L)
    c.rect(18, 18, 31, 31, line=INK, w=1.3)


@icon("GesColori")
def _colours(c):
    for (x, y), col in zip(((12, 11), (20, 11), (16, 19)), (RED, GREEN, BLUE)):
        c.circle(x, y, 8.5, fill=alpha(col, 200), line=dk(col), w=1.2)


@icon("GesColori1")
def _fill_colour(c):
    bucket(c, paint=RED)


@icon("GesColori2")
def _fill_selection(c):
    c.rect(2, 2, 30, 30, fill=alpha(BLUE_L, 110))
    dashed_rect(c, 2, 2, 30, 30)
    bucket(c, 4, 4, paint=BLUE, s=0.78)


def swap_colours(c, back=True):
    c.rect(2, 2, 13, 13, fill=RED, line=dk(RED), w=1.4)
    c.rect(19, 19, 30, 30, fill=BLUE, line=dk(BLUE), w=1.4)
    c.arc_arrow(13, 19, 13, 268, 352, INK, 2.0, 5.0, clockwise=True)
    if back:
        c.arc_arrow(19, 13, 13, 88, 172, INK, 2.0, 5.0, clockwise=True)


@icon("GesColori3")
def _swap_colours(c):
    swap_colours(c)


@icon("applySwitchColor")
def _apply_switch(c):
    swap_colours(c, back=False)
    badge(c, 8, 24, 7, GREEN, "v")


@icon("tavolozza")
def _palette(c):
    pts = ellipse_pts(16, 16, 14, 12, 60)
    c.poly(pts, fill=WOOD, line=dk(WOOD, 0.5), w=1.5)
    ImageDraw.Draw(c.img).ellipse([c.P(18, 18), c.P(24, 24)], fill=(0, 0, 0, 0))
    c.circle(21, 21, 3, line=dk(WOOD, 0.5), w=1.2)
    for (x, y), col in zip(((9, 12), (14, 7.5), (20.5, 8), (25, 13), (9.5, 19.5)), (RED, YELLOW, GREEN, BLUE, PURPLE)):
        c.circle(x, y, 2.8, fill=col, line=dk(col), w=0.8)


@icon("ColorBar")
def _colour_bar(c):
    cols = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]
    for i, col in enumerate(cols):
        c.rect(9, 2 + i * 4.66, 23, 2 + (i + 1) * 4.66, fill=col)
    c.rect(9, 2, 23, 30, line=INK, w=1.5)
    c.rect(8, 2 + 3 * 4.66 - 0.6, 24, 2 + 4 * 4.66 + 0.6, line=WHITE, w=1.4)


# ----------------------------------------------------------------------------
# Area operations

@icon("AreaP")
def _area_protect(c):
    c.rect(2, 2, 30, 30, fill=alpha(BLUE_L, 110))
    dashed_rect(c, 2, 2, 30, 30)
    lock(c, 16, 20, 1.0, closed=True)


@icon("AreaI")
def _area_invert(c):
    c.rect(3, 3, 16, 29, fill=BLUE)
    c.rect(16, 3, 29, 29, fill=WHITE)
    dashed_rect(c, 3, 3, 29, 29)
    c.circle(16, 16, 7.5, fill=WHITE, line=INK, w=1.2)
    c.arrow([(11, 13.5), (21, 13.5)], INK, 1.8, 4.5)
    c.arrow([(21, 18.5), (11, 18.5)], BLUE, 1.8, 4.5)


@icon("AreaT")
def _area_clear(c):
    dashed_rect(c, 2, 2, 26, 26)
    badge(c, 23, 23, 7.5, RED, "-")


def flip_shapes(c):
    c.poly([(5, 13), (27, 13), (5, 3)], fill=BLUE, line=dk(BLUE), w=1.3)
    c.poly([(5, 19), (27, 19), (5, 29)], fill=alpha(BLUE_L, 160), line=dk(BLUE), w=1.3)
    c.dashed([(1, 16), (31, 16)], RED, 1.4, under=None, closed=False)


@icon("CapovolgiV")
def _flip_v(c):
    flip_shapes(c)


@icon("CapovolgiO")
def _flip_h(c):
    flip_shapes(c)
    c.img = c.img.transpose(Image.Transpose.TRANSPOSE)
    c.d = ImageDraw.Draw(c.img, "RGBA")


def rotated_square(c, cx, cy, r, deg, fill, line):
    pts = [(cx + r * math.cos(math.radians(deg + a)), cy + r * math.sin(math.radians(deg + a)))
           for a in (45, 135, 225, 315)]
    c.poly(pts, fill=fill, line=line, w=1.3)


@icon("Ruota")
def _rotate(c):
    rotated_square(c, 16, 16, 8, 20, BLUE, dk(BLUE))
    c.arc_arrow(16, 16, 13, 200, 120, INK, 2.2, 6, clockwise=True)


def shift_square(c, dirs):
    c.rect(11, 11, 21, 21, fill=BLUE, line=dk(BLUE), w=1.3)
    for dx, dy in dirs:
        c.arrow([(16 + dx * 6.5, 16 + dy * 6.5), (16 + dx * 15, 16 + dy * 15)], INK, 2.4, 6.5)


@icon("TraslaV")
def _shift_v(c):
    shift_square(c, [(0, -1), (0, 1)])


@icon("TraslaO")
def _shift_h(c):
    shift_square(c, [(-1, 0), (1, 0)])


@icon("TraslaVO")
def _shift_vh(c):
    k = 0.78
    shift_square(c, [(k, -k), (-k, k)])


@icon("Scala")
def _scale(c):
    dashed_rect(c, 3, 3, 29, 29)
    c.rect(3, 17, 15, 29, fill=BLUE, line=dk(BLUE), w=1.3)
    c.arrow([(13, 19), (27, 5)], INK, 2.3, 6.5)


@icon("dragTraceArea")
def _propagate_dir(c):
    for i in range(3):
        x = 2 + i * 10
        c.rect(x, 15, x + 8, 23, fill=BLUE if i == 0 else lt(BLUE, 0.55), line=dk(BLUE), w=1.2)
    c.arrow([(4, 9), (29, 9)], INK, 2.3, 6.5)


@icon("dragFillArea")
def _propagate_all(c):
    for j in range(3):
        for i in range(3):
            x, y = 2.5 + i * 9.5, 2.5 + j * 9.5
            c.rect(x, y, x + 8, y + 8, fill=BLUE if (i, j) == (1, 1) else lt(BLUE, 0.55), line=dk(BLUE), w=1.2)


@icon("patternModuli")
def _modules(c):
    for k, col in enumerate((GREEN, ORANGE, BLUE)):
        x = 3 + k * 5
        y = 3 + k * 5
        c.rect(x, y, x + 16, y + 16, fill=WHITE, line=INK, w=1.3)
        checker(c, x + 2, y + 2, x + 14, y + 14, 3, a=col, b=lt(col, 0.7))


@icon("SameSize")
def _same_size(c):
    c.rect(6, 3, 26, 23, fill=alpha(BLUE_L, 160), line=dk(BLUE), w=1.5)
    c.arrow([(6, 28), (26, 28)], INK, 1.8, 5, both=True)
    c.arrow([(30, 3), (30, 23)], INK, 1.8, 5, both=True)
    c.line([(11, 10.5), (21, 10.5)], RED, 2.6)
    c.line([(11, 15.5), (21, 15.5)], RED, 2.6)


# ----------------------------------------------------------------------------
# Planes, article build and processing

@icon("butPianoCilindro")
def _plane_cylinder(c):
    cylinder(c, 5, 2, 27, 30, GREEN_L, stripes=[GREEN, BLUE, RED, GREEN])


@icon("ImportPlane")
def _import_plane(c):
    cylinder(c, 10, 3, 30, 30, GREEN_L, stripes=[GREEN, BLUE, RED])
    c.arrow([(1, 16), (14, 16)], BLUE, 3.2, 7.5)


@icon("butPianoMaglia")
def _plane_stitch(c):
    c.rect(2, 2, 30, 30, fill=(214, 236, 246), line=dk(BLUE), w=1.4, r=2)
    fabric(c, 4, 4, 4, 4, 6, 6, [BLUE, dk(BLUE, 0.8)])


@icon("butMapGui")
def _yarn_guide(c):
    c.poly([(4, 29), (8, 9), (14, 9), (18, 29)], fill=ORANGE, line=dk(ORANGE), w=1.3)
    for y in (14, 19, 24):
        c.line([(8 - (y - 9) * 0.2 + 0.5, y), (14 + (y - 9) * 0.2 - 0.5, y)], dk(ORANGE, 0.8), 1.2, caps=False)
    c.rect(5, 7, 17, 9.5, fill=BROWN, r=1)
    c.line([(11, 7), (11, 4), (22, 4), (27, 12), (27, 29)], INK, 1.3)
    c.circle(27, 12, 2.6, line=GREY, w=1.6)
    c.rect(23, 27, 31, 30, fill=GREY, line=INK, w=1.0)


@icon("butPianoComandi")
def _plane_commands(c):
    cmd_grid(c, 3, 3, 29, 29)


@icon("planeDraw")
def _plane_draw(c):
    c.rect(2, 4, 28, 28, fill=WHITE, line=INK, w=1.5)
    c.line([(6, 22), (10, 14), (15, 19), (20, 11)], RED, 2.0)
    pencil(c, (20, 11), (30, 1), 5.5)


def vell_badge(c, text):
    c.rect(17, 21, 31, 31, fill=ORANGE, line=dk(ORANGE), w=1.1, r=2)
    c.text(24, 26, text, 7.5, WHITE, "Cond")


@icon("VellKnit")
def _vell_knit(c):
    fabric(c, 2, 2, 4, 4, 7, 6.2, [ORANGE, BROWN])


@icon("VellMap")
def _vell_map(c):
    cols = [[RED, RED, BLUE, BLUE], [RED, GREEN, GREEN, BLUE], [YELLOW, GREEN, GREEN, PURPLE], [YELLOW, YELLOW, PURPLE, PURPLE]]
    for j in range(4):
        for i in range(4):
            c.rect(3 + i * 6.5, 3 + j * 6.5, 3 + (i + 1) * 6.5, 3 + (j + 1) * 6.5, fill=cols[j][i])
    c.rect(3, 3, 29, 29, line=INK, w=1.4)
    for i in (1, 2, 3):
        c.line([(3 + i * 6.5, 3), (3 + i * 6.5, 29)], alpha(WHITE, 150), 0.8, caps=False)
        c.line([(3, 3 + i * 6.5), (29, 3 + i * 6.5)], alpha(WHITE, 150), 0.8, caps=False)


@icon("VellShp")
def _vell_shape(c):
    sock(c, 0, 0, 1.0, col=YELLOW_L)
    c.line([(9, 2), (9, 22)], RED, 2.0, caps=False)


@icon("VellSim", size=(96, 32), units=(96, 32))
def _vell_sim(c):
    cols = [RED, RED, ORANGE, YELLOW, GREEN, GREEN, BLUE, PURPLE]
    c.rect(2, 3, 66, 29, fill=WHITE, line=INK, w=1.4, r=2)
    for i in range(10):
        for j in range(4):
            stitch(c, 6 + i * 6.2, 7 + j * 6, 5.2, 6.2, cols[(i + j) % len(cols)], lw=2.0)
    eye(c, 81, 16, 12, 8)


@icon("butBuildArt_n")
def _build_article(c):
    sock(c, -1, 0, 1.0)
    gear(c, 9, 24, 6.5, GREY)


@icon("butBuildArt_b")
def _build_article_blink(c):
    glow(c)
    sock(c, -1, 0, 1.0)
    gear(c, 9, 24, 6.5, ORANGE)


@icon("butElabora")
def _process(c):
    gear(c, 12, 13, 10, BLUE, teeth=9)
    gear(c, 23.5, 23, 7, GREY, teeth=7)


@icon("butRielabora")
def _reprocess(c):
    gear(c, 16, 16, 8.5, BLUE, teeth=8)
    c.arc_arrow(16, 16, 13.5, 300, 200, GREEN, 2.4, 6, clockwise=True)


def pat_page(c, col, x0=3, y0=2, x1=23, y1=29):
    page(c, x0, y0, x1, y1, fold=6)
    c.rect(x0 + 1.6, y0 + 9, x1 - 1.6, y0 + 16, fill=col)
    c.text((x0 + x1) / 2.0, y0 + 12.6, "PAT", 6.4, WHITE, "Cond")
    fabric(c, x0 + 3, y0 + 18, 3, 1, 4.6, 5, [col])


@icon("butManagePatC")
def _manage_pat_c(c):
    pat_page(c, GREEN)
    gear(c, 24, 24, 7.2, GREY)


@icon("FreeCmdManagePatM")
def _manage_pat_m(c):
    pat_page(c, BLUE)
    gear(c, 24, 24, 7.2, GREY)


def link_badge(c, cx, cy):
    c.circle(cx, cy, 7.5, fill=WHITE, line=INK, w=1.2)
    c.rect(cx - 6, cy - 1.2, cx + 0.5, cy + 3.2, line=GREY, w=1.6, r=2)
    c.rect(cx - 1.5, cy - 3.2, cx + 5, cy + 1.2, line=BLUE, w=1.6, r=2)


@icon("FreeCmdAssociaPatM")
def _associate_pat(c):
    pat_page(c, BLUE)
    link_badge(c, 24, 24)


# ----------------------------------------------------------------------------
# Free-command mode

def free_cmd(c, auto):
    cmd_grid(c, 2, 2, 22, 22)
    if auto:
        c.circle(23, 23, 8, fill=GREEN, line=WHITE, w=1.4)
        c.text(23, 23.5, "A", 10, WHITE)
    else:
        pencil(c, (14, 18), (30, 31), 6.5, body=ORANGE)


@icon("FreeCmdModeManuOn")
def _free_manual_on(c):
    free_cmd(c, False)


@icon("FreeCmdModeManuOn_b")
def _free_manual_blink(c):
    glow(c)
    free_cmd(c, False)


@icon("FreeCmdModeManuOff", post=greyed)
def _free_manual_off(c):
    free_cmd(c, False)


@icon("FreeCmdModeAutoOn")
def _free_auto_on(c):
    free_cmd(c, True)


@icon("FreeCmdModeAutoOff", post=greyed)
def _free_auto_off(c):
    free_cmd(c, True)


@icon("FreeCmdMemo")
def _free_memo(c):
    c.poly([(4, 4), (28, 4), (28, 22), (22, 28), (4, 28)], fill=(200, 236, 246), line=dk(BLUE, 0.8))
    c.poly([(22, 28), (22, 22), (28, 22)], fill=BLUE_L, line=dk(BLUE, 0.8), w=1.2)
    for k, col in enumerate((RED, GREEN, BLUE)):
        y = 10 + k * 5
        c.rect(7.5, y - 1.6, 10.7, y + 1.6, fill=col)
        c.line([(13, y), (24, y)], dk(BLUE, 0.8), 1.3)
    c.circle(16, 4, 2.6, fill=RED, line=dk(RED), w=1.0)


@icon("FreeCmdReport")
def _free_report(c):
    page(c, 4, 2, 27, 29, fold=6)
    for k, col in enumerate((RED, GREEN, BLUE, ORANGE)):
        y = 11 + k * 4.5
        c.rect(7, y - 1.5, 10, y + 1.5, fill=col)
        c.line([(12, y), (23, y)], GREY, 1.3)


def tray(c):
    c.poly([(3, 19), (9, 19), (10.5, 23), (21.5, 23), (23, 19), (29, 19), (29, 29), (3, 29)],
           fill=GREY_L, line=INK, w=1.4)


@icon("FreeCmdImport")
def _free_import(c):
    tray(c)
    c.rect(11, 2, 21, 8, fill=BLUE, line=dk(BLUE), w=1.1, r=1)
    c.arrow([(16, 8), (16, 22)], GREEN, 3.4, 8)


@icon("FreeCmdExport")
def _free_export(c):
    tray(c)
    c.rect(11, 14, 21, 20, fill=BLUE, line=dk(BLUE), w=1.1, r=1)
    c.arrow([(16, 14), (16, 1.5)], ORANGE, 3.4, 8)


@icon("lockClosed")
def _lock_closed(c):
    lock(c, 16, 21.5, 1.15, closed=True, col=ORANGE)


@icon("lockOpen")
def _lock_open(c):
    lock(c, 14, 22.5, 1.15, closed=False, col=GREEN_L)


# ----------------------------------------------------------------------------
# Coding and the machine

def code_arrow(c):
    c.arrow([(7, 1.5), (7, 13)], BLUE, 3.4, 7.5)
    c.text(20, 7, "01", 9, dk(BLUE, 0.8), "Cond")


@icon("codingHdd")
def _coding_hdd(c):
    code_arrow(c)
    c.rect(2, 16, 30, 29, fill=GREY, line=INK, w=1.5, r=2)
    c.rect(2, 16, 30, 19.5, fill=lt(GREY, 0.4), r=1.5)
    c.circle(25.5, 24.5, 1.6, fill=GREEN)
    for x in (6, 9, 12):
        c.line([(x, 22), (x, 27)], dk(GREY, 0.6), 1.2)


def machine(c, x0=4, y0=15, x1=28, y1=30):
    cylinder(c, x0, y0 + 2, x1, y1, GREY_L)
    cx = (x0 + x1) / 2.0
    rx = (x1 - x0) / 2.0
    for a in range(200, 341, 20):
        x = cx + rx * 0.95 * math.cos(math.radians(a))
        y = y0 + 2 + rx * 0.32 + rx * 0.32 * 0.95 * math.sin(math.radians(a))
        c.line([(x, y), (x, y - 3.5)], INK, 1.1)


@icon("codingMac")
def _coding_machine(c):
    code_arrow(c)
    machine(c)


@icon("codingUsb")
def _coding_usb(c):
    code_arrow(c)
    c.rect(2, 19, 10, 26, fill=GREY_L, line=INK, w=1.2)
    c.rect(3.5, 21, 5.5, 23, fill=INK)
    c.rect(6.5, 21, 8.5, 23, fill=INK)
    c.rect(9.5, 16, 30, 29, fill=BLUE, line=dk(BLUE), w=1.4, r=2.5)
    c.text(19, 22.7, "USB", 6.5, WHITE, "Cond")
    c.circle(27.3, 19, 1.1, fill=GREEN)


@icon("SendCo")
def _connect(c):
    c.rect(1, 6, 12, 16, fill=GREY_L, line=INK, w=1.3, r=1)
    c.rect(3, 8, 10, 14, fill=BLUE_L)
    c.line([(6.5, 16), (6.5, 19)], INK, 1.5)
    c.line([(3.5, 19.5), (9.5, 19.5)], INK, 1.5)
    machine(c, 18, 14, 31, 28)
    c.arrow([(11, 23), (21, 8)], GREEN, 2.2, 5.5, both=True)


@icon("debug")
def _debug(c):
    for s in (-1, 1):
        for k, y in enumerate((13, 18.5, 24)):
            c.line([(16 + s * 5, y), (16 + s * 11, y + (k - 1) * 3)], INK, 1.6)
        c.line([(16 + s * 2, 6), (16 + s * 5, 2)], INK, 1.4)
    c.ellipse(16, 19, 7, 9.5, fill=RED, line=dk(RED), w=1.4)
    c.circle(16, 8.5, 4.2, fill=INK)
    c.line([(16, 10.5), (16, 28)], dk(RED), 1.2, caps=False)
    c.circle(13, 16, 1.4, fill=INK)
    c.circle(19, 21, 1.4, fill=INK)


@icon("brimel")
def _brimel(c):
    for k in range(4):
        y = 8 + k * 5.3
        c.line([(2, y), (6, y)], GREY, 1.6)
        c.line([(26, y), (30, y)], GREY, 1.6)
        x = 8 + k * 5.3
        c.line([(x, 2), (x, 6)], GREY, 1.6)
        c.line([(x, 26), (x, 30)], GREY, 1.6)
    c.rect(5, 5, 27, 27, fill=INK, line=dk(INK, 0.5), w=1.2, r=2)
    c.text(16, 16.5, "B", 15, YELLOW)


@icon("zelvor")
def _zelvor(c):
    c.rect(2, 6, 24, 29, fill=WHITE, line=INK, w=1.4, r=1.5)
    c.rect(2, 6, 24, 10.5, fill=BLUE, line=INK, w=1.4, r=1.5)
    c.text(13, 20, "Z", 12, PURPLE)
    c.arrow([(19, 15), (30, 3)], ORANGE, 2.6, 7)


# ----------------------------------------------------------------------------
# Drawing tools

@icon("GesSelArea", size=48)
def _sel_group(c):
    c.rect(2, 2, 24, 22, fill=alpha(BLUE_L, 120))
    dashed_rect(c, 2, 2, 24, 22)
    cursor(c, 16, 12, 1.05)


@icon("GesSelArea1")
def _sel_drawing(c):
    picture(c, 6, 7, 26, 25)
    dashed_rect(c, 2, 3, 30, 29)


@icon("GesSelArea2")
def _sel_rect(c):
    c.rect(3, 7, 29, 25, fill=alpha(BLUE_L, 120))
    dashed_rect(c, 3, 7, 29, 25)


@icon("GesSelArea3")
def _sel_ellipse(c):
    pts = ellipse_pts(16, 16, 14, 9, 80)
    c.poly(pts, fill=alpha(BLUE_L, 120))
    c.dashed(pts, INK, 1.3)


@icon("GesSelArea4")
def _sel_circle(c):
    pts = ellipse_pts(16, 16, 13, 13, 90)
    c.poly(pts, fill=alpha(BLUE_L, 120))
    c.dashed(pts, INK, 1.3)


@icon("GesSelArea5")
def _sel_free(c):
    pts = []
    for i in range(100):
        t = 2 * math.pi * i / 100
        r = 11 + 2.4 * math.sin(3 * t) + 1.4 * math.cos(5 * t)
        pts.append((16 + r * math.cos(t), 15 + r * 0.9 * math.sin(t)))
    c.poly(pts, fill=alpha(BLUE_L, 120))
    c.dashed(pts, INK, 1.3)


def wand(c, cols):
    for k, col in enumerate(cols):
        c.rect(2 + k * 6, 19 - k * 6, 14 + k * 6, 31 - k * 6, fill=col, line=dk(col), w=1.2)
    c.line([(14, 17), (27, 4)], INK, 3.0)
    c.line([(24, 7), (27, 4)], WHITE, 1.6)
    for a in range(0, 360, 60):
        r = math.radians(a)
        c.line([(27 + 2 * math.cos(r), 4.5 + 2 * math.sin(r)), (27 + 4 * math.cos(r), 4.5 + 4 * math.sin(r))], ORANGE, 1.2)


@icon("GesSelArea6")
def _sel_colour(c):
    wand(c, [GREEN])


@icon("GesSelArea7")
def _sel_colours(c):
    wand(c, [GREEN, RED])


@icon("GesSelColore")
def _eyedropper(c):
    c.line([(5, 27), (17, 15)], alpha(WHITE, 255), 5.6)
    c.line([(5, 27), (17, 15)], INK, 5.6)
    c.line([(6, 26), (17, 15)], (200, 226, 246), 3.2)
    c.line([(7.5, 24.5), (12, 20)], RED, 3.2)
    c.line([(14, 12), (20, 18)], INK, 3.0)
    c.line([(19, 13), (25, 7)], INK, 6.5)
    c.circle(26, 6, 4.6, fill=INK)
    c.circle(3.8, 28.6, 1.8, fill=RED)


@icon("GesPenna")
def _pen_group(c):
    pencil(c, (4, 28), (29, 3), 7)


@icon("GesPenna1")
def _pen_free(c):
    c.line([(3, 26), (6, 21), (9, 26), (12, 21), (15, 26)], RED, 1.8)
    pencil(c, (15, 25), (30, 3), 6)


@icon("GesPenna2")
def _pen_line(c):
    c.line([(5, 27), (27, 5)], INK, 2.4)
    for x, y in ((5, 27), (27, 5)):
        c.rect(x - 2.6, y - 2.6, x + 2.6, y + 2.6, fill=WHITE, line=BLUE, w=1.3)


@icon("GesPenna3")
def _pen_curve(c):
    pts = []
    for i in range(41):
        t = i / 40.0
        p0, p1, p2, p3 = (4, 27), (6, 2), (26, 30), (28, 5)
        x = (1 - t) ** 3 * p0[0] + 3 * (1 - t) ** 2 * t * p1[0] + 3 * (1 - t) * t * t * p2[0] + t ** 3 * p3[0]
        y = (1 - t) ** 3 * p0[1] + 3 * (1 - t) ** 2 * t * p1[1] + 3 * (1 - t) * t * t * p2[1] + t ** 3 * p3[1]
        pts.append((x, y))
    c.line(pts, INK, 2.4)
    for x, y in ((4, 27), (28, 5)):
        c.rect(x - 2.6, y - 2.6, x + 2.6, y + 2.6, fill=WHITE, line=BLUE, w=1.3)


@icon("GesPenna4", size=(64, 32), units=(64, 32))
def _pen_thickness(c):
    for k, w in enumerate((1.5, 3.5, 6.5)):
        y = 7 + k * 8.5
        c.line([(6, y), (58, y)], INK, w)


@icon("PenPolyLine", size=17)
def _pen_polyline(c):
    pts = [(4, 26), (11, 8), (20, 22), (28, 5)]
    c.line(pts, INK, 2.6)
    for x, y in pts:
        c.rect(x - 2.8, y - 2.8, x + 2.8, y + 2.8, fill=BLUE)


@icon("PenRound", size=17)
def _pen_round(c):
    c.circle(16, 16, 12, fill=INK)


@icon("PenSquare", size=17)
def _pen_square(c):
    c.rect(5, 5, 27, 27, fill=INK)


@icon("SquarePen")
def _edit(c):
    c.rect(3, 7, 23, 28, fill=WHITE, line=INK, w=1.5)
    pencil(c, (12, 21), (29, 3), 6)


@icon("GesFigureGeo")
def _shapes(c):
    c.rect(3, 3, 18, 18, fill=BLUE, line=dk(BLUE), w=1.3)
    c.circle(21, 20, 9, fill=alpha(ORANGE, 220), line=dk(ORANGE), w=1.3)
    c.poly([(4, 29), (10, 19), (16, 29)], fill=GREEN, line=dk(GREEN), w=1.3)


@icon("GesFigureGeo1")
def _shape_rect(c):
    c.rect(3, 7, 29, 25, fill=alpha(BLUE_L, 130), line=BLUE, w=2.6)


@icon("GesFigureGeo2")
def _shape_ellipse(c):
    c.ellipse(16, 16, 14, 9.5, fill=alpha(BLUE_L, 130), line=BLUE, w=2.6)


@icon("GesFigureGeo3")
def _shape_circle(c):
    c.circle(16, 16, 13, fill=alpha(BLUE_L, 130), line=BLUE, w=2.6)


@icon("GesFigureGeo4")
def _shape_rhombus(c):
    c.poly([(16, 2.5), (29.5, 16), (16, 29.5), (2.5, 16)], fill=alpha(BLUE_L, 130), line=BLUE, w=2.6)


def profile(c, side):
    x0, y0, x1, y1 = 5, 5, 27, 27
    c.rect(x0, y0, x1, y1, fill=alpha(BLUE_L, 140))
    c.rect(x0, y0, x1, y1, line=GREY, w=1.2)
    segs = {"top": [(x0, y0), (x1, y0)], "bottom": [(x0, y1), (x1, y1)],
            "left": [(x0, y0), (x0, y1)], "right": [(x1, y0), (x1, y1)]}
    if side == "all":
        c.line([(x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0), (x1, y0)], RED, 3.4, caps=False)
    else:
        c.line(segs[side], RED, 3.6)


@icon("GesProfili")
def _profiles(c):
    pts = [(4, 28), (4, 12), (9, 12), (9, 5), (20, 5), (20, 13), (28, 13), (28, 28)]
    c.poly(pts, fill=alpha(BLUE_L, 140), line=RED, w=3.0)


@icon("GesProfili1")
def _profile_all(c):
    profile(c, "all")


@icon("GesProfili2")
def _profile_top(c):
    profile(c, "top")


@icon("GesProfili3")
def _profile_bottom(c):
    profile(c, "bottom")


@icon("GesProfili4")
def _profile_left(c):
    profile(c, "left")


@icon("GesProfili5")
def _profile_right(c):
    profile(c, "right")


@icon("GesScalaRng")
def _resize_ranks(c):
    for k in range(4):
        y = 9 + k * 4.7
        c.line([(3, y), (20, y)], BLUE if k % 2 else INK, 2.0)
    c.arrow([(26, 16), (26, 2)], RED, 2.4, 6.5)
    c.arrow([(26, 16), (26, 30)], RED, 2.4, 6.5)


@icon("GesScalaDis")
def _resize_drawing(c):
    picture(c, 8, 8, 24, 24)
    c.arrow([(8, 8), (1.5, 1.5)], RED, 2.2, 6)
    c.arrow([(24, 24), (30.5, 30.5)], RED, 2.2, 6)


@icon("GesText")
def _text(c):
    c.text(15, 16, "T", 28, INK, "Serif")
    c.line([(27, 6), (27, 27)], BLUE, 1.8, caps=False)
    c.line([(24.5, 6), (29.5, 6)], BLUE, 1.6, caps=False)
    c.line([(24.5, 27), (29.5, 27)], BLUE, 1.6, caps=False)


@icon("GesText1")
def _bold(c):
    c.text(16, 16, "B", 24, INK, "Bold")


@icon("GesText2")
def _italic(c):
    c.text(16, 16, "I", 24, INK, "SerifItalic")


@icon("GesText3")
def _underline(c):
    c.text(16, 14, "U", 22, INK, "Bold")
    c.line([(7, 28), (25, 28)], INK, 2.4, caps=False)


@icon("textHori")
def _text_horizontal(c):
    c.text(16, 13, "abc", 13, INK, "Bold")
    c.arrow([(4, 25), (29, 25)], BLUE, 2.2, 6)


@icon("textVert")
def _text_vertical(c):
    for k, ch in enumerate("abc"):
        c.text(12, 6 + k * 9.5, ch, 11, INK, "Bold")
    c.arrow([(24, 3), (24, 29)], BLUE, 2.2, 6)


@icon("IcoTriangolino", size=14)
def _small_triangle(c):
    c.poly([(29, 10), (29, 29), (10, 29)], fill=INK)


# ----------------------------------------------------------------------------
# Dialog buttons and markers

def ok_check(c, x, y, s, col=GREEN):
    check(c, [(x, y), (x + 4 * s, y + 4.2 * s), (x + 11 * s, y - 5 * s)], col, 3.6 * s)


def ok_wide(c, yellow):
    if yellow:
        glow(c)
    ok_check(c, 9, 16, 1.25)
    c.text(44, 16.5, "OK", 15, dk(GREEN, 0.75))


@icon("ButOk", size=(64, 32), units=(64, 32))
def _ok(c):
    ok_wide(c, False)


@icon("ButOkYellow", size=(64, 32), units=(64, 32))
def _ok_yellow(c):
    ok_wide(c, True)


def ok_tall(c, yellow):
    if yellow:
        glow(c)
    ok_check(c, 4.5, 14, 0.95)
    c.text(12, 34, "OK", 9.5, dk(GREEN, 0.75))


@icon("ButOkV", size=(24, 48), units=(24, 48))
def _ok_tall(c):
    ok_tall(c, False)


@icon("ButOkVYellow", size=(24, 48), units=(24, 48))
def _ok_tall_yellow(c):
    ok_tall(c, True)


@icon("ButCheckOk")
def _apply(c):
    c.circle(16, 16, 14, fill=GREEN_L, line=GREEN, w=1.5)
    ok_check(c, 8, 16.5, 1.05, col=dk(GREEN, 0.9))


@icon("CheckOn")
def _check_on(c):
    c.rect(4, 4, 28, 28, fill=WHITE, line=GREY, w=1.8, r=3)
    ok_check(c, 8, 16.5, 1.05)


@icon("CheckOff")
def _check_off(c):
    c.rect(4, 4, 28, 28, fill=WHITE, line=GREY, w=1.8, r=3)


@icon("NeutralOn")
def _neutral_on(c):
    c.circle(16, 16, 12, fill=WHITE, line=BLUE, w=2.2)
    c.circle(16, 16, 6.5, fill=BLUE)


@icon("NeutralOff")
def _neutral_off(c):
    c.circle(16, 16, 12, fill=WHITE, line=GREY, w=2.2)


@icon("ButArrowUp")
def _arrow_up(c):
    arrow_block(c, "up", INK)


@icon("FrecciaBluUp")
def _blue_up(c):
    arrow_block(c, "up", BLUE, 7, 3, 25, 29)


@icon("FrecciaBluDw")
def _blue_down(c):
    arrow_block(c, "down", BLUE, 7, 3, 25, 29)


@icon("FrecciaRossaUp")
def _red_up(c):
    arrow_block(c, "up", RED, 7, 3, 25, 29)


@icon("FrecciaRossaDw")
def _red_down(c):
    arrow_block(c, "down", RED, 7, 3, 25, 29)


@icon("ButFrecciaSx")
def _back(c):
    arrow_block(c, "left", BLUE, 6, 3, 26, 29)


@icon("ButFrecciaDx")
def _forward(c):
    arrow_block(c, "right", BLUE, 6, 3, 26, 29)


@icon("ButDirectoryUp")
def _dir_up(c):
    folder(c, 2, 9, 30, 29)
    c.arrow([(16, 25), (16, 3)], GREEN, 3.6, 8.5)


def chevrons(c, direction, bar=False):
    for k in range(2):
        y = 6 + k * 9
        c.line([(6, y + 8), (16, y), (26, y + 8)], INK, 3.2)
    if bar:
        c.line([(5, 4), (27, 4)], BLUE, 3.2)
        c.img = c.img
    if direction == "down":
        c.flip_v()


@icon("ButPageUp")
def _page_up(c):
    for k in range(2):
        y = 8 + k * 9
        c.line([(6, y + 8), (16, y), (26, y + 8)], INK, 3.4)


@icon("ButPageDown")
def _page_down(c):
    for k in range(2):
        y = 7 + k * 9
        c.line([(6, y), (16, y + 8), (26, y)], INK, 3.4)


@icon("ButGoTop")
def _go_top(c):
    c.line([(5, 4), (27, 4)], BLUE, 3.4)
    c.arrow([(16, 29), (16, 8.5)], INK, 3.4, 9)


@icon("ButGoBottom")
def _go_bottom(c):
    c.line([(5, 28), (27, 28)], BLUE, 3.4)
    c.arrow([(16, 3), (16, 23.5)], INK, 3.4, 9)


@icon("CollapseToRight", size=24)
def _collapse_right(c):
    for x in (6, 14):
        c.line([(x, 7), (x + 8, 16), (x, 25)], INK, 3.2)
    c.line([(27, 5), (27, 27)], BLUE, 3.2)


@icon("ExpandToLeft", size=24)
def _expand_left(c):
    for x in (26, 18):
        c.line([(x, 7), (x - 8, 16), (x, 25)], INK, 3.2)
    c.line([(5, 5), (5, 27)], BLUE, 3.2)


def funnel(c, col):
    c.poly([(3, 4), (29, 4), (19, 16), (19, 27), (13, 30), (13, 16)], fill=col, line=dk(col, 0.5), w=1.6)


@icon("FiltroCmd")
def _filter(c):
    funnel(c, GREY_L)


@icon("FiltroCmd_act")
def _filter_active(c):
    funnel(c, ORANGE)
    badge(c, 25, 25, 6, GREEN, "v")


def dimension(c, horizontal):
    c.line([(4, 4), (4, 28)], INK, 1.8)
    c.line([(28, 4), (28, 28)], INK, 1.8)
    c.arrow([(5.5, 16), (26.5, 16)], BLUE, 2.6, 7, both=True)
    if not horizontal:
        c.img = c.img.transpose(Image.Transpose.TRANSPOSE)
        c.d = ImageDraw.Draw(c.img, "RGBA")


@icon("width")
def _width(c):
    dimension(c, True)


@icon("height")
def _height(c):
    dimension(c, False)


def roller(c, vertical):
    c.rect(3, 4, 23, 12, fill=ORANGE, line=dk(ORANGE), w=1.4, r=2)
    c.line([(23, 8), (27, 8), (27, 16), (14, 16), (14, 20)], INK, 1.8)
    c.rect(12, 20, 16, 30, fill=INK, r=1.5)
    c.arrow([(3, 1.2), (23, 1.2)], BLUE, 1.4, 3.2, both=True)
    if vertical:
        c.img = c.img.transpose(Image.Transpose.TRANSPOSE)
        c.d = ImageDraw.Draw(c.img, "RGBA")


@icon("HorizontalRoll")
def _roll_h(c):
    roller(c, False)


@icon("VerticalRoll")
def _roll_v(c):
    roller(c, True)


def steps(c):
    for k in range(4):
        y = 5 + k * 5
        c.line([(3, y), (19, y)], GREY if k % 2 else INK, 2.0)


@icon("linesIns")
def _lines_insert(c):
    steps(c)
    badge(c, 23, 23, 7.5, GREEN, "+")


@icon("linesDel")
def _lines_delete(c):
    steps(c)
    badge(c, 23, 23, 7.5, RED, "-")


@icon("mouse", size=48)
def _mouse(c):
    c.rect(7, 2, 25, 30, fill=WHITE, line=INK, w=1.5, r=9)
    c.d.pieslice([c.P(7, 2), c.P(25, 20)], 180, 270, fill=lt(RED, 0.25))
    c.d.pieslice([c.P(7, 2), c.P(25, 20)], 270, 360, fill=lt(BLUE, 0.25))
    c.rect(7, 11, 25, 13, fill=WHITE)
    c.line([(7.8, 12), (24.2, 12)], INK, 1.2, caps=False)
    c.line([(16, 2.5), (16, 12)], INK, 1.2, caps=False)
    c.rect(14.6, 5, 17.4, 10, fill=GREY, line=INK, w=0.8, r=1.2)
    c.rect(7, 2, 25, 30, line=INK, w=1.5, r=9)


# Markers drawn over a colour swatch with the "darken" mode: white (or transparent)
# keeps the colour, dark parts show.
@icon("MglBlink_n", size=24)
def _marker_blink(c):
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        c.line([(16 + 8 * math.cos(a), 16 + 8 * math.sin(a)), (16 + 13 * math.cos(a), 16 + 13 * math.sin(a))],
               INK, 2.4)
    c.circle(16, 16, 5, line=INK, w=2.2)


@icon("MglProtect_n", size=24)
def _marker_protect(c):
    lock(c, 16, 21, 1.15, closed=True, col=WHITE, line=INK)


@icon("MglTrasp_n", size=24)
def _marker_transparent(c):
    for j in range(4):
        for i in range(4):
            if (i + j) % 2:
                c.rect(4 + i * 6, 4 + j * 6, 10 + i * 6, 10 + j * 6, fill=(120, 120, 120))
    c.rect(4, 4, 28, 28, line=INK, w=1.6)


@icon("IconaPiuBlu")
def _plus_blue(c):
    cross(c, 16, 16, 13, BLUE, 4.0)


@icon("IconaPiuRed")
def _plus_red(c):
    cross(c, 16, 16, 13, RED, 4.0)


@icon("IconaTriangolo")
def _distance_triangle(c):
    c.poly([(16, 4), (29, 27), (3, 27)], fill=ORANGE, line=dk(ORANGE), w=1.6)
    c.poly([(16, 11), (23.5, 24), (8.5, 24)], fill=WHITE)


def rotate_button(c, text, a0, a1, clockwise):
    c.arc_arrow(16, 16, 12, a0, a1, BLUE, 2.6, 7, clockwise=clockwise)
    c.text(16, 16.5, text, 9 if len(text) < 3 else 8, INK, "Cond")


@icon("ButRuotaA")
def _rotate_acw(c):
    rotate_button(c, "90", 0, 270, False)


@icon("ButRuotaO")
def _rotate_cw(c):
    rotate_button(c, "90", 180, 270, True)


@icon("ButRuota180")
def _rotate_180(c):
    rotate_button(c, "180", 180, 0, True)


@icon("ButAnteprima")
def _preview(c):
    eye(c, 16, 16, 14, 9)


def import_into(c, draw):
    draw(c)
    c.arrow([(1, 22), (12, 22)], GREEN, 3.4, 7.5)


@icon("ButImportDise")
def _import_drawing(c):
    import_into(c, lambda c: picture(c, 10, 5, 30, 26))


@icon("ButImportArea")
def _import_area(c):
    def area(c):
        c.rect(10, 4, 30, 26, fill=alpha(BLUE_L, 130))
        dashed_rect(c, 10, 4, 30, 26)
        checker(c, 14, 8, 26, 20, 3, a=BLUE, b=lt(BLUE, 0.6))
    import_into(c, area)


@icon("ButImportFile")
def _import_file(c):
    import_into(c, lambda c: page(c, 10, 2, 29, 30, fold=6, lines=5))


@icon("ButImportProj")
def _import_project(c):
    def proj(c):
        page(c, 10, 2, 29, 30, fold=6)
        logo_mark(c, 19.5, 18.5, 6.5)
    import_into(c, proj)


def move_column(c):
    for k in range(3):
        c.rect(40, 3 + k * 9, 50, 3 + (k + 1) * 9, fill=BLUE if k != 1 else lt(BLUE, 0.5), line=dk(BLUE), w=1.2)
    c.arrow([(37, 16), (8, 16)], INK, 3.4, 9)


@icon("MoveColumnLeft", size=(64, 32), units=(64, 32))
def _move_left(c):
    move_column(c)


@icon("MoveColumnRight", size=(64, 32), units=(64, 32))
def _move_right(c):
    move_column(c)
    c.flip()


# ----------------------------------------------------------------------------
# Flags of the language chooser (48 x 32)

def flag_frame(c):
    c.rect(0.5, 0.5, 47.5, 31.5, line=(90, 90, 90), w=1.0)


@icon("italia", size=(48, 32), units=(48, 32))
def _italy(c):
    for i, col in enumerate(((0, 140, 69), (244, 245, 240), (205, 33, 42))):
        c.rect(i * 16, 0, (i + 1) * 16, 32, fill=col)
    flag_frame(c)


@icon("spagna", size=(48, 32), units=(48, 32))
def _spain(c):
    c.rect(0, 0, 48, 32, fill=(170, 21, 27))
    c.rect(0, 8, 48, 24, fill=(241, 191, 0))
    c.rect(11, 11.5, 17, 20, fill=(170, 21, 27), r=2)
    c.rect(12.5, 13, 15.5, 18.5, fill=(241, 191, 0), r=1)
    flag_frame(c)


@icon("inghilterra", size=(48, 32), units=(48, 32))
def _uk(c):
    navy, red = (1, 33, 105), (200, 16, 46)
    c.rect(0, 0, 48, 32, fill=navy)
    c.line([(0, 0), (48, 32)], WHITE, 6.5, caps=False)
    c.line([(0, 32), (48, 0)], WHITE, 6.5, caps=False)
    c.line([(0, 0), (48, 32)], red, 2.2, caps=False)
    c.line([(0, 32), (48, 0)], red, 2.2, caps=False)
    c.rect(0, 11, 48, 21, fill=WHITE)
    c.rect(19, 0, 29, 32, fill=WHITE)
    c.rect(0, 13, 48, 19, fill=red)
    c.rect(21, 0, 27, 32, fill=red)
    flag_frame(c)


@icon("cina", size=(48, 32), units=(48, 32))
def _china(c):
    yellow = (255, 222, 0)
    c.rect(0, 0, 48, 32, fill=(222, 41, 16))
    c.poly(star_pts(8, 8, 4.8), fill=yellow)
    for x, y in ((16, 3.2), (19.2, 6.4), (19.2, 11.2), (16, 14.4)):
        rot = math.degrees(math.atan2(8 - y, 8 - x))
        c.poly(star_pts(x, y, 1.6, rot=rot), fill=yellow)
    flag_frame(c)


# ----------------------------------------------------------------------------
# Checks and output

def binary_mask(img):
    """Crisp two-level mask: opaque black inside, transparent white outside."""
    a = img.split()[3].point(lambda v: 255 if v >= 128 else 0)
    out = Image.new("RGBA", img.size, (255, 255, 255, 0))
    out.paste(Image.new("RGBA", img.size, (0, 0, 0, 255)), (0, 0), a)
    return out


ICONS["mask"] = (ICONS["mask"][0], ICONS["mask"][1], ICONS["mask"][2], binary_mask)

# Every resource name the program uses (file name without ".png"; the window icon
# keeps its upper-case extension, the file icon "Orvando.png" lives in a subfolder
# because both names cannot share a folder on case-insensitive file systems).
REQUIRED = """
AllAghi AllRanghi AreaI AreaP AreaT Avviso Binocolo ButAnteprima ButArrowUp ButBlink
ButCheckOk ButChiudiOrvando ButDirectoryUp ButElimina ButEsc1 ButEsc2 ButExit ButFrecciaDx
ButFrecciaSx ButGoBottom ButGoTop ButHelp ButHelpLav ButImportArea ButImportDise ButImportFile
ButImportProj ButOk ButOkV ButOkVYellow ButOkYellow ButPageDown ButPageUp ButPrinter ButRuota180
ButRuotaA ButRuotaO ButSave Cancella CapovolgiO CapovolgiV Cartella CheckOff CheckOn
CollapseToRight ColorBar ColoriP ColoriPExist ColoriT ColoriTExist Concatena Copia DimFigura
ExpandToLeft FillAreaColor FillBckGnd FillForGnd FillNo FiltroCmd FiltroCmd_act FrecciaBluDw
FrecciaBluUp FrecciaRossaDw FrecciaRossaUp FreeCmdAssociaPatM FreeCmdExport FreeCmdImport
FreeCmdManagePatM FreeCmdMemo FreeCmdModeAutoOff FreeCmdModeAutoOn FreeCmdModeManuOff
FreeCmdModeManuOn FreeCmdModeManuOn_b FreeCmdReport GesColori GesColori1 GesColori2 GesColori3
GesFigureGeo GesFigureGeo1 GesFigureGeo2 GesFigureGeo3 GesFigureGeo4 GesPenna GesPenna1 GesPenna2
GesPenna3 GesPenna4 GesProfili GesProfili1 GesProfili2 GesProfili3 GesProfili4 GesProfili5
GesScalaDis GesScalaRng GesSelArea GesSelArea1 GesSelArea2 GesSelArea3 GesSelArea4 GesSelArea5
GesSelArea6 GesSelArea7 GesSelColore GesText GesText1 GesText2 GesText3 HorizontalRoll IcoCaduta
IcoTriangolino IconaPiuBlu IconaPiuRed IconaTriangolo ImportPlane Incolla Info MglBlink_n
MglProtect_n MglTrasp_n MoveColumnLeft MoveColumnRight NeutralOff NeutralOn NoVistaSfasata4
NoVistaSfasata8 Orvando.PNG filetype/Orvando OrvandoICO OrvandoRelease PenPolyLine PenRound
PenSquare Ruota SameSize Scala SendCo Sposta SquarePen Taglia TraslaO TraslaV TraslaVO VellKnit
VellMap VellShp VellSim VerticalRoll VistaSfasata4 VistaSfasata8 applySwitchColor brimel
butBuildArt_b butBuildArt_n butElabora butLenteMaglia butManagePatC butMapGui butPianoCilindro
butPianoComandi butPianoMaglia butRielabora butStripTextColor cina codingHdd codingMac codingUsb
coordinate coordinateActive coordinateAll coordinateBlu coordinateRed debug dragFillArea
dragTraceArea find grid height infoPoint inghilterra italia language_selector linesDel linesIns
lockClosed lockOpen mask memo mouse mousePosDis mousePosLav new newOrvProject open patternModuli
planeDraw projectSize property redo report resize save spagna stampa tavolozza textHori textVert
undo width zelvor zoomLevel zoomM zoomP
""".split()


def file_name(name):
    return name if name.endswith(".PNG") else name + ".png"


def render(name):
    fn, size, units, post = ICONS[name]
    w, h = size if isinstance(size, tuple) else (size, size)
    uw, uh = units if units else (32, 32)
    c = Canvas(w, h, uw, uh)
    fn(c)
    img = c.result()
    if post:
        img = post(img)
    return img


def main(argv):
    missing = [n for n in REQUIRED if n not in ICONS]
    extra = [n for n in ICONS if n not in REQUIRED]
    if missing or extra:
        sys.exit("icon list mismatch: missing %s, not required %s" % (missing, extra))
    images = {}
    for name in REQUIRED:
        img = render(name)
        path = os.path.join(OUT, file_name(name))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        img.save(path, "PNG", optimize=True)
        images[name] = img
    print("wrote %d icons to %s" % (len(images), OUT))
    if len(argv) > 2 and argv[1] == "--sheet":
        contact_sheet(images, argv[2])


def contact_sheet(images, path, cell=84, cols=12):
    """A review sheet: every icon at 2x on light grey with its name."""
    names = list(images)
    rows = (len(names) + cols - 1) // cols
    sheet = Image.new("RGB", (cols * cell, rows * cell), (236, 238, 241))
    d = ImageDraw.Draw(sheet)
    f = font(9, "Regular")
    for k, n in enumerate(names):
        img = images[n]
        scale = min(2.0, 64.0 / max(img.size))
        im = img.resize((max(1, int(img.width * scale)), max(1, int(img.height * scale))), Image.Resampling.NEAREST)
        x, y = (k % cols) * cell, (k // cols) * cell
        sheet.paste(im, (x + (cell - im.width) // 2, y + 4 + (64 - im.height) // 2), im)
        d.text((x + cell // 2, y + cell - 8), n[:16], font=f, fill=(40, 40, 40), anchor="mm")
    sheet.save(path)


if __name__ == "__main__":
    main(sys.argv)
