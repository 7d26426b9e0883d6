#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "soundgen/instruments.h"

// The recipe language is described in docs/sounds.md. Here all times are in seconds.
namespace merivalo::soundgen {

struct Note {
  const Instrument* instrument;
  double start = 0;
  double hertz;
  std::optional<double> glide_to_hertz;
  std::optional<double> length;
  double gain = 1;
  double pan = 0;
};

struct Recipe {
  std::string name;
  double level = 1;
  double reverb = 0.08;
  // When set, the sound is exactly this long, and what rings past its end joins its start.
  std::optional<double> loop;
  std::vector<Note> notes;
};

struct RecipeError : std::runtime_error {
  RecipeError(int line_number, const std::string& reason)
      : runtime_error(reason), line(line_number) {}

  int line;
};

// Throws a RecipeError at the first mistake.
std::vector<Recipe> ParseRecipes(const std::string& text);

}  // namespace merivalo::soundgen
