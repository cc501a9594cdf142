#!/usr/bin/env python3
"""Writes the eight storey pictures of the network segment list (96 x 48).

Pairs (plain, selected): 0/1 fire storey at the foot of the shaft, 2/3 a middle
storey, 4/5 the top of the shaft with the fan, 6/7 a single storey without a
shaft. Run it from this folder after changing the drawing.
"""

W, H = 96, 48
DUCT_Y0, DUCT_Y1 = 19, 29          # horizontal duct
SHAFT_X0, SHAFT_X1 = 60, 72        # vertical collector


def colours(selected):
    if selected:
        return dict(line="#1f4f8a", duct="#d6e6f8", shaft="#c3d9f2", back="#9cc3ee")
    return dict(line="#4d5661", duct="#eceff2", shaft="#dde1e6", back=None)


def slab(c):
    # the floor of the storey, hatched
    out = [f'<rect x="0" y="44" width="{W}" height="4" fill="#b9bec4"/>']
    for x in range(-4, W, 6):
        out.append(f'<line x1="{x}" y1="48" x2="{x + 4}" y2="44" stroke="#8d939a" stroke-width="1"/>')
    return out


def duct(c, x0, x1):
    return [f'<rect x="{x0}" y="{DUCT_Y0}" width="{x1 - x0}" height="{DUCT_Y1 - DUCT_Y0}" '
            f'fill="{c["duct"]}" stroke="{c["line"]}" stroke-width="1.5"/>']


def shaft(c, y0, y1):
    return [f'<rect x="{SHAFT_X0}" y="{y0}" width="{SHAFT_X1 - SHAFT_X0}" height="{y1 - y0}" '
            f'fill="{c["shaft"]}" stroke="{c["line"]}" stroke-width="1.5"/>']


def damper(c, x, opened):
    # a fire damper in the duct: a frame and its blade, level when open
    out = [f'<rect x="{x}" y="{DUCT_Y0 - 3}" width="8" height="{DUCT_Y1 - DUCT_Y0 + 6}" '
           f'fill="#ffffff" stroke="{c["line"]}" stroke-width="1.5"/>']
    cy = (DUCT_Y0 + DUCT_Y1) / 2
    if opened:
        out.append(f'<line x1="{x + 1}" y1="{cy}" x2="{x + 7}" y2="{cy}" stroke="{c["line"]}" stroke-width="2"/>')
    else:
        out.append(f'<line x1="{x + 4}" y1="{DUCT_Y0 - 2}" x2="{x + 4}" y2="{DUCT_Y1 + 2}" '
                   f'stroke="#b3261e" stroke-width="2"/>')
    return out


def flame(x):
    return [f'<path d="M{x} 43 C{x - 6} 37 {x - 2} 31 {x + 1} 26 C{x + 1} 31 {x + 6} 33 {x + 5} 38 '
            f'C{x + 7} 36 {x + 8} 34 {x + 8} 32 C{x + 12} 37 {x + 10} 43 {x + 5} 43 Z" '
            f'fill="#f08a24" stroke="#c4461b" stroke-width="1"/>',
            f'<path d="M{x + 2} 43 C{x} 40 {x + 2} 37 {x + 3} 35 C{x + 4} 38 {x + 7} 40 {x + 5} 43 Z" fill="#ffd34d"/>']


def fan(c, cx, cy):
    out = [f'<circle cx="{cx}" cy="{cy}" r="9" fill="#ffffff" stroke="{c["line"]}" stroke-width="1.5"/>']
    for a, b in ((0, -7), (6, 3.5), (-6, 3.5)):
        out.append(f'<path d="M{cx} {cy} L{cx + a} {cy + b}" stroke="{c["line"]}" stroke-width="2.5" '
                   f'stroke-linecap="round"/>')
    return out


def arrow_up(c):
    x = (SHAFT_X0 + SHAFT_X1) / 2
    return [f'<path d="M{x} 3 L{x - 3} 8 L{x + 3} 8 Z" fill="{c["line"]}"/>']


def picture(kind, selected):
    c = colours(selected)
    body = []
    if c["back"]:
        body.append(f'<rect x="0.5" y="0.5" width="{W - 1}" height="{H - 1}" rx="4" fill="{c["duct"]}" '
                    f'stroke="{c["back"]}" stroke-width="1"/>')
    body += slab(c)
    if kind == "bottom":
        body += shaft(c, 4, DUCT_Y1)
        body += duct(c, 2, SHAFT_X0)
        body += damper(c, 40, True)
        body += flame(12)
        body += arrow_up(c)
    elif kind == "middle":
        body += shaft(c, 0, H - 4)
        body += duct(c, 2, SHAFT_X0)
        body += damper(c, 40, False)
        body += arrow_up(c)
    elif kind == "top":
        body += shaft(c, DUCT_Y0, H - 4)
        body += duct(c, 2, SHAFT_X0)
        body += duct(c, SHAFT_X1, 78)
        body += damper(c, 40, False)
        body += fan(c, 86, (DUCT_Y0 + DUCT_Y1) // 2)
    else:  # single storey, no shaft
        body += duct(c, 2, 78)
        body += damper(c, 40, True)
        body += flame(12)
        body += fan(c, 86, (DUCT_Y0 + DUCT_Y1) // 2)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n  '
            + "\n  ".join(body) + "\n</svg>\n")


if __name__ == "__main__":
    for i, kind in enumerate(("bottom", "middle", "top", "single")):
        for sel in (0, 1):
            with open(f"level{2 * i + sel}.svg", "w", encoding="utf-8") as f:
                f.write(picture(kind, bool(sel)))
