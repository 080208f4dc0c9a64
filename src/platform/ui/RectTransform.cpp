/*
 * Works out where a UI object's rectangle lies, first in its parent's layout space, then in canvas
 * space and on the screen. RectIn does the anchor arithmetic, and the mapping functions add the
 * scales and offsets gathered from the parents. Nothing is cached: LocalRect and CanvasRect climb
 * the parents on each call, while Resolve takes the parent's finished frame and so suits a walk
 * from the canvas down. An object with a Canvas ends the climb, and its rectangle is the canvas's
 * own.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace Tallgrass::Engine {
namespace {

// Canvas point = layout point * scale + offset, for the layout space of an object's
// children (see CanvasRect).
struct Mapping {
    Vector2 scale{1, 1};
    Vector2 offset;
    Vector2 Apply(Vector2 p) const { return Vector2::Scale(p, scale) + offset; }
};

Mapping ChildMapping(const RectTransform& rt);

// Calls ChildMapping for the parent, which calls back here, so the two climb together until a
// canvas object or a missing parent yields the identity mapping.
Mapping ParentMapping(const RectTransform& rt) {
    RectTransform* parent = rt.ParentRectTransform();
    return parent ? ChildMapping(*parent) : Mapping{};
}

Vector2 PivotPoint(const RectTransform& rt) {
    const Rect r = rt.LocalRect();
    return r.Min() + Vector2::Scale(rt.pivot, r.Size());
}

Mapping ChildMapping(const RectTransform& rt) {
    if (rt.Object().GetComponent<Canvas>()) return {};
    const Mapping parent = ParentMapping(rt);
    const Vector3 s3 = rt.Object().GetTransform().localScale;
    const Vector2 k{s3.x, s3.y};
    // Scaling is about the pivot, which stays in place. With the pivot at 100 and scale 2, the
    // offset is 100 - 200 = -100, so point 100 maps to 100 and point 150 to 200.
    const Vector2 pv = PivotPoint(rt);
    // p -> parent(pv + (p - pv) * k)
    return {Vector2::Scale(k, parent.scale), Vector2::Scale(pv - Vector2::Scale(pv, k), parent.scale) + parent.offset};
}

}  // namespace

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

void RectTransform::Place(Vector2 anchor, Vector2 size, Vector2 position, Vector2 pivotPoint) {
    anchorMin = anchorMax = anchor;
    // A negative pivot x, as in the default argument, means the pivot takes the anchor's value; a
    // real pivot with negative x can't be passed here.
    pivot = pivotPoint.x < 0 ? anchor : pivotPoint;
    sizeDelta = size;
    anchoredPosition = position;
}

RectTransform* RectTransform::ParentRectTransform() const {
    if (Object().GetComponent<Canvas>()) return nullptr;
    for (SceneObject* p = Object().Parent(); p; p = p->Parent()) {
        // Tested before the canvas, so an ancestor with both components is still returned as the
        // parent. Ancestors with neither are skipped, and their own scale and position play no
        // part.
        if (auto* rt = p->GetComponent<RectTransform>()) return rt;
        if (p->GetComponent<Canvas>()) return nullptr;
    }
    return nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    // The outermost canvas draws the tree; nested canvases only switch parts of it off.
    Canvas* found = nullptr;
    for (SceneObject* p = &Object(); p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>()) found = c;
    return found;
}

Rect RectTransform::ParentRect() const {
    if (Canvas* own = Object().GetComponent<Canvas>()) return own->OwnRect();
    if (RectTransform* parent = ParentRectTransform()) return parent->LocalRect();
    if (Canvas* canvas = GetCanvas()) return canvas->OwnRect();
    // With no canvas above, a fixed rectangle stands in so that anchors still have a size to work
    // on.
    return {0, 0, 1080, 1920};
}

RectFrame RectTransform::RootFrame(const Canvas& canvas) { return {canvas.OwnRect(), {1, 1}, {}}; }

// Repeats the arithmetic of ChildMapping and PivotPoint with the parent's frame passed in. A
// change to one must be made in the other, or CanvasRect and a tree walk will disagree.
RectFrame RectTransform::Resolve(const RectFrame& parent) const {
    if (const Canvas* own = Object().GetComponent<Canvas>()) return RootFrame(*own);
    RectFrame frame;
    frame.local = RectIn(parent.local);
    const Vector3 s3 = Object().GetTransform().localScale;
    const Vector2 k{s3.x, s3.y};
    const Vector2 pv = frame.local.Min() + Vector2::Scale(pivot, frame.local.Size());
    frame.scale = Vector2::Scale(k, parent.scale);
    frame.offset = Vector2::Scale(pv - Vector2::Scale(pv, k), parent.scale) + parent.offset;
    return frame;
}

Rect RectTransform::LocalRect() const {
    if (Canvas* own = Object().GetComponent<Canvas>()) return own->OwnRect();
    return RectIn(ParentRect());
}

Rect RectTransform::RectIn(const Rect& p) const {
    const Vector2 aMin = p.Min() + Vector2::Scale(anchorMin, p.Size());
    const Vector2 aMax = p.Min() + Vector2::Scale(anchorMax, p.Size());
    // In a parent 1080 wide, anchors 0 to 1 with sizeDelta -40 give a width of 1040; with a
    // centred pivot and no offset, the pivot lands at 540 and the left edge at 20.
    const Vector2 size = (aMax - aMin) + sizeDelta;
    const Vector3 offset = Object().GetTransform().localPosition;
    // The transform's localPosition shifts the rectangle on top of anchoredPosition.
    const Vector2 pivotPos = aMin + Vector2::Scale(aMax - aMin, pivot) + anchoredPosition + Vector2{offset.x, offset.y};
    const Vector2 mn = pivotPos - Vector2::Scale(pivot, size);
    return {mn.x, mn.y, size.x, size.y};
}

Rect RectTransform::CanvasRect() const {
    const Rect local = LocalRect();
    // The child mapping already holds this object's own scale about its pivot, so it fits the
    // object's own corners too.
    const Mapping m = ChildMapping(*this);
    return Rect::FromMinMax(m.Apply(local.Min()), m.Apply(local.Max()));
}

float RectTransform::CanvasScale() const { return ChildMapping(*this).scale.y; }

float RectTransform::UnitsPerScreenPixel() const {
    const Canvas* canvas = GetCanvas();
    const float k = CanvasScale() * (canvas ? canvas->ScreenScale() : 1);
    // A scale near zero or below it would give a huge or negative factor, so 1 is used instead. An
    // element scale of 2 on a canvas scale of 2 gives 0.25.
    return k > 1e-6f ? 1 / k : 1;
}

Rect RectTransform::ScreenRect() const {
    const Rect r = CanvasRect();
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->CanvasToScreen(r) : r;
}

Vector2 RectTransform::OffsetMin() const {
    const Rect p = ParentRect();
    const Vector2 aMin = p.Min() + Vector2::Scale(anchorMin, p.Size());
    // localPosition is taken out again, which leaves anchoredPosition - pivot * sizeDelta.
    return LocalRect().Min() - aMin - Vector2{Object().GetTransform().localPosition.x, Object().GetTransform().localPosition.y};
}

Vector2 RectTransform::OffsetMax() const {
    const Rect p = ParentRect();
    const Vector2 aMax = p.Min() + Vector2::Scale(anchorMax, p.Size());
    return LocalRect().Max() - aMax - Vector2{Object().GetTransform().localPosition.x, Object().GetTransform().localPosition.y};
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Moves the lower-left corner and keeps the upper-right one.
    const Vector2 change = value - OffsetMin();
    // With pivot 0.5 and a change of 10, the size shrinks by 10 and the position moves by 5: the
    // lower-left corner moves 10 and the upper-right one stays.
    sizeDelta -= change;
    anchoredPosition += Vector2::Scale(change, Vector2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - OffsetMax();
    // The mirror case: growing by 10 about pivot 0.5 needs a shift of 5 to keep the lower-left
    // corner still.
    sizeDelta += change;
    anchoredPosition += Vector2::Scale(change, pivot);
}

}  // namespace Tallgrass::Engine
