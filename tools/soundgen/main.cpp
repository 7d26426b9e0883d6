// merivalo-soundgen RECIPES FOLDER: renders each sound of a recipe file to FOLDER/<name>.wav.

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "soundgen/render.h"

namespace merivalo::soundgen {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot be read");
  return {std::istreambuf_iterator<char>(file), {}};
}

// Under another name first: a running app may have the old file mapped.
void WriteWav(const fs::path& path, const std::vector<PcmFrame>& frames) {
  const fs::path draft = path.string() + ".tmp";
  const WavHeader header(frames.size());
  std::ofstream file(draft, std::ios::binary);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(frames.data()), header.data_size);
  file.close();
  if (!file) throw std::runtime_error(fmt::format("cannot write {}", draft.string()));
  fs::rename(draft, path);
}

void RenderFile(const fs::path& source, const fs::path& folder) {
  const std::vector<Recipe> recipes = ParseRecipes(ReadText(source));
  fs::create_directories(folder);
  // A sound whose recipe is gone must not linger and hide a stale name in the code.
  for (const fs::path& old : fs::directory_iterator(folder)) {
    const bool wanted = std::ranges::count(recipes, old.stem().string(), &Recipe::name) > 0;
    if (old.extension() == ".wav" && !wanted) fs::remove(old);
  }
  for (const Recipe& recipe : recipes) WriteWav(folder / (recipe.name + ".wav"), Render(recipe));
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
