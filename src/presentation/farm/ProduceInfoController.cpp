/*
 * Shows production amounts with pooled text objects. Produce takes a copy from GameController's
 * pool, sets its place, scale and text, and activates it; OnEnable then starts three tweens, and
 * the end of the rise sends the copy back to the pool. OnDisable cancels the tweens, which are
 * owned by the component.
 */
#include "presentation/farm/ProduceInfoController.h"

#include "core/Extensions.h"
#include "core/Servarium.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRunner.h"
#include "presentation/farm/GameController.h"

namespace Tallgrass::Presentation::Farm {

// Keyed by address, so OnDestroy must erase the entry: a new object at the same address would
// otherwise find a dangling text pointer.
std::map<const Engine::SceneObject*, Engine::TextRenderer*> ProduceInfoController::textDict;

void ProduceInfoController::Produce(Engine::Vector3 position, double amount) {
    auto* root = Servarium::RequestIfRegistered<GameController>();
    if (!root) return;
    Engine::SceneObject& copy = root->ProduceInfoPool().Spawn(position, Engine::Quaternion::Identity(), nullptr, false);
    copy.GetTransform().localRotation = root->produceInfoTemplate.localRotation;
    // The last showing left the copy shrunken by 0.4. Without this reset OnEnable would start from
    // there, going from 1 to 0.6 and next time to 0.2.
    copy.GetTransform().localScale = Engine::Vector3::One();
    Engine::TextRenderer* text = nullptr;
    if (auto it = textDict.find(&copy); it != textDict.end()) {
        text = it->second;
    } else {
        // A missing entry in textDict marks a copy's first use, so the reparenting and the lookup
        // are skipped when it is reused.
        if (root->produceInfoContainer && copy.Parent() != root->produceInfoContainer)
            copy.SetParent(root->produceInfoContainer, true);
        text = copy.GetComponentInChildren<Engine::TextRenderer>(true);
        textDict[&copy] = text;
    }
    if (text) text->text = "+" + Helpers::Extensions::FormatCurrency(amount);
    // Comes last because OnEnable takes the start height and scale from the transform.
    copy.SetActive(true);
}

void ProduceInfoController::OnEnable() {
    auto* tweens = Servarium::RequestIfRegistered<Tweening::TweenRunner>();
    if (!text) text = Object().GetComponentInChildren<Engine::TextRenderer>(true);
    if (!tweens || !text) return;
    using Tweening::Ease;
    using Tweening::Eased;
    using Tweening::Lerp;
    Engine::Transform& transform = GetTransform();
    const auto options = [this] { return Tweening::TweenOptions().On(this).Over(Seconds); };
    // The three tweens read their ends from here and capture only `this`: a pooled text
    // that shows again allocates nothing.
    text->style.color.a = 1;
    fromScale = transform.localScale;
    toScale = {fromScale.x - 0.4f, fromScale.y - 0.4f, fromScale.z};
    fromHeight = transform.Position().y;
    // The quintic ease keeps the amount readable for long: halfway through, e is 1/32 and alpha
    // still about 0.97.
    tweens->Start(options().With(Eased(Ease::InQuint)), [this](float e) { text->style.color.a = Lerp(1.0f, 0.0f, e); });
    tweens->Start(options().With(Eased(Ease::InQuad)),
                  [this](float e) { GetTransform().localScale = Lerp(fromScale, toScale, e); });
    // Of the three equally long tweens this one alone has an end callback, so the copy is returned
    // once.
    tweens->Start(
        options().With(Eased(Ease::InSine)),
        [this](float e) {
            Engine::Transform& moved = GetTransform();
            Engine::Vector3 p = moved.Position();
            p.y = Lerp(fromHeight, fromHeight + Rise, e);
            moved.SetPosition(p);
        },
        [this] {
            if (auto* root = Servarium::RequestIfRegistered<GameController>()) root->ProduceInfoPool().Despawn(Object());
        });
}

void ProduceInfoController::OnDisable() {
    if (auto* tweens = Servarium::RequestIfRegistered<Tweening::TweenRunner>()) tweens->CancelAll(this);
}

void ProduceInfoController::OnDestroy() { textDict.erase(&Object()); }

}  // namespace Tallgrass::Presentation::Farm
