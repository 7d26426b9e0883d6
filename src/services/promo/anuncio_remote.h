#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace merivalo {

// One entry of the remote list of promotions.
struct AnuncioRemote {
  std::string link;
  // The address of its picture.
  std::string img;
  // Its weight in the draw.
  int prob = 0;
};

// A text that is no such list is logged and gives an empty one.
std::vector<AnuncioRemote> ParseAnuncios(std::string_view text);

// The index of an entry drawn by weight; nothing when the weights add up to 0 or less.
std::optional<int> PickAnuncio(const std::vector<AnuncioRemote>& entries, Rng& random);

}  // namespace merivalo
