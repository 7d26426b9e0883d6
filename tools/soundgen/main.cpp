// merivalo-soundgen RECIPES FOLDER: renders each sound of a recipe file to FOLDER/<name>.ogg.

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "soundgen/ogg.h"
#include "soundgen/render.h"

namespace merivalo::soundgen {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot be read");
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteSound(const fs::path& path, const std::vector<PcmFrame>& frames) {
  std::vector<float> samples;
  samples.reserve(2 * frames.size());
  for (const PcmFrame frame : frames) {
    samples.push_back(frame.left / 32768.f);
    samples.push_back(frame.right / 32768.f);
  }
  WriteOgg(path, 2, kSampleRate, samples);
}

void RenderFile(const fs::path& source, const fs::path& folder) {
  const std::vector<Recipe> recipes = ParseRecipes(ReadText(source));
  fs::create_directories(folder);
  // A sound whose recipe is gone must not linger and hide a stale name in the code, nor a sound
  // of the uncompressed kind that came before.
  for (const fs::path& old : fs::directory_iterator(folder)) {
    const bool wanted = std::ranges::count(recipes, old.stem().string(), &Recipe::name) > 0;
    if (old.extension() == ".wav" || (old.extension() == ".ogg" && !wanted)) fs::remove(old);
  }
  for (const Recipe& recipe : recipes) WriteSound(folder / (recipe.name + ".ogg"), Render(recipe));
}

}  // namespace
}  // namespace merivalo::soundgen

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "Usage: merivalo-soundgen RECIPES FOLDER\n");
    return 2;
  }
  try {
    merivalo::soundgen::RenderFile(argv[1], argv[2]);
    return 0;
  } catch (const merivalo::soundgen::RecipeError& error) {
    fmt::print(stderr, "{}:{}: error: {}\n", argv[1], error.line, error.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: error: {}\n", argv[1], error.what());
  }
  return 1;
}
