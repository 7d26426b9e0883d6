/*
 * Lays the weights end to end, draws a point on that line and returns the face whose stretch holds
 * it. Negative weights count as 0.
 */
#include "engine/core/dice.h"

namespace merivalo {

int RollDie(Rng& rng, std::span<const float> weights, int faces) {
  if (faces < 1) return 1;
  if (static_cast<int>(weights.size()) < faces) return rng.Range(1, faces + 1);
  weights = weights.first(faces);
  float total = 0;
  for (const float weight : weights) total += weight > 0 ? weight : 0;
  if (!(total > 0)) return rng.Range(1, faces + 1);
  float draw = rng.Range(0.f, total);
  for (int face = 0; face < faces; ++face) {
    const float weight = weights[face] > 0 ? weights[face] : 0;
    // With weights 1, 0, 3 and a draw of 2.5, face 1 leaves 1.5, face 2 is passed over and face 3
    // is returned.
    if (draw < weight) return face + 1;
    draw -= weight;
  }
  // The draw reached the total itself: the last face with any weight.
  for (int face = faces; face > 0; --face) {
    if (weights[face - 1] > 0) return face;
  }
  return faces;
}

}  // namespace merivalo
