/*
 * Works out which buttons can be reached now and in what order to step through them. Each active
 * button is tested by a raycast at its centre, and those that pass are grouped into blocks, a lone
 * button or a whole scroll list. Blocks are put in reading order first and then the buttons inside
 * each, so a list's buttons stay together. Nothing is cached, so each call reflects the scene as
 * it stands.
 */
#include "presentation/hud/FocusOrder.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIRaycast.h"

namespace Tallgrass::Presentation::Hud {
namespace {

using Engine::Button;
using Engine::Rect;
using Engine::SceneObject;
using Engine::Vector2;

bool Within(const SceneObject* object, const SceneObject& root) {
    return object && (object == &root || object->IsChildOf(root));
}

struct Placed {
    Button* button;
    Rect rect;
};

// A button alone, or a scroll list with all its buttons: a list takes its place in the
// reading order where its view stands, so scrolling it never changes the order.
struct Block {
    // Null for a lone button, whose own rectangle then serves as the block's.
    const Engine::ScrollRect* list = nullptr;
    Rect rect;
    std::vector<Placed> items;
};

// Rows from the top, each from the left. A row gathers what has its middle within half a
// height of the middle of its first (highest) member.
template <typename T, typename RectOf>
void ReadingOrder(std::vector<T>& items, RectOf rectOf) {
    // Screen y grows upwards here, so the larger centre comes first.
    std::sort(items.begin(), items.end(),
              [&](const T& a, const T& b) { return rectOf(a).Center().y > rectOf(b).Center().y; });
    for (std::size_t first = 0; first < items.size();) {
        const Rect lead = rectOf(items[first]);
        std::size_t end = first + 1;
        // Members are compared with the row's first item and not with their neighbour, so a
        // staircase of small steps cannot merge into one row. With heights of 40 and centres at
        // 100, 95 and 40, the limit is 20: the first two share a row and the third starts the
        // next.
        while (end < items.size() && std::fabs(rectOf(items[end]).Center().y - lead.Center().y) <
                                         std::min(lead.height, rectOf(items[end]).height) / 2)
            ++end;
        std::sort(items.begin() + static_cast<std::ptrdiff_t>(first), items.begin() + static_cast<std::ptrdiff_t>(end),
                  [&](const T& a, const T& b) { return rectOf(a).x < rectOf(b).x; });
        first = end;
    }
}

}  // namespace

bool CanFocus(const Engine::Scene& scene, const Button& button) {
    if (!button.IsActiveAndEnabled() || button.IsDestroyed() || !button.IsInteractable()) return false;
    const auto* rect = button.Object().GetComponent<Engine::RectTransform>();
    if (!rect) return false;
    Vector2 point = rect->ScreenRect().Center();
    const SceneObject* mustHit = &button.Object();
    if (const auto* list = button.Object().GetComponentInParent<Engine::ScrollRect>()) {
        if (const auto* viewport = list->Object().GetComponent<Engine::RectTransform>()) {
            const Rect view = viewport->ScreenRect();
            // A centre outside the list's view is moved to one unit inside its nearest edge. For a
            // view from y 100 to 400, a button centred at 50 is tested at 101, and the hit need
            // only belong to the list.
            point = {std::clamp(point.x, view.x + 1, view.XMax() - 1), std::clamp(point.y, view.y + 1, view.YMax() - 1)};
            mustHit = &list->Object();
        }
    }
    std::vector<Engine::UIRaycastResult> hits;
    Engine::UIRaycastAll(scene, point, hits);
    // Only the topmost hit counts, and a child such as the button's label counts as the button. No
    // hit at all means no focus.
    return !hits.empty() && Within(hits.front().object, *mustHit);
}

std::vector<Button*> FocusOrder(const Engine::Scene& scene) {
    std::vector<Block> blocks;
    for (Engine::Component* component : scene.ActiveComponents()) {
        auto* button = dynamic_cast<Button*>(component);
        if (!button || !CanFocus(scene, *button)) continue;
        // CanFocus has already turned away buttons without a rectangle, so the pointer is not null
        // here.
        const Placed placed{button, button->Object().GetComponent<Engine::RectTransform>()->ScreenRect()};
        const auto* list = button->Object().GetComponentInParent<Engine::ScrollRect>();
        const auto* view = list ? list->Object().GetComponent<Engine::RectTransform>() : nullptr;
        // Without a list view the test fails for each block, so a lone button gets a block of its
        // own.
        auto block = std::find_if(blocks.begin(), blocks.end(), [&](const Block& b) { return view && b.list == list; });
        if (block == blocks.end()) {
            blocks.push_back({view ? list : nullptr, view ? view->ScreenRect() : placed.rect, {}});
            // Adding a block may move the vector's storage, so the iterator must be taken afresh.
            block = blocks.end() - 1;
        }
        block->items.push_back(placed);
    }
    ReadingOrder(blocks, [](const Block& b) { return b.rect; });
    std::vector<Button*> order;
    for (Block& block : blocks) {
        ReadingOrder(block.items, [](const Placed& p) { return p.rect; });
        for (const Placed& placed : block.items) order.push_back(placed.button);
    }
    return order;
}

}  // namespace Tallgrass::Presentation::Hud
