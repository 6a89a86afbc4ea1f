// Points, rectangles and plane transforms. The y axis points up and angles are degrees, anticlockwise.
#pragma once

namespace kelvor {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x, float y) : x(x), y(y) {}

  float Length() const;
  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

// The unit vector at an angle from the x axis.
Vec2 Direction(float degrees);

// Not clamped, and exactly `b` at t = 1.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
  return t == 1 ? b : a + (b - a) * t;
}

struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) * 0.5f; }
  // The point at `fraction` of the way across and up.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  constexpr bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  Rect Intersection(const Rect& other) const;
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Scale, rotation and translation in one: p becomes xAxis * p.x + yAxis * p.y + origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Affine From(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 Turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Apply(Vec2 p) const { return Turn(p) + origin; }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // The inverse of Apply; (0, 0) where the plane is squashed flat.
  Vec2 Unapply(Vec2 p) const;
  // The upright box around a transformed rectangle.
  Rect Bounds(const Rect& rect) const;
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.Turn(inner.xAxis), outer.Turn(inner.yAxis), outer.Apply(inner.origin)};
  }
};

}  // namespace kelvor
