#!/usr/bin/env python3
"""Writes the toolbar images of the two history buttons into resources/.

  arrow_left.bmp, arrow_right.bmp   20 x 20, 24 bits per pixel, green arrow on
                                    white (bitmaps 101 and 102)
  arrow_left.ico, arrow_right.ico   the same green arrow on a transparent
                                    background, for a light toolbar
  arrow_left_dark.ico, arrow_right_dark.ico
                                    a lighter green that stands out on a dark
                                    toolbar

Every icon holds 16, 20, 24 and 32 pixel images, 32-bit BGRA with alpha.
The output is the same bytes on every run, so the generated files are kept in
the repository and building needs no Python.

Usage: tools/make_bitmaps.py [output-directory]   (default: resources/)
"""

import os
import struct
import sys

GREEN = (0x22, 0xB1, 0x4C)        # toolbar bitmap and light-theme icon
DARK_GREEN = (0x7C, 0xE3, 0x9A)   # dark-theme icon
WHITE = (0xFF, 0xFF, 0xFF)

BITMAP_SIZE = 20
ICON_SIZES = (16, 20, 24, 32)
SUBSAMPLES = 8                    # per axis, for the icons' soft edges


def arrow_geometry(size):
    """The left arrow for a square of `size` pixels, in pixel units.

    A 45-degree head whose base stands on the vertical centre line, and a shaft
    whose top, bottom and right end lie on pixel edges, so that the shaft stays
    sharp at every size. The head's corners lie half a pixel outside the
    margin, which keeps every pixel centre off the slanted edges.
    """
    margin = (size + 5) // 10
    shaft_top = (7 * size + 10) // 20
    half_head = size / 2 - margin + 0.5
    base = size / 2
    return {
        "base": base,
        "tip": base - half_head,
        "middle": size / 2,
        "shaft_top": shaft_top,
        "shaft_bottom": size - shaft_top,
        "shaft_end": size - margin,
    }


def inside_arrow(g, x, y):
    """Whether the point (x, y) lies inside the left arrow g (y grows down)."""
    if g["base"] <= x < g["shaft_end"]:
        return g["shaft_top"] <= y < g["shaft_bottom"]
    if g["tip"] <= x < g["base"]:
        reach = x - g["tip"]
        return g["middle"] - reach < y < g["middle"] + reach
    return False


def coverage(size, subsamples):
    """Rows (top first) of the left arrow's coverage per pixel, 0..subsamples^2.

    Samples sit at the centres of a subsamples x subsamples grid in each pixel;
    their coordinates are exact binary fractions, so the result does not depend
    on rounding.
    """
    g = arrow_geometry(size)
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            hits = 0
            for j in range(subsamples):
                y = py + (j + 0.5) / subsamples
                for i in range(subsamples):
                    x = px + (i + 0.5) / subsamples
                    hits += inside_arrow(g, x, y)
            row.append(hits)
        rows.append(row)
    return rows


def mirrored(rows):
    return [list(reversed(row)) for row in rows]


def arrow_mask(pointing_right, size, subsamples):
    rows = coverage(size, subsamples)
    return mirrored(rows) if pointing_right else rows


def bmp_bytes(mask):
    """A 24-bit BI_RGB bitmap file: green where the arrow is, white elsewhere."""
    height = len(mask)
    width = len(mask[0])
    stride = (width * 3 + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(mask):            # bottom-up rows
        line = bytearray()
        for hit in row:
            r, g, b = GREEN if hit else WHITE
            line += bytes((b, g, r))
        line += bytes(stride - len(line))
        pixels += line
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0,
                       len(pixels), 2835, 2835, 0, 0)
    offset = 14 + len(info)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + pixels


def icon_image(mask, full, colour):
    """One icon image: BITMAPINFOHEADER, BGRA pixels, AND mask (bottom-up)."""
    size = len(mask)
    r, g, b = colour
    pixels = bytearray()
    and_stride = (size + 31) // 32 * 4
    and_mask = bytearray()
    for row in reversed(mask):
        and_row = bytearray(and_stride)
        for x, hits in enumerate(row):
            alpha = (255 * hits + full // 2) // full
            if alpha:
                pixels += bytes((b, g, r, alpha))
            else:
                pixels += bytes(4)
                and_row[x // 8] |= 0x80 >> (x % 8)
        and_mask += and_row
    info = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0,
                       len(pixels) + len(and_mask), 0, 0, 0, 0)
    return info + pixels + and_mask


def ico_bytes(pointing_right, colour):
    full = SUBSAMPLES * SUBSAMPLES
    images = [icon_image(arrow_mask(pointing_right, size, SUBSAMPLES), full, colour)
              for size in ICON_SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, image in zip(ICON_SIZES, images):
        entries += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32,
                               len(image), offset)
        offset += len(image)
    return directory + entries + b"".join(images)


def outputs():
    """File name -> bytes of every generated resource."""
    files = {}
    for name, right in (("arrow_left", False), ("arrow_right", True)):
        files[name + ".bmp"] = bmp_bytes(arrow_mask(right, BITMAP_SIZE, 1))
        files[name + ".ico"] = ico_bytes(right, GREEN)
        files[name + "_dark.ico"] = ico_bytes(right, DARK_GREEN)
    return files


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..", "resources")
    os.makedirs(out_dir, exist_ok=True)
    for name, data in sorted(outputs().items()):
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(data)
        print("wrote", os.path.normpath(os.path.join(out_dir, name)), len(data), "bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
