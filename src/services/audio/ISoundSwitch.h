#pragma once

#include "core/IService.h"

namespace Tallgrass::Services::Audio {

// The player's sound-effects switch, as the settings hold it. The settings register
// it; the ambience asks it before every call.
class ISoundSwitch : public IService {
public:
    virtual bool IsSoundOn() const = 0;
};

}  // namespace Tallgrass::Services::Audio
