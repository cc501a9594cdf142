#!/usr/bin/env python3
# Writes NAME.argb beside each NAME.png given: the pixels as Qt holds an RGBA picture in
# memory (Format_ARGB32: 32-bit 0xAARRGGBB, little-endian), after an 8-byte header
# "ARGB", width, height (16-bit little-endian each). The start window's pictures are read
# from these: no decoding at all at start-up, the same pixels as the PNG.
import struct, sys, zlib

def chunks(d):
    i = 8
    while i < len(d):
        n, = struct.unpack('>I', d[i:i+4]); yield d[i+4:i+8], d[i+8:i+8+n]; i += 12 + n

def paeth(a, b, c):
    p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)

def rgba_rows(path):
    d = open(path, 'rb').read()
    ihdr = None; idat = b''
    for t, c in chunks(d):
        if t == b'IHDR': ihdr = c
        elif t == b'IDAT': idat += c
        elif t in (b'PLTE', b'tRNS', b'gAMA', b'iCCP', b'cHRM', b'sBIT'):
            raise SystemExit(f'{path}: {t.decode()} is not supported here')
    w, h, depth, ctype, comp, flt, inter = struct.unpack('>IIBBBBB', ihdr)
    if (depth, ctype, inter) != (8, 6, 0): raise SystemExit(f'{path}: not 8-bit RGBA, non-interlaced')
    raw = zlib.decompress(idat); stride = w * 4; prev = bytearray(stride); pos = 0; rows = []
    for y in range(h):
        ft = raw[pos]; line = bytearray(raw[pos+1:pos+1+stride]); pos += 1 + stride
        for x in range(stride):
            a = line[x-4] if x >= 4 else 0; b = prev[x]; c = prev[x-4] if x >= 4 else 0
            if ft == 1: line[x] = (line[x] + a) & 255
            elif ft == 2: line[x] = (line[x] + b) & 255
            elif ft == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif ft == 4: line[x] = (line[x] + paeth(a, b, c)) & 255
        rows.append(line); prev = line
    return w, h, rows

for path in sys.argv[1:]:
    w, h, rows = rgba_rows(path)
    out = bytearray(b'ARGB' + struct.pack('<HH', w, h))
    for line in rows:
        for x in range(0, len(line), 4):
            r, g, b, a = line[x:x+4]
            out += bytes((b, g, r, a))
    open(path[:-4] + '.argb', 'wb').write(out)
