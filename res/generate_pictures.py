#!/usr/bin/python3
"""Draws every picture of Tessaro.

Writes res/pictures/ (pictures built into the program), res/imageres/ (the pictures of the
resource library imageres.dll), res/imageres.rc, res/Tessaro.ico and the README.md tables of both folders. Shapes are drawn on a
supersampled canvas and box-filtered down, so every edge is anti-aliased; the wallpapers are
computed per pixel. Needs Python 3 with Pillow and NumPy, and the DejaVu fonts (Debian packages
python3-pil, python3-numpy, fonts-dejavu-core). The output is the same on every run.

    /usr/bin/python3 res/generate_pictures.py
"""

import math
import os

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "pictures")
LIBRARY = os.path.join(HERE, "imageres")
FONT_DIR = "/usr/share/fonts/truetype/dejavu"

# --- Palette ----------------------------------------------------------------------------------
# Dark, calm surfaces, near-white glyphs, and one green accent that is a sibling of the main
# window's own colour (101, 157, 60). Warm and cool hues only mark file types and warnings.
INK = (242, 245, 240)
INK_SOFT = (200, 208, 198)
WINDOW_GREEN = (101, 157, 60)
ACCENT = (118, 182, 66)
ACCENT_HI = (160, 214, 108)
ACCENT_LO = (72, 124, 40)
SURFACE = (38, 43, 40)
SURFACE_HI = (66, 74, 68)
RED = (222, 84, 68)
CORAL = (238, 112, 94)
AMBER = (240, 180, 60)
BLUE = (64, 132, 214)
TEAL = (40, 160, 152)
ORANGE = (226, 122, 48)
PURPLE = (138, 96, 200)
PINK = (204, 82, 138)
SLATE = (104, 120, 134)
BROWN = (156, 108, 64)
PAGE_TOP = (250, 251, 248)
PAGE_BOTTOM = (222, 228, 219)


def rgba(color, alpha=1.0):
    return (color[0], color[1], color[2], int(round(alpha * 255)))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def font(name, size):
    return ImageFont.truetype(os.path.join(FONT_DIR, name), max(1, int(round(size))))


# --- Supersampled canvas ----------------------------------------------------------------------
class Pic:
    """A w × h picture drawn at ss times its size. Coordinates are in picture pixels (floats)."""

    def __init__(self, w, h, ss=None):
        if ss is None:
            ss = 8 if max(w, h) <= 64 else 4
        self.w, self.h, self.s = w, h, ss
        self.W, self.H = w * ss, h * ss
        self.buf = np.zeros((self.H, self.W, 4), np.float32)  # premultiplied RGBA, 0..1

    # Masks are 'L' images at supersampled size.
    def mask(self):
        return Image.new("L", (self.W, self.H), 0)

    def _box(self, x0, y0, x1, y1):
        s = self.s
        return [round(x0 * s), round(y0 * s), round(x1 * s) - 1, round(y1 * s) - 1]

    def rrect(self, x0, y0, x1, y1, r=0.0):
        m = self.mask()
        d = ImageDraw.Draw(m)
        if r > 0:
            d.rounded_rectangle(self._box(x0, y0, x1, y1), radius=round(r * self.s), fill=255)
        else:
            d.rectangle(self._box(x0, y0, x1, y1), fill=255)
        return m

    def ellipse(self, cx, cy, rx, ry=None):
        ry = rx if ry is None else ry
        m = self.mask()
        ImageDraw.Draw(m).ellipse(self._box(cx - rx, cy - ry, cx + rx, cy + ry), fill=255)
        return m

    def poly(self, pts):
        m = self.mask()
        ImageDraw.Draw(m).polygon([(x * self.s, y * self.s) for x, y in pts], fill=255)
        return m

    def line(self, pts, width, caps=True):
        m = self.mask()
        d = ImageDraw.Draw(m)
        sp = [(x * self.s, y * self.s) for x, y in pts]
        w = width * self.s
        d.line(sp, fill=255, width=max(1, round(w)), joint="curve")
        if caps:
            for x, y in (sp[0], sp[-1]):
                d.ellipse([x - w / 2, y - w / 2, x + w / 2, y + w / 2], fill=255)
        return m

    def arc(self, cx, cy, r, a0, a1, width, caps=True):
        """Stroke of a circle of radius r from angle a0 to a1 (degrees, clockwise from 3 o'clock)."""
        m = self.mask()
        d = ImageDraw.Draw(m)
        s = self.s
        ro = r + width / 2
        d.arc([(cx - ro) * s, (cy - ro) * s, (cx + ro) * s - 1, (cy + ro) * s - 1], a0, a1,
              fill=255, width=max(1, round(width * s)))
        if caps:
            for a in (a0, a1):
                x = cx + r * math.cos(math.radians(a))
                y = cy + r * math.sin(math.radians(a))
                d.ellipse([(x - width / 2) * s, (y - width / 2) * s,
                           (x + width / 2) * s, (y + width / 2) * s], fill=255)
        return m

    def ring(self, cx, cy, r, width):
        return sub(self.ellipse(cx, cy, r + width / 2), self.ellipse(cx, cy, r - width / 2))

    def text(self, s, cx, cy, size, face="DejaVuSans-Bold.ttf"):
        m = self.mask()
        ImageDraw.Draw(m).text((cx * self.s, cy * self.s), s, fill=255,
                               font=font(face, size * self.s), anchor="mm")
        return m

    def erode(self, m, px):
        n = 2 * round(px * self.s) + 1
        return m.filter(ImageFilter.MinFilter(n)) if n > 1 else m

    def dilate(self, m, px):
        n = 2 * round(px * self.s) + 1
        return m.filter(ImageFilter.MaxFilter(n)) if n > 1 else m

    def outline(self, m, px):
        """The inner band px wide along the edge of a shape."""
        return sub(m, self.erode(m, px))

    # Paints: a colour tuple (RGB or RGBA) or an H × W × 4 array of non-premultiplied 0..1 values.
    def vgrad(self, y0, y1, c0, c1):
        return self._grad((np.arange(self.H, dtype=np.float32) + 0.5) / self.s, y0, y1, c0, c1)[:, None, :] \
            * np.ones((1, self.W, 1), np.float32)

    def hgrad(self, x0, x1, c0, c1):
        return self._grad((np.arange(self.W, dtype=np.float32) + 0.5) / self.s, x0, x1, c0, c1)[None, :, :] \
            * np.ones((self.H, 1, 1), np.float32)

    def rgrad(self, cx, cy, r, c0, c1):
        ys = (np.arange(self.H, dtype=np.float32) + 0.5) / self.s
        xs = (np.arange(self.W, dtype=np.float32) + 0.5) / self.s
        d = np.sqrt((xs[None, :] - cx) ** 2 + (ys[:, None] - cy) ** 2)
        t = np.clip(d / r, 0, 1)[..., None]
        a, b = _c4(c0), _c4(c1)
        return a + (b - a) * t

    @staticmethod
    def _grad(v, p0, p1, c0, c1):
        t = np.clip((v - p0) / (p1 - p0), 0, 1)[:, None]
        a, b = _c4(c0), _c4(c1)
        return a + (b - a) * t

    def paint(self, m, fill, opacity=1.0):
        cov = np.asarray(m, np.float32) / 255.0 * opacity
        if isinstance(fill, tuple):
            c = _c4(fill)
            col, a = c[:3], cov * c[3]
        else:
            col, a = fill[..., :3], cov * fill[..., 3]
        a = a[..., None]
        self.buf[..., :3] = self.buf[..., :3] * (1 - a) + col * a
        self.buf[..., 3:] = self.buf[..., 3:] * (1 - a) + a

    def erase(self, m, amount=1.0):
        cov = np.asarray(m, np.float32)[..., None] / 255.0 * amount
        self.buf *= (1 - cov)

    def shadow(self, m, dx=0.0, dy=1.0, blur=1.0, alpha=0.5, color=(0, 0, 0)):
        s = self.s
        sh = ImageChops.offset(m, round(dx * s), round(dy * s))
        if blur > 0:
            sh = sh.filter(ImageFilter.GaussianBlur(blur * s))
        self.paint(sh, rgba(color, alpha))

    def image(self):
        s = self.s
        b = self.buf.reshape(self.h, s, self.w, s, 4).mean(axis=(1, 3))
        a = b[..., 3:]
        rgb = np.where(a > 1e-6, b[..., :3] / np.maximum(a, 1e-6), 0)
        out = np.concatenate([rgb, a], axis=2)
        return Image.fromarray(np.clip(np.round(out * 255), 0, 255).astype(np.uint8), "RGBA")


