# Generator of the sprite sources in assets/sprites. The SVG files are the
# deliverable and may be edited by hand; rerun this only to regenerate them all:
#   python3 scripts/art/generate_sprites.py
import math, os
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")
os.makedirs(OUT, exist_ok=True)

def f(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s

def svg(name, size, body):
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">\n'
            + "\n".join("  " + line for line in body) + "\n</svg>\n")
    with open(os.path.join(OUT, name + ".svg"), "w") as fh:
        fh.write(text)

# ---------------------------------------------------------------- tiles
ARM = 28          # arm width, every connection shape
GROOVE = 7        # empty-channel width of the off sprites
NODE = 20         # hub radius of dead ends and junctions
C = 64

# Short straight ends keep the butt caps square to the edge; the bend itself is a quarter circle.
ARC_NE = "M64 0V4A60 60 0 0 0 124 64H128"
ARC_SW = "M64 128V124A60 60 0 0 0 4 64H0"
SHAPES = {
    "1000": (["M64 0V64"], True),
    "1100": ([ARC_NE], False),
    "1010": (["M64 0V128"], False),
    "1110": (["M64 0V128", "M64 64H128"], False),
    "1111": (["M64 0V128", "M0 64H128"], False),
}

def stroke(d, width, color="#fff", opacity=None, cap="butt"):
    op = f' stroke-opacity="{f(opacity)}"' if opacity is not None else ""
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(width)}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"{op}/>')

def circle(cx, cy, r, color="#fff", opacity=None, extra=""):
    op = f' fill-opacity="{f(opacity)}"' if opacity is not None else ""
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{color}"{op}{extra}/>'

GROOVE_COLOR = "#a6a6a6"
BODY_ON = "#d6d6d6"

def connection(paths, node, on, groove_paths=None):
    body = []
    if on:
        # Soft halo first so the solid body sits on it.
        for w, op in ((ARM + 16, 0.08), (ARM + 8, 0.2)):
            body += [stroke(p, w, opacity=op) for p in paths]
            if node:
                body.append(circle(C, C, NODE + (w - ARM) / 2, opacity=op))
    body += [stroke(p, ARM, BODY_ON if on else "#fff") for p in paths]
    if node:
        body.append(circle(C, C, NODE, BODY_ON if on else "#fff"))
    core = groove_paths if groove_paths is not None else paths
    if on:
        body += [stroke(p, GROOVE + 1, "#fff", cap="round" if node else "butt") for p in core]
        if node:
            body.append(circle(C, C, 8, "#fff"))
    else:
        body += [stroke(p, GROOVE, GROOVE_COLOR, cap="round" if node else "butt") for p in core]
        if node:
            body.append(circle(C, C, 8, GROOVE_COLOR))
    return body

for code, (paths, node) in SHAPES.items():
    for state in ("off", "on"):
        svg(f"conn_{code}_{state}", 128, connection(paths, node, state == "on"))

# Multicolour layers: the under pass leaves a gap for the over pass, so the two layers never overlap and
# the picture does not depend on which layer is drawn last.
GAP = 8
UNDER = [f"M64 0V{C - ARM // 2 - GAP}", f"M64 {C + ARM // 2 + GAP}V128"]
MULTI = {
    "multi_bridge_under": (UNDER, None),
    "multi_bridge_over": (["M0 64H128"], None),
    "multi_corner_ne": ([ARC_NE], None),
    "multi_corner_sw": ([ARC_SW], None),
}
for name, (paths, _) in MULTI.items():
    for state in ("off", "on"):
        body = connection(paths, False, state == "on")
        svg(f"{name}_{state}", 128, body)

