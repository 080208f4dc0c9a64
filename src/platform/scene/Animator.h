#pragma once

#include <map>
#include <string>

#include "platform/scene/Component.h"

namespace Tallgrass::Engine {

// The named switches of an object's animations ("move"): the game sets them, the
// components that animate the object read them.
class Animator : public Component {
public:
    void SetBool(const std::string& name, bool value) { booleans[name] = value; }
    bool GetBool(const std::string& name) const {
        auto it = booleans.find(name);
        return it != booleans.end() && it->second;
    }

private:
    std::map<std::string, bool> booleans;
};

}  // namespace Tallgrass::Engine