def _c4(c):
    c = tuple(c) + ((255,) if len(c) == 3 else ())
    return np.array(c, np.float32) / 255.0


def union(*ms):
    out = ms[0]
    for m in ms[1:]:
        out = ImageChops.lighter(out, m)
    return out


def sub(a, b):
    return ImageChops.subtract(a, b)


def inter(a, b):
    return ImageChops.multiply(a, b)


# --- Output -----------------------------------------------------------------------------------
CATALOGUE = []  # (folder, file name, size, description)


def save(img, name, what, folder=PICTURES):
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name)
    if name.endswith(".png"):
        img.save(path, optimize=True)
    else:
        img.convert("RGB").save(path, quality=90, optimize=True, progressive=False, subsampling=0)
    CATALOGUE.append((os.path.basename(folder), name, img.size, what))


# --- Glyphs (near-white line pictures for the panel, menus and dialogs) ------------------------
def glyph_logo(p, x0, y0, size):
    """The program's mark: four mosaic tiles, three greens and one white."""
    gap = size * 0.1
    t = (size - gap) / 2
    r = size * 0.09
    tiles = [(0, 0, ACCENT_HI), (1, 0, ACCENT), (0, 1, ACCENT_LO), (1, 1, INK)]
    for cx, cy, col in tiles:
        x = x0 + cx * (t + gap)
        y = y0 + cy * (t + gap)
        m = p.rrect(x, y, x + t, y + t, r)
        p.shadow(m, 0, size * 0.03, size * 0.03, 0.45)
        top = mix(col, (255, 255, 255), 0.18)
        p.paint(m, p.vgrad(y, y + t, top, col))


def glyph_power(p, cx, cy, r, w, color):
    p.paint(p.arc(cx, cy, r, -55, 235, w), color)
    p.paint(p.line([(cx, cy - r - w * 0.4), (cx, cy - r * 0.15)], w), color)


def glyph_close(p, cx, cy, r, w):
    disc = p.ellipse(cx, cy, r)
    p.shadow(disc, 0, r * 0.08, r * 0.1, 0.35)
    p.paint(disc, p.vgrad(cy - r, cy + r, mix(RED, (255, 255, 255), 0.2), mix(RED, (0, 0, 0), 0.12)))
    k = r * 0.42
    p.paint(union(p.line([(cx - k, cy - k), (cx + k, cy + k)], w),
                  p.line([(cx + k, cy - k), (cx - k, cy + k)], w)), INK)


def glyph_sun(p, cx, cy, rc, r0, r1, w, color, rays=8):
    p.paint(p.ellipse(cx, cy, rc), color)
    for i in range(rays):
        a = 2 * math.pi * i / rays - math.pi / 2
        p.paint(p.line([(cx + r0 * math.cos(a), cy + r0 * math.sin(a)),
                        (cx + r1 * math.cos(a), cy + r1 * math.sin(a))], w), color)


def glyph_speaker(p, k, level, color=INK):
    """Speaker with 0 (muted) to 3 sound waves on a 22-unit grid scaled by k."""
    body = union(p.rrect(2.5 * k, 8 * k, 7 * k, 14 * k, 1 * k),
                 p.poly([(6 * k, 8 * k), (11.5 * k, 3.5 * k), (11.5 * k, 18.5 * k), (6 * k, 14 * k)]))
    p.paint(body, color)
    w = max(1.4, 1.6 * k)
    if level == 0:
        a, b = 14.5 * k, 19.5 * k
        m = union(p.line([(a, 8.5 * k), (b, 13.5 * k)], w), p.line([(b, 8.5 * k), (a, 13.5 * k)], w))
        p.paint(m, CORAL)
    for i in range(level):
        r = (3.6 + 3.1 * i) * k
        p.paint(p.arc(11.5 * k, 11 * k, r, -48, 48, w), color)


def glyph_gear(p, cx, cy, ro, ri, rh, teeth, color):
    pts = []
    n = teeth * 4
    for i in range(n):
        a = 2 * math.pi * (i + 0.5) / n
        r = ro if (i % 4) in (0, 1) else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    m = sub(p.poly(pts), p.ellipse(cx, cy, rh))
    p.paint(m, color)


def glyph_circular_arrow(p, cx, cy, r, w, color, head):
    """Three quarters of a circle with an arrow head at its top-right end, turning anticlockwise."""
    a0, a1 = -70, 200
    p.paint(p.arc(cx, cy, r, a0 + 28, a1, w), color)
    a = math.radians(a0 + 28)
    x, y = cx + r * math.cos(a), cy + r * math.sin(a)
    tx, ty = math.sin(a), -math.cos(a)      # against the clockwise direction: towards the gap
    nx, ny = math.cos(a), math.sin(a)       # outward
    tip = (x + tx * head, y + ty * head)
    p.paint(p.poly([tip, (x + nx * head * 0.8, y + ny * head * 0.8),
                    (x - nx * head * 0.8, y - ny * head * 0.8)]), color)


def glyph_check(p, pts, w, color):
    p.paint(p.line(pts, w), color)


# --- Main window: sidebar -----------------------------------------------------------------------
def tab_look(look, right_width):
    """A whole tab (left 6 + middle 5 + right) in one look; cut into its pieces afterwards."""
    w = 11 + right_width
    p = Pic(w, 50)
    if look == "active" and right_width == 26:
        shape = union(p.rrect(0, 0, 18, 50, 6),
                      p.poly([(12, 0), (17.5, 0), (w - 0.6, 25), (17.5, 50), (12, 50)]))
    else:
        shape = p.rrect(0, 0, w, 50, 6)
    edge = p.outline(shape, 1)
    if look == "normal":
        p.paint(shape, rgba(INK, 0.055))
        p.paint(edge, rgba(INK, 0.07))
    elif look == "prelight":
        p.paint(shape, p.vgrad(0, 50, rgba(INK, 0.19), rgba(INK, 0.11)))
        p.paint(edge, rgba(INK, 0.24))
    else:
        p.paint(shape, p.vgrad(0, 50, (126, 188, 74), (80, 134, 46)))
        p.paint(inter(shape, p.rrect(0, 1, w, 2, 0)), rgba((255, 255, 255), 0.22))
        p.paint(edge, p.vgrad(0, 50, rgba(ACCENT_HI, 0.95), rgba(ACCENT_LO, 0.95)))
    return p.image()


def make_sidebar():
    for look in ("normal", "prelight", "active"):
        img = tab_look(look, 8)
        what = {"normal": "tab, normal look", "prelight": "tab, pointed look",
                "active": "tab, selected look"}[look]
        save(img.crop((0, 0, 6, 50)), f"imgSidebar_item_{look}_left.png", f"{what}: rounded left end")
        save(img.crop((6, 0, 11, 50)), f"imgSidebar_item_{look}_middle.png", f"{what}: middle, stretched")
        save(img.crop((11, 0, 19, 50)), f"imgSidebar_item_{look}_right.png", f"{what}: rounded right end")
    save(tab_look("active", 8).crop((11, 0, 19, 50)), "imgNarrow.png",
         "selected tab's right end in the narrow sidebar")
    save(tab_look("active", 26).crop((11, 0, 37, 50)), "imgWide.png",
         "selected tab's right end in the wide sidebar: a point reaching into the icon view")

    # Normal background: a dark glass, stretched over the whole sidebar.
    p = Pic(14, 12)
    p.paint(p.rrect(0, 0, 14, 12), p.vgrad(0, 12, rgba((8, 12, 9), 0.58), rgba((8, 12, 9), 0.46)))
    save(p.image(), "imgSidebar_Normal.png", "sidebar background \"Normal\": dark glass, stretched")

    # Honeycomb tile: flat-topped hexagons whose period is exactly 14 × 8.
    p = Pic(42, 24)
    p.paint(p.rrect(0, 0, 42, 24), rgba((8, 12, 9), 0.52))
    cells = p.mask()
    R, h = 14 / 3, 4.0
    lines = p.mask()
    for ci in range(-1, 5):
        for cj in range(-1, 5):
            cx = ci * 7
            cy = cj * 8 + (4 if ci % 2 else 0)
            pts = [(cx + R, cy), (cx + R / 2, cy + h), (cx - R / 2, cy + h),
                   (cx - R, cy), (cx - R / 2, cy - h), (cx + R / 2, cy - h)]
            lines = union(lines, p.line(pts + [pts[0]], 0.9, caps=False))
            if ci % 2 == 0:
                cells = union(cells, p.poly(pts))
    p.paint(sub(cells, lines), rgba(INK, 0.035))
    p.paint(lines, rgba(ACCENT_HI, 0.21))
    save(p.image().crop((14, 8, 28, 16)), "imgHoneycomb.png", "sidebar background \"Honeycomb\": tile")

    for name, h, up in (("imgScroll_arrow_up", 20, True), ("imgScroll_arrow_down", 19, False)):
        p = Pic(96, h)
        band = p.rrect(0, 0, 96, h)
        a0, a1 = (0.78, 0.5) if up else (0.5, 0.78)
        p.paint(band, p.vgrad(0, h, rgba((10, 14, 11), a0), rgba((10, 14, 11), a1)))
        edge_y = h - 1 if up else 0
        p.paint(p.rrect(0, edge_y, 96, edge_y + 1), rgba(INK, 0.12))
        cy = h / 2
        d = 3.2 if up else -3.2
        p.paint(p.line([(48 - 7, cy + d), (48, cy - d), (48 + 7, cy + d)], 2.2), rgba(INK, 0.92))
        save(p.image(), f"{name}.png", f"sidebar scroll arrow {'up' if up else 'down'}, stretched to the sidebar's width")


