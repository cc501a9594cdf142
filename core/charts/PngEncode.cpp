// A small PNG writer: truecolour rows with the "Up" filter, compressed by a
// greedy LZ77 into one deflate block with the fixed Huffman codes. Charts are
// mostly flat colour, so this keeps their pictures small without zlib.
#include <array>
#include <cstdint>

#include "core/charts/ChartImage.h"

namespace velmora {

namespace {

// Packs bits into bytes least significant bit first, as deflate requires. Finish flushes a partial
// last byte padded with zeros and moves the buffer out, so a writer serves one stream.
class BitWriter {
public:
    void Bits(std::uint32_t value, int count) {  // least significant bit first
        for (int i = 0; i < count; ++i) Bit((value >> i) & 1);
    }
    void Code(std::uint32_t code, int count) {  // Huffman codes go most significant bit first
        for (int i = count - 1; i >= 0; --i) Bit((code >> i) & 1);
    }
    std::string Finish() {
        if (fill_) out_.push_back(static_cast<char>(acc_));
        return std::move(out_);
    }

private:
    void Bit(std::uint32_t b) {
        acc_ |= b << fill_;
        if (++fill_ == 8) {
            out_.push_back(static_cast<char>(acc_));
            acc_ = 0;
            fill_ = 0;
        }
    }
    std::string out_;
    std::uint32_t acc_ = 0;
    int fill_ = 0;
};

// These are the fixed Huffman codes: symbols 0-143 use 8 bits from 0x30, 144-255 use 9 bits from
// 0x190, 256-279 use 7 bits from 0, and the rest use 8 bits from 0xC0. For example, byte 65 is
// code 0x71.
void Literal(BitWriter& w, int sym) {
    if (sym < 144) w.Code(0x30 + sym, 8);
    else if (sym < 256) w.Code(0x190 + sym - 144, 9);
    else if (sym < 280) w.Code(sym - 256, 7);
    else w.Code(0xC0 + sym - 280, 8);
}

constexpr std::array<int, 29> kLenBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLenExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistBase = {1,   2,   3,   4,    5,    7,    9,    13,   17,    25,
                                           33,  49,  65,  97,   129,  193,  257,  385,  513,   769,
                                           1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Picks the largest base not above the length. For example, length 20 picks base 19 at index 12,
// which is symbol 269 with 2 extra bits holding 1. Distances use 5-bit codes the same way, and
// lengths must lie in 3 to 258, distances in 1 to 32768.
void Match(BitWriter& w, int len, int dist) {
    int i = 28;
    while (kLenBase[i] > len) --i;
    Literal(w, 257 + i);
    w.Bits(len - kLenBase[i], kLenExtra[i]);
    int d = 29;
    while (kDistBase[d] > dist) --d;
    w.Code(d, 5);
    w.Bits(dist - kDistBase[d], kDistExtra[d]);
}

std::string Deflate(const std::string& data) {
    constexpr int kWindow = 32768, kMaxLen = 258, kHashSize = 1 << 15, kTries = 16;
    BitWriter w;
    w.Bits(1, 1);  // the last block
    w.Bits(1, 2);  // fixed Huffman codes
    // head maps a three-byte hash to the latest position with that hash, and prev links each
    // position to the previous one with the same hash, forming chains searched newest first.
    std::vector<int> head(kHashSize, -1), prev(data.size(), -1);
    const auto hash = [&](size_t i) {
        const auto b = [&](size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(data[k])); };
        return ((b(i) << 10) ^ (b(i + 1) << 5) ^ b(i + 2)) & (kHashSize - 1);
    };
    const auto insert = [&](size_t i) {
        // Positions within two bytes of the end have no full three-byte hash and are never
        // inserted.
        if (i + 2 >= data.size()) return;
        const std::uint32_t h = hash(i);
        prev[i] = head[h];
        head[h] = static_cast<int>(i);
    };
    size_t i = 0;
    while (i < data.size()) {
        int bestLen = 0, bestDist = 0;
        if (i + 2 < data.size()) {
            int cand = head[hash(i)];
            // Tries at most 16 chain candidates and only within the 32768-byte window. Equal
            // hashes need not mean equal bytes, so the length is measured byte by byte and may
            // overlap the current position.
            for (int t = 0; t < kTries && cand >= 0 && static_cast<int>(i) - cand <= kWindow; ++t) {
                int len = 0;
                const size_t limit = std::min<size_t>(kMaxLen, data.size() - i);
                while (static_cast<size_t>(len) < limit && data[cand + len] == data[i + len]) ++len;
                if (len > bestLen) {
                    bestLen = len;
                    bestDist = static_cast<int>(i) - cand;
                    if (static_cast<size_t>(len) == limit) break;
                }
                cand = prev[cand];
            }
        }
        // Matches shorter than 3 are not coded. Every byte of a taken match is still inserted, so
        // later positions can refer into it.
        if (bestLen >= 3) {
            Match(w, bestLen, bestDist);
            for (int k = 0; k < bestLen; ++k) insert(i + k);
            i += bestLen;
        } else {
            Literal(w, static_cast<unsigned char>(data[i]));
            insert(i);
            ++i;
        }
    }
    // Symbol 256 ends the single block.
    Literal(w, 256);
    return w.Finish();
}

std::uint32_t Crc32(const std::string& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    // Computes a table-driven CRC-32 in reflected form with initial and final inversion, as PNG
    // chunks use.
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const std::string& bytes) {
    std::uint32_t a = 1, b = 0;
    for (unsigned char x : bytes) {
        a = (a + x) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void Be32(std::string& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xFF));
}

// The CRC covers the four type bytes and the data, but not the length.
void Chunk(std::string& png, const char* type, const std::string& data) {
    Be32(png, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    png += body;
    Be32(png, Crc32(body));
}

}  // namespace

std::string PngEncode(const ChartRaster& img) {
    const size_t stride = static_cast<size_t>(img.Width) * 3;
    std::string raw;
    raw.reserve((stride + 1) * img.Height);
    for (int y = 0; y < img.Height; ++y) {
        const std::uint8_t* row = &img.Pixels[y * stride];
        // The first row gets filter 0 (none) because it has no row above; the rest get filter 2
        // (Up), which subtracts each byte from the byte directly above modulo 256.
        raw.push_back(y == 0 ? 0 : 2);  // "Up": a row like the one above becomes zeros
        for (size_t x = 0; x < stride; ++x)
            raw.push_back(static_cast<char>(y == 0 ? row[x] : static_cast<std::uint8_t>(row[x] - row[x - stride])));
    }
    // Wraps the stream as zlib: a two-byte header before it and the big-endian Adler-32 of the
    // filtered rows after it.
    std::string z = "\x78\x01";
    z += Deflate(raw);
    Be32(z, Adler32(raw));

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    Be32(ihdr, static_cast<std::uint32_t>(img.Width));
    Be32(ihdr, static_cast<std::uint32_t>(img.Height));
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, truecolour, deflate, adaptive filters, no interlace
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", "");
    return png;
}

}  // namespace velmora
