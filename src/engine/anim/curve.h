#pragma once

#include <initializer_list>
#include <vector>

namespace merivalo {

// A value over time that runs smoothly through its keys and never overshoots them. It leaves the
// first key and reaches the last one at rest, and holds their values outside them.
//
//   const Curve pop{{0, 1}, {0.15f, 1.3f}, {0.4f, 0}};
class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  // From 0 to 1 in one unit of time.
  Curve() : Curve{{0, 0}, {1, 1}} {}
  // At least one key, in ascending time.
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  float Evaluate(float time) const;
  // The time of the last key.
  float Length() const { return keys_.back().time; }

 private:
  float Slope(std::size_t key) const;

  std::vector<Key> keys_;
};

}  // namespace merivalo