# --- Main window: icon view -----------------------------------------------------------------
def make_icon_view():
    # A whole frame drawn once and cut where the layout puts its nine pieces. Virtual x is the
    # window x less (X0 - 57); with a virtual right end of 120 the pieces lie at:
    # top/bottom left 1..22, middle left 0..14, top/bottom right 93..118, middle right 106..120.
    W, H = 120, 56
    p = Pic(W, H)
    shape = p.rrect(2, 1, 117, H - 1, 10)
    p.shadow(shape, 0, 1, 1.2, 0.35)
    p.erase(shape)
    p.paint(shape, rgba((6, 10, 7), 0.42))
    p.paint(inter(shape, p.rrect(0, 0, W, 17)), p.vgrad(1, 17, rgba(INK, 0.07), rgba(INK, 0.0)))
    edge = p.outline(shape, 1)
    p.paint(edge, rgba(INK, 0.16))
    rim = inter(p.outline(shape, 2), p.rrect(0, 0, W, 9))
    p.paint(rim, p.vgrad(1, 9, rgba(ACCENT_HI, 0.95), rgba(ACCENT_HI, 0.0)))
    img = p.image()
    b = H - 17
    pieces = {
        "Top_Left": (1, 0, 22, 17), "Top_Middle": (40, 0, 49, 17), "Top_Right": (93, 0, 118, 17),
        "Middle_Left": (0, 17, 14, 39), "Middle_Middle": (40, 18, 65, 35), "Middle_Right": (106, 17, 120, 39),
        "Bottom_Left": (1, b, 22, H), "Bottom_Middle": (40, b, 49, H), "Bottom_Right": (93, b, 118, H),
    }
    for piece, box in pieces.items():
        save(img.crop(box), f"imgIconview_{piece}.png", f"group frame, {piece.replace('_', ' ').lower()} piece")

    p = Pic(130, 130)
    m = p.rrect(1, 1, 129, 129, 14)
    p.paint(m, p.vgrad(0, 130, rgba(ACCENT, 0.34), rgba(ACCENT, 0.2)))
    p.paint(p.outline(m, 1.2), rgba(ACCENT_HI, 0.8))
    save(p.image(), "imgIconSelected.png", "selection behind the pointed icon and its caption, stretched")

    # Scroll track and thumb. The thumb stands 2 pixels right of the track, so the groove is
    # centred at x 13 to run under the thumb's middle.
    h = 536
    p = Pic(22, h, 4)
    groove = p.rrect(10, 2, 16, h - 2, 3)
    p.paint(groove, rgba((0, 0, 0), 0.42))
    p.paint(p.outline(groove, 1), rgba(INK, 0.12))
    save(p.image(), "imgSlider.png", "icon view scroll track (design height for a 600-pixel screen), stretched")

    p = Pic(22, 90)
    pill = p.rrect(5, 2, 17, 88, 6)
    p.shadow(pill, 0, 1, 1.2, 0.5)
    p.paint(pill, p.hgrad(5, 17, ACCENT_HI, ACCENT_LO))
    p.paint(p.outline(pill, 1), rgba(mix(ACCENT_HI, (255, 255, 255), 0.3), 0.7))
    for y in (40, 45, 50):
        p.paint(p.line([(8.5, y), (13.5, y)], 1.4), rgba(INK, 0.8))
    save(p.image(), "imgSliderThumb.png", "icon view scroll thumb")


# --- Main window: top panel ---------------------------------------------------------------------
def make_panel():
    save(Image.new("RGBA", (23, 22), (0, 0, 0, 255)), "imgBlack.png", "panel background BLACK: opaque black")
    save(Image.new("RGBA", (23, 22), (0, 0, 0, 161)), "imgTransparent.png",
         "panel background SEMITRANSPARENT: black at alpha 161")
    g = Image.new("RGBA", (11, 24))
    top, middle, bottom = (77, 76, 72), (60, 58, 55), (40, 40, 36)
    for y in range(24):
        # Rows 11 and 12 both hold the middle colour, so either reading of "middle" is exact.
        c = mix(top, middle, y / 11) if y <= 11 else mix(middle, bottom, (y - 12) / 11)
        for x in range(11):
            g.putpixel((x, y), c + (255,))
    save(g, "imgGradient.png", "panel background GRADIENT: (77, 76, 72) to (60, 58, 55) to (40, 40, 36)")

    for name, size, inset in (("imgSystem_Little", 22, 2.5), ("imgSystem_Big", 42, 5)):
        p = Pic(size, size)
        glyph_logo(p, inset, inset, size - 2 * inset)
        save(p.image(), f"{name}.png", "system button: the program's mark, opens the main menu")

    for name, size, r, w in (("imgExit_Little", 20, 6.4, 2.0), ("imgExit_Big", 42, 12, 3.4)):
        p = Pic(size, size)
        c = size / 2
        if size > 30:
            disc = p.ellipse(c, c, c - 2)
            p.paint(disc, rgba((0, 0, 0), 0.25))
            p.paint(p.outline(disc, 1.2), rgba(CORAL, 0.55))
        glyph_power(p, c, c + 0.6, r, w, CORAL)
        save(p.image(), f"{name}.png", "exit button: power symbol")

    for name, h in (("imgDivider", 11), ("imgDivider_Big", 32)):
        p = Pic(8, h)
        for i in (-1, 0, 1):
            y = h / 2 + i * (3 if h < 20 else 5) - 0.5
            p.paint(p.rrect(1.5, y - 0.5, 6.5, y + 0.5, 0.5), rgba((0, 0, 0), 0.75))
            p.paint(p.rrect(1.5, y + 0.5, 6.5, y + 1.5, 0.5), rgba(INK, 0.2))
        save(p.image(), f"{name}.png", "divider: a grip of three short dark notches")

    p = Pic(20, 20)
    p.paint(p.line([(5.5, 12.5), (10, 8), (14.5, 12.5)], 2.1), INK)
    save(p.image(), "imgTray.png", "button for the hidden notification-area icons: chevron up")

    p = Pic(18, 18)
    glyph_sun(p, 9, 9, 3.4, 5.9, 7.7, 1.6, INK)
    save(p.image(), "imgBrightness.png", "display brightness: sun")


def battery(level):
    p = Pic(22, 22)
    body = p.rrect(2, 6, 18.5, 16, 2.2)
    p.paint(body, rgba((0, 0, 0), 0.3))
    p.paint(p.rrect(18.5, 8.8, 20.5, 13.2, 0.8), INK)
    if level == "red":
        fill, color, frame = 0.22, RED, RED
    else:
        fill = level / 100
        color = AMBER if level <= 20 else ACCENT_HI
        frame = INK
    inner = 16.5 - 4
    if fill > 0:
        p.paint(p.rrect(4, 8, 4 + inner * fill, 14, 0.8), p.vgrad(8, 14, mix(color, (255, 255, 255), 0.25), color))
    p.paint(p.outline(body, 1.4), frame)
    return p.image()


