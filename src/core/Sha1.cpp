/*
 * Computes SHA-1 digests from input given in pieces of any size. Update passes full 64-byte blocks
 * to Block and holds the remainder in pending; Finish pads through Update itself, then reads the
 * digest from state and resets the object.
 */
#include "core/Sha1.h"

#include <algorithm>
#include <cstring>

namespace Tallgrass {
namespace {

std::uint32_t RotateLeft(std::uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

}  // namespace

void Sha1::Block(const std::uint8_t* block) {
    std::uint32_t w[80];
    // Assembles the words from bytes, high byte first, so the result does not depend on the
    // machine's byte order.
    for (int i = 0; i < 16; ++i)
        w[i] = static_cast<std::uint32_t>(block[4 * i]) << 24 | static_cast<std::uint32_t>(block[4 * i + 1]) << 16 |
               static_cast<std::uint32_t>(block[4 * i + 2]) << 8 | static_cast<std::uint32_t>(block[4 * i + 3]);
    for (int i = 16; i < 80; ++i) w[i] = RotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
    for (int i = 0; i < 80; ++i) {
        std::uint32_t f, k;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999u;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1u;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDCu;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6u;
        }
        // Computed before the shifts below, which overwrite the values it reads.
        const std::uint32_t next = RotateLeft(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = RotateLeft(b, 30);
        b = a;
        a = next;
    }
    // Adds to the earlier state instead of replacing it, which chains the blocks together.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

void Sha1::Update(std::string_view bytes) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t left = bytes.size();
    totalBytes += left;
    if (pendingSize > 0) {
        const std::size_t take = std::min(left, pending.size() - pendingSize);
        std::memcpy(pending.data() + pendingSize, p, take);
        pendingSize += take;
        p += take;
        left -= take;
        // All input is used up here. Going on would set pendingSize to 0 and lose the bytes held.
        if (pendingSize < pending.size()) return;
        Block(pending.data());
        pendingSize = 0;
    }
    for (; left >= 64; p += 64, left -= 64) Block(p);
    // Fewer than 64 bytes remain and pending is empty, so they fit at its start.
    std::memcpy(pending.data(), p, left);
    pendingSize = left;
}

Sha1::Digest Sha1::Finish() {
    // Taken before padding, because Update counts the padding bytes in totalBytes too.
    const std::uint64_t bits = totalBytes * 8;
    // A one bit, zeros up to 56 bytes of the last block, then the length in bits.
    static constexpr std::uint8_t Padding[64] = {0x80};
    // Leaves exactly 8 bytes of a block for the length. With 3 bytes pending it is 53 (3 + 53 + 8
    // = 64); with 60 there is no room, so it is 60 and fills two blocks (128). The range is 1 to
    // 64, so the 0x80 byte is always included.
    const std::size_t padding = pendingSize < 56 ? 56 - pendingSize : 120 - pendingSize;
    Update(std::string_view(reinterpret_cast<const char*>(Padding), padding));
    char length[8];
    for (int i = 0; i < 8; ++i) length[i] = static_cast<char>(bits >> (56 - 8 * i));
    Update(std::string_view(length, 8));
    Digest digest;
    // Writes each word high byte first: byte 5 is state[1] >> 16.
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
    *this = Sha1();
    return digest;
}

Sha1::Digest Sha1::Of(std::string_view bytes) {
    Sha1 hash;
    hash.Update(bytes);
    return hash.Finish();
}

std::string Sha1::Hex(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(40);
    for (const std::uint8_t byte : Of(bytes)) {
        hex.push_back(Digits[byte >> 4]);
        hex.push_back(Digits[byte & 0x0f]);
    }
    return hex;
}

}  // namespace Tallgrass
