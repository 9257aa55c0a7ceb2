#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
"""Draws the dart icon.

Writes tolvar-16.png and tolvar-32.png, pixel by pixel in the classic
16-colour palette, and renders tolvar.svg into hicolor/<size>/tolvar.png
with rsvg-convert (package librsvg2-bin). The results are kept in the
source tree, so building needs none of this; run it again only after
changing the drawing.
"""

import os
import struct
import subprocess
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# The classic 16-colour palette, in its usual order.
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
# One more entry, fully transparent: the mask an icon has beside its 16 colours.
CLEAR = len(PALETTE)

INK = {
    '.': CLEAR,
    'K': 0,   # black outline
    'M': 1,   # maroon: the shaded side of the shaft
    'O': 3,   # olive: the shaded flight
    'S': 7,   # silver: the point and the barrel's light side
    'G': 8,   # grey: the barrel
    'R': 9,   # red: the shaft
    'Y': 11,  # yellow: the lit flight
    'W': 15,  # white: the barrel's highlight
}


def dart(n):
    """The dart on an n x n grid, as rows of INK letters.

    Drawn in a 32-unit frame: u runs along the dart from the point (top left)
    to the flights (bottom right), w across it.
    """
    scale = n / 32.0
    rows = [['.'] * n for _ in range(n)]
    for y in range(n):
        for x in range(n):
            u = (x + y + 1) / 2.0 / scale
            w = (x - y) / scale
            ink = '.'
            if 1.5 <= u < 8 and abs(w) < 0.5 / scale + 0.01:
                ink = 'S'
            elif 8 <= u < 14 and abs(w) <= 2:
                ink = 'W' if w <= -2 else ('S' if w < 0 else 'G')
            elif 14 <= u < 20 and abs(w) <= 1:
                ink = 'R' if w <= 0 else 'M'
            elif 18 <= u < 27.5 and abs(w) <= min(6.0, u - 18):
                if abs(w) <= 0.5 / scale:
                    # the shaft runs into the flights, then the fold between them
                    ink = 'R' if u < 22 else 'K'
                else:
                    # the far flight's outer edge in shade, for depth
                    ink = 'O' if w >= min(6.0, u - 18) - 1 / scale else 'Y'
            rows[y][x] = ink
    # A black edge keeps the body readable on light and dark backgrounds;
    # the point stays a bare line.
    outlined = [row[:] for row in rows]
    for y in range(n):
        for x in range(n):
            if rows[y][x] != '.':
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                xx, yy = x + dx, y + dy
                if 0 <= xx < n and 0 <= yy < n and rows[yy][xx] in 'YORMGW':
                    outlined[y][x] = 'K'
    return [''.join(row) for row in outlined]


def chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)


def write_indexed_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b''.join(b'\0' + bytes(INK[c] for c in row) for row in rows)
    palette = b''.join(bytes(rgb) for rgb in PALETTE) + b'\0\0\0'
    alpha = b'\xff' * len(PALETTE) + b'\0'
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 3, 0, 0, 0)))
        f.write(chunk(b'PLTE', palette))
        f.write(chunk(b'tRNS', alpha))
        f.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        f.write(chunk(b'IEND', b''))


def main():
    for n in (16, 32):
        write_indexed_png(os.path.join(HERE, 'tolvar-%d.png' % n), dart(n))
    svg = os.path.join(HERE, 'tolvar.svg')
    for n in (48, 64, 128, 256):
        folder = os.path.join(HERE, 'hicolor', str(n))
        os.makedirs(folder, exist_ok=True)
        subprocess.run(['rsvg-convert', '-w', str(n), '-h', str(n), '-o',
                        os.path.join(folder, 'tolvar.png'), svg], check=True)


if __name__ == '__main__':
    main()