def make_indicators():
    save(battery("red"), "imgBattery_Red.png", "battery 1 to 10 %: red")
    for level in range(20, 101, 10):
        save(battery(level), f"imgBattery_{level}.png", f"battery up to {level} %")

    p = Pic(10, 17)
    plug = union(p.line([(3.5, 0.8), (3.5, 4.5)], 1.3), p.line([(6.5, 0.8), (6.5, 4.5)], 1.3),
                 p.rrect(1.5, 4, 8.5, 10, 1.8), p.poly([(2.6, 9.5), (7.4, 9.5), (6, 12.5), (4, 12.5)]),
                 p.line([(5, 12), (5, 16.3)], 1.6))
    p.paint(p.dilate(plug, 1), rgba((12, 16, 13), 0.85))
    p.paint(plug, p.vgrad(0, 17, mix(AMBER, (255, 255, 255), 0.35), AMBER))
    save(p.image(), "imgSet_AC.png", "power-source mark: a plug, laid over the battery's left end")
    save(Image.new("RGBA", (10, 17), (0, 0, 0, 0)), "imgSetNo.png", "no power-source mark: fully transparent")

    for n in range(5):
        p = Pic(22, 22)
        for i in range(4):
            x = 3 + 4.5 * i
            top = 15 - 3.8 * i
            m = p.rrect(x, top, x + 3, 19, 1)
            p.paint(m, INK if i < n else rgba(INK, 0.26))
        if n == 0:
            p.paint(union(p.line([(3.2, 3.2), (8, 8)], 1.6), p.line([(8, 3.2), (3.2, 8)], 1.6)), CORAL)
        save(p.image(), f"imgWiFi_{n}.png", "wireless signal: " + ("no signal" if n == 0 else f"{n} of 4 bars"))

    for level in range(4):
        p = Pic(22, 22)
        glyph_speaker(p, 1.0, level)
        save(p.image(), f"imgMin_Sound_{level}.png", f"volume level {level} (small panel)")
        p = Pic(48, 48)
        glyph_speaker(p, 48 / 22, level)
        save(p.image(), f"imgMin_Sound_{level}_Big.png", f"volume level {level} (big panel, slider speaker)")

    p = Pic(248, 6)
    track = p.rrect(0, 0, 248, 6, 3)
    p.paint(track, rgba((0, 0, 0), 0.5))
    p.paint(inter(track, p.rrect(0, 0, 248, 1.5)), rgba((0, 0, 0), 0.35))
    p.paint(inter(p.outline(track, 1), p.rrect(0, 3, 248, 6)), rgba(INK, 0.16))
    save(p.image(), "imgBackSlider.png", "volume and brightness slider: the empty track")


def knob(center):
    p = Pic(22, 22)
    disc = p.ellipse(11, 11, 8.6)
    p.shadow(disc, 0, 1, 1.2, 0.55)
    p.paint(disc, p.vgrad(2, 20, (252, 253, 250), (206, 212, 204)))
    p.paint(p.outline(disc, 1), rgba((0, 0, 0), 0.25))
    p.paint(p.ellipse(11, 11, 3.4), center)
    return p.image()


def make_slider_windows():
    save(knob(ACCENT), "frmSoundSlider_imgGauge.png", "volume slider knob")
    save(knob(AMBER), "frmBrightness_imgGaugeBrightness.png", "brightness slider knob")
    p = Pic(16, 8)
    p.paint(p.rrect(0, 0, 16, 8), p.vgrad(0, 8, ACCENT_HI, ACCENT_LO))
    p.paint(p.rrect(0, 0, 16, 1), rgba((255, 255, 255), 0.3))
    p.paint(p.rrect(0, 7, 16, 8), rgba((0, 0, 0), 0.25))
    bar = p.image()
    save(bar, "frmSoundSlider_imgGauge_Bar.png", "volume slider: the filled part of the track, stretched")
    save(bar, "frmBrightness_imgGauge_Bar.png", "brightness slider: the filled part of the track, stretched")
    p = Pic(42, 42)
    glyph_sun(p, 21, 21, 7.5, 11.5, 16.5, 3.0, INK, 8)
    p.paint(p.ellipse(21, 21, 4.2), AMBER)
    save(p.image(), "frmBrightness_imgBrightnessBig.png", "brightness slider: sun")


# --- Menus, marks and dialogs ---------------------------------------------------------------
def make_menus():
    p = Pic(206, 7)
    fade = p.hgrad(0, 24, rgba(INK, 0), rgba(INK, 0.24))
    fade2 = p.hgrad(182, 206, rgba(INK, 0.24), rgba(INK, 0))
    line = p.rrect(0, 3, 206, 4)
    p.paint(inter(line, p.rrect(0, 0, 103, 7)), fade)
    p.paint(inter(line, p.rrect(103, 0, 206, 7)), fade2)
    dark = p.rrect(0, 4, 206, 5)
    p.paint(inter(dark, p.rrect(0, 0, 103, 7)), p.hgrad(0, 24, rgba((0, 0, 0), 0), rgba((0, 0, 0), 0.3)))
    p.paint(inter(dark, p.rrect(103, 0, 206, 7)), p.hgrad(182, 206, rgba((0, 0, 0), 0.3), rgba((0, 0, 0), 0)))
    save(p.image(), "PopupMenu_imgDiv.png", "menu separator (every menu's separators), stretched")

    p = Pic(22, 22)
    p.paint(p.line([(9, 6.5), (13.5, 11), (9, 15.5)], 2.0), INK)
    save(p.image(), "PopupMenu_imgArrow.png", "submenu arrow at the right end of \"Вид\"")

    for checked in (False, True):
        p = Pic(15, 15)
        disc = p.ellipse(7.5, 7.5, 6.6)
        p.paint(disc, rgba((0, 0, 0), 0.28))
        p.paint(p.outline(disc, 1.2), ACCENT_HI if checked else rgba(INK, 0.85))
        if checked:
            p.paint(p.ellipse(7.5, 7.5, 3.4), p.vgrad(4, 11, ACCENT_HI, ACCENT))
        save(p.image(), f"imgRB_{'Checked' if checked else 'Unchecked'}.png",
             f"radio mark, {'set' if checked else 'clear'} (menus and settings dialog)")

    for checked in (False, True):
        p = Pic(19, 19)
        box = p.rrect(2, 2, 17, 17, 3)
        if checked:
            p.paint(box, p.vgrad(2, 17, ACCENT_HI, ACCENT))
            p.paint(p.outline(box, 1), rgba(ACCENT_LO, 0.9))
            glyph_check(p, [(5.6, 9.8), (8.4, 12.6), (13.6, 6.6)], 2.0, INK)
        else:
            p.paint(box, rgba((0, 0, 0), 0.28))
            p.paint(p.outline(box, 1.2), rgba(INK, 0.85))
        save(p.image(), f"img{'Checked' if checked else 'Unchecked'}.png",
             f"check mark, {'on' if checked else 'off'} (settings dialog, new item dialog)")

    p = Pic(20, 20)
    disc = p.ellipse(10, 10, 8.4)
    p.shadow(disc, 0, 0.8, 0.8, 0.4)
    p.paint(disc, p.vgrad(1.6, 18.4, ACCENT_HI, ACCENT_LO))
    glyph_check(p, [(6, 10.3), (8.8, 13), (14, 7.4)], 2.0, INK)
    save(p.image(), "PopupMenu_imgApply.png", "apply picture of the icon-size rows")

    # Main menu icons, 22 × 22.
    def icon(name, what, draw):
        q = Pic(22, 22)
        draw(q)
        save(q.image(), f"MenuForm_{name}.png", f"main menu: {what}")

    icon("Image1", "\"Настройка...\" (gear)",
         lambda q: glyph_gear(q, 11, 11, 9, 6.8, 3, 8, INK))

    def run(q):
        w = q.rrect(2.5, 3.5, 19.5, 18.5, 2.5)
        q.paint(w, rgba((0, 0, 0), 0.3))
        q.paint(q.outline(w, 1.3), INK)
        q.paint(q.rrect(2.5, 3.5, 19.5, 7, 0), INK)
        q.paint(q.line([(6, 10.2), (8.8, 12.6), (6, 15)], 1.5), ACCENT_HI)
        q.paint(q.line([(10.8, 15.2), (15, 15.2)], 1.5), ACCENT_HI)
    icon("Image2", "\"Выполнить...\" (command window)", run)

    icon("Image4", "\"Перезагрузка\" (circular arrow)",
         lambda q: glyph_circular_arrow(q, 11, 11.5, 7, 2.0, INK, 4.2))

    def moon(q):
        m = sub(q.ellipse(11, 11, 8), q.ellipse(15, 7.5, 7))
        q.paint(m, INK)
        q.paint(q.ellipse(16.5, 15, 1.1), rgba(ACCENT_HI, 0.9))
        q.paint(q.ellipse(18.6, 10.8, 0.8), rgba(ACCENT_HI, 0.9))
    icon("Image5", "\"Спящий режим\" (moon)", moon)

    def logoff(q):
        q.paint(q.line([(12, 4), (4, 4), (4, 18), (12, 18)], 1.6, caps=False), INK)
        q.paint(q.line([(8.5, 11), (18, 11)], 1.8), ACCENT_HI)
        q.paint(q.line([(14.5, 7.5), (18.2, 11), (14.5, 14.5)], 1.8), ACCENT_HI)
    icon("Image6", "\"Завершить сессию\" (door and arrow out)", logoff)

    def lock(q):
        q.paint(q.arc(11, 9, 4.4, 180, 360, 1.9, caps=False), INK)
        q.paint(q.rrect(6.6 - 0.95, 9, 6.6 + 0.95, 11, 0), INK)
        q.paint(q.rrect(15.4 - 0.95, 9, 15.4 + 0.95, 11, 0), INK)
        body = q.rrect(4, 10, 18, 19.5, 2)
        q.paint(body, q.vgrad(10, 19.5, INK, INK_SOFT))
        q.erase(union(q.ellipse(11, 13.6, 1.6), q.rrect(10.3, 13.6, 11.7, 17, 0.6)))
    icon("Image7", "\"Блокировать\" (padlock)", lock)

    icon("Image8", "\"Выход\" (power symbol)", lambda q: glyph_power(q, 11, 11.6, 7, 2.0, CORAL))

    for name, size, r, w, what in (("imgClose", 16, 7.2, 1.6, "close picture of the dialogs and the About window; clear picture of the gesture rows"),
                                   ("frmClock_imgClose", 20, 8.6, 1.8, "floating clock: close picture")):
        p = Pic(size, size)
        glyph_close(p, size / 2, size / 2, r, w)
        save(p.image(), f"{name}.png", what)


