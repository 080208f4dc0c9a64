#pragma once

// Matrix4: a 4x4 affine matrix in column-vector convention (p' = M * p), used for the
// local-to-world transforms of scene objects. m[column][row].

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Tallgrass::Engine {

struct Matrix4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4 Identity() { return {}; }
    static Matrix4 TRS(Vector3 translation, const Quaternion& rotation, Vector3 scale);
    Matrix4 operator*(const Matrix4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // The inverse of an affine matrix (identity when it cannot be inverted).
    Matrix4 Inverse() const;
    Vector3 Translation() const { return {m[3][0], m[3][1], m[3][2]}; }
};

}  // namespace Tallgrass::Engine
