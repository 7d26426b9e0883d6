/*
 * Turns the JSON records of a resource folder into the shared, sorted list of games. The
 * constructor parses each file, drops those that cannot be used or that repeat a game, and hands
 * the rest to Put. The records live in a deque while the list holds pointers into it, so replacing
 * a record or clearing the list leaves the older pointers valid.
 */
#include "shell/root/catalogue.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/text_markup.h"
#include "engine/resources/json.h"
#include "engine/resources/resources.h"

namespace merivalo {
namespace {

constexpr std::string_view kFolder = "GamesData";

// Fills `game` from `record`, and names the first field that it cannot use.
std::optional<std::string_view> ReadRecord(const Json& record, SO_Game& game) {
  const std::optional<MiniGames> id = GameNamed(JsonText(record, "Game"));
  if (!id) return "Game";
  game.Game = *id;
  game.GameName = JsonText(record, "GameName");
  if (game.GameName.empty()) return "GameName";
  const std::string logo = JsonText(record, "GameLogo_Menu");
  if (logo.empty()) return "GameLogo_Menu";
  game.GameLogo_Menu = logo;
  const std::optional<Color> color = ParseHexColor(JsonText(record, "color"));
  if (!color) return "color";
  game.color = *color;
  if (!ReadField(record, "order", game.order)) return "order";

  if (!ReadOptional(record, "CrownPerMatch", game.CrownPerMatch) || game.CrownPerMatch < 0) {
    return "CrownPerMatch";
  }
  if (!ReadOptional(record, "CrownsCost", game.CrownsCost)) return "CrownsCost";
  if (!ReadOptional(record, "sMisionCrownRush", game.sMisionCrownRush)) return "sMisionCrownRush";
  // Starts from the defaults, so a record without this field keeps 1, 2, 3. A list of another
  // length is refused, because the copy below writes into an array of exactly three.
  std::vector<int> targets(game.recordTarget.begin(), game.recordTarget.end());
  if (!ReadOptional(record, "recordTarget", targets) ||
      targets.size() != game.recordTarget.size()) {
    return "recordTarget";
  }
  std::copy(targets.begin(), targets.end(), game.recordTarget.begin());
  return std::nullopt;
}

}  // namespace

std::optional<SO_Game> ParseGameRecord(std::string_view name, std::string_view json) {
  const std::optional<Json> record = ParseJson(json, name);
  if (!record) return std::nullopt;
  SO_Game game{.name = std::string(name)};
  if (const auto bad_field = ReadRecord(*record, game)) {
    LogError("The game record \"{}\" is skipped: it has no usable \"{}\"", name, *bad_field);
    return std::nullopt;
  }
  return game;
}

Catalogue::Catalogue() {
  for (const std::string& path : Resources::List(kFolder, ".json")) {
    auto record = ParseGameRecord(Resources::Stem(path), Resources::Read(path).value_or(""));
    if (!record) continue;
    // While loading, the first record of a game wins; a direct call of Put would replace it
    // instead.
    if (const SO_Game* earlier = Find(record->Game)) {
      LogError("The game record \"{}\" is skipped: \"{}\" is of the same game", record->name,
               earlier->name);
      continue;
    }
    Put(std::move(*record));
  }
}

SO_Game* Catalogue::Find(MiniGames game) const {
  for (SO_Game* record : games_) {
    if (record->Game == game) return record;
  }
  return nullptr;
}

SO_Game& Catalogue::Put(SO_Game record) {
  // For a game that is not listed yet Find gives null, which matches no entry, so nothing is
  // erased. A replaced record leaves only the list and stays in `records_`.
  std::erase(games_, Find(record.Game));
  SO_Game& kept = records_.emplace_back(std::move(record));
  // The new record goes before the first one with a greater order, so equal orders keep their
  // order of arrival: a second 20 put into 10, 20, 30 lands between 20 and 30.
  const auto later = [&kept](const SO_Game* other) { return other->order > kept.order; };
  games_.insert(std::find_if(games_.begin(), games_.end(), later), &kept);
  return kept;
}

}  // namespace merivalo
