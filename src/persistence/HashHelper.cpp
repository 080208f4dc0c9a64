#include "persistence/HashHelper.h"

#ifdef __EMSCRIPTEN__
#include "core/Sha1.h"
#else
#include <openssl/evp.h>

#include <stdexcept>
#endif

namespace Tallgrass::Helpers {

#ifdef __EMSCRIPTEN__

// The browser build has no OpenSSL: our own SHA-1 gives the same digest.
std::string HashHelper::ComputeSHA1Hash(std::string_view text) { return Sha1::Hex(text); }

#else

namespace {

// Looking the algorithm up costs more than hashing a save: once per run is enough.
const EVP_MD* Sha1() {
    static EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    return algorithm;
}

}  // namespace

std::string HashHelper::ComputeSHA1Hash(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!Sha1() || EVP_Digest(text.data(), text.size(), digest, &length, Sha1(), nullptr) != 1)
        throw std::runtime_error("HashHelper: SHA-1 is not available");
    static constexpr char Hex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(Hex[digest[i] >> 4]);
        hex.push_back(Hex[digest[i] & 0x0f]);
    }
    return hex;
}

#endif

}  // namespace Tallgrass::Helpers
