#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace Tallgrass::Engine {
class SceneObject;
}

namespace Tallgrass::Presentation::Audio {

class AudioSourceElement;

// A small pool of sound sources for sounds that hold a channel (loops, positioned
// sounds). Elements are copies of the template made under the pooler.
class AudioPooler : public Engine::Component {
public:
    // Builds one element; it must carry an AudioSourceElement. Empty: a plain element.
    Engine::Template pooledObjectTemplate;
    int pooledAmount = 2;
    bool willGrow = true;

    std::vector<Engine::SceneObject*> pooledObjects;
    std::vector<AudioSourceElement*> audioSourceElements;

    // The first free element in creation order; a new one when all are busy and the
    // pool may grow; nullptr otherwise.
    AudioSourceElement* GetAvailablePooledObject();

protected:
    void Awake() override;

private:
    AudioSourceElement* CreateElement();
};

}  // namespace Tallgrass::Presentation::Audio
