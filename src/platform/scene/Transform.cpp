#include "platform/scene/Transform.h"

#include "platform/scene/SceneObject.h"

namespace Tallgrass::Engine {

Transform* Transform::Parent() const {
    SceneObject* p = object.Parent();
    return p ? &p->GetTransform() : nullptr;
}

Matrix4 Transform::LocalToWorld() const {
    const Matrix4 local = Matrix4::TRS(localPosition, localRotation, localScale);
    const Transform* p = Parent();
    return p ? p->LocalToWorld() * local : local;
}

Vector3 Transform::Position() const { return LocalToWorld().Translation(); }

void Transform::SetPosition(Vector3 world) {
    const Transform* p = Parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    const Transform* p = Parent();
    return p ? p->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    const Transform* p = Parent();
    localRotation = p ? (p->Rotation().Inverse() * world).Normalized() : world;
}

Vector3 Transform::LossyScale() const {
    const Transform* p = Parent();
    return p ? Vector3::Scale(p->LossyScale(), localScale) : localScale;
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? Rotation() * delta : delta));
}

}  // namespace Tallgrass::Engine
