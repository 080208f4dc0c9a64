#pragma once

// RectTransform: the layout of a UI object inside its parent's rectangle. The anchors
// (anchorMin, anchorMax: fractions of the parent rectangle) give a reference box; the
// pivot (fraction of the object's own rectangle) is the point placed at anchoredPosition
// from the anchors' reference point; sizeDelta is the size beyond the anchors' box.
// Canvas units are logical pixels (screen-space canvases) with y up.
//
//   rt.anchorMin = rt.anchorMax = {0.5f, 1};   // top centre
//   rt.pivot = {0.5f, 1};  rt.anchoredPosition = {0, -40};  rt.sizeDelta = {600, 120};
//   rt.Stretch();                              // fill the parent
//   rt.LocalRect();     rect in the parent's rectangle space (before scale and offset)
//   rt.CanvasRect();    rect in its canvas's space, after parents, offsets and scales
//   rt.ScreenRect();    rect in logical screen space (world-space canvases projected)
//   rt.OffsetMin(), SetOffsetMin(v): the lower-left corner relative to the anchors

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {

class Canvas;

// The worked-out layout of one UI object, handed down a walk of the tree so each
// rectangle is computed once per walk: its rectangle in its parent's layout space and
// the mapping from its children's layout space to canvas space.
struct RectFrame {
    Rect local;
    Vector2 scale{1, 1};
    Vector2 offset;
    Rect CanvasRect() const {
        return Rect::FromMinMax(Vector2::Scale(local.Min(), scale) + offset, Vector2::Scale(local.Max(), scale) + offset);
    }
};

class RectTransform : public Component {
public:
    using KindClass = RectTransform;
    static constexpr ComponentKind Kind = ComponentKind::RectTransform;
    RectTransform() { AddKind(Kind); }

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // Anchors at 0..1 and no size or offset: the same rectangle as the parent.
    void Stretch();
    // Anchored at one point with a size (centre by default).
    void Place(Vector2 anchor, Vector2 size, Vector2 position = {}, Vector2 pivotPoint = {-1, -1});

    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // The parent's rectangle, or the canvas's own rectangle for a canvas root.
    Rect ParentRect() const;
    Rect LocalRect() const;
    // The rectangle in canvas space and the scale accumulated from the parents.
    Rect CanvasRect() const;
    Rect ScreenRect() const;
    float CanvasScale() const;
    // Canvas units of this element per logical screen pixel: turns a finger's movement
    // into a scroll of the content.
    float UnitsPerScreenPixel() const;
    Canvas* GetCanvas() const;
    // The RectTransform of the nearest ancestor that has one (null at a canvas root).
    RectTransform* ParentRectTransform() const;

    // This object's frame given its parent's (a canvas root's frame is RootFrame).
    RectFrame Resolve(const RectFrame& parent) const;
    static RectFrame RootFrame(const Canvas& canvas);

    // Width and height of LocalRect.
    Vector2 Size() const { return LocalRect().Size(); }

private:
    Rect RectIn(const Rect& parentRect) const;
};

}  // namespace Tallgrass::Engine
