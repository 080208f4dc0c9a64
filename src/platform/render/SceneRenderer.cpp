#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Tallgrass::Engine {
namespace {

void DrawWorld(const Scene& scene, Graphics& graphics, const Camera& camera) {
    struct Item {
        const Renderer* renderer;
        float screenY;
    };
    std::vector<Item> items;
    for (Component* c : scene.ActiveComponents())
        if (const auto* r = dynamic_cast<const Renderer*>(c))
            items.push_back({r, camera.WorldToScreenPoint(r->GetTransform().Position()).y});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.screenY > b.screenY;
    });
    for (const Item& item : items) item.renderer->Draw(graphics, camera);
}

void DrawScrollbar(Graphics& graphics, const ScrollRect& scroll, const Rect& viewport, float alpha) {
    const float scrollable = scroll.ScrollableHeight();
    if (!scroll.showScrollbar || scrollable <= 0 || !scroll.content) return;
    const float contentHeight = scroll.content->Size().y;
    const float thumb = std::max(viewport.height * 0.08f, viewport.height * (viewport.height / (contentHeight * 1.0f)));
    const float width = std::max(6.0f, viewport.width * 0.012f);
    const float travel = viewport.height - thumb;
    const float y = viewport.y + travel * scroll.VerticalNormalizedPosition();
    const Color color = scroll.scrollbarColor.WithAlpha(scroll.scrollbarColor.a * alpha);
    graphics.FillRoundedRect({viewport.XMax() - width * 1.8f, y, width, thumb}, width / 2, color);
}

void DrawUI(const SceneObject& object, Graphics& graphics, const Canvas& canvas, float alpha) {
    if (!object.ActiveInHierarchy()) return;
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->Enabled()) return;
    for (const CanvasGroup* g : object.GetComponents<CanvasGroup>())
        if (g->Enabled()) alpha *= g->alpha;
    if (alpha <= 0.001f) return;
    const auto* rt = object.GetComponent<RectTransform>();
    Rect rect{};
    if (rt) {
        rect = rt->ScreenRect();
        UIDrawContext context{graphics, alpha, rt->CanvasScale() * canvas.ScreenScale()};
        for (const Graphic* g : object.GetComponents<Graphic>())
            if (g->Enabled()) g->Draw(context, rect);
    }
    const ScrollRect* scroll = object.GetComponent<ScrollRect>();
    const bool clips = rt && (scroll || object.GetComponent<PageScrollView>());
    if (clips) graphics.PushClip(rect);
    for (const auto& child : object.Children()) DrawUI(*child, graphics, canvas, alpha);
    if (clips) graphics.PopClip();
    if (scroll && scroll->Enabled()) DrawScrollbar(graphics, *scroll, rect, alpha);
}

}  // namespace

void RenderScene(const Scene& scene, Graphics& graphics) {
    graphics.Clear(scene.background);
    if (const Camera* camera = scene.MainCamera()) DrawWorld(scene, graphics, *camera);
    for (const Canvas* canvas : CanvasesInDrawOrder(scene)) {
        if (canvas->IsWorldSpace() && !canvas->EffectiveCamera()) continue;
        DrawUI(canvas->Object(), graphics, *canvas, 1);
    }
}

}  // namespace Tallgrass::Engine
