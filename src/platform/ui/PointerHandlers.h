#pragma once

// The UI's pointer callbacks. A component that implements one of these interfaces
// receives the matching event when its object (or, failing that, the nearest ancestor
// with such a component) is the topmost UI element under the pointer.
//
//   class Pressable : public Component, public IPointerDownHandler, public IPointerUpHandler {...};

#include "platform/math/Vector2.h"

namespace Tallgrass::Engine {

class SceneObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // screen space
    Vector2 delta;          // since the last event of this pointer
    Vector2 pressPosition;  // where the press began
    SceneObject* pressed = nullptr;  // the object that took the press
    bool dragging = false;
    Vector2 scrollDelta;    // wheel events
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& data) = 0;
};

}  // namespace Tallgrass::Engine
