#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/IService.h"
#include "platform/scene/Component.h"
#include "presentation/animations/IAnimationOnComplete.h"
#include "presentation/animations/IAnimationOnStart.h"
#include "presentation/hud/IUIPanel.h"
#include "presentation/panels/shop/ProductUICreationInfo.h"

namespace Tallgrass::Engine {
class Canvas;
class ScrollRect;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Models {
class GameBase;
class IUpdatable;
}  // namespace Tallgrass::Models

namespace Tallgrass::Models::Shop {
class ShopProduct;
}

namespace Tallgrass::Presentation::Panels {

class ProductCardUI;
class PurchaseApproveUIContainer;

// The gem shop: a card for every product of the catalog, in one section per card kind,
// in a scrolling list. A tap on a card asks to confirm the purchase, or, when the gems
// fall short, scrolls to the "Gem" section. While the shop is open its products may
// change (a time jump's amount, an offer's countdown) and their cards follow; while it
// is closed they stand still. Its two buttons wait for level 5. It does not take the dim
// layer; its confirmation does.
//
// It sits on the shop's card ("container"), which pops up and fades out: the root of
// the shop's own canvas does not scale.
class ShopUIController final : public Engine::Component,
                               public IService,
                               public Hud::IUIPanel,
                               public Models::Animations::IAnimationOnStart,
                               public Models::Animations::IAnimationOnComplete {
public:
    static constexpr float PopupTime = 0.5f;
    static constexpr float FadeOutTime = 0.3f;
    static constexpr int ButtonsLevel = 5;
    // Where a tap without enough gems leads.
    static constexpr const char* GemSection = "Gem";
    static constexpr float ScrollSnap = 0.001f;
    static constexpr float ScrollSpeed = 10;

    Engine::SceneObject* shopButtonGO = nullptr;
    Engine::SceneObject* topShopButtonGo = nullptr;
    std::vector<ProductUICreationInfo> productUICreationInfos;
    PurchaseApproveUIContainer* approveUIContainer = nullptr;

    void OpenPanel() override;
    void ClosePanel() override;
    // Called by a card whose product is gone.
    void RemoveProductUI(const std::string& productId);
    void SetUpdatableStates(bool state);
    // Scrolls smoothly until the section of `name` stands at the top of the list (or
    // the list's end is reached) and snaps onto it; jumps there with motion reduced.
    void ScrollToContainer(const std::string& name);

    bool IsUIActive() const { return isUIActive; }
    // The card of a product, or none.
    ProductCardUI* ProductCard(const std::string& productId) const;
    bool IsScrolling() const;
    Engine::ScrollRect* ScrollView() const { return scrollRect; }

    void OnAnimationStart(Engine::Transform& senderTransform, Models::Animations::AnimationType type) override;
    void OnAnimationComplete(Engine::Transform& senderTransform, Models::Animations::AnimationType type) override;

protected:
    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    void CreateNonStoreProducts();
    void RemoveEmptySections();
    void ShowCard(Models::Shop::ShopProduct& product, ProductCardUI& card);
    void CardAction(Models::Shop::ShopProduct& product);
    void ForgetSection(const Engine::SceneObject& content);
    float ScrollTarget(const Engine::SceneObject& section) const;
    Engine::Routine Scroll(float target);
    void OnLanguageChanged();
    void ShowButtons(bool visible);

    std::map<std::string, ProductUICreationInfo*> productUICreationInfoDict;
    std::map<std::string, ProductCardUI*> productCardDict;
    // One use action a product, made at its first tap and kept for the later ones.
    std::map<std::string, std::function<void()>> useActions;
    std::vector<Models::IUpdatable*> updatables;
    Models::GameBase* gameBase = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::ScrollRect* scrollRect = nullptr;
    Engine::RoutineHandle scrolling = 0;
    bool isUIActive = false;
    bool registered = false;
    ScopedConnection leveledUp;
    ScopedConnection languageChanged;
};

}  // namespace Tallgrass::Presentation::Panels
