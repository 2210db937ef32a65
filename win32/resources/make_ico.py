#!/usr/bin/env python3
"""Builds the programs' .ico from the 32 x 32, 16-colour XPM both layers draw from.

  make_ico.py ProgramIcon.xpm ProgramIcon.ico

The 16 and 32 pixel images keep the XPM's palette (4 bits a pixel), as the
classic shell asks for; 48, 64 and 128 are 32-bit copies and 256 a PNG, each
enlarged pixel for pixel so the drawing stays crisp.
"""
import re
import struct
import sys
import zlib


def read_xpm(path):
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', open(path, encoding="ascii").read())
    width, height, colours, per_pixel = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for line in strings[1:1 + colours]:
        key, rest = line[:per_pixel], line[per_pixel:].split()
        value = rest[rest.index("c") + 1]
        palette[key] = None if value.lower() == "none" else tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
    rows = strings[1 + colours:1 + colours + height]
    pixels = [[palette[row[x * per_pixel:(x + 1) * per_pixel]] for x in range(width)] for row in rows]
    return pixels


def scaled(pixels, size):
    n = len(pixels)
    return [[pixels[y * n // size][x * n // size] for x in range(size)] for y in range(size)]


def mask_rows(pixels):
    size = len(pixels)
    stride = ((size + 31) // 32) * 4
    out = b""
    for row in reversed(pixels):
        bits = bytearray(stride)
        for x, p in enumerate(row):
            if p is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        out += bytes(bits)
    return out


def bmp_4bit(pixels):
    size = len(pixels)
    colours = sorted({p for row in pixels for p in row if p is not None})
    assert len(colours) < 16, "the small icons keep at most 16 colours"
    colours = [(0, 0, 0)] + colours
    index = {c: i for i, c in enumerate(colours)}
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    table = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in colours + [(0, 0, 0)] * (16 - len(colours)))
    stride = ((size * 4 + 31) // 32) * 4
    data = b""
    for row in reversed(pixels):
        line = bytearray(stride)
        for x, p in enumerate(row):
            line[x // 2] |= (index[p] if p is not None else 0) << (4 if x % 2 == 0 else 0)
        data += bytes(line)
    return header + table + data + mask_rows(pixels), 16


def bmp_32bit(pixels):
    size = len(pixels)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    data = b"".join(
        struct.pack("BBBB", p[2], p[1], p[0], 255) if p is not None else b"\0\0\0\0"
        for row in reversed(pixels) for p in row)
    return header + data + mask_rows(pixels), 0


def png(pixels):
    size = len(pixels)
    raw = b"".join(b"\0" + b"".join(bytes(p) + b"\xff" if p is not None else b"\0\0\0\0" for p in row) for row in pixels)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    return data, 0


def main():
    source, target = sys.argv[1:3]
    pixels = read_xpm(source)
    images = [(16, bmp_4bit(scaled(pixels, 16))), (32, bmp_4bit(pixels))]
    images += [(size, bmp_32bit(scaled(pixels, size))) for size in (48, 64, 128)]
    images.append((256, png(scaled(pixels, 256))))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, (data, colours) in images:
        bits = 4 if colours else 32
        out += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    out += b"".join(data for _, (data, _) in images)
    open(target, "wb").write(out)


if __name__ == "__main__":
    main()
