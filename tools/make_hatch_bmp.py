#!/usr/bin/env python3
"""Writes the bed's hatch pattern, an 8 x 8 BMP at 8 bits per pixel (1142 bytes).

Usage: tools/make_hatch_bmp.py [output]   (default: resources/RES1/BITMAP1.bmp)

The colour table is a 3-3-2 palette; the pixels use only entry 0 (black) and entry 255
(white). The pattern is a brick wall: rows 3 and 7 black; in rows 0-2 column 2 black, in
rows 4-6 column 7 black; everything else white (row 0 at the top).
"""
import pathlib
import struct
import sys

LEVELS_8 = (0, 32, 64, 96, 128, 160, 192, 255)
LEVELS_4 = (0, 64, 128, 255)
BLACK, WHITE = 0, 255


def pattern_row(y):
    if y in (3, 7):
        return [BLACK] * 8
    joint = 2 if y < 3 else 7
    return [BLACK if x == joint else WHITE for x in range(8)]


def hatch_bmp():
    table = b"".join(
        bytes((LEVELS_4[i % 4], LEVELS_8[(i // 4) % 8], LEVELS_8[i // 32], 0)) for i in range(256)
    )
    # Bottom row first; eight one-byte pixels fill a row without padding.
    pixels = b"".join(bytes(pattern_row(y)) for y in reversed(range(8)))
    offset = 14 + 40 + len(table)
    size = offset + len(pixels)
    file_header = struct.pack("<2sIHHI", b"BM", size, 0, 0, offset)
    info_header = struct.pack("<IiiHHIIiiII", 40, 8, 8, 1, 8, 0, len(pixels), 0, 0, 0, 0)
    data = file_header + info_header + table + pixels
    assert len(data) == 1142
    return data


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "resources/RES1/BITMAP1.bmp"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(hatch_bmp())


if __name__ == "__main__":
    main()