# ---------------------------------------------------------------- helpers for shapes
def star_points(cx, cy, R, ratio=0.5, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = R if i % 2 == 0 else R * ratio
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts

def poly_d(pts):
    return "M" + " ".join(f"{f(x)} {f(y)}" for x, y in pts) + "Z"

def star(cx, cy, R, color="#fff", opacity=None, ratio=0.5):
    # Rounded joins at the same colour give soft points.
    op = f' fill-opacity="{f(opacity)}" stroke-opacity="{f(opacity)}"' if opacity is not None else ""
    w = R * 0.22
    return (f'<path d="{poly_d(star_points(cx, cy, R - w / 2, ratio))}" fill="{color}" stroke="{color}" '
            f'stroke-width="{f(w)}" stroke-linejoin="round"{op}/>')

def star_outline(cx, cy, R, width):
    return (f'<path d="{poly_d(star_points(cx, cy, R - width / 2, 0.5))}" fill="none" stroke="#fff" '
            f'stroke-width="{f(width)}" stroke-linejoin="round"/>')

def arc_d(cx, cy, r, a0, a1):
    """Arc from angle a0 to a1 (degrees, screen clockwise positive)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{f(x0)} {f(y0)}A{f(r)} {f(r)} 0 {large} {sweep} {f(x1)} {f(y1)}"

def arrow_head(cx, cy, r, a, size, clockwise=True):
    """A filled triangle at angle a on the circle, pointing along the turn."""
    px, py = cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))
    tx, ty = -math.sin(math.radians(a)), math.cos(math.radians(a))   # clockwise tangent
    if not clockwise:
        tx, ty = -tx, -ty
    nx, ny = math.cos(math.radians(a)), math.sin(math.radians(a))
    tip = (px + tx * size, py + ty * size)
    b1 = (px + nx * size * 0.95, py + ny * size * 0.95)
    b2 = (px - nx * size * 0.95, py - ny * size * 0.95)
    return (f'<path d="{poly_d([tip, b1, b2])}" fill="#fff" stroke="#fff" stroke-width="3" '
            f'stroke-linejoin="round"/>')

def rrect(x, y, w, h, r, color="#fff", extra=""):
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" fill="{color}"{extra}/>'

PLATE = '#000'

# ---------------------------------------------------------------- specials (128)
svg("tile_background", 128, [rrect(4, 4, 120, 120, 22)])
svg("board_cell", 128, [rrect(6, 6, 116, 116, 24, "#fff", ' fill-opacity="0.5"'),
                        rrect(10, 10, 108, 108, 20)])
svg("glow", 128, [
    '<defs><radialGradient id="g" gradientUnits="userSpaceOnUse" cx="64" cy="64" r="64">'
    '<stop offset="0" stop-color="#fff" stop-opacity="0.9"/>'
    '<stop offset="0.3" stop-color="#fff" stop-opacity="0.5"/>'
    '<stop offset="0.6" stop-color="#fff" stop-opacity="0.16"/>'
    '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>',
    circle(64, 64, 64, "url(#g)")])

svg("source_background", 128, [circle(64, 64, 36, PLATE, 0.45), circle(64, 64, 33)])
svg("source_foreground", 128, [
    '<path d="M64 40a24 24 0 1 0 0.01 0ZM64 53a11 11 0 1 1 -0.01 0Z" fill="#fff" fill-rule="evenodd"/>'])

svg("destination_background_on", 128, [rrect(27, 27, 74, 74, 20, PLATE, ' fill-opacity="0.45"'),
                                       rrect(30, 30, 68, 68, 18)])
svg("destination_background_off", 128, [
    rrect(27, 27, 74, 74, 20, PLATE, ' fill-opacity="0.7"'),
    '<rect x="33.5" y="33.5" width="61" height="61" rx="14.5" fill="none" stroke="#fff" stroke-width="7"/>'])
svg("destination_foreground", 128, [rrect(46, 46, 36, 36, 9)])
svg("destination_win", 128, [
    '<rect x="32" y="32" width="64" height="64" rx="17" fill="none" stroke="#fff" stroke-width="4"/>'])

wifi_cy = 80
svg("wireless", 128, [
    circle(64, 64, 33, PLATE, 0.6),
    circle(64, wifi_cy, 6),
    stroke(arc_d(64, wifi_cy, 15, -135, -45), 7, cap="round"),
    stroke(arc_d(64, wifi_cy, 27, -135, -45), 7, cap="round"),
])
svg("star", 128, [circle(64, 64, 33, PLATE, 0.6), star(64, 66, 23)])
hexagon = [(64 + 27 * math.cos(math.radians(-90 + 60 * i)), 64 + 27 * math.sin(math.radians(-90 + 60 * i)))
           for i in range(6)]
svg("forced_color", 128, [
    f'<path d="{poly_d(hexagon)}" fill="{PLATE}" fill-opacity="0.55" stroke="{PLATE}" stroke-opacity="0.55" '
    'stroke-width="18" stroke-linejoin="round"/>',
    f'<path d="{poly_d(hexagon)}" fill="none" stroke="#fff" stroke-width="9" stroke-linejoin="round"/>',
])
svg("hint", 128, [
    stroke(arc_d(64, 64, 52, -160, -35), 7, cap="round"),
    arrow_head(64, 64, 52, -35, 10),
    stroke(arc_d(64, 64, 52, 20, 145), 7, cap="round"),
    arrow_head(64, 64, 52, 145, 10),
])

# ---------------------------------------------------------------- icons (96)
LW = 8   # line weight of icons
def line(d, w=LW, extra=""):
    return f'<path d="{d}" fill="none" stroke="#fff" stroke-width="{f(w)}" stroke-linecap="round" stroke-linejoin="round"{extra}/>'

svg("icon_tab_packs", 96, [rrect(16, 16, 29, 29, 8), rrect(51, 16, 29, 29, 8), rrect(16, 51, 29, 29, 8),
                           rrect(51, 51, 29, 29, 8, "#fff", ' fill-opacity="0.45"')])
svg("icon_tab_gameplay", 96, [
    '<rect x="15.5" y="15.5" width="65" height="65" rx="16" fill="none" stroke="#fff" stroke-width="7"/>',
    '<path d="M48 16A32 32 0 0 0 80 48" fill="none" stroke="#fff" stroke-width="11"/>',
    '<path d="M48 80A32 32 0 0 0 16 48" fill="none" stroke="#fff" stroke-width="11"/>',
])
svg("icon_tab_shop", 96, [
    '<path d="M20 36H76L72 76Q71.5 82 65 82H31Q24.5 82 24 76Z" fill="#fff" stroke="#fff" stroke-width="4" stroke-linejoin="round"/>',
    line("M35 40V30A13 13 0 0 1 61 30V40", 7),
    circle(35, 46, 4, "#000", 0.35), circle(61, 46, 4, "#000", 0.35),
])
palette = ("M48 14C26 14 12 30 12 48c0 19 15 34 33 34c6 0 9-3 9-7c0-4-3-6-3-10c0-4 3-6 7-6h9"
           "c10 0 17-7 17-16C84 27 68 14 48 14Z")
svg("icon_tab_skins", 96, [
    f'<path d="{palette}M32 34a6 6 0 1 0 0.01 0ZM49 26a6 6 0 1 0 0.01 0ZM66 34a6 6 0 1 0 0.01 0Z'
    'M28 51a6 6 0 1 0 0.01 0Z" fill="#fff" fill-rule="evenodd"/>'])
svg("icon_coin", 96, [
    circle(48, 48, 36),
    circle(48, 48, 28, "#d0d0d0"),
    '<path d="M48 30L60 48L48 66L36 48Z" fill="#fff" stroke="#fff" stroke-width="4" stroke-linejoin="round"/>',
])
svg("icon_star_filled", 96, [star(48, 51, 38)])
svg("icon_star_empty", 96, [star_outline(48, 51, 38, 8)])
svg("icon_lock", 96, [
    line("M32 44V34A16 16 0 0 1 64 34V44", 9),
    '<path d="M28 42H68A8 8 0 0 1 76 50V74A8 8 0 0 1 68 82H28A8 8 0 0 1 20 74V50A8 8 0 0 1 28 42Z'
    'M48 54a6 6 0 1 0 0.01 0ZM45 62H51V71H45Z" fill="#fff" fill-rule="evenodd"/>',
])

def medal(name, face, rim, ribbon_a, ribbon_b):
    svg(name, 96, [
        f'<path d="M26 8H42L54 40H38Z" fill="{ribbon_a}"/>',
        f'<path d="M70 8H54L42 40H58Z" fill="{ribbon_b}"/>',
        circle(48, 58, 28, rim),
        circle(48, 58, 22, face),
        star(48, 59.5, 14, rim),
    ])
medal("medal_gold", "#ffd257", "#e0a123", "#3a7df0", "#2c5fc0")
medal("medal_silver", "#e6ebf2", "#a7b2c1", "#3a7df0", "#2c5fc0")

svg("icon_gift", 96, [
    '<path d="M20 46H45V82H28A8 8 0 0 1 20 74ZM51 46H76V74A8 8 0 0 1 68 82H51Z" fill="#fff"/>',
    '<path d="M14 36A6 6 0 0 1 20 30H45V42H14ZM51 30H76A6 6 0 0 1 82 36V42H51Z" fill="#fff"/>',
    line("M48 28C42 14 28 14 30 22C31 27 40 28 48 28C56 28 65 27 66 22C68 14 54 14 48 28Z", 6),
])
svg("icon_restart", 96, [line(arc_d(48, 50, 27, -50, 230), 9), arrow_head(48, 50, 27, -50, 12, clockwise=False)])
svg("icon_hint", 96, [
    '<path d="M48 12C33 12 22 23 22 37C22 47 28 53 33 58C36 61 37 63 37 66H59C59 63 60 61 63 58'
    'C68 53 74 47 74 37C74 23 63 12 48 12Z" fill="#fff" stroke="#fff" stroke-width="2" stroke-linejoin="round"/>',
    line("M39 74H57", 7), line("M42 84H54", 7),
])

def gear_d(cx, cy, r_out, r_in, teeth, hole):
    pts = []
    for i in range(teeth):
        base = 360 / teeth * i - 90
        tw = 360 / teeth
        for a, r in ((base - tw * 0.22, r_out), (base + tw * 0.22, r_out),
                     (base + tw * 0.32, r_in), (base + tw * 0.68, r_in)):
            pts.append((cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))))
    return poly_d(pts) + f"M{f(cx)} {f(cy - hole)}a{f(hole)} {f(hole)} 0 1 0 0.01 0Z"
svg("icon_settings", 96, [f'<path d="{gear_d(48, 48, 38, 29, 8, 12)}" fill="#fff" fill-rule="evenodd" '
                          'stroke="#fff" stroke-width="4" stroke-linejoin="round"/>'])
svg("icon_back", 96, [line("M76 48H22", 9), line("M44 26L22 48L44 70", 9)])
svg("icon_close", 96, [line("M26 26L70 70", 10), line("M70 26L26 70", 10)])
speaker = ('<path d="M14 38H28L46 22V74L28 58H14Z" fill="#fff" stroke="#fff" stroke-width="6" '
           'stroke-linejoin="round"/>')
svg("icon_sound_on", 96, [speaker, line(arc_d(48, 48, 14, -45, 45), 7), line(arc_d(48, 48, 28, -48, 48), 7)])
svg("icon_sound_off", 96, [speaker, line("M60 38L80 58", 7), line("M80 38L60 58", 7)])
note = ('<path d="M36 26L76 16V64" fill="none" stroke="#fff" stroke-width="7" stroke-linejoin="round"/>'
        '<path d="M36 26V72" fill="none" stroke="#fff" stroke-width="7"/>'
        '<ellipse cx="28" cy="72" rx="11" ry="9" fill="#fff" transform="rotate(-20 28 72)"/>'
        '<ellipse cx="68" cy="64" rx="11" ry="9" fill="#fff" transform="rotate(-20 68 64)"/>')
svg("icon_music_on", 96, [note])
svg("icon_music_off", 96, [f'<g opacity="0.5">{note}</g>', line("M16 16L80 80", 8)])
svg("icon_play", 96, ['<path d="M28 20L72 48L28 76Z" fill="#fff" stroke="#fff" stroke-width="12" stroke-linejoin="round"/>'])

# Level button star rows: one file per (total, collected) pattern.
ROWS = {1: [(48, 48)], 2: [(34, 50), (62, 50)], 3: [(20, 54), (48, 44), (76, 54)]}
for total, spots in ROWS.items():
    for got in range(total + 1):
        pattern = "1" * got + "0" * (total - got)
        body = [star(x, y, 14) if ch == "1" else star(x, y, 14, opacity=0.3) for (x, y), ch in zip(spots, pattern)]
        svg(f"level_stars_{pattern}", 96, body)
print("ok")
