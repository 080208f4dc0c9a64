/*
 * Runs the shop: makes a card for each catalog product that has a template and a section, opens
 * and closes the panel, and turns a press on a card into a confirmation or a scroll. Start indexes
 * the card kinds, creates the cards, then drops the sections left empty, in that order. A press
 * goes from the card to CardAction, which either hands the use to the confirmation or sends the
 * list to GemSection. productCardDict and the Content pointers are shared by these paths, so
 * whatever destroys a card or section must clear its entry too.
 */
#include "presentation/panels/shop/ShopUIController.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "core/Servarium.h"
#include "economy/LevelManager.h"
#include "game/GameBase.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/ScrollRect.h"
#include "presentation/animations/AnimationsController.h"
#include "presentation/hud/UIController.h"
#include "presentation/panels/shop/ProductCardUI.h"
#include "presentation/panels/shop/ProductNames.h"
#include "presentation/panels/shop/ProductTexts.h"
#include "presentation/panels/shop/PurchaseApproveUIContainer.h"
#include "services/audio/IAudio.h"
#include "services/localization/L10n.h"
#include "shop/ShopManager.h"

namespace Tallgrass::Presentation::Panels {

using Animations::AnimationsController;
using Models::Animations::AnimationCancelType;
using Models::Animations::AnimationType;
using Services::Localization::L10n;

namespace {

// Destroyed children stay in Children() until the frame ends, so the list's size alone would count
// cards that are already gone.
std::size_t LiveChildren(const Engine::SceneObject& object) {
    return static_cast<std::size_t>(std::count_if(object.Children().begin(), object.Children().end(),
                                                  [](const auto& child) { return !child->IsDestroyed(); }));
}

// Gone from the layout in this very frame, freed at its end.
void DestroyNow(Engine::SceneObject& object) {
    object.SetActive(false);
    object.Destroy();
}

}  // namespace

void ShopUIController::Start() {
    Servarium::Register<ShopUIController>(this);
    registered = true;
    gameBase = Servarium::RequestIfRegistered<Models::GameBase>();
    canvas = Object().GetComponentInParent<Engine::Canvas>();
    scrollRect = Object().GetComponentInChildren<Engine::ScrollRect>(true);
    // The dictionary points into the productUICreationInfos vector, so that vector must not grow
    // or be reassigned from here on.
    for (ProductUICreationInfo& info : productUICreationInfos) productUICreationInfoDict[info.ProductCardName] = &info;
    CreateNonStoreProducts();
    RemoveEmptySections();
    // The products change only while the shop is open.
    SetUpdatableStates(false);
    languageChanged = L10n::LanguageChanged.Subscribe([this] { OnLanguageChanged(); });
    // Built open so that this start runs with the scene's; the shop starts closed.
    Object().SetActive(false);

    auto* levels = Servarium::RequestIfRegistered<Models::LevelManager>();
    // At or past the level the buttons stay as built and nothing is subscribed. Without a level
    // manager they are hidden and wait for the event.
    if (levels && levels->Level() >= ButtonsLevel) return;
    ShowButtons(false);
    leveledUp = Models::LevelManager::LeveledUp.Subscribe([this](std::int32_t level) {
        if (level != ButtonsLevel) return;
        ShowButtons(true);
        leveledUp.Disconnect();
    });
}

// The shop takes no dim layer, so the HUD's back key does not reach it; a panel over it
// (the confirmation) is closed first, by that same press.
void ShopUIController::Update(float /*deltaTime*/) {
    // Checked first so that a closed shop leaves the back key to others.
    if (!isUIActive) return;
    if (auto* ui = Servarium::RequestIfRegistered<Hud::UIController>(); ui && ui->TakeBackKey()) ClosePanel();
}

void ShopUIController::OnDestroy() {
    leveledUp.Disconnect();
    languageChanged.Disconnect();
    if (registered) Servarium::Unregister<ShopUIController>(this);
    registered = false;
}

void ShopUIController::ShowButtons(bool visible) {
    if (shopButtonGO) shopButtonGO->SetActive(visible);
    if (topShopButtonGo) topShopButtonGo->SetActive(visible);
}

void ShopUIController::CreateNonStoreProducts() {
    if (!gameBase) return;
    const auto& catalog = gameBase->Shop().NonStoreProductCatalog();
    FillProductTexts(catalog);
    for (Models::Shop::ShopProduct* product : catalog) {
        const std::string kind = ProductKind(product->Id());
        auto it = productUICreationInfoDict.find(kind);
        // A kind without a template, or one whose section is gone, costs only that product its
        // card; the loop goes on.
        if (it == productUICreationInfoDict.end() || !it->second->Content) {
            Log::Error("ShopUIController::CreateNonStoreProducts(): UI of " + kind + " is not exist yet.");
            continue;
        }
        Engine::SceneObject& copy = Engine::Instantiate(it->second->CardTemplate, GetScene(), it->second->Content);
        copy.SetName(product->Id());
        auto* card = copy.GetComponent<ProductCardUI>();
        if (!card) continue;
        ShowCard(*product, *card);
        productCardDict[product->Id()] = card;
    }
}

// Also called again after a language change, when it replaces the card's texts and action. The
// action refers to the product, which must outlive the card.
void ShopUIController::ShowCard(Models::Shop::ShopProduct& product, ProductCardUI& card) {
    // The action is bound to its product; the id the card passes back is not needed.
    card.SetProduct(product, [this, &product](const std::string&) { CardAction(product); });
}

void ShopUIController::RemoveEmptySections() {
    for (ProductUICreationInfo& info : productUICreationInfos) {
        if (!info.Content || LiveChildren(*info.Content) != 0) continue;
        if (Engine::SceneObject* section = info.Content->Parent()) DestroyNow(*section);
        // Cleared so that later lookups see the section as gone instead of following a pointer to
        // a destroyed object.
        info.Content = nullptr;
    }
}

void ShopUIController::CardAction(Models::Shop::ShopProduct& product) {
    if (!product.CanUse()) return ScrollToContainer(GemSection);
    if (!approveUIContainer) return;
    // operator[] adds an empty function for a new id, which the next line fills; later presses
    // reuse it. Setup gets a copy, so the stored one stays for the next time.
    std::function<void()>& use = useActions[product.Id()];
    if (!use) use = [&product] { product.Use(true); };
    approveUIContainer->Setup(product.Title, use);
}

void ShopUIController::RemoveProductUI(const std::string& productId) {
    auto it = productCardDict.find(productId);
    if (it == productCardDict.end()) return;
    Engine::SceneObject& card = it->second->Object();
    Engine::SceneObject* container = card.Parent();
    Engine::SceneObject* section = container ? container->Parent() : nullptr;
    // A count of one means this card is the section's last, so the whole section goes, heading
    // included. The count has to be taken before anything is destroyed.
    if (container && section && LiveChildren(*container) == 1) {
        ForgetSection(*container);
        DestroyNow(*section);
    } else {
        DestroyNow(card);
    }
    // Erased on both paths, or OpenPanel would later call a card that has been freed.
    productCardDict.erase(it);
}

void ShopUIController::ForgetSection(const Engine::SceneObject& content) {
    for (ProductUICreationInfo& info : productUICreationInfos)
        if (info.Content == &content) info.Content = nullptr;
}

ProductCardUI* ShopUIController::ProductCard(const std::string& productId) const {
    auto it = productCardDict.find(productId);
    return it == productCardDict.end() ? nullptr : it->second;
}

void ShopUIController::SetUpdatableStates(bool state) {
    if (!gameBase) return;
    // A copy: switching a product on may take it out of the shop's list.
    updatables.assign(gameBase->Shop().UpdatableProducts().begin(), gameBase->Shop().UpdatableProducts().end());
    for (Models::IUpdatable* product : updatables) product->SetShouldUpdate(state);
}

void ShopUIController::OpenPanel() {
    if (isUIActive) return;
    Services::Audio::PlayIfAvailable(Services::Audio::SoundType::ButtonClick);
    if (canvas) canvas->SetEnabled(true);
    // A pop-up stops a fade-out still running, which would otherwise hide the shop that
    // has just opened again at its end.
    AnimationsController::Popup(Object(), AnimationCancelType::CancelIfPlaying, PopupTime, 0);
    SetUpdatableStates(true);
    isUIActive = true;
    // A copy again: a card that calls RemoveProductUI from OnShopOpened erases from
    // productCardDict, which would break a loop running over it.
    std::vector<ProductCardUI*> cards;
    for (const auto& [id, card] : productCardDict) cards.push_back(card);
    for (ProductCardUI* card : cards) card->OnShopOpened();
}

void ShopUIController::ClosePanel() {
    if (!isUIActive) return;
    Services::Audio::PlayIfAvailable(Services::Audio::SoundType::ButtonClick);
    AnimationsController::FadeOut(Object(), AnimationCancelType::DontCancel, FadeOutTime, 0);
    SetUpdatableStates(false);
    // Counts as closed from the start of the fade, so OpenPanel works while the shop is still
    // fading out.
    isUIActive = false;
    if (scrolling) StopRoutine(scrolling);
    scrolling = 0;
}

void ShopUIController::OnAnimationStart(Engine::Transform& senderTransform, AnimationType type) {
    if (type == AnimationType::Fadeout) {
        // Taps pass through the shop while it fades; OnAnimationComplete turns them on again for
        // the next opening.
        if (auto* group = senderTransform.Object().GetComponent<Engine::CanvasGroup>()) group->blocksRaycasts = false;
    } else if (type == AnimationType::Popup && scrollRect) {
        scrollRect->SetEnabled(false);
    }
}

void ShopUIController::OnAnimationComplete(Engine::Transform& senderTransform, AnimationType type) {
    if (type == AnimationType::Fadeout) {
        if (auto* group = senderTransform.Object().GetComponent<Engine::CanvasGroup>()) group->blocksRaycasts = true;
    } else if (type == AnimationType::Popup && scrollRect) {
        scrollRect->SetEnabled(true);
    }
}

void ShopUIController::ScrollToContainer(const std::string& name) {
    auto it = productUICreationInfoDict.find(name);
    if (it == productUICreationInfoDict.end() || !it->second->Content || !scrollRect) return;
    Engine::SceneObject* section = it->second->Content->Parent();
    if (!section) return;
    const float target = ScrollTarget(*section);
    if (scrolling) StopRoutine(scrolling);
    scrolling = 0;
    scrollRect->StopMovement();
    // An inactive object gets no routine, so the list jumps to the target.
    if (!IsActiveAndEnabled()) return scrollRect->SetVerticalNormalizedPosition(target);
    scrolling = StartRoutine(Scroll(target));
}

// The id alone may be stale when the routine was ended without reaching the last line of Scroll,
// so the scene is asked as well.
bool ShopUIController::IsScrolling() const { return scrolling != 0 && GetScene().IsRoutineRunning(scrolling); }

float ShopUIController::ScrollTarget(const Engine::SceneObject& section) const {
    const float scrollable = scrollRect->ScrollableHeight();
    const auto* content = scrollRect->content;
    const auto* sectionRect = section.GetComponent<Engine::RectTransform>();
    if (scrollable <= 0 || !content || !sectionRect) return 1;
    // Measured in the list's own units, whatever the pop-up's scale is just now.
    const float scale = content->CanvasScale();
    // At half scale a distance of 400 units measures 200, and 200 / 0.5 gives 400 again; a scale
    // of 0 is replaced by 1 to avoid dividing by it.
    const float fromTop = (content->CanvasRect().YMax() - sectionRect->CanvasRect().YMax()) / (scale > 0 ? scale : 1);
    // 1 is the top of the list, 0 its foot. With 1000 units to scroll, a section 400 down gives 1
    // - 0.4 = 0.6; one 1200 down gives -0.2, which is clamped to 0 since the list can't scroll
    // that far.
    return std::clamp(1 - fromTop / scrollable, 0.0f, 1.0f);
}

Engine::Routine ShopUIController::Scroll(float target) {
    // Its first frame only waits, so the list has been laid out: the start runs up to
    // the first wait, the first frame's turn up to the second.
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    for (;;) {
        // A finger on the list takes over; a list that now fits has nowhere to go.
        if (scrollRect->Dragging() || scrollRect->ScrollableHeight() <= 0) break;
        const float current = scrollRect->VerticalNormalizedPosition();
        // With motion reduced the list is there at once.
        if (std::fabs(current - target) < ScrollSnap || Tweening::IsMotionReduced()) {
            scrollRect->SetVerticalNormalizedPosition(target);
            break;
        }
        // Each frame covers a share of the remaining way: a share of 0.2 takes the distance from 1
        // to 0.8 to 0.64. The cap at 1 keeps a long frame from overshooting, and ScrollSnap ends
        // an approach that would only creep closer.
        const float step = std::min(1.0f, GetScene().DeltaTime() * ScrollSpeed);
        scrollRect->SetVerticalNormalizedPosition(current + (target - current) * step);
        KeepAnimating();
        co_await Engine::NextFrame();
    }
    scrolling = 0;
}

void ShopUIController::OnLanguageChanged() {
    if (!gameBase) return;
    // The texts are refilled first, then the cards are shown again with them. Products whose card
    // has been removed are skipped by the null check.
    FillProductTexts(gameBase->Shop().NonStoreProductCatalog());
    for (Models::Shop::ShopProduct* product : gameBase->Shop().NonStoreProductCatalog())
        if (ProductCardUI* card = ProductCard(product->Id())) ShowCard(*product, *card);
}

}  // namespace Tallgrass::Presentation::Panels
