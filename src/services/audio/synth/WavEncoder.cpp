#include "services/audio/synth/WavEncoder.h"

#include <string_view>

namespace Tallgrass::Services::Audio {
namespace {

// Writes into a buffer sized up front: the header is 44 bytes and the samples follow.
class ByteWriter {
public:
    explicit ByteWriter(std::size_t size) : bytes(size) {}

    void Text(std::string_view text) {
        for (char c : text) bytes[pos++] = static_cast<std::uint8_t>(c);
    }
    void LittleEndian(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bytes[pos++] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu);
    }
    std::vector<std::uint8_t> Take() { return std::move(bytes); }

private:
    std::vector<std::uint8_t> bytes;
    std::size_t pos = 0;
};

constexpr std::size_t HeaderBytes = 44;

}  // namespace

std::vector<std::uint8_t> EncodeWav(const PcmClip& clip) {
    const auto channels = static_cast<std::uint32_t>(clip.channels);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    ByteWriter out(HeaderBytes + dataBytes);
    out.Text("RIFF");
    out.LittleEndian(36 + dataBytes, 4);
    out.Text("WAVE");
    out.Text("fmt ");
    out.LittleEndian(16, 4);  // size of the format block
    out.LittleEndian(1, 2);   // integer PCM
    out.LittleEndian(channels, 2);
    out.LittleEndian(rate, 4);
    out.LittleEndian(rate * channels * 2, 4);  // bytes per second
    out.LittleEndian(channels * 2, 2);         // bytes per frame
    out.LittleEndian(16, 2);                   // bits per sample
    out.Text("data");
    out.LittleEndian(dataBytes, 4);
    for (std::int16_t sample : clip.samples) out.LittleEndian(static_cast<std::uint16_t>(sample), 2);
    return out.Take();
}

}  // namespace Tallgrass::Services::Audio
