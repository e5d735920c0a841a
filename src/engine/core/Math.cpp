/*
 * Builds, combines and inverts the affine matrices that place objects. Points are columns, so the
 * rightmost factor acts first, and translation sits in the last column. Each result starts as the
 * identity, which is why only the differing cells are written.
 */
#include "engine/core/Math.h"

Matrix4 Matrix4::Scale(Vector3 s) {
    Matrix4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

Matrix4 Matrix4::Rotate(Vector3 e) {
    if (e.x == 0 && e.y == 0) {
        // The common case of a flat 2-D object: one sine and cosine.
        const float z = e.z * Mathf::Deg2Rad;
        Matrix4 r;
        // At z = 90 the x axis turns to (0, 1, 0) and the y axis to (-1, 0, 0).
        r.m[0][0] = r.m[1][1] = std::cos(z);
        r.m[1][0] = std::sin(z);
        r.m[0][1] = -r.m[1][0];
        return r;
    }
    const float x = e.x * Mathf::Deg2Rad, y = e.y * Mathf::Deg2Rad, z = e.z * Mathf::Deg2Rad;
    Matrix4 rx, ry, rz;
    rx.m[1][1] = std::cos(x);
    rx.m[1][2] = -std::sin(x);
    rx.m[2][1] = std::sin(x);
    rx.m[2][2] = std::cos(x);
    ry.m[0][0] = std::cos(y);
    ry.m[0][2] = std::sin(y);
    ry.m[2][0] = -std::sin(y);
    ry.m[2][2] = std::cos(y);
    rz.m[0][0] = std::cos(z);
    rz.m[0][1] = -std::sin(z);
    rz.m[1][0] = std::sin(z);
    rz.m[1][1] = std::cos(z);
    return ry * rx * rz;
}

Matrix4 Matrix4::TRS(Vector3 t, Vector3 e, Vector3 s) {
    // Translate * Rotate * Scale, built directly: the rotation's columns
    // scaled, the translation in the last column.
    Matrix4 r = Rotate(e);
    // Scaling columns applies the scale before the rotation. With t = (5, 0, 0), z = 90 and s =
    // (2, 1, 1), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
    const float scale[3] = {s.x, s.y, s.z};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] *= scale[j];
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += m[i][k] * o.m[k][j];
            r.m[i][j] = sum;
        }
    return r;
}

Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vector3 Matrix4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4 Matrix4::InverseAffine() const {
    // Inverse of the 3x3 linear part by cofactors, then the translation.
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Matrix4 r;
    // A linear part with no inverse, such as one with an axis scaled to 0, yields the identity.
    if (det == 0) return r;
    const float s = 1.0f / det;
    r.m[0][0] = (e * i - f * h) * s;
    r.m[0][1] = (c * h - b * i) * s;
    r.m[0][2] = (b * f - c * e) * s;
    r.m[1][0] = (f * g - d * i) * s;
    r.m[1][1] = (a * i - c * g) * s;
    r.m[1][2] = (c * d - a * f) * s;
    r.m[2][0] = (d * h - e * g) * s;
    r.m[2][1] = (b * g - a * h) * s;
    r.m[2][2] = (a * e - b * d) * s;
    // The inverse must undo the translation after the inverted linear part, so the offset goes
    // through that part and is negated. Scale 2 with offset 6 on x gives 0.5 and -3, which takes
    // 10 back to 2.
    const Vector3 t = r.MultiplyVector(GetTranslation());
    r.m[0][3] = -t.x;
    r.m[1][3] = -t.y;
    r.m[2][3] = -t.z;
    return r;
}
