/*
 * Composes, inverts and applies 2D transforms held as six floats, with the defaults giving the
 * identity. The factories build simple transforms, operator* chains them with the right-hand one
 * acting first, and apply() maps points or the bounds of a rectangle. Nothing here changes a
 * transform in place; each operation returns a new value.
 */
#pragma once

#include "engine/base/Geometry.h"

#include <cmath>

namespace engine {

/// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine identity() { return {}; }
    static constexpr Affine translation(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static constexpr Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Clockwise, in degrees, as the nodes count their rotation.
    static Affine rotation(float degrees) {
        // The formula below turns counterclockwise with y upwards, hence the minus sign:
        // rotation(90) takes (1, 0) to (0, -1).
        const float radians = -degrees * kRadiansPerDegree;
        const float cosine = std::cos(radians), sine = std::sin(radians);
        return {cosine, sine, -sine, cosine, 0, 0};
    }

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// This transform applied after `inner`.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr float determinant() const { return a * d - b * c; }
    // For x' = 2x + 6, with y scaled by 2 as well, the result is x = 0.5x' - 3. A transform that
    // flattens the plane has no inverse and yields all zeros, which sends every point to the
    // origin.
    constexpr Affine inverse() const {
        const float det = determinant();
        if (det == 0)
            return {0, 0, 0, 0, 0, 0};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    /// The smallest upright rectangle that holds the transformed rectangle.
    Rect apply(const Rect& r) const;

    static constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
};

inline Rect Affine::apply(const Rect& r) const {
    // All four corners are needed, since a rotation or a mirroring can make any of them the
    // outermost. Scaling x by -1 turns the span 0 to 2 into -2 to 0, still with a positive width
    // of 2.
    const Point corners[] = {apply(r.origin), apply(Point{r.right(), r.bottom()}),
                             apply(Point{r.left(), r.top()}), apply(Point{r.right(), r.top()})};
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const Point& corner : corners) {
        left = std::fmin(left, corner.x);
        right = std::fmax(right, corner.x);
        bottom = std::fmin(bottom, corner.y);
        top = std::fmax(top, corner.y);
    }
    return {{left, bottom}, {right - left, top - bottom}};
}

} // namespace engine
