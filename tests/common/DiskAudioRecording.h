#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Tallgrass::Testing {

// Sends the audio device's output to a file for as long as it lives: SDL's disk
// driver writes the mixed output in real time.
class DiskAudioRecording {
public:
    explicit DiskAudioRecording(std::filesystem::path file) : path(std::move(file)) {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        previousDriver = driver ? driver : "";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    }
    ~DiskAudioRecording() {
        setenv("SDL_AUDIODRIVER", previousDriver.c_str(), 1);
        unsetenv("SDL_DISKAUDIOFILE");
    }
    DiskAudioRecording(const DiskAudioRecording&) = delete;
    DiskAudioRecording& operator=(const DiskAudioRecording&) = delete;

    // The loudest 16-bit sample of the recording so far.
    int Peak() const { return PeakOf(path); }

    static int PeakOf(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int peak = 0;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                          static_cast<unsigned char>(bytes[i + 1]) << 8);
            peak = std::max(peak, std::abs(int{sample}));
        }
        return peak;
    }

    const std::filesystem::path& File() const { return path; }

private:
    std::filesystem::path path;
    std::string previousDriver;
};

}  // namespace Tallgrass::Testing
