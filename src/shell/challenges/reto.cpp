/*
 * Turns the JSON files of the challenge folder into Reto values. LoadRetos reads file by file,
 * ParseRetos walks the list in one file, and ParseReto checks a single record. A bad record or
 * file is left out and the rest still load. The kind names form one table, used to read a kind and
 * to write it.
 */
#include "shell/challenges/reto.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/resources/json.h"
#include "engine/resources/resources.h"
#include "shell/root/catalogue.h"

namespace merivalo {
namespace {

// The place in this list is the enumerator's value, so a new name must go where its enumerator
// stands.
constexpr auto kKindNames = std::to_array<std::string_view>({
    "hangman_seguidas",
    "hangman_sinerrores",
    "dotsboxes_ganardiferencia",
    "snakelader_ganarcasillas",
    "wordsearch_tamano",
    "wordsearch_tiempo",
    "domino_ganardiferencia",
    "onet_tiempo",
    "snake_puntos",
    "buscaminas_dificultad",
    "buscaminas_tiempo",
    "j2048_puntos",
    "cuatroraya_ganartiempo",
    "sos_ganardiferencia",
    "sudoku_dificultad",
    "sudoku_tiempo",
    "solitario_tiempo",
    "ttt_seguidas",
    "damas_movimientos",
    "ajedrez_movimientos",
    "knucklebones_win",
    "knucklebones_points",
    "knucklebones_triple",
    "bingo_completed",
    "bingo_line",
    "bottles_movements",
    "bubblePuzzle_points",
    "arkanoid_points",
    "tetris_points",
    "ludo_position",
    "ludo_time",
    "carrom_7points",
    "carrom_win",
    "carrom_scoreQueen",
    "rummy_win",
    "rummy_win_set",
});
// Catches a name that is missing or extra, but not two that have changed places.
static_assert(kKindNames.size() == static_cast<int>(Reto::etipoReto::rummy_win_set) + 1);

std::optional<Reto> ParseReto(const Json& record, std::string_view file_name) {
  // Logs the reason with the record and returns the empty result, so each check below can leave in
  // one statement.
  const auto skip = [&](std::string_view reason) {
    LogWarning("{}: a challenge is skipped, as {}: {}", file_name, reason, ToText(record));
    return std::nullopt;
  };

  Reto reto;
  if (const auto game = GameNamed(JsonText(record, "game")))
    reto.game = Engine::Get<Catalogue>().Find(*game);
  // Covers both an unknown name and a known game that the catalogue lacks, as reto.game is null in
  // either case.
  if (!reto.game) return skip("its game is not in the catalogue");
  const auto kind = ParseKind(JsonText(record, "tipoReto"));
  if (!kind) return skip("its kind is unknown");
  reto.tipoReto = *kind;
  reto.sExplicacion = JsonText(record, "sExplicacion");
  if (reto.sExplicacion.empty()) return skip("it has no description");
  // A missing target is accepted and keeps the default; one that is present but unreadable drops
  // the record.
  if (record.contains("iNumVariable") && !ReadField(record, "iNumVariable", reto.iNumVariable)) {
    return skip("its target is no whole number");
  }
  // The results of these two are not looked at, so neither field can drop a record.
  ReadField(record, "iDificultad", reto.iDificultad);
  ReadField(record, "easy", reto.easy);
  const std::string icon = JsonText(record, "icon");
  // Without an icon of its own, the challenge shows its game's menu logo.
  reto.icon = icon.empty() ? reto.game->GameLogo_Menu : Sprite(icon);
  return reto;
}

}  // namespace

std::string_view KindName(Reto::etipoReto kind) {
  // `none` has no entry in the table, so it must be caught before its value is used as an index.
  return kind == Reto::etipoReto::none ? "none" : kKindNames[static_cast<int>(kind)];
}

std::optional<Reto::etipoReto> ParseKind(std::string_view name) {
  return EnumNamed<Reto::etipoReto>(kKindNames, name);
}

// Needs the catalogue to be available, since each record looks up its game there. The result keeps
// the order of the file.
std::vector<Reto> ParseRetos(std::string_view json, std::string_view file_name) {
  std::vector<Reto> retos;
  const std::optional<Json> records = ParseJson(json, file_name);
  if (!records) return retos;
  if (!records->is_array()) {
    LogWarning("{} holds no list of challenges", file_name);
    return retos;
  }
  for (const Json& record : *records) {
    if (auto reto = ParseReto(record, file_name)) retos.push_back(std::move(*reto));
  }
  return retos;
}

std::vector<Reto> LoadRetos() {
  std::vector<Reto> all;
  for (const std::string& path : Resources::List("Retos", ".json")) {
    // A file that cannot be read is passed on as empty text, so the loop goes on to the next one.
    const std::vector<Reto> retos = ParseRetos(Resources::Read(path).value_or(""), path);
    all.insert(all.end(), retos.begin(), retos.end());
  }
  return all;
}

}  // namespace merivalo
