#!/usr/bin/env python3
"""Packs PNG files NAME_N.png into one Windows .ico (PNG-compressed entries).

usage: make_icon.py NAME OUT.ico N [N ...]
"""
import struct
import sys


def main():
    base, out, sizes = sys.argv[1], sys.argv[2], [int(n) for n in sys.argv[3:]]
    images = [open(f"{base}_{n}.png", "rb").read() for n in sizes]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for n, data in zip(sizes, images):
        # Width and height 0 mean 256.
        entries += struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(out, "wb") as f:
        f.write(header + entries + b"".join(images))


if __name__ == "__main__":
    main()
