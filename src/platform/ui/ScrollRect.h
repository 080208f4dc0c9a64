#pragma once

// ScrollRect: a vertical scroll view. Its own rectangle is the viewport (contents are
// clipped to it); `content` is a child RectTransform taller than the viewport, anchored
// at the top. Drag it, flick it (it glides on and slows down), or turn the mouse wheel.
// `verticalNormalizedPosition` is the scrollbar value: 1 at the top, 0 at the bottom.
//
//   auto& scroll = list.AddComponent<ScrollRect>();  scroll.content = &contentRect;
//   scroll.SetVerticalNormalizedPosition(1);  scroll.VerticalNormalizedPosition();
//   scroll.StopMovement();  scroll.ValueChanged.Subscribe(...)

#include "core/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace Tallgrass::Engine {

class RectTransform;

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    using KindClass = ScrollRect;
    static constexpr ComponentKind Kind = ComponentKind::ScrollRect;
    ScrollRect() { AddKind(Kind); }

    RectTransform* content = nullptr;
    bool inertia = true;
    // Fraction of the velocity left after one second of gliding.
    float decelerationRate = 0.135f;
    // Canvas units per wheel step.
    float scrollSensitivity = 120;
    bool showScrollbar = true;
    Color scrollbarColor = Color::Rgb(120, 84, 50, 160);

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    void StopMovement() { velocity = 0; }
    // Moves the content the least way that shows `child` (a RectTransform inside it)
    // whole, or its top when it is taller than the viewport; stops any glide.
    void ScrollIntoView(const RectTransform& child);
    float Velocity() const { return velocity; }
    bool Dragging() const { return dragging; }
    // How far the content can move, in canvas units (0 when it fits).
    float ScrollableHeight() const;
    Event<float> ValueChanged;

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

protected:
    void LateUpdate(float deltaTime) override;

private:
    void SetContentOffset(float offset);
    float ContentOffset() const;

    float velocity = 0;  // canvas units per second, + moves content up
    bool dragging = false;
    float lastDragDelta = 0;
    float lastDragTime = 0;
};

}  // namespace Tallgrass::Engine
