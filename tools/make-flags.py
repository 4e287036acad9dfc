#!/usr/bin/env python3
"""Draws the flag pictures of the shipped languages into dist/LANGUAGE as
48 x 48 24-bit Windows bitmaps: Italiano.bmp, English.bmp and DefaultFlag.bmp,
the picture of a language that has no flag of its own."""
import math
import os
import struct

SIZE = 48
BORDER = (90, 90, 90)


def italiano(x, y):
    return [(0, 146, 70), (255, 255, 255), (206, 43, 55)][min(x * 3 // SIZE, 2)]


def english(x, y):
    # White field with a red cross.
    red = (200, 16, 46)
    return red if abs(x - 23.5) < 5 or abs(y - 23.5) < 5 else (255, 255, 255)


def default_flag(x, y):
    # A grey globe on a pale field: a language without a flag of its own.
    d = math.hypot(x - 23.5, y - 23.5)
    if d > 19:
        return (236, 236, 230)
    if abs(d - 18) < 1.2 or abs(x - 23.5) < 1 or abs(y - 23.5) < 1 or abs(math.hypot((x - 23.5) * 2.2, y - 23.5) - 18) < 1.6:
        return (110, 110, 110)
    return (200, 210, 220)


def write_bmp(path, pixel):
    rows = []
    for y in reversed(range(SIZE)):  # bitmaps store the bottom row first
        row = bytearray()
        for x in range(SIZE):
            edge = x in (0, SIZE - 1) or y in (0, SIZE - 1)
            r, g, b = BORDER if edge else pixel(x, y)
            row += bytes((b, g, r))
        rows.append(bytes(row))
    image = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + image)


if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dist", "LANGUAGE")
    os.makedirs(out, exist_ok=True)
    for name, pixel in (("Italiano", italiano), ("English", english), ("DefaultFlag", default_flag)):
        write_bmp(os.path.join(out, name + ".bmp"), pixel)
