/*
 * Scrolls `content` vertically inside the object's own rectangle. Drags, the wheel, inertia and
 * ScrollIntoView all go through SetContentOffset, which keeps the offset between 0 (the top) and
 * ScrollableHeight and raises ValueChanged on a real move. While a drag lasts, OnDrag moves the
 * content and LateUpdate only measures the speed; after the release, LateUpdate carries the
 * content on with that speed and slows it down.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Tallgrass::Engine {
namespace {

float UnitsPerScreenPixel(const Component& c) {
    const auto* rt = c.Object().GetComponent<RectTransform>();
    return rt ? rt->UnitsPerScreenPixel() : 1;
}

}  // namespace

float ScrollRect::ScrollableHeight() const {
    const auto* viewport = Object().GetComponent<RectTransform>();
    if (!content || !viewport) return 0;
    return std::max(0.0f, content->Size().y - viewport->Size().y);
}

float ScrollRect::ContentOffset() const { return content ? content->anchoredPosition.y : 0; }

void ScrollRect::SetContentOffset(float offset) {
    if (!content) return;
    const float clamped = std::clamp(offset, 0.0f, ScrollableHeight());
    // Has to come before the early return: at a limit the clamped offset equals the current one,
    // and the inertia must still stop.
    if (clamped != offset) velocity = 0;
    if (clamped == content->anchoredPosition.y) return;
    content->anchoredPosition.y = clamped;
    ValueChanged.Raise(VerticalNormalizedPosition());
}

float ScrollRect::VerticalNormalizedPosition() const {
    const float h = ScrollableHeight();
    // Content that fits counts as being at the top, which also avoids dividing by zero. Otherwise
    // an offset of 100 out of 400 gives 0.75.
    if (h <= 0) return 1;
    return std::clamp(1 - ContentOffset() / h, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetContentOffset((1 - std::clamp(value, 0.0f, 1.0f)) * ScrollableHeight());
}

void ScrollRect::ScrollIntoView(const RectTransform& child) {
    const auto* viewport = Object().GetComponent<RectTransform>();
    if (!content || !viewport) return;
    velocity = 0;
    const Rect view = viewport->ScreenRect();
    const Rect shown = child.ScreenRect();
    // Screen y grows upwards; the content's offset grows as it moves up.
    float move = 0;
    // A child taller than the view can't fit, so its top edge is lined up. A shorter one moves
    // only as far as needed: with the view's bottom at 0 and the child's at -50, the content rises
    // by 50.
    if (shown.YMax() > view.YMax() || shown.height > view.height)
        move = view.YMax() - shown.YMax();
    else if (shown.y < view.y)
        move = view.y - shown.y;
    if (move != 0) SetContentOffset(ContentOffset() + move * UnitsPerScreenPixel(*this));
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging = true;
    velocity = 0;
    lastDragDelta = 0;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    const float delta = data.delta.y * UnitsPerScreenPixel(*this);
    lastDragDelta += delta;
    SetContentOffset(ContentOffset() + delta);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging = false;
    if (!inertia) velocity = 0;
}

void ScrollRect::OnScroll(const PointerEventData& data) {
    velocity = 0;
    // Wheel down is a negative y, which increases the offset and shows what lies further down.
    SetContentOffset(ContentOffset() - data.scrollDelta.y * scrollSensitivity);
}

void ScrollRect::LateUpdate(float deltaTime) {
    if (!content || deltaTime <= 0) return;
    if (dragging) {
        // A running average of the finger's speed: a flick keeps it, a pause lets it fall.
        const float now = lastDragDelta / deltaTime;
        // The weight is capped at 1 so that a frame longer than 0.1 s can't overshoot the measured
        // speed.
        velocity = velocity + (now - velocity) * std::min(1.0f, deltaTime * 10);
        lastDragDelta = 0;
        return;
    }
    if (velocity == 0) {
        SetContentOffset(ContentOffset());  // content that shrank comes back into range
        return;
    }
    SetContentOffset(ContentOffset() + velocity * deltaTime);
    // The rate is the share of speed left after one second, whatever the frame rate: 0.25 leaves
    // half after 0.5 s.
    velocity *= std::pow(decelerationRate, deltaTime);
    // Decay alone would only creep towards zero, so a speed below 1 unit per second is cut off.
    if (std::fabs(velocity) < 1) velocity = 0;
}

}  // namespace Tallgrass::Engine
