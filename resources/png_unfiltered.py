#!/usr/bin/env python3
# Re-encodes 8-bit non-interlaced PNGs with filter type "None" on every row, same pixels.
# The pictures are flat drawings that deflate just as well unfiltered, and reading them
# without undoing a filter per byte is what keeps their decoding short at start-up.
import struct, sys, zlib

def chunks(d):
    i = 8
    while i < len(d):
        n, = struct.unpack('>I', d[i:i+4]); t = d[i+4:i+8]; yield t, d[i+8:i+8+n]; i += 12 + n

def paeth(a, b, c):
    p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)

def refilter(path):
    d = open(path, 'rb').read()
    ihdr = None; idat = b''; other = []
    for t, c in chunks(d):
        if t == b'IHDR': ihdr = c
        elif t == b'IDAT': idat += c
        elif t != b'IEND': other.append((t, c))
    w, h, depth, ctype, comp, flt, inter = struct.unpack('>IIBBBBB', ihdr)
    assert depth == 8 and inter == 0 and ctype in (0, 2, 4, 6), (path, depth, ctype, inter)
    bpp = {0: 1, 2: 3, 4: 2, 6: 4}[ctype]
    raw = zlib.decompress(idat); stride = w * bpp; out = bytearray(); prev = bytearray(stride)
    pos = 0
    for y in range(h):
        ft = raw[pos]; line = bytearray(raw[pos+1:pos+1+stride]); pos += 1 + stride
        for x in range(stride):
            a = line[x-bpp] if x >= bpp else 0; b = prev[x]; c = prev[x-bpp] if x >= bpp else 0
            if ft == 1: line[x] = (line[x] + a) & 255
            elif ft == 2: line[x] = (line[x] + b) & 255
            elif ft == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif ft == 4: line[x] = (line[x] + paeth(a, b, c)) & 255
        out += b'\0' + line; prev = line
    def chunk(t, c): return struct.pack('>I', len(c)) + t + c + struct.pack('>I', zlib.crc32(t + c) & 0xffffffff)
    res = d[:8] + chunk(b'IHDR', ihdr)
    for t, c in other: res += chunk(t, c)
    res += chunk(b'IDAT', zlib.compress(bytes(out), 9)) + chunk(b'IEND', b'')
    open(path, 'wb').write(res)

for p in sys.argv[1:]: refilter(p)
