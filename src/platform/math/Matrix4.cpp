/*
 * Builds, combines, applies and inverts affine transforms whose first three columns are the images
 * of the axes and whose fourth is the translation. The point, vector and inverse functions take
 * the bottom row to be 0, 0, 0, 1 and do not read it.
 */
#include "platform/math/Matrix4.h"

#include <cmath>

namespace Tallgrass::Engine {

// Scale acts first, then rotation, then translation: with scale 2, no rotation and t = (5, 0, 0),
// the point (1, 0, 0) lands on (7, 0, 0).
Matrix4 Matrix4::TRS(Vector3 t, const Quaternion& rotation, Vector3 s) {
    const Vector3 x = rotation * Vector3{s.x, 0, 0};
    const Vector3 y = rotation * Vector3{0, s.y, 0};
    const Vector3 z = rotation * Vector3{0, 0, s.z};
    Matrix4 r;
    r.m[0][0] = x.x, r.m[0][1] = x.y, r.m[0][2] = x.z, r.m[0][3] = 0;
    r.m[1][0] = y.x, r.m[1][1] = y.y, r.m[1][2] = y.z, r.m[1][3] = 0;
    r.m[2][0] = z.x, r.m[2][1] = z.y, r.m[2][2] = z.z, r.m[2][3] = 0;
    r.m[3][0] = t.x, r.m[3][1] = t.y, r.m[3][2] = t.z, r.m[3][3] = 1;
    return r;
}

// The right-hand matrix acts first, so a child's world matrix is parent * local.
Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[k][row] * o.m[c][k];
            r.m[c][row] = sum;
        }
    return r;
}

Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out the translation, as suits directions and offsets; positions need MultiplyPoint.
Vector3 Matrix4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Matrix4 Matrix4::Inverse() const {
    // The 3x3 part by cofactors, then the translation.
    const float a = m[0][0], b = m[1][0], c = m[2][0];
    const float d = m[0][1], e = m[1][1], f = m[2][1];
    const float g = m[0][2], h = m[1][2], i = m[2][2];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // The determinant is the volume scale, so it shrinks with the cube of a uniform scale: 0.001
    // gives 1e-9 and still inverts, while a zero scale on one axis ends here.
    if (std::fabs(det) < 1e-20f) return Identity();
    const float inv = 1 / det;
    Matrix4 r;
    r.m[0][0] = (e * i - f * h) * inv, r.m[1][0] = (c * h - b * i) * inv, r.m[2][0] = (b * f - c * e) * inv;
    r.m[0][1] = (f * g - d * i) * inv, r.m[1][1] = (a * i - c * g) * inv, r.m[2][1] = (c * d - a * f) * inv;
    r.m[0][2] = (d * h - e * g) * inv, r.m[1][2] = (b * g - a * h) * inv, r.m[2][2] = (a * e - b * d) * inv;
    // Undoing p' = A * p + t gives p = A⁻¹ * p' - A⁻¹ * t, so the 3x3 part of r must be filled in
    // first. With scale 2 and translation 6, the inverse has scale 0.5 and translation -3.
    const Vector3 t = r.MultiplyVector(Translation());
    r.m[3][0] = -t.x, r.m[3][1] = -t.y, r.m[3][2] = -t.z;
    r.m[0][3] = r.m[1][3] = r.m[2][3] = 0, r.m[3][3] = 1;
    return r;
}

}  // namespace Tallgrass::Engine
