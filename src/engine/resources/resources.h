#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files that ship with the app, by paths such as "GamesData/Chess.json". They lie in `assets`
// and `generated` beside the program or, once installed, in ../share/merivalo. A path that leads
// out of those folders names nothing. All of this works without an engine and on any thread.
namespace merivalo::Resources {

// Absent when there is no such resource. The caller knows whether that deserves a log line.
std::optional<std::string> Read(std::string_view path);
bool Exists(std::string_view path);
// Where it is on disk, for libraries that open files themselves.
std::optional<std::string> Locate(std::string_view path);

// The paths, ready for Read, of the files directly in `folder` whose names end in `suffix`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view suffix = {});
// Likewise, with the files of all folders below.
std::vector<std::string> ListAll(std::string_view folder, std::string_view suffix = {});

// The file name without its folder and its extension: "Chess" for "GamesData/Chess.json".
std::string_view Stem(std::string_view path);

}  // namespace merivalo::Resources
