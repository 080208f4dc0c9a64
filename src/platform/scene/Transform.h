#pragma once

// Transform: where a scene object sits relative to its parent. The local fields are
// public (tweens and the game move them directly); the world values are computed from
// the chain of parents on request.
//
//   t.localPosition = {1, 0, 2};        t.SetPosition(worldPoint);
//   t.Position(), t.Rotation(), t.LossyScale(), t.LocalToWorld()
//   t.TransformPoint(p), t.InverseTransformPoint(p), t.TransformDirection(d)
//   t.Right(), t.Up(), t.Forward()      the object's axes in world space
//   t.Translate(delta, Space::Self)     move along its own axes (or the world's)
//
// Most objects neither turn nor scale (a pen on its field, the field on the farm): their
// world values are sums of the local positions, worked out without matrices. The sums
// are the very numbers the matrices give (a rotation of exactly none multiplies by ones
// and zeros), so the fast way and the matrix way never disagree.
//
// For an object with a RectTransform (UI), localPosition.x/y is an extra offset in canvas
// units on top of the anchored layout, localScale scales around the pivot and the z of
// localRotation's Euler angles turns images.

#include "platform/math/Matrix4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Tallgrass::Engine {

class SceneObject;

enum class Space { World, Self };

class Transform {
public:
    explicit Transform(SceneObject& owner) : object(owner) {}

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();

    SceneObject& Object() const { return object; }
    Transform* Parent() const;

    Matrix4 LocalToWorld() const;
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 LossyScale() const;
    // No length in the object's own space is longer in the world than this many times
    // (the largest scale of each transform up the chain, multiplied: turns keep lengths).
    float ScaleBound() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().MultiplyPoint(world); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    Vector3 Right() const { return TransformDirection(Vector3::Right()); }
    Vector3 Up() const { return TransformDirection(Vector3::Up()); }
    Vector3 Forward() const { return TransformDirection(Vector3::Forward()); }

    void Translate(Vector3 delta, Space relativeTo = Space::Self);

    // Neither turned nor scaled relative to its parent.
    bool IsPlain() const { return localRotation == Quaternion::Identity() && localScale == Vector3::One(); }
    // True when this transform and every parent are plain; `position` is then the world
    // position.
    bool PlainPosition(Vector3& position) const;

private:
    SceneObject& object;
};

}  // namespace Tallgrass::Engine
