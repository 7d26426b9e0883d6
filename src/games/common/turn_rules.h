#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace merivalo {

// The rules of a turn-based game, seen from outside and without the engine: enough for a test to
// play thousands of random matches. Moves are numbered by their place in the list of legal moves
// of whoever is to move.
class TurnRules {
 public:
  virtual ~TurnRules() = default;

  virtual void NewMatch(std::uint64_t seed) = 0;
  virtual int LegalMoveCount() const = 0;
  // `move` is below LegalMoveCount().
  virtual void Apply(int move) = 0;
  virtual bool Over() const = 0;
  // The seat that won, from 0 for the human's; -1 for a draw.
  virtual int Winner() const = 0;
  virtual int Seats() const { return 2; }
  // The position as text, alike for alike positions whatever the order the game keeps its pieces
  // in, with whoever is to move; a game that shows nothing here is compared by its moves alone.
  virtual std::string Position() const { return {}; }
  // Where the game has an undo: keeps the position if its undo keeps one here, and says whether it
  // did. UndoTurn goes back to the position last kept, as the undo button does.
  virtual bool KeepTurn() { return false; }
  virtual void UndoTurn() {}
  // What is wrong with the position (a card lost or doubled, a piece off the board); empty while
  // the game's own invariant holds.
  virtual std::string Broken() const { return {}; }
  // No match of the game lasts longer than this many moves.
  virtual int MoveLimit() const { return 10'000; }
};

// A position's text: one character for each small value in `values` (a mark, a letter, a face), or
// for what `code` makes of it.
template <class Values, class Code = std::identity>
std::string CodesOf(const Values& values, Code code = {}) {
  std::string text;
  for (const auto& value : values) {
    text += static_cast<char>('0' + static_cast<int>(std::invoke(code, value)));
  }
  return text;
}

}  // namespace merivalo