def make_clock_and_keyboard():
    # The clock window shows black as see-through, so nothing here is pure black.
    p = Pic(245, 25)
    strip = p.rrect(0, 0, 245, 25, 6)
    p.paint(strip, p.vgrad(0, 25, (62, 70, 64), (30, 35, 32)))
    p.paint(inter(strip, p.rrect(0, 1, 245, 2)), rgba(INK, 0.12))
    p.paint(p.outline(strip, 1), rgba((120, 132, 122), 0.6))
    save(p.image(), "frmClock_imgTransparent.png", "floating clock: background strip")

    p = Pic(13, 16)
    for x in (4.5, 8.5):
        for y in (3, 6.3, 9.6, 12.9):
            p.paint(p.ellipse(x, y, 1.05), rgba(INK, 0.6))
    save(p.image(), "frmClock_Image3.png", "floating clock: grip")

    p = Pic(20, 20)
    face = p.ellipse(10, 10, 8.2)
    p.paint(face, rgba((0, 0, 0), 0.25))
    p.paint(p.outline(face, 1.5), INK)
    p.paint(p.line([(10, 10), (10, 5)], 1.5), INK)
    p.paint(p.line([(10, 10), (13.4, 11.8)], 1.5), ACCENT_HI)
    p.paint(p.ellipse(10, 10, 1.2), INK)
    save(p.image(), "frmClock_Image1.png", "floating clock: clock")

    p = Pic(23, 22)
    kb = p.rrect(1.5, 5, 21.5, 17.5, 2.2)
    p.paint(kb, rgba((10, 14, 11), 0.35))
    p.paint(p.outline(kb, 1.3), INK)
    for row, y in enumerate((7.6, 10.4)):
        for i in range(6):
            x = 4 + i * 2.9 + (0.9 if row else 0)
            if x + 1.8 < 20:
                p.paint(p.rrect(x, y, x + 1.8, y + 1.6, 0.3), INK_SOFT)
    p.paint(p.rrect(6.5, 13.3, 16.5, 15, 0.5), ACCENT_HI)
    save(p.image(), "frmClock_Image2.png", "floating clock: keyboard (opens the on-screen keyboard)")

    p = Pic(8, 64)
    p.paint(p.rrect(0, 0, 8, 64), p.vgrad(0, 64, (40, 45, 42), (14, 16, 15)))
    save(p.image(), "frmKeyboard_imgTransparent.png", "on-screen keyboard window: background, stretched")


def make_settings_dialog():
    moves = {"Right": (1, 0), "Left": (-1, 0), "Up": (0, -1), "Down": (0, 1)}
    for gesture in ("RightDown", "RightUp", "LeftDown", "LeftUp", "DownRight", "DownLeft", "UpRight", "UpLeft"):
        first = "Right" if gesture.startswith("Right") else "Left" if gesture.startswith("Left") \
            else "Up" if gesture.startswith("Up") else "Down"
        second = gesture[len(first):]
        d1, d2 = moves[first], moves[second]
        L = 11
        start = (12 - (d1[0] + d2[0]) * L / 2, 12 - (d1[1] + d2[1]) * L / 2)
        corner = (start[0] + d1[0] * L, start[1] + d1[1] * L)
        end = (corner[0] + d2[0] * L, corner[1] + d2[1] * L)
        p = Pic(24, 24)
        shaft_end = (end[0] - d2[0] * 3, end[1] - d2[1] * 3)
        p.paint(p.line([start, corner, shaft_end], 2.0), INK)
        p.paint(p.ellipse(start[0], start[1], 2.2), INK)
        nx, ny = -d2[1], d2[0]
        tip = (end[0] + d2[0] * 0.6, end[1] + d2[1] * 0.6)
        back = (end[0] - d2[0] * 4.5, end[1] - d2[1] * 4.5)
        p.paint(p.poly([tip, (back[0] + nx * 3.6, back[1] + ny * 3.6), (back[0] - nx * 3.6, back[1] - ny * 3.6)]),
                ACCENT_HI)
        save(p.image(), f"frmControl_imgGesture_{gesture}.png", f"settings, gestures page: gesture {gesture}")

    def page(n, what, draw):
        q = Pic(16, 16)
        draw(q)
        save(q.image(), f"frmControl_AdvTabSheet{n}.png", f"settings: page icon \"{what}\"")

    def behaviour(q):   # a pointer
        m = q.poly([(4, 2), (4, 13.5), (6.8, 11), (8.8, 15), (10.6, 14.2), (8.7, 10.3), (12.4, 10.3)])
        q.paint(q.dilate(m, 0.6), rgba((0, 0, 0), 0.5))
        q.paint(m, INK)
    page(1, "Поведение", behaviour)

    def system(q):     # a monitor
        scr = q.rrect(1.5, 2.5, 14.5, 11.5, 1.5)
        q.paint(q.outline(scr, 1.3), INK)
        q.paint(q.rrect(3, 4, 13, 10), rgba(ACCENT, 0.7))
        q.paint(q.rrect(7, 11.5, 9, 13.5), INK)
        q.paint(q.rrect(4.5, 13.2, 11.5, 14.6, 0.6), INK)
    page(2, "Система", system)

    def gestures(q):   # a swipe
        q.paint(q.arc(8, 15, 7.5, 200, 300, 1.5), INK)
        q.paint(q.poly([(14.8, 6.2), (10.2, 4.4), (11.6, 9.4)]), ACCENT_HI)
        q.paint(q.ellipse(2.8, 12.4, 1.9), INK)
    page(3, "Жесты", gestures)

    def features(q):   # wireless arcs
        for r in (3.4, 7, 10.6):
            q.paint(q.arc(8, 13.5, r, 225, 315, 1.5), INK)
        q.paint(q.ellipse(8, 13.2, 1.4), ACCENT_HI)
    page(4, "Возможности", features)

    p = Pic(16, 16)
    p.paint(p.line([(8, 2), (8, 9.5)], 1.7), ACCENT_HI)
    p.paint(p.line([(4.8, 6.8), (8, 10), (11.2, 6.8)], 1.7), ACCENT_HI)
    p.paint(p.line([(2.5, 10), (2.5, 13.5), (13.5, 13.5), (13.5, 10)], 1.5), INK)
    save(p.image(), "frmControl_btnSave.png", "settings: picture of the save button")
    p = Pic(16, 16)
    glyph_circular_arrow(p, 8, 8.5, 5, 1.6, INK, 3.2)
    save(p.image(), "frmControl_btnRestart.png", "settings: picture of the restart button")


# --- Resource library -------------------------------------------------------------------------
def page_shape(p, k):
    """A sheet of paper with a folded top-right corner on a 128-unit grid scaled by k."""
    x0, y0, x1, y1, f = 24 * k, 6 * k, 104 * k, 122 * k, 24 * k
    sheet = sub(p.rrect(x0, y0, x1, y1, 6 * k),
                p.poly([(x1 - f, y0 - 2 * k), (x1 + 2 * k, y0 - 2 * k), (x1 + 2 * k, y0 + f)]))
    fold = p.poly([(x1 - f, y0), (x1 - f, y0 + f - 4 * k), (x1 - f + 4 * k, y0 + f), (x1, y0 + f)])
    return sheet, fold


