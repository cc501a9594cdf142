#!/usr/bin/env python3
"""Draws the two report logos (exhaust red, inlet blue) as PNG files.

The emblem: a round badge with a three-bladed fan and a ring around it.
Run from the repository root; the PNGs are committed, so the build never runs this.
"""
import math
import struct
import zlib

SIZE = 128
SS = 4  # supersampling per axis


def blade_hit(x, y, cx, cy, r):
    dx, dy = x - cx, y - cy
    d = math.hypot(dx, dy)
    if d < 0.16 * r:
        return True
    if d > 0.78 * r:
        return False
    a = math.atan2(dy, dx)
    for k in range(3):
        # Each blade is a curved sector whose angle drifts with the radius.
        centre = k * 2 * math.pi / 3 + 0.9 * (d / r)
        diff = (a - centre + math.pi) % (2 * math.pi) - math.pi
        width = 0.55 * (1.0 - 0.35 * d / r)
        if abs(diff) < width / 2:
            return True
    return False


def pixel(x, y, colour):
    cx = cy = SIZE / 2
    r = SIZE / 2 - 1
    d = math.hypot(x - cx, y - cy)
    if d > r:
        return None
    if d > 0.88 * r:
        return colour
    if d > 0.82 * r:
        return (255, 255, 255)
    if blade_hit(x, y, cx, cy, r * 0.82):
        return (255, 255, 255)
    return colour


def render(colour):
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            acc = [0, 0, 0, 0]
            for sy in range(SS):
                for sx in range(SS):
                    c = pixel(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS, colour)
                    if c is not None:
                        acc[0] += c[0]; acc[1] += c[1]; acc[2] += c[2]; acc[3] += 255
            n = SS * SS
            a = acc[3] // n
            if a:
                k = acc[3] // 255
                row += bytes([acc[0] // k, acc[1] // k, acc[2] // k, a])
            else:
                row += bytes([255, 255, 255, 0])
        rows.append(bytes(row))
    return b"".join(rows)


def png(raw):
    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    ihdr = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    with open("resources/logo_exhaust.png", "wb") as f:
        f.write(png(render((200, 30, 36))))
    with open("resources/logo_inlet.png", "wb") as f:
        f.write(png(render((47, 84, 150))))
