#pragma once

// PageScrollView: a horizontal scroll view that snaps to one page at a time. Its own
// rectangle is the viewport; `content`'s active children are the pages, laid out side by
// side, each as wide as the viewport. A drag moves the pages with the finger; on release
// it snaps to the nearest page, or to the next one when flicked. PageChanged reports the
// page now in view (after a snap or GoToPage). The mouse wheel turns a page per notch:
// down or right for the next one. With motion reduced (the tween runner's setting) a
// snap lands at once.
//
//   auto& pages = obj.AddComponent<PageScrollView>();  pages.content = &contentRect;
//   pages.GoToPage(2, /*animate*/ false);  pages.CurrentPage();  pages.PageCount();
//   pages.PageChanged.Subscribe([](int page) { ... });

#include "core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace Tallgrass::Engine {

class RectTransform;

class PageScrollView : public Component,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler,
                       public IScrollHandler {
public:
    using KindClass = PageScrollView;
    static constexpr ComponentKind Kind = ComponentKind::PageScrollView;
    PageScrollView() { AddKind(Kind); }

    RectTransform* content = nullptr;
    // A release faster than this (canvas units per second) turns the page.
    float flickSpeed = 900;
    // Fraction of the remaining way the snap covers per 1/60 s.
    float snapSharpness = 0.25f;

    int CurrentPage() const { return currentPage; }
    int PageCount() const;
    void GoToPage(int page, bool animate = true);
    bool IsSnapping() const { return snapping; }
    Event<int> PageChanged;

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

protected:
    void Start() override;
    void LateUpdate(float deltaTime) override;

private:
    void LayoutPages();
    float PageWidth() const;
    float Offset() const;
    void SetOffset(float value);

    int currentPage = 0;
    int targetPage = 0;
    bool snapping = false;
    bool dragging = false;
    float dragVelocity = 0;
    float lastDrag = 0;
    float wheelSteps = 0;  // notches gathered towards the next turn
};

}  // namespace Tallgrass::Engine
