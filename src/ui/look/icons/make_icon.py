#!/usr/bin/env python3
"""Draws the program icon from one list of shapes into every file the program
and the desktop use: the window images (32 x 32 in the 16 standard colours,
and an antialiased 16 x 16 for title bars) as pixel arrays the program
compiles in, so that no image is decoded at start-up, and an SVG and
antialiased PNGs for the desktop. Standard library only, so the
icon can be redrawn on any build machine: `python3 make_icon.py` in this folder.

The picture: a sheet of paper with a blue arrow pointing down (a download),
and in front of it a gold coin with a yen sign (what the download costs).
"""
import struct
import zlib

# The 16 standard colours; the 32 x 32 window image uses only these.
PALETTE = {
    "black": (0, 0, 0), "maroon": (128, 0, 0), "green": (0, 128, 0),
    "olive": (128, 128, 0), "navy": (0, 0, 128), "purple": (128, 0, 128),
    "teal": (0, 128, 128), "silver": (192, 192, 192), "gray": (128, 128, 128),
    "red": (255, 0, 0), "lime": (0, 255, 0), "yellow": (255, 255, 0),
    "blue": (0, 0, 255), "fuchsia": (255, 0, 255), "aqua": (0, 255, 255),
    "white": (255, 255, 255),
}


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def stroke(ax, ay, bx, by, half):
    """A straight stroke of width 2 * half as a polygon."""
    dx, dy = bx - ax, by - ay
    length = (dx * dx + dy * dy) ** 0.5
    nx, ny = -dy / length * half, dx / length * half
    return [(ax + nx, ay + ny), (bx + nx, by + ny), (bx - nx, by - ny), (ax - nx, ay - ny)]


# Painted in order, in a 32 x 32 unit square. ("poly", colour, points) or
# ("circle", colour, cx, cy, r).
SHAPES = [
    # the sheet: shadow, outline, paper, folded corner
    ("poly", "gray", [(5, 3), (18, 3), (23, 8), (23, 27), (5, 27)]),
    ("poly", "black", [(3, 1), (16, 1), (21, 6), (21, 25), (3, 25)]),
    ("poly", "white", [(4, 2), (15, 2), (20, 7), (20, 24), (4, 24)]),
    ("poly", "silver", [(15, 2), (15, 7), (20, 7)]),
    ("poly", "black", stroke(15, 2, 15, 7.5, 0.5) ),
    ("poly", "black", stroke(14.5, 7, 20, 7, 0.5)),
    # the arrow
    ("poly", "navy", rect(8.5, 5, 13.5, 13)),
    ("poly", "navy", [(5, 12), (17, 12), (11, 19.5)]),
    ("poly", "blue", rect(9.5, 6, 12.5, 13.5)),
    ("poly", "blue", [(7.3, 13), (14.7, 13), (11, 17.7)]),
    # the coin: rim, face, yen sign
    ("circle", "black", 22.5, 22.5, 9.5),
    ("circle", "olive", 22.5, 22.5, 8.5),
    ("circle", "yellow", 22.0, 22.0, 7.3),
    ("poly", "maroon", stroke(18.6, 16.8, 22.5, 21.6, 0.9)),
    ("poly", "maroon", stroke(26.4, 16.8, 22.5, 21.6, 0.9)),
    ("poly", "maroon", rect(21.6, 21, 23.4, 28)),
    ("poly", "maroon", rect(19, 22, 26, 23.3)),
    ("poly", "maroon", rect(19, 24.4, 26, 25.7)),
]


def inside(shape, x, y):
    if shape[0] == "circle":
        _, _, cx, cy, r = shape
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    points = shape[2]
    hit = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def colour_at(x, y):
    """The name of the topmost colour at unit point (x, y), or None."""
    found = None
    for shape in SHAPES:
        if inside(shape, x, y):
            found = shape[1]
    return found


def antialiased(size, samples=4):
    """Rows of (r, g, b, a) for the picture drawn at size x size."""
    scale = 32.0 / size
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    name = colour_at((px + (sx + 0.5) / samples) * scale,
                                     (py + (sy + 0.5) / samples) * scale)
                    if name:
                        r, g, b = PALETTE[name]
                        acc[0] += r
                        acc[1] += g
                        acc[2] += b
                        acc[3] += 1
            n = acc[3]
            if n:
                row.append((acc[0] // n, acc[1] // n, acc[2] // n, 255 * n // (samples * samples)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def pixel_art():
    """Rows of (r, g, b, a) for the 32 x 32 picture in the 16 colours."""
    rows = []
    for py in range(32):
        row = []
        for px in range(32):
            name = colour_at(px + 0.5, py + 0.5)
            row.append(PALETTE[name] + (255,) if name else (0, 0, 0, 0))
        rows.append(row)
    return rows


def write_pixels(path):
    """The window images as 0xAARRGGBB words, row by row, for QImage::Format_ARGB32."""
    out = ["// Drawn by make_icon.py; edit the shapes there and run it again.",
           "// The program's window images as 0xAARRGGBB words, row by row.",
           "// clang-format off", ""]
    for name, rows in (("kWindowIcon32", pixel_art()), ("kWindowIcon16", antialiased(16))):
        size = len(rows)
        out.append(f"constexpr int {name}Size = {size};")
        out.append(f"constexpr std::uint32_t {name}[{size} * {size}] = {{")
        for row in rows:
            words = ", ".join(f"0x{a:02X}{r:02X}{g:02X}{b:02X}" for r, g, b, a in row)
            out.append(f"    {words},")
        out.append("};")
        out.append("")
    out.append("// clang-format on")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def write_png(path, size):
    raw = bytearray()
    for row in antialiased(size):
        raw.append(0)
        for pixel in row:
            raw += bytes(pixel)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


def write_svg(path):
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
             'viewBox="0 0 32 32">']
    for shape in SHAPES:
        r, g, b = PALETTE[shape[1]]
        fill = f"#{r:02X}{g:02X}{b:02X}"
        if shape[0] == "circle":
            _, _, cx, cy, rad = shape
            parts.append(f'  <circle cx="{cx}" cy="{cy}" r="{rad}" fill="{fill}"/>')
        else:
            pts = " ".join(f"{x:.3f},{y:.3f}" for x, y in shape[2])
            parts.append(f'  <polygon points="{pts}" fill="{fill}"/>')
    parts.append("</svg>")
    with open(path, "w") as out:
        out.write("\n".join(parts) + "\n")


if __name__ == "__main__":
    write_pixels("window_icon_pixels.inc")
    write_svg("zopteran.svg")
    for size in (16, 48, 64, 128, 256):
        write_png(f"zopteran-{size}.png", size)
