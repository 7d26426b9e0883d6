/*
 * Finds shipped files by searching two root folders in a fixed order, which are worked out on
 * first use and kept for the whole run. Single lookups go through Locate and stop at the first
 * root that has the file, whereas listings go through Walk and merge both roots.
 */
#include "engine/resources/resources.h"

#include <array>
#include <set>

#include "engine/resources/files.h"

namespace merivalo::Resources {
namespace {

namespace fs = std::filesystem;

std::array<fs::path, 2> FindRoots() {
  std::error_code error;
  fs::path base = fs::read_symlink("/proc/self/exe", error).parent_path();
  // With no assets beside it, /usr/bin/app gets /usr/share/merivalo as its base.
  if (!fs::is_directory(base / "assets", error)) base = base.parent_path() / "share/merivalo";
  return {base / "assets", base / "generated"};
}

const std::array<fs::path, 2>& Roots() {
  // The language initialises a local static once even when threads race for it, which lookups from
  // any thread rely on.
  static const auto roots = FindRoots();
  return roots;
}

template <class Walker>
std::vector<std::string> Walk(std::string_view folder, std::string_view suffix) {
  // The set both sorts the paths and merges a path that exists under both roots into one.
  std::set<std::string> found;
  for (const fs::path& root : Roots()) {
    const auto start = PathWithin(root, folder);
    if (!start) continue;
    std::error_code error;
    // The error code takes the place of exceptions: a folder missing from one root just ends that
    // root's loop.
    for (Walker entry(*start, error); !error && entry != Walker(); entry.increment(error)) {
      const std::string name = entry->path().filename();
      std::error_code ignored;
      if (name.ends_with(suffix) && !name.starts_with('.') && entry->is_regular_file(ignored)) {
        // Relative to the root and not to `folder`, so that Read accepts it as it is.
        found.insert(entry->path().lexically_relative(root));
      }
    }
  }
  return {found.begin(), found.end()};
}

}  // namespace

std::optional<std::string> Locate(std::string_view path) {
  for (const fs::path& root : Roots()) {
    const auto file = PathWithin(root, path);
    std::error_code ignored;
    if (file && fs::is_regular_file(*file, ignored)) return file->string();
  }
  return std::nullopt;
}

std::optional<std::string> Read(std::string_view path) {
  const auto file = Locate(path);
  return file ? ReadWholeFile(*file) : std::nullopt;
}

bool Exists(std::string_view path) { return Locate(path).has_value(); }

std::vector<std::string> List(std::string_view folder, std::string_view suffix) {
  return Walk<fs::directory_iterator>(folder, suffix);
}

std::vector<std::string> ListAll(std::string_view folder, std::string_view suffix) {
  return Walk<fs::recursive_directory_iterator>(folder, suffix);
}

std::string_view Stem(std::string_view path) {
  // The folder goes first, so a dot in its name cannot be taken for the extension: "v1.2/Chess"
  // gives "Chess". Without any dot, rfind gives npos and the whole name stays. The result is a
  // view into the caller's text.
  if (const size_t slash = path.rfind('/'); slash != path.npos) path.remove_prefix(slash + 1);
  return path.substr(0, path.rfind('.'));
}

}  // namespace merivalo::Resources
