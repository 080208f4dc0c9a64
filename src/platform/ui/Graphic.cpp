/*
 * Looks up the RectTransform on the graphic's own object at each call, caching nothing.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Tallgrass::Engine {

RectTransform* Graphic::GetRectTransform() const { return Object().GetComponent<RectTransform>(); }

}  // namespace Tallgrass::Engine
