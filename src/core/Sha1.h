#pragma once

// SHA-1 of our own, for builds without OpenSSL (the browser's: OpenSSL would add more
// to the page than the whole game). Incremental, or in one call:
//
//   Sha1 hash;  hash.Update(part1);  hash.Update(part2);  auto digest = hash.Finish();
//   std::string hex = Sha1::Hex(text);   // 40 lowercase hexadecimal digits

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tallgrass {

class Sha1 {
public:
    using Digest = std::array<std::uint8_t, 20>;

    void Update(std::string_view bytes);
    // The digest of everything given; the object then starts afresh.
    Digest Finish();

    static Digest Of(std::string_view bytes);
    static std::string Hex(std::string_view bytes);

private:
    void Block(const std::uint8_t* block);

    std::array<std::uint32_t, 5> state{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};
    std::array<std::uint8_t, 64> pending{};
    std::size_t pendingSize = 0;
    std::uint64_t totalBytes = 0;
};

}  // namespace Tallgrass
