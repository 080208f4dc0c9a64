/*
 * Draws a frame in two passes over one Graphics. The world pass drops renderers that cannot reach
 * the screen, sorts the rest and draws them. The UI pass then walks each canvas's object tree,
 * handing alpha and the resolved frame from parent to child. Both passes refill the vectors in the
 * cache, so nothing in them carries over between frames except their capacity.
 */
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

// What a frame walks, kept from frame to frame: the renderers in scene order and the
// buffer they are sorted in.
struct WorldItem {
    const Renderer* renderer;
    float screenY;
    std::size_t order;  // scene order breaks ties: std::stable_sort would allocate
};

// Renderers whose drawing cannot reach the screen are left out before they are sorted.
void DrawWorld(const Scene& scene, Graphics& graphics, const Camera& camera, std::vector<WorldItem>& items) {
    items.clear();
    const Camera::Projection& view = camera.CurrentProjection();
    const float width = camera.screenSize.x, height = camera.screenSize.y;
    std::size_t order = 0;
    for (Component* c : scene.ActiveComponents()) {
        const auto* r = ComponentAs<Renderer>(c);
        if (!r) continue;
        const Vector3 position = r->GetTransform().Position();
        const Vector3 p = view.WorldToScreenPoint(position);
        const float reach = r->ScreenReach(camera, position);
        // With p.x = -50, a reach of 40 ends at -10 and is skipped, while a reach of 60 ends at 10
        // and is kept. The strict comparisons also keep a renderer that just touches an edge.
        if (p.x + reach < 0 || p.x - reach > width || p.y + reach < 0 || p.y - reach > height) continue;
        // Only kept renderers are numbered, but the numbers still rise in scene order, which is
        // all the tie-break needs.
        items.push_back({r, p.y, order++});
    }
    std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        // Screen y points up, so the larger y is drawn first and objects lower on the screen cover
        // it.
        if (a.screenY != b.screenY) return a.screenY > b.screenY;
        return a.order < b.order;
    });
    for (const WorldItem& item : items) {
        graphics.SetStatic(item.renderer->isStatic);
        item.renderer->Draw(graphics, camera);
    }
    // Without this the canvases would be drawn under the last renderer's static flag.
    graphics.SetStatic(false);
}

void DrawScrollbar(Graphics& graphics, const ScrollRect& scroll, const Rect& viewport, float alpha) {
    const float scrollable = scroll.ScrollableHeight();
    if (!scroll.showScrollbar || scrollable <= 0 || !scroll.content) return;
    const float contentHeight = scroll.content->Size().y;
    // The thumb takes the visible share of the content: a viewport of 1000 over content of 4000
    // gives 250. Over 20000 it would be 50, so the 8% minimum raises it to 80.
    const float thumb = std::max(viewport.height * 0.08f, viewport.height * (viewport.height / (contentHeight * 1.0f)));
    const float width = std::max(6.0f, viewport.width * 0.012f);
    const float travel = viewport.height - thumb;
    // Position 0 puts the thumb at the viewport's bottom edge and 1 at its top, since y points up.
    const float y = viewport.y + travel * scroll.VerticalNormalizedPosition();
    const Color color = scroll.scrollbarColor.WithAlpha(scroll.scrollbarColor.a * alpha);
    graphics.FillRoundedRect({viewport.XMax() - width * 1.8f, y, width, thumb}, width / 2, color);
}

// Draws an object before its children, so children cover their parents. An object without a
// RectTransform draws no graphics of its own and passes its parent's frame on unchanged.
void DrawUI(const SceneObject& object, Graphics& graphics, const Canvas& canvas, float alpha, const RectFrame& parent) {
    if (!object.ActiveInHierarchy()) return;
    // One pass over the components, in their order, without collecting them.
    const RectTransform* rt = nullptr;
    const ScrollRect* scroll = nullptr;
    bool pages = false;
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed()) continue;
        // A disabled canvas hides its whole subtree. Returning here is clean because this loop
        // only gathers state: nothing is drawn and no clip is pushed yet.
        if (const auto* nested = ComponentAs<Canvas>(c.get()); nested && !nested->Enabled()) return;
        // Groups multiply down the tree: 0.5 inside 0.5 draws at 0.25.
        if (const auto* g = ComponentAs<CanvasGroup>(c.get()); g && g->Enabled()) alpha *= g->alpha;
        if (!rt) rt = ComponentAs<RectTransform>(c.get());
        if (!scroll) scroll = ComponentAs<ScrollRect>(c.get());
        pages = pages || c->Is(ComponentKind::PageScrollView);
    }
    if (alpha <= 0.001f) return;
    Rect rect{};
    RectFrame frame = parent;
    if (rt) {
        frame = rt->Resolve(parent);
        rect = canvas.CanvasToScreen(frame.CanvasRect());
        UIDrawContext context{graphics, alpha, frame.scale.y * canvas.ScreenScale(), canvas.ScreenScale()};
        for (const auto& c : object.Components())
            if (const auto* g = ComponentAs<Graphic>(c.get()); g && !c->IsDestroyed() && g->Enabled()) {
                // A graphic that gives no reach is drawn without this test.
                if (const auto reach = g->Reach(rect); reach && !graphics.Shows(*reach)) continue;
                g->Draw(context, rect);
            }
    }
    const bool clips = rt && (scroll || pages);
    if (clips) graphics.PushClip(rect);
    for (const auto& child : object.Children()) DrawUI(*child, graphics, canvas, alpha, frame);
    // Popped before the scrollbar, which is therefore drawn over the children and outside this
    // object's own clip.
    if (clips) graphics.PopClip();
    if (scroll && scroll->Enabled()) DrawScrollbar(graphics, *scroll, rect, alpha);
}

}  // namespace

void RenderScene(const Scene& scene, Graphics& graphics) {
    SceneRenderCache cache;
    RenderScene(scene, graphics, cache);
}

// Defined here because WorldItem is local to this file; the header only declares the type.
struct SceneRenderCache::Buffers {
    std::vector<WorldItem> world;
    std::vector<Canvas*> canvases;
};

SceneRenderCache::SceneRenderCache() : buffers(std::make_unique<Buffers>()) {}
// Must stay below Buffers: unique_ptr needs the complete type to delete it.
SceneRenderCache::~SceneRenderCache() = default;

void RenderScene(const Scene& scene, Graphics& graphics, SceneRenderCache& cache) {
    graphics.Clear(scene.background);
    graphics.SetTextScale(scene.textScale);
    const Camera* camera = scene.MainCamera();
    if (camera) {
        // Held across both passes and released after the last canvas; a return added in between
        // would have to release it too.
        camera->HoldProjection(true);
        DrawWorld(scene, graphics, *camera, cache.buffers->world);
    }
    CanvasesInDrawOrder(scene, cache.buffers->canvases);
    for (const Canvas* canvas : cache.buffers->canvases) {
        if (canvas->IsWorldSpace() && !canvas->EffectiveCamera()) continue;
        DrawUI(canvas->Object(), graphics, *canvas, 1, RectTransform::RootFrame(*canvas));
    }
    if (camera) camera->HoldProjection(false);
}

}  // namespace Tallgrass::Engine
