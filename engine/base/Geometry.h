/*
 * Supplies the plain value types for places, sizes, areas and colours that other code computes
 * with. A Rect is kept as its lower left corner and a size, and its other edges are derived on
 * demand. Size::at() turns shares, such as the anchors at the end, into a point within a size.
 * Nearly everything is constexpr and held by value, so there is no ownership to follow.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace engine {

// Lets the constructors below take whole numbers in braces, where converting an int variable to
// float would otherwise be refused as narrowing.
template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A point or an offset in design units; y grows upwards. Any mix of whole and real numbers makes one.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    // Compares the floats exactly, so two points reached by different arithmetic may differ by
    // rounding.
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h)
        : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    /// The point at the given shares of the width and the height.
    constexpr Point at(Point shares) const { return {width * shares.x, height * shares.y}; }
    constexpr Point center() const { return at({0.5f, 0.5f}); }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }

    // Edges count as inside, so a point on the border shared by two rectangles is in both. With a
    // negative width or height no point is inside.
    constexpr bool contains(Point point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    // Here the edges do not count: spans 0 to 10 and 10 to 20 touch but do not overlap.
    constexpr bool overlaps(const Rect& other) const {
        return left() < other.right() && other.left() < right() && bottom() < other.top() &&
               other.bottom() < top();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// It has no constructors, so a list of three values leaves a at 255; the constants below rely on
// that to be opaque.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr uint8_t kOpaque = 255;

/// The usual anchors, as shares of a node's size.
namespace anchors {
inline constexpr Point kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Point kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Point kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
} // namespace anchors

} // namespace engine
