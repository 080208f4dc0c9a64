#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace Tallgrass::Services::Audio {

// A signal written in pieces, in order, into `length` samples of silence (a piece may
// also make the whole signal itself). A long clip made this way can be made a piece at
// a time, in the spare time of frames, and comes out the same as made at once.
struct Score {
    std::size_t length = 0;
    std::vector<std::function<void(std::vector<float>&)>> pieces;
};

}  // namespace Tallgrass::Services::Audio
