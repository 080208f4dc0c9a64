/*
 * Shows one child of `content` at a time by sliding `content` sideways behind the viewport. Drags
 * move it directly, while releases, wheel turns and animated GoToPage calls only set targetPage
 * and `snapping`; LateUpdate then does the moving. It lays the pages out again on each call, so
 * added pages and a resized viewport are followed. currentPage changes only when a snap lands or
 * on a GoToPage without animation, and PageChanged is raised right after it.
 */
#include "platform/ui/PageScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Tallgrass::Engine {
namespace {

float UnitsPerScreenPixel(const Component& c) {
    const auto* rt = c.Object().GetComponent<RectTransform>();
    return rt ? rt->UnitsPerScreenPixel() : 1;
}

}  // namespace

// Counts with the same conditions LayoutPages uses to hand out slots; the two must agree, or the
// content's width and the scroll limit won't match the pages.
int PageScrollView::PageCount() const {
    if (!content) return 0;
    int count = 0;
    for (const auto& child : content->Object().Children())
        if (child->ActiveSelf() && !child->IsDestroyed() && child->GetComponent<RectTransform>()) ++count;
    return count;
}

float PageScrollView::PageWidth() const {
    const auto* rt = Object().GetComponent<RectTransform>();
    return rt ? rt->Size().x : 0;
}

// The offset grows as the content moves left: with pages 300 wide, page 2 has offset 600 and
// content x -600.
float PageScrollView::Offset() const { return content ? -content->anchoredPosition.x : 0; }

void PageScrollView::SetOffset(float value) {
    if (!content) return;
    // With no pages the limit stays at 0 instead of going negative, which would give std::clamp
    // reversed bounds.
    const float maxOffset = std::max(0, PageCount() - 1) * PageWidth();
    content->anchoredPosition.x = -std::clamp(value, 0.0f, maxOffset);
}

void PageScrollView::LayoutPages() {
    if (!content) return;
    const float w = PageWidth();
    content->anchorMin = {0, 0};
    content->anchorMax = {0, 1};
    content->pivot = {0, 0.5f};
    content->sizeDelta = {w * static_cast<float>(PageCount()), 0};
    content->anchoredPosition.y = 0;
    int i = 0;
    for (const auto& child : content->Object().Children()) {
        auto* page = child->GetComponent<RectTransform>();
        if (!page || !child->ActiveSelf() || child->IsDestroyed()) continue;
        page->anchorMin = {0, 0};
        page->anchorMax = {0, 1};
        page->pivot = {0, 0.5f};
        page->sizeDelta = {w, 0};
        page->anchoredPosition = {w * static_cast<float>(i++), 0};
    }
}

void PageScrollView::Start() {
    LayoutPages();
    SetOffset(static_cast<float>(currentPage) * PageWidth());
}

void PageScrollView::GoToPage(int page, bool animate) {
    targetPage = std::clamp(page, 0, std::max(0, PageCount() - 1));
    if (animate) {
        snapping = true;
        return;
    }
    snapping = false;
    LayoutPages();
    SetOffset(static_cast<float>(targetPage) * PageWidth());
    // The event comes last, so a handler that asks for CurrentPage() gets the new page.
    if (currentPage != targetPage) {
        currentPage = targetPage;
        PageChanged.Raise(currentPage);
    }
}

void PageScrollView::OnBeginDrag(const PointerEventData&) {
    dragging = true;
    snapping = false;
    dragVelocity = 0;
}

void PageScrollView::OnDrag(const PointerEventData& data) {
    const float delta = -data.delta.x * UnitsPerScreenPixel(*this);
    SetOffset(Offset() + delta);
    // Several drag events may arrive in one frame; LateUpdate turns their sum into a speed and
    // clears it.
    lastDrag += delta;
}

void PageScrollView::OnEndDrag(const PointerEventData&) {
    dragging = false;
    const float w = PageWidth();
    // Avoids dividing by zero; `snapping` is still false from the drag's start, so LateUpdate goes
    // back to currentPage.
    if (w <= 0) return;
    const float position = Offset() / w;
    int page = static_cast<int>(std::lround(position));
    // At position 1.3 a slow release rounds to page 1, a fast forward one gives floor + 1 = 2, and
    // a fast backward one gives ceil - 1 = 1.
    if (dragVelocity > flickSpeed) page = static_cast<int>(std::floor(position)) + 1;
    if (dragVelocity < -flickSpeed) page = static_cast<int>(std::ceil(position)) - 1;
    // A flick turns one page at most, and never past the page it started from by more.
    page = std::clamp(page, currentPage - 1, currentPage + 1);
    GoToPage(page, true);
}

// Wheels and touchpads send fractions of a notch: a page turns for every whole notch
// gathered in one direction. Down (or right) is the next page.
void PageScrollView::OnScroll(const PointerEventData& data) {
    if (dragging) return;
    const float steps = data.scrollDelta.x - data.scrollDelta.y;
    if (steps == 0 || !std::isfinite(steps)) return;
    // Turning the wheel back drops the gathered fraction, so the new direction starts from zero.
    if ((steps > 0) != (wheelSteps > 0)) wheelSteps = 0;
    wheelSteps += steps;
    // The cast cuts towards zero, so both directions need a whole notch: 0.5 then 0.75 turns one
    // page and leaves 0.25.
    const int pages = static_cast<int>(wheelSteps);
    if (pages == 0) return;
    wheelSteps -= static_cast<float>(pages);
    // Counts from targetPage, not currentPage, so quick notches during a snap add up.
    GoToPage(targetPage + pages, true);
}

void PageScrollView::LateUpdate(float deltaTime) {
    LayoutPages();
    if (dragging) {
        if (deltaTime > 0) {
            const float now = lastDrag / deltaTime;
            dragVelocity += (now - dragVelocity) * std::min(1.0f, deltaTime * 10);
        }
        lastDrag = 0;
        return;
    }
    const float target = static_cast<float>(targetPage) * PageWidth();
    if (!snapping) {
        SetOffset(static_cast<float>(currentPage) * PageWidth());
        return;
    }
    // The power makes the speed independent of the frame rate: with sharpness 0.25, a 1/60 s frame
    // keeps 0.75 of the distance and a 1/30 s frame 0.5625, the same as two short ones.
    const float keep = std::pow(1 - snapSharpness, deltaTime * 60);
    float offset = target + (Offset() - target) * keep;
    // With motion reduced the page lands at once.
    if (std::fabs(offset - target) < 0.5f || Tweening::IsMotionReduced()) offset = target;
    SetOffset(offset);
    if (offset == target) {
        snapping = false;
        if (currentPage != targetPage) {
            currentPage = targetPage;
            PageChanged.Raise(currentPage);
        }
    }
}

}  // namespace Tallgrass::Engine