def type_symbol(p, kind, color, k):
    """The picture on a file-type sheet, drawn within x 34..90, y 16..72 (128-unit grid)."""
    def L(pts, w, c=color):
        p.paint(p.line([(x * k, y * k) for x, y in pts], w * k), c)

    def R(x0, y0, x1, y1, r=0):
        return p.rrect(x0 * k, y0 * k, x1 * k, y1 * k, r * k)

    def E(cx, cy, rx, ry=None):
        return p.ellipse(cx * k, cy * k, rx * k, (rx if ry is None else ry) * k)

    soft = rgba(color, 0.55)
    if kind == "lines":
        L([(36, 22), (70, 22)], 5)
        for y, x1 in ((34, 88), (45, 88), (56, 80), (67, 86)):
            L([(36, y), (x1, y)], 4, soft)
    elif kind == "centred":
        L([(44, 22), (72, 22)], 5)
        for y, (a, b) in ((34, (36, 88)), (45, (42, 82)), (56, (36, 88)), (67, (46, 78))):
            L([(a, y), (b, y)], 4, soft)
    elif kind == "log":
        for y in (24, 36, 48, 60):
            p.paint(R(34, y - 3, 40, y + 3, 1.5), color)
            L([(46, y), (88 if y > 30 else 76, y)], 4, soft)
        L([(46, 70), (72, 70)], 4, soft)
    elif kind == "sliders":
        for y, x in ((26, 72), (44, 46), (62, 64)):
            L([(36, y), (88, y)], 3.5, soft)
            p.paint(E(x, y, 6), color)
            p.paint(E(x, y, 2.6), (250, 251, 248))
    elif kind == "picture":
        frame = R(32, 22, 92, 70, 5)
        p.paint(frame, p.vgrad(22 * k, 70 * k, mix(color, (255, 255, 255), 0.75), mix(color, (255, 255, 255), 0.55)))
        p.paint(inter(frame, p.poly([(p_[0] * k, p_[1] * k) for p_ in
                                      [(32, 70), (52, 42), (64, 56), (72, 48), (92, 70)]])), color)
        p.paint(E(76, 35, 5.5), AMBER)
    elif kind == "layers":
        for i, a in enumerate((0.45, 0.7, 1.0)):
            y = 56 - i * 13
            p.paint(p.poly([(x * k, yy * k) for x, yy in [(62, y - 14), (90, y), (62, y + 14), (34, y)]]),
                    rgba(color, a))
    elif kind == "vector":
        L([(38, 64), (50, 26)], 2.5, soft)
        L([(86, 28), (74, 64)], 2.5, soft)
        pts = []
        for i in range(41):
            t = i / 40
            x = (1 - t) ** 3 * 38 + 3 * (1 - t) ** 2 * t * 50 + 3 * (1 - t) * t * t * 74 + t ** 3 * 86
            y = (1 - t) ** 3 * 64 + 3 * (1 - t) ** 2 * t * 26 + 3 * (1 - t) * t * t * 64 + t ** 3 * 28
            pts.append((x, y))
        L(pts, 5)
        for x, y in ((38, 64), (86, 28)):
            p.paint(R(x - 5, y - 5, x + 5, y + 5, 1.5), (250, 251, 248))
            p.paint(p.outline(R(x - 5, y - 5, x + 5, y + 5, 1.5), 2 * k), color)
        for x, y in ((50, 26), (74, 64)):
            p.paint(E(x, y, 3.6), color)
    elif kind == "note":
        p.paint(p.poly([(x * k, y * k) for x, y in [(50, 28), (86, 20), (86, 28), (50, 36)]]), color)
        L([(52, 30), (52, 62)], 4.5)
        L([(84, 22), (84, 56)], 4.5)
        p.paint(E(45, 63, 8.5, 6.5), color)
        p.paint(E(77, 57, 8.5, 6.5), color)
    elif kind == "wave":
        for i, h in enumerate((8, 18, 30, 22, 40, 26, 14, 30, 18, 8)):
            x = 37 + i * 5.6
            L([(x, 46 - h / 2), (x, 46 + h / 2)], 3.6)
    elif kind == "film":
        strip = R(32, 24, 92, 70, 4)
        p.paint(strip, (52, 58, 56))
        for x in range(36, 90, 9):
            p.paint(R(x, 27, x + 5, 31, 1), (230, 232, 228))
            p.paint(R(x, 63, x + 5, 67, 1), (230, 232, 228))
        p.paint(R(36, 34, 88, 60, 2), color)
        p.paint(p.poly([(x * k, y * k) for x, y in [(56, 39), (56, 55), (70, 47)]]), (250, 251, 248))
    elif kind == "zip":
        for i, y in enumerate(range(7, 55, 6)):
            x = 55 if i % 2 else 63
            p.paint(R(x, y, x + 10, y + 4.5, 1.5), color)
        p.paint(R(54, 56, 74, 76, 4), color)
        p.paint(R(59.5, 62, 68.5, 71, 2), (250, 251, 248))
    elif kind == "gear":
        glyph_gear(p, 62 * k, 46 * k, 22 * k, 16.5 * k, 7 * k, 8, color)
    elif kind == "window":
        w = R(32, 22, 92, 70, 5)
        p.paint(w, (250, 251, 248))
        p.paint(p.outline(w, 3 * k), color)
        p.paint(inter(w, R(32, 22, 92, 33)), color)
        for x in (76, 84):
            p.paint(E(x, 27.5, 2.2), (250, 251, 248))
        p.paint(R(40, 41, 62, 62, 2), rgba(color, 0.35))
        L([(68, 44), (84, 44)], 3.5, soft)
        L([(68, 52), (84, 52)], 3.5, soft)
        L([(68, 60), (78, 60)], 3.5, soft)
    elif kind == "terminal":
        t = R(32, 22, 92, 70, 5)
        p.paint(t, (40, 46, 42))
        L([(42, 36), (52, 44), (42, 52)], 4.5, ACCENT_HI)
        L([(58, 54), (74, 54)], 4.5, INK)
    elif kind == "binary":
        for row, s in enumerate(("0110", "1001", "0101")):
            p.paint(p.text(s, 62 * k, (28 + row * 16) * k, 15 * k, "DejaVuSansMono-Bold.ttf"),
                    color if row != 1 else soft)
    elif kind == "disc":
        d = E(62, 46, 25)
        p.paint(d, p.rgrad(62 * k, 46 * k, 25 * k, mix(color, (255, 255, 255), 0.75), color))
        p.paint(p.arc(62 * k, 46 * k, 17 * k, 200, 250, 3 * k), rgba((255, 255, 255), 0.8))
        p.paint(E(62, 46, 8), rgba((255, 255, 255), 0.85))
        p.erase(E(62, 46, 4))
    elif kind == "globe":
        ring = p.ring(62 * k, 46 * k, 23 * k, 4 * k)
        p.paint(E(62, 46, 23), rgba(color, 0.16))
        p.paint(ring, color)
        p.paint(p.outline(E(62, 46, 10, 23), 3.5 * k), color)
        inside = E(62, 46, 23)
        p.paint(inter(union(R(38, 44.25, 86, 47.75), R(38, 33, 86, 36), R(38, 56, 86, 59)), inside), color)
    elif kind == "rss":
        p.paint(E(40, 64, 6), color)
        p.paint(p.arc(36 * k, 68 * k, 22 * k, 270, 360, 6 * k, caps=False), color)
        p.paint(p.arc(36 * k, 68 * k, 38 * k, 270, 360, 6 * k, caps=False), color)
    elif kind == "code":
        L([(46, 32), (34, 46), (46, 60)], 5.5)
        L([(78, 32), (90, 46), (78, 60)], 5.5)
        L([(68, 26), (56, 66)], 5, soft)
    elif kind == "braces":
        p.paint(p.text("{ }", 62 * k, 44 * k, 40 * k, "DejaVuSansMono-Bold.ttf"), color)
    elif kind == "grid":
        g = R(32, 22, 92, 70, 3)
        p.paint(g, rgba(color, 0.12))
        p.paint(inter(g, R(32, 22, 92, 32)), color)
        for x in (52, 72):
            L([(x, 32), (x, 70)], 2.5, soft)
        for y in (44, 57):
            L([(32, y), (92, y)], 2.5, soft)
        p.paint(p.outline(g, 2.5 * k), color)
    elif kind == "database":
        for i, y in enumerate((58, 44, 30)):
            disc = union(R(40, y - 6, 84, y + 6), E(62, y + 6, 22, 7))
            p.paint(disc, mix(color, (255, 255, 255), 0.15 * i))
            p.paint(E(62, y - 6, 22, 7), mix(color, (255, 255, 255), 0.35 + 0.15 * i))
    elif kind == "slides":
        board = R(32, 22, 92, 62, 3)
        p.paint(board, rgba(color, 0.14))
        p.paint(p.outline(board, 3 * k), color)
        L([(62, 62), (62, 70)], 4)
        L([(50, 71), (74, 71)], 4)
        pie = E(52, 42, 12)
        p.paint(pie, soft)
        p.paint(inter(pie, p.poly([(52 * k, 42 * k), (52 * k, 26 * k), (70 * k, 26 * k), (70 * k, 42 * k)])), color)
        L([(70, 36), (84, 36)], 3.5, soft)
        L([(70, 46), (82, 46)], 3.5, soft)
    elif kind == "diagram":
        L([(46, 34), (46, 58), (66, 58)], 3, soft)
        L([(52, 30), (74, 30), (74, 50)], 3, soft)
        p.paint(R(34, 22, 56, 38, 3), color)
        p.paint(R(66, 48, 88, 66, 3), color)
        p.paint(E(74, 30, 6), color)
    elif kind == "help":
        p.paint(E(62, 46, 23), color)
        p.paint(p.text("?", 62 * k, 47 * k, 34 * k), (250, 251, 248))
    elif kind == "book":
        left = p.poly([(x * k, y * k) for x, y in [(34, 28), (48, 24), (61, 30), (61, 68), (48, 62), (34, 66)]])
        right = p.poly([(x * k, y * k) for x, y in [(63, 30), (76, 24), (90, 28), (90, 66), (76, 62), (63, 68)]])
        p.paint(left, color)
        p.paint(right, mix(color, (255, 255, 255), 0.2))
        for y in (36, 44, 52):
            L([(68, y + 1), (85, y - 2)], 2, rgba((255, 255, 255), 0.6))
    elif kind == "font":
        p.paint(p.text("Aa", 62 * k, 46 * k, 38 * k, "DejaVuSerif-Bold.ttf"), color)
    elif kind == "restore":
        glyph_circular_arrow(p, 62 * k, 46 * k, 19 * k, 5.5 * k, color, 11 * k)
    elif kind == "blank":
        for y, x1 in ((30, 70), (42, 88), (54, 88), (66, 80), (78, 86), (90, 72)):
            L([(36, y), (x1, y)], 4, rgba(color, 0.35))


