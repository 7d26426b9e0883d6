/*
 * Plays a number of matches of one game in a row and counts how they end. Match does the playing;
 * the result line keeps the tallies, and the crowns are compared before the first match and after
 * the return home.
 */
#include "driver/commands/commands.h"
#include "driver/match.h"
#include "shell/root/crown_store.h"

namespace merivalo::commands {
namespace {

// These names must be keys of the blank line in Play, which reads the old count from there as an
// int before adding one.
const char* TallyOf(Outcome outcome) {
  return outcome == Outcome::Win ? "wins" : outcome == Outcome::Loss ? "losses" : "draws";
}

}  // namespace

void Play(Driver& driver, const std::string& scene, int matches) {
  const ResultLine blank{{"scene", scene}, {"ok", true}, {"finished", 0},     {"wins", 0},
                         {"losses", 0},    {"draws", 0}, {"crowns_gained", 0}};
  driver.Attempt(blank, [&](ResultLine& line) {
    Match match = StartMatch(driver.App(), scene);
    const int crowns_before = CrownsHeld();
    for (int played = 1; played <= matches; ++played) {
      // StartMatch has already begun the first match, so 3 matches need 2 replays.
      if (played > 1) match.Replay();
      const char* tally = TallyOf(match.Finish());
      line[tally] = line[tally].get<int>() + 1;
      line["finished"] = played;
    }
    match.GoHome();
    line["crowns_gained"] = CrownsHeld() - crowns_before;
  });
}

}  // namespace merivalo::commands
