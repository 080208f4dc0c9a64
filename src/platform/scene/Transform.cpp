/*
 * Works out world values by walking from an object up through its parents; nothing is cached, so a
 * changed local field shows in the next read. Positions try PlainPosition first, which only adds,
 * and fall back to LocalToWorld when something in the chain is turned or scaled. The setters go
 * the other way: they take the parent's share out of a world value and store the rest locally.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"

namespace Tallgrass::Engine {

Transform* Transform::Parent() const {
    SceneObject* p = object.Parent();
    return p ? &p->GetTransform() : nullptr;
}

// Checks the chain on the way up and adds on the way back, so `position` is left untouched when
// the result is false.
bool Transform::PlainPosition(Vector3& position) const {
    if (!IsPlain()) return false;
    const Transform* p = Parent();
    if (!p) {
        position = localPosition;
        return true;
    }
    if (!p->PlainPosition(position)) return false;
    position = position + localPosition;
    return true;
}

Matrix4 Transform::LocalToWorld() const {
    const Matrix4 local = Matrix4::TRS(localPosition, localRotation, localScale);
    const Transform* p = Parent();
    return p ? p->LocalToWorld() * local : local;
}

Vector3 Transform::Position() const {
    // Its own turn and scale do not move it; only its parents' do.
    const Transform* p = Parent();
    if (!p) return localPosition;
    Vector3 base;
    if (p->PlainPosition(base)) return base + localPosition;
    return LocalToWorld().Translation();
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = Parent();
    Vector3 base;
    // With a plain parent at (10, 0, 0), the world point (12, 0, 3) is stored as (2, 0, 3).
    if (!p)
        localPosition = world;
    else if (p->PlainPosition(base))
        localPosition = world - base;
    else
        localPosition = p->InverseTransformPoint(world);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 base;
    if (PlainPosition(base)) return base + local;
    return LocalToWorld().MultiplyPoint(local);
}

Quaternion Transform::Rotation() const {
    const Transform* p = Parent();
    if (!p) return localRotation;
    // Turning by none changes nothing of the parent's turn.
    if (localRotation == Quaternion::Identity()) return p->Rotation();
    return p->Rotation() * localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    const Transform* p = Parent();
    // World is parent times local, so the parent's inverse goes on the left; normalizing trims the
    // rounding error of the product.
    localRotation = p ? (p->Rotation().Inverse() * world).Normalized() : world;
}

Vector3 Transform::LossyScale() const {
    const Transform* p = Parent();
    return p ? Vector3::Scale(p->LossyScale(), localScale) : localScale;
}

float Transform::ScaleBound() const {
    // Parent scale (2, 1, 1) and own scale (1, 3, 1) give 3 * 2 = 6, while LossyScale gives (2, 3,
    // 1): a turn between them can line up both stretched axes.
    const float own = std::max({std::fabs(localScale.x), std::fabs(localScale.y), std::fabs(localScale.z)});
    const Transform* p = Parent();
    return p ? own * p->ScaleBound() : own;
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? Rotation() * delta : delta));
}

}  // namespace Tallgrass::Engine