FILE_TYPES = [
    ("RC_txt", "TXT", SLATE, "lines", "text (txt)"),
    ("RC_doc", "DOC", BLUE, "lines", "word-processor document (doc)"),
    ("RC_ppt", "PPT", ORANGE, "slides", "presentation (ppt)"),
    ("RC_rtf", "RTF", BLUE, "centred", "rich text (rtf)"),
    ("RC_pdf", "PDF", RED, "lines", "PDF document"),
    ("RC_chm", "HELP", PURPLE, "help", "help file (hlp, chm)"),
    ("RC_xls", "XLS", ACCENT_LO, "grid", "spreadsheet (xls)"),
    ("RC_bat", "BAT", SLATE, "terminal", "batch file (bat)"),
    ("RC_zip", "ZIP", AMBER, "zip", "ZIP archive"),
    ("RC_rar", "RAR", PURPLE, "zip", "RAR archive"),
    ("RC_video", "VIDEO", PINK, "film", "video (avi, mp4)"),
    ("RC_mp3", "MP3", ORANGE, "note", "MP3 audio"),
    ("RC_ogg", "OGG", TEAL, "note", "Ogg audio"),
    ("RC_wav", "WAV", BLUE, "wave", "WAV audio"),
    ("RC_psd", "PSD", BLUE, "layers", "layered image (psd)"),
    ("RC_jpg", "JPG", TEAL, "picture", "JPEG picture"),
    ("RC_png", "PNG", ACCENT_LO, "picture", "PNG picture"),
    ("RC_bak", "BAK", SLATE, "restore", "backup (bak)"),
    ("RC_cpp", "CPP", BLUE, "braces", "C++ source (cpp)"),
    ("RC_dll", "DLL", SLATE, "gear", "library (dll)"),
    ("RC_gif", "GIF", PINK, "picture", "GIF picture"),
    ("RC_iso", "ISO", TEAL, "disc", "disc image (iso)"),
    ("RC_html", "HTML", BLUE, "globe", "web page (htm)"),
    ("RC_log", "LOG", SLATE, "log", "log (log)"),
    ("RC_mdb", "MDB", RED, "database", "database (mdb)"),
    ("RC_rss", "RSS", ORANGE, "rss", "news feed (rss)"),
    ("RC_ttf", "TTF", SLATE, "font", "font (ttf)"),
    ("RC_vsd", "VSD", PURPLE, "diagram", "diagram (vsd)"),
    ("RC_wma", "WMA", BLUE, "note", "WMA audio"),
    ("RC_sound", "AUDIO", PINK, "note", "sound (cda, mid)"),
    ("RC_xml", "XML", ORANGE, "code", "XML"),
    ("RC_fb2", "FB2", BROWN, "book", "e-book (fb2)"),
    ("RC_binary", "BIN", SLATE, "binary", "binary data (dat, bin)"),
    ("RC_exe", "EXE", ACCENT_LO, "window", "program (com)"),
    ("RC_nrg", "NRG", PURPLE, "disc", "disc image (nrg)"),
    ("RC_flv", "FLV", RED, "film", "Flash video (flv)"),
    ("RC_svg", "SVG", ORANGE, "vector", "vector drawing (svg)"),
    ("RC_ini", "INI", SLATE, "sliders", "settings (ini)"),
    ("RC_mime", None, SLATE, "blank", "any other file"),
]


def file_type_picture(label, color, kind, size=128):
    k = size / 128
    p = Pic(size, size)
    sheet, fold = page_shape(p, k)
    p.shadow(sheet, 0, 2 * k, 3 * k, 0.35)
    p.paint(sheet, p.vgrad(6 * k, 122 * k, PAGE_TOP, PAGE_BOTTOM))
    p.paint(p.outline(sheet, 1.2 * k), rgba((0, 0, 0), 0.16))
    p.shadow(fold, -1 * k, 1.5 * k, 1.5 * k, 0.25)
    p.paint(fold, p.vgrad(6 * k, 30 * k, (214, 220, 210), (188, 196, 184)))
    type_symbol(p, kind, color, k)
    if label:
        band = p.rrect(12 * k, 80 * k, 116 * k, 108 * k, 5 * k)
        p.shadow(band, 0, 1.5 * k, 1.5 * k, 0.35)
        p.paint(band, p.vgrad(80 * k, 108 * k, mix(color, (255, 255, 255), 0.18), mix(color, (0, 0, 0), 0.1)))
        p.paint(inter(band, p.rrect(12 * k, 81 * k, 116 * k, 82.5 * k)), rgba((255, 255, 255), 0.25))
        face = "DejaVuSans-Bold.ttf"
        fs = 21 if len(label) <= 3 else 18 if len(label) == 4 else 16
        p.paint(p.text(label, 64 * k, 94.5 * k, fs * k, face), (255, 255, 255))
    return p.image()


def error_picture(size):
    k = size / 48
    p = Pic(size, size)
    tile = p.rrect(3 * k, 3 * k, 45 * k, 45 * k, 8 * k)
    p.shadow(tile, 0, 1.2 * k, 1.6 * k, 0.45)
    p.paint(tile, p.vgrad(3 * k, 45 * k, (84, 94, 87), (48, 55, 50)))
    p.paint(p.outline(tile, 1.2 * k), rgba(INK, 0.22))
    frame = p.rrect(11 * k, 13 * k, 37 * k, 35 * k, 2.5 * k)
    p.paint(p.outline(frame, 2 * k), rgba(INK, 0.5))
    p.paint(inter(frame, p.poly([(11 * k, 35 * k), (19 * k, 24 * k), (24 * k, 29 * k), (28 * k, 25 * k),
                                 (37 * k, 35 * k)])), rgba(INK, 0.3))
    badge = p.ellipse(34 * k, 33 * k, 8.5 * k)
    p.paint(p.dilate(badge, 1.3 * k), (48, 55, 50))
    p.paint(badge, p.vgrad(24 * k, 42 * k, mix(CORAL, (255, 255, 255), 0.15), RED))
    p.paint(p.text("?", 34 * k, 33.6 * k, 13 * k), (255, 255, 255))
    return p.image()


