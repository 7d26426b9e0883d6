/*
 * Plane geometry and colours as small value types, mostly constexpr. Rect and Transform build on
 * Vec2, and Color shares the Lerp template with it through its own plus, minus and scaling by a
 * float. A Transform holds the images of the two unit axes and of the origin, so mapping a point
 * is a weighted sum of the axes plus the origin, and maps combine by multiplication with the inner
 * one on the right.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace merivalo {

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// The nearest integer; halves go to the even neighbour.
inline int RoundToEven(float value) { return static_cast<int>(std::lrint(value)); }

// Not clamped, so that eases may overshoot.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  // At t = 0.5 from 10 to 20 this gives 15, and at t = 1.2 it gives 22. Any type with plus, minus
  // and scaling by a float will do.
  return from + (to - from) * t;
}

// x points right and y up. Angles are in degrees, counter-clockwise.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  // Takes any numbers, so that grid indices need no casts.
  template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
  constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

  float Length() const { return std::sqrt(x * x + y * y); }
  // From -180 to 180; the zero vector gives 0.
  float Angle() const { return Degrees(std::atan2(y, x)); }
  Vec2 Normalized() const {
    const float length = Length();
    // The zero vector has no direction and stays zero instead of dividing by zero.
    return length > 0 ? *this / length : Vec2{};
  }
  static Vec2 FromAngle(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
  }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float max_step) {
  const float distance = Distance(from, to);
  // Landing on the target exactly keeps it from overshooting, and also avoids a division by zero
  // when both points coincide. With a step of 4 towards {10, 0}, {0, 0} goes to {4, 0}, while {8,
  // 0} arrives.
  return distance <= max_step ? to : Lerp(from, to, max_step / distance);
}

// Margins, clockwise from the top.
struct Insets {
  float top = 0;
  float right = 0;
  float bottom = 0;
  float left = 0;

  static constexpr Insets All(float margin) { return {margin, margin, margin, margin}; }
  static constexpr Insets Sides(float horizontal, float vertical = 0) {
    // Sides(8, 2) gives 2 at the top and bottom and 8 at the right and left.
    return {vertical, horizontal, vertical, horizontal};
  }
  constexpr bool operator==(const Insets&) const = default;
};

// An upright rectangle. As y points up, min is the bottom left corner and max the top right one;
// nothing here enforces that order.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2, center + size / 2};
  }
  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  // The point at a fraction of the width and the height.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  constexpr Rect Moved(Vec2 by) const { return {min + by, max + by}; }
  constexpr Rect Inset(Insets by) const {
    // The bottom margin raises min and the top margin lowers max. {0, 0} to {100, 50}, less 5 at
    // the top, 10 right, 15 at the bottom and 20 left, becomes {20, 15} to {90, 45}. Negative
    // margins widen it.
    return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}};
  }
  constexpr Rect Inset(float by) const { return Inset(Insets::All(by)); }
  // The edges count as inside, so a point on a shared edge lies in both neighbours.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  constexpr bool Overlaps(Rect other) const {
    // Strict, unlike Contains: rectangles that merely share an edge do not overlap.
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  // The smallest rectangle that holds both.
  constexpr Rect Joined(Rect other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
  }
  // What lies in both; when they do not overlap, min is not below max.
  constexpr Rect Clipped(Rect other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
};

// An affine map from one space into another.
struct Transform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin;

  static Transform From(Vec2 origin, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
    // The y axis is the x axis turned a quarter counter-clockwise: at 90 degrees they are {0, 1}
    // and {-1, 0}. Each takes its own scale, so a point is scaled first, then turned, then moved.
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, origin};
  }
  constexpr Vec2 Direction(Vec2 vector) const { return x_axis * vector.x + y_axis * vector.y; }
  constexpr Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
  // First `inner`, then this.
  constexpr Transform operator*(const Transform& inner) const {
    // Axes are directions and skip this map's origin; the inner origin is a point and needs it.
    return {Direction(inner.x_axis), Direction(inner.y_axis), (*this)(inner.origin)};
  }
  // The signed factor by which areas grow: negative when the map mirrors, 0 when it flattens.
  constexpr float Determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
  // Lengths carry no sign, so mirroring does not show here.
  Vec2 Scale() const { return {x_axis.Length(), y_axis.Length()}; }
  // A flattened space has no inverse; everything then maps to its origin.
  Transform Inverse() const;
  // The smallest upright rectangle around the mapped one.
  Rect Bounds(Rect rect) const;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // The shift binds before the mask. 0xFF8000 gives 255, 128 and 0, so about {1, 0.5, 0}; bits
    // above the lowest 24 are ignored.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 255) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  constexpr bool operator==(const Color&) const = default;
  // Sums and differences are not clamped: Lerp needs the negative differences in between.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // The target has the same alpha, so only the colour channels move: 0 changes nothing and 1 gives
  // black.
  constexpr Color Darker(float amount) const { return Lerp(*this, Color{0, 0, 0, a}, amount); }
  constexpr Color Lighter(float amount) const { return Lerp(*this, Color{1, 1, 1, a}, amount); }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace merivalo
