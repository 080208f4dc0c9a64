/*
 * Keeps its elements in two vectors that share an index, one for the object's active state and one
 * for the component to hand out. An inactive object counts as free. Handing one out doesn't mark
 * it, so the caller must start a sound before asking again, or it gets the same element.
 */
#include "presentation/audio/AudioPooler.h"

#include "platform/scene/SceneObject.h"
#include "presentation/audio/AudioSourceElement.h"

namespace Tallgrass::Presentation::Audio {

void AudioPooler::Awake() {
    if (!pooledObjectTemplate.build) {
        pooledObjectTemplate.name = "AudioSourceElement";
        pooledObjectTemplate.build = [](Engine::SceneObject& o) { o.AddComponent<AudioSourceElement>(); };
    }
    for (int i = 0; i < pooledAmount; ++i) CreateElement();
}

AudioSourceElement* AudioPooler::CreateElement() {
    Engine::SceneObject& copy = Engine::InstantiateInactive(pooledObjectTemplate, GetScene(), &Object());
    auto* element = copy.GetComponent<AudioSourceElement>();
    pooledObjects.push_back(&copy);
    audioSourceElements.push_back(element);
    copy.SetActive(false);
    return element;
}

AudioSourceElement* AudioPooler::GetAvailablePooledObject() {
    for (std::size_t i = 0; i < pooledObjects.size(); ++i)
        if (!pooledObjects[i]->ActiveSelf()) return audioSourceElements[i];
    // With both starting elements busy and willGrow set, a third is made and kept for reuse.
    return willGrow ? CreateElement() : nullptr;
}

}  // namespace Tallgrass::Presentation::Audio