def folder_picture(size=256):
    k = size / 256
    p = Pic(size, size)
    back = union(p.rrect(20 * k, 44 * k, 236 * k, 218 * k, 16 * k),
                 p.rrect(20 * k, 30 * k, 110 * k, 70 * k, 14 * k),
                 p.poly([(90 * k, 30 * k), (110 * k, 30 * k), (134 * k, 56 * k), (100 * k, 56 * k)]))
    p.shadow(back, 0, 5 * k, 7 * k, 0.4)
    p.paint(back, p.vgrad(30 * k, 218 * k, mix(ACCENT_LO, (255, 255, 255), 0.1), mix(ACCENT_LO, (0, 0, 0), 0.2)))
    sheet = p.rrect(40 * k, 58 * k, 216 * k, 180 * k, 6 * k)
    p.shadow(sheet, 0, 2 * k, 3 * k, 0.25)
    p.paint(sheet, p.vgrad(58 * k, 180 * k, PAGE_TOP, PAGE_BOTTOM))
    front = p.rrect(14 * k, 86 * k, 242 * k, 226 * k, 16 * k)
    p.shadow(front, 0, -2 * k, 6 * k, 0.3)
    p.paint(front, p.vgrad(86 * k, 226 * k, mix(ACCENT_HI, (255, 255, 255), 0.1), ACCENT))
    p.paint(inter(front, p.rrect(14 * k, 86 * k, 242 * k, 90 * k)), rgba((255, 255, 255), 0.35))
    p.paint(p.outline(front, 2 * k), rgba(ACCENT_LO, 0.45))
    return p.image()


def star_points(cx, cy, ro, ri, n=5):
    pts = []
    for i in range(2 * n):
        a = -math.pi / 2 + math.pi * i / n
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def favorite_picture(size=256):
    k = size / 256
    p = Pic(size, size)
    star = p.poly(star_points(128 * k, 136 * k, 118 * k, 50 * k))
    star = p.dilate(p.erode(star, 8 * k), 8 * k)   # rounds the points a little
    p.shadow(star, 0, 5 * k, 7 * k, 0.4)
    p.paint(star, p.vgrad(18 * k, 240 * k, (255, 222, 120), (232, 152, 36)))
    upper = inter(star, p.poly([(0, 0), (size, 0), (size, 96 * k), (0, 150 * k)]))
    p.paint(upper, rgba((255, 255, 255), 0.18))
    p.paint(p.outline(star, 3 * k), rgba((184, 112, 20), 0.8))
    return p.image()


# --- Wallpapers -------------------------------------------------------------------------------
def wallpaper(w, h, seed, ribbons, glow):
    """Dark green, lit by soft ribbons of the window's green; computed per pixel."""
    rng = np.random.default_rng(seed)
    u = (np.arange(w, dtype=np.float64) + 0.5)[None, :] / w
    v = (np.arange(h, dtype=np.float64) + 0.5)[:, None] / h
    aspect = w / h
    base_top = np.array([26, 40, 28], np.float64)
    base_bottom = np.array([9, 15, 11], np.float64)
    t = np.clip(0.65 * v + 0.35 * u, 0, 1)[..., None]
    img = base_top * (1 - t) + base_bottom * t
    gx, gy, gr, gc = glow
    d = np.sqrt(((u - gx) * aspect) ** 2 + (v - gy) ** 2)
    img += np.exp(-(d / gr) ** 2)[..., None] * np.array(gc, np.float64)
    for (y0, amp, freq, phase, width, strength, color) in ribbons:
        centre = y0 + amp * np.sin(2 * np.pi * (freq * u + phase)) + 0.35 * amp * np.sin(2 * np.pi * (2.3 * freq * u + phase * 1.7))
        dist = (v - centre) / width
        core = np.exp(-dist ** 2)
        edge = np.exp(-((v - centre - width * 0.55) / (width * 0.12)) ** 2) * 0.35
        fade = 0.55 + 0.45 * np.sin(np.pi * np.clip(u * 1.1 - 0.05, 0, 1))
        img += ((core * 0.8 + edge) * fade * strength)[..., None] * np.array(color, np.float64)
    vignette = 1 - 0.35 * np.clip(np.sqrt(((u - 0.5) * 1.2) ** 2 + (v - 0.45) ** 2) - 0.3, 0, 1)
    img *= vignette[..., None]
    img += rng.normal(0, 0.9, (h, w, 1))
    return Image.fromarray(np.clip(np.round(img), 0, 255).astype(np.uint8), "RGB")


GREEN_RIBBONS = [
    (0.62, 0.10, 0.55, 0.10, 0.060, 0.55, WINDOW_GREEN),
    (0.70, 0.08, 0.75, 0.35, 0.030, 0.45, ACCENT_HI),
    (0.55, 0.12, 0.40, 0.62, 0.110, 0.25, (70, 120, 52)),
    (0.80, 0.05, 1.10, 0.80, 0.018, 0.35, (150, 205, 110)),
]
BACKGROUND_RIBBONS = [
    (0.40, 0.09, 0.45, 0.20, 0.090, 0.35, WINDOW_GREEN),
    (0.47, 0.07, 0.65, 0.55, 0.025, 0.40, ACCENT_HI),
    (0.72, 0.06, 0.85, 0.05, 0.050, 0.22, (80, 130, 60)),
]


def make_library():
    save(error_picture(48), "RC_error.png", "missing picture, 48 × 48", LIBRARY)
    save(error_picture(64), "RC_error64.png", "missing picture, 64 × 64", LIBRARY)
    save(folder_picture(), "RC_folder.png", "folder (tabs and sub-sections)", LIBRARY)
    save(favorite_picture(), "RC_favorite.png", "favourites star", LIBRARY)
    save(wallpaper(1920, 1080, 7, GREEN_RIBBONS, (0.78, 0.78, 0.55, (18, 34, 14))),
         "RC_wallpaper_green.jpg", "green wallpaper", LIBRARY)
    for name, label, color, kind, what in FILE_TYPES:
        save(file_type_picture(label, color, kind), f"{name}.png", f"file type: {what}", LIBRARY)


def make_background():
    save(wallpaper(1280, 720, 11, BACKGROUND_RIBBONS, (0.3, 0.2, 0.6, (16, 28, 14))),
         "Background.jpg", "main window's built-in background (used when no wallpaper loads)")


def make_program_icon():
    images = []
    for size in (256, 64, 48, 32, 24, 16):
        p = Pic(size, size, 8 if size <= 64 else 4)
        inset = size * 0.06
        tile = p.rrect(inset, inset, size - inset, size - inset, size * 0.2)
        p.paint(tile, p.vgrad(inset, size - inset, (58, 68, 60), (24, 28, 25)))
        p.paint(p.outline(tile, max(1.0, size / 64)), rgba(INK, 0.18))
        m = size * 0.22
        glyph_logo(p, m, m, size - 2 * m)
        images.append(p.image())
    path = os.path.join(HERE, "Tessaro.ico")
    images[0].save(path, format="ICO", sizes=[im.size for im in images], append_images=images[1:])


def write_imageres_rc():
    names = ["RC_error", "RC_error64", "RC_folder", "RC_favorite"] + [t[0] for t in FILE_TYPES]
    lines = ["// Resource library imageres.dll: raw-data pictures, read by name as type 10 (RCDATA).",
             "// Written by generate_pictures.py.", ""]
    for n in names:
        lines.append(f'{n} RCDATA "imageres/{n}.png"')
    lines.append('RC_wallpaper_green RCDATA "imageres/RC_wallpaper_green.jpg"')
    with open(os.path.join(HERE, "imageres.rc"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def write_catalogue():
    """A table of every picture, beside the pictures."""
    heads = {
        "pictures": "# res/pictures\n\nBuilt into the program (`EmbeddedPicture(name)`, name = file name without "
                    "extension). Main-window pictures carry their control's name; pictures of other windows "
                    "carry the window's name first.\n",
        "imageres": "# res/imageres\n\nThe raw-data (type 10) resources of `imageres.dll`; each resource is named "
                    "as its file without extension.\n",
    }
    for folder, head in heads.items():
        rows = ["| File | Size | What it shows |", "|---|---|---|"]
        for where, name, (w, h), what in CATALOGUE:
            if where == folder:
                rows.append(f"| `{name}` | {w} × {h} | {what} |")
        text = head + "\nWritten by `res/generate_pictures.py`; see res/README.md.\n\n" + "\n".join(rows) + "\n"
        with open(os.path.join(HERE, folder, "README.md"), "w", encoding="utf-8") as f:
            f.write(text)


def main():
    for folder in (PICTURES, LIBRARY):
        os.makedirs(folder, exist_ok=True)
        for name in os.listdir(folder):
            if name.endswith((".png", ".jpg")):
                os.remove(os.path.join(folder, name))
    make_sidebar()
    make_icon_view()
    make_panel()
    make_indicators()
    make_slider_windows()
    make_menus()
    make_clock_and_keyboard()
    make_settings_dialog()
    make_background()
    make_library()
    make_program_icon()
    write_imageres_rc()
    write_catalogue()


if __name__ == "__main__":
    main()
