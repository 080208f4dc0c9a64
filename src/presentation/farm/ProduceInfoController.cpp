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

std::map<const Engine::SceneObject*, Engine::TextRenderer*> ProduceInfoController::textDict;

void ProduceInfoController::Produce(Engine::Vector3 position, double amount) {
    auto* root = Servarium::RequestIfRegistered<GameController>();
    if (!root) return;
    Engine::SceneObject& copy = root->ProduceInfoPool().Spawn(position, Engine::Quaternion::Identity(), nullptr, false);
    copy.GetTransform().localRotation = root->produceInfoTemplate.localRotation;
    copy.GetTransform().localScale = Engine::Vector3::One();
    Engine::TextRenderer* text = nullptr;
    if (auto it = textDict.find(&copy); it != textDict.end()) {
        text = it->second;
    } else {
        if (root->produceInfoContainer && copy.Parent() != root->produceInfoContainer)
            copy.SetParent(root->produceInfoContainer, true);
        text = copy.GetComponentInChildren<Engine::TextRenderer>(true);
        textDict[&copy] = text;
    }
    if (text) text->text = "+" + Helpers::Extensions::FormatCurrency(amount);
    copy.SetActive(true);
}

void ProduceInfoController::OnEnable() {
    auto* tweens = Servarium::RequestIfRegistered<Tweening::TweenRunner>();
    auto* text = Object().GetComponentInChildren<Engine::TextRenderer>(true);
    if (!tweens || !text) return;
    using Tweening::Ease;
    using Tweening::Eased;
    Engine::Transform& transform = GetTransform();
    const auto options = [this] { return Tweening::TweenOptions().On(this).Over(Seconds); };
    text->style.color.a = 1;
    tweens->Value(1.0f, 0.0f, options().With(Eased(Ease::InQuint)), [text](const float& a) { text->style.color.a = a; });
    const Engine::Vector3 from = transform.localScale;
    const Engine::Vector3 to{from.x - 0.4f, from.y - 0.4f, from.z};
    tweens->Value(from, to, options().With(Eased(Ease::InQuad)),
                  [&transform](const Engine::Vector3& s) { transform.localScale = s; });
    const float start = transform.Position().y;
    tweens->Value(
        start, start + Rise, options().With(Eased(Ease::InSine)),
        [&transform](const float& height) {
            Engine::Vector3 p = transform.Position();
            p.y = height;
            transform.SetPosition(p);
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
