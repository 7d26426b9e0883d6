/*
 * Holds a chess position, works out its legal moves, plays them, and runs a match in which moves
 * are picked by number. Board records a piece in several places at once: its own entry, the square
 * table, its player's list and, for a king, kings_; CrearFicha, Take and Place keep these in step.
 * LPosPosibles gathers a piece's targets and can drop those that expose its king, by running Play
 * on a copy of the board. Match adds the turn, the move count and one kept snapshot to go back to.
 */
#include "games/chess/rules.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/board_picture.h"
#include "engine/core/log.h"

namespace merivalo::chess {
namespace {

constexpr std::array<Cell, 8> kKnightJumps{
    {{1, 2}, {-1, 2}, {1, -2}, {-1, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}}};
constexpr std::array<Cell, 8> kKingSteps{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
constexpr std::array<Cell, 4> kStraight{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
constexpr std::array<Cell, 4> kDiagonal{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

// PlaceSide reads the rook, knight and bishop files from here and works out the files of queen and
// king itself.
constexpr std::array<Ficha, tam> kBackRow{Ficha::torre,   Ficha::caballo, Ficha::alfil,
                                          Ficha::reina,   Ficha::rey,     Ficha::alfil,
                                          Ficha::caballo, Ficha::torre};

// The square a pawn has just passed over is empty, so to every piece but a pawn it is as open as
// any other.
bool IsOpen(int situation) { return situation == kOpen || situation == kPassedSquare; }

int Index(Cell cell) { return kBoard.IndexOf(cell); }

// Both players' back rows and pawns, in the order in which they are made: pawns from file 0,
// then rooks, knights, bishops, queen and king.
void PlaceSide(Board& board, int player, Color color, Color other) {
  const int back = player == kHuman ? tam - 1 : 0;
  const int pawns = player == kHuman ? tam - 2 : 1;
  for (int x = 0; x < tam; ++x) board.CrearFicha(Ficha::peon, {x, pawns}, color, player);
  for (const int x : {0, 7, 1, 6, 2, 5}) board.CrearFicha(kBackRow[x], {x, back}, color, player);
  // Both calls arrive at the same two colours, whichever side they place, so the queens face each
  // other on one file and the kings on the other. Colours are 0 and 1, which gives files 3 and 4.
  const int human_colour = static_cast<int>(player == kHuman ? color : other);
  const int computer_colour = static_cast<int>(player == kHuman ? other : color);
  board.CrearFicha(Ficha::reina, {3 + human_colour, back}, color, player);
  board.CrearFicha(Ficha::rey, {3 + computer_colour, back}, color, player);
}

}  // namespace

bool Targets::Contains(Cell cell) const { return std::find(begin(), end(), cell) != end(); }

void PieceList::Remove(int piece) {
  // Later pieces move up and keep their order, which LegalMoves passes on and Match::Apply counts
  // by. A piece that is not in the list changes nothing.
  auto* last = std::remove(pieces_.data(), pieces_.data() + size_, piece);
  size_ = static_cast<int>(last - pieces_.data());
}

Board Board::Initial() {
  Board board;
  PlaceSide(board, kHuman, Color::blanco, Color::negro);
  PlaceSide(board, kComputer, Color::negro, Color::blanco);
  return board;
}

// Pieces are made file by file, so their indices can differ from those on the board that was
// saved; an index held from before must not be used on the result. White always goes to the human.
Board Board::FromSnapshot(const TurnoAjedrez& snapshot) {
  Board board;
  for (int x = 0; x < tam; ++x) {
    for (int y = 0; y < tam; ++y) {
      const int kind = snapshot._casillasFicha[x][y];
      const int colour = snapshot._casillasColores[x][y];
      // A negative kind is an empty square and passes quietly; any other value out of range is
      // logged and its square left empty.
      if (kind < 0) continue;
      if (kind >= kKinds || colour < 0 || colour > 1) {
        LogError("A chess snapshot holds kind {} of colour {} at {},{}", kind, colour, x, y);
        continue;
      }
      board.CrearFicha(static_cast<Ficha>(kind), {x, y}, static_cast<Color>(colour),
                       colour == static_cast<int>(Color::blanco) ? kHuman : kComputer,
                       snapshot.sinMover[x][y]);
    }
  }
  // The pawn that has just stepped twice stays open to an en passant capture.
  if (snapshot.fichaEnPaso && snapshot.casillaEnpaso) {
    // The snapshot names the pawn by its square, since indices are dealt out anew. The right is
    // restored only if a pawn stands there and the passed square is empty.
    const int pawn = board.PieceAt(*snapshot.fichaEnPaso);
    if (pawn >= 0 && board[pawn].ficha == Ficha::peon &&
        board.PieceAt(*snapshot.casillaEnpaso) < 0) {
      board.en_passant_pawn_ = pawn;
      board.en_passant_square_ = snapshot.casillaEnpaso;
    } else {
      LogError("A chess snapshot's en passant pawn is not at {},{}", snapshot.fichaEnPaso->column,
               snapshot.fichaEnPaso->row);
    }
  }
  return board;
}

Board Picture(std::string_view rows) {
  constexpr std::string_view kKindLetters = "pnrbqk";
  const Board start = Board::Initial();
  const auto letters = ReadBoard<char>(rows, [](char letter) { return letter; });
  Board board;
  for (int y = 0; y < tam; ++y) {
    for (int x = 0; x < tam; ++x) {
      const char letter = letters.Get({x, y}, '.');
      // Setting bit 0x20 makes a letter lower case, and its place in the string is the Ficha
      // value: 'N' becomes 'n', place 1. The string must therefore follow the order of the enum.
      const auto kind = kKindLetters.find(static_cast<char>(letter | 0x20));
      if (letter == '.' || kind == std::string_view::npos) continue;
      const Color color = letter < 'a' ? Color::blanco : Color::negro;
      const Ficha ficha = static_cast<Ficha>(kind);
      const int there = start.PieceAt({x, y});
      // A piece counts as unmoved only where the opening has the same kind and colour, so kings
      // and rooks drawn at home may still castle.
      const bool home = there >= 0 && start[there].ficha == ficha && start[there].color == color;
      board.CrearFicha(ficha, {x, y}, color, color == Color::blanco ? kHuman : kComputer, home);
    }
  }
  return board;
}

int Board::CrearFicha(Ficha tipo, Cell at, Color color, int numJugador, bool sinMover) {
  // Nothing is changed when a piece is refused. The player number is tested before it serves as an
  // index into lists_, so that condition must stay ahead of the size check.
  if (count_ >= static_cast<int>(pieces_.size()) || !kBoard.Contains(at) || PieceAt(at) >= 0 ||
      (numJugador != kHuman && numJugador != kComputer) ||
      lists_[numJugador - 1].size() >= tam * 2) {
    LogError("No room for a chess piece at {},{}", at.column, at.row);
    return -1;
  }
  // Slots are never reused: a taken piece keeps its entry, and an index stays valid for the life
  // of the board.
  const int piece = count_++;
  pieces_[piece] = {.ficha = tipo,
                    .color = color,
                    .numJugador = static_cast<std::int8_t>(numJugador),
                    .sinMover = sinMover,
                    .alive = true,
                    .at = at};
  // Stored one higher than the index, because 0 means an empty square: piece 0 is kept as 1, and
  // PieceAt subtracts the 1 again.
  squares_[Index(at)] = static_cast<std::int8_t>(piece + 1);
  lists_[numJugador - 1].push_back(piece);
  if (tipo == Ficha::rey) kings_[numJugador - 1] = piece;
  return piece;
}

// An empty square and a cell off the board both give -1, so callers may probe past the edge.
// ObtSituacionCasilla tells the two apart.
int Board::PieceAt(Cell cell) const {
  return kBoard.Contains(cell) ? squares_[Index(cell)] - 1 : -1;
}

int Board::KingOf(int player) const { return kings_[player - 1]; }

int Board::ObtSituacionCasilla(Cell cell) const {
  if (!kBoard.Contains(cell)) return kOffBoard;
  const int piece = PieceAt(cell);
  // An occupied square answers with its owner's number, which callers compare with rival().
  if (piece >= 0) return pieces_[piece].numJugador;
  return en_passant_square_ == cell ? kPassedSquare : kOpen;
}

void Board::AddRay(Targets& targets, const Piece& piece, Cell step) const {
  // The loop needs no bound of its own: a cell off the board is neither open nor a rival's, so it
  // ends the ray just as an own piece does.
  for (Cell cell = piece.at + step;; cell = cell + step) {
    const int situation = ObtSituacionCasilla(cell);
    if (IsOpen(situation)) {
      targets.push_back(cell);
      continue;
    }
    if (situation == piece.rival()) targets.push_back(cell);
    return;
  }
}

// Gathers the targets by the way the piece moves, then, if comprobarJaques is set, keeps those
// that leave the own king out of check. Without it the list may hold moves that expose the king.
Targets Board::LPosPosibles(int index, bool comprobarJaques) const {
  Targets targets;
  const Piece& piece = pieces_[index];
  const Cell at = piece.at;
  const int forward = piece.dirY();
  const auto add_if = [&](Cell cell, bool capture_only) {
    const int situation = ObtSituacionCasilla(cell);
    if ((!capture_only && IsOpen(situation)) || situation == piece.rival()) targets.push_back(cell);
  };
  const auto bishop = [&] {
    // Multiplying by forward mirrors the order of the rays between the players. The squares
    // reached are the same, but the order of the moves, and so their numbers in Match::Apply,
    // depends on it.
    for (const Cell step : kDiagonal) AddRay(targets, piece, {step.column, step.row * forward});
  };
  const auto rook = [&] {
    for (const Cell step : kStraight) AddRay(targets, piece, {step.column, step.row * forward});
  };
  switch (piece.ficha) {
    case Ficha::peon: {
      const Cell one = at + Cell{0, forward};
      if (ObtSituacionCasilla(one) == kOpen) {
        targets.push_back(one);
        const Cell two = one + Cell{0, forward};
        // Tried only once the first square has proved free, so a pawn never jumps a piece.
        if (piece.sinMover && ObtSituacionCasilla(two) == kOpen) targets.push_back(two);
      }
      for (const int side : {-1, 1}) {
        const Cell diagonal = at + Cell{side, forward};
        const int situation = ObtSituacionCasilla(diagonal);
        // The passed square is empty, yet a pawn may enter it diagonally; Play then takes the pawn
        // that went past.
        if (situation == piece.rival() || situation == kPassedSquare) targets.push_back(diagonal);
      }
      break;
    }
    case Ficha::caballo:
      for (const Cell jump : kKnightJumps) add_if(at + jump, false);
      break;
    case Ficha::torre:
      rook();
      break;
    case Ficha::alfil:
      bishop();
      break;
    case Ficha::reina:
      bishop();
      rook();
      break;
    case Ficha::rey: {
      for (const Cell step : kKingSteps) add_if(at + step, false);
      if (!piece.sinMover) break;
      // A castling needs an unmoved own rook in the corner of the king's row and nothing in
      // between. For a king on file 4, the rook on 7 needs 5 and 6 empty and lands the king on 6;
      // the rook on 0 needs 1, 2 and 3 empty and lands it on 2.
      for (const int rook_file : {tam - 1, 0}) {
        const int rook_index = PieceAt({rook_file, at.row});
        if (rook_index < 0) continue;
        const Piece& castle = pieces_[rook_index];
        if (castle.ficha != Ficha::torre || castle.numJugador != piece.numJugador ||
            !castle.sinMover) {
          continue;
        }
        const int step = rook_file > at.column ? 1 : -1;
        bool clear = true;
        for (int x = at.column + step; x != rook_file; x += step) clear &= PieceAt({x, at.row}) < 0;
        const Cell landing{at.column + 2 * step, at.row};
        if (clear && kBoard.Contains(landing)) targets.push_back(landing);
      }
      break;
    }
  }
  if (!comprobarJaques) return targets;
  Targets legal;
  for (const Cell target : targets) {
    if (LeavesKingSafe(index, target)) legal.push_back(target);
  }
  return legal;
}

bool Board::LeavesKingSafe(int piece, Cell to) const {
  // The trial runs on a full copy, so this board, its unmoved flags and its en passant state stay
  // untouched. That is one copy of the board for each target tested.
  Board simulated = *this;
  simulated.Play(piece, to, true, nullptr);
  return !simulated.ComprobarJaqueRey(pieces_[piece].numJugador);
}

// The same as looking for the king's square in every move list of the other side: a pawn's step
// forward never reaches an occupied square, and a castling king lands only where all was empty.
bool Board::ComprobarJaqueRey(int player) const {
  const int king = KingOf(player);
  // A board without this player's king never counts as in check, so positions drawn without kings
  // still yield moves.
  if (king < 0 || !pieces_[king].alive) return false;
  return Attacked(pieces_[king].at, player == kHuman ? kComputer : kHuman);
}

// Looks outward from the cell for each kind of attacker instead of listing the other side's moves.
// It reads only the squares, so it works for an empty cell too.
bool Board::Attacked(Cell cell, int by) const {
  const auto is = [&](Cell from, Ficha kind) {
    const int piece = PieceAt(from);
    return piece >= 0 && pieces_[piece].numJugador == by && pieces_[piece].ficha == kind;
  };
  const int pawn_forward = by == kHuman ? -1 : 1;
  for (const int side : {-1, 1}) {
    // A pawn attacks forward, so it is sought one row behind the cell as it sees it: a human pawn
    // moves towards row 0, and those that attack column 4, row 4 stand on row 5, columns 3 and 5.
    if (is(cell + Cell{side, -pawn_forward}, Ficha::peon)) return true;
  }
  for (const Cell jump : kKnightJumps) {
    if (is(cell + jump, Ficha::caballo)) return true;
  }
  for (const Cell step : kKingSteps) {
    if (is(cell + step, Ficha::rey)) return true;
  }
  const auto slider = [&](Cell step, Ficha kind) {
    for (Cell at = cell + step; kBoard.Contains(at); at = at + step) {
      const int piece = PieceAt(at);
      if (piece < 0) continue;
      const Piece& found = pieces_[piece];
      // The first piece on the line decides. One of the wrong side or kind shields the cell from
      // whatever stands behind it.
      return found.numJugador == by && (found.ficha == kind || found.ficha == Ficha::reina);
    }
    return false;
  };
  return std::ranges::any_of(kStraight, [&](Cell step) { return slider(step, Ficha::torre); }) ||
         std::ranges::any_of(kDiagonal, [&](Cell step) { return slider(step, Ficha::alfil); });
}

// The order, piece by piece from the player's list and then target by target, is what gives a move
// its number in Match::Apply.
std::vector<Move> Board::LegalMoves(int player) const {
  std::vector<Move> moves;
  for (const int piece : PiecesOf(player)) {
    for (const Cell to : LPosPosibles(piece, true)) moves.push_back({piece, to});
  }
  return moves;
}

bool Board::HasLegalMove(int player) const {
  // Stops at the first piece that can move, which makes it cheaper than building the whole list.
  return std::ranges::any_of(PiecesOf(player),
                             [&](int piece) { return !LPosPosibles(piece, true).empty(); });
}

std::optional<Move> Board::RandomLegalMove(int player, Rng& rng) const {
  std::vector<Move> candidates;
  for (const int piece : PiecesOf(player)) {
    const Targets targets = LPosPosibles(piece, true);
    // Each piece that can move puts forward one random target, and then one piece is drawn: a
    // queen with twenty targets is as likely to move as a pawn with one.
    if (!targets.empty()) candidates.push_back({piece, targets[rng.Range(0, targets.size())]});
  }
  if (candidates.empty()) return std::nullopt;
  return rng.Pick(candidates);
}

void Board::Take(int piece) {
  Piece& taken = pieces_[piece];
  taken.alive = false;
  // The entry keeps its last square and is only marked dead; the en passant tests read that mark.
  squares_[Index(taken.at)] = 0;
  lists_[taken.numJugador - 1].Remove(piece);
}

// The target must already be empty: a piece still on it would lose its square but stay in its
// player's list. Play therefore calls Take first.
void Board::Place(int piece, Cell to) {
  Piece& moved = pieces_[piece];
  squares_[Index(moved.at)] = 0;
  moved.at = to;
  squares_[Index(to)] = static_cast<std::int8_t>(piece + 1);
}

// A simulated capture lifts the piece off the board as a real one does, so that a pawn taken en
// passant blocks no ray and the taken piece attacks nobody.
void Board::Play(int index, Cell to, bool simulacion, MoveDone* done) {
  Piece& piece = pieces_[index];
  // Copied because Place changes piece.at, while the tests further down still need the starting
  // square.
  const Cell from = piece.at;
  if (done) *done = {.piece = index, .from = from, .to = to};
  if (const int victim = PieceAt(to); victim >= 0) {
    Log("Comer casilla sim={}", simulacion ? "True" : "False");
    if (done) {
      done->taken = victim;
      done->taken_at = to;
    }
    Take(victim);
  }
  // No other king move crosses more than one file, so this marks a castling. Landing on 6 brings
  // the rook from 7 to 5, landing on 2 brings it from 0 to 3.
  if (piece.ficha == Ficha::rey && std::abs(to.column - from.column) > 1) {
    const bool king_side = to.column > 3;
    const Cell rook_from{king_side ? tam - 1 : 0, from.row};
    const Cell rook_to{to.column + (king_side ? -1 : 1), from.row};
    if (const int rook = PieceAt(rook_from); rook >= 0) {
      Place(rook, rook_to);
      if (!simulacion) pieces_[rook].sinMover = false;
      if (done) {
        done->rook = rook;
        done->rook_from = rook_from;
        done->rook_to = rook_to;
      }
    }
  }
  // Here the victim is not on the target square, so the capture above has not found it. A pawn
  // going from column 4, row 3 to column 3, row 2 takes the one on column 3, row 3.
  if (piece.ficha == Ficha::peon && to.column != from.column && en_passant_square_ == to &&
      en_passant_pawn_ >= 0 && pieces_[en_passant_pawn_].alive) {
    Log("-MOV COMER PASO");
    Log("Comer casilla sim={}", simulacion ? "True" : "False");
    if (done) {
      done->taken = en_passant_pawn_;
      done->taken_at = pieces_[en_passant_pawn_].at;
    }
    Take(en_passant_pawn_);
  }
  // A trial only has to show where the pieces end up, so it leaves the unmoved flags and the en
  // passant state alone.
  if (simulacion) {
    Place(index, to);
    return;
  }
  // The right to take en passant lasts for one move. It is cleared only after the capture above
  // has read it, and before a new double step sets it again.
  en_passant_pawn_ = -1;
  en_passant_square_.reset();
  if (piece.ficha == Ficha::peon && std::abs(to.row - from.row) == 2) {
    en_passant_pawn_ = index;
    // The square halfway: from row 6 to row 4 it is (6 + 4) / 2 = 5.
    en_passant_square_ = Cell{from.column, (from.row + to.row) / 2};
  }
  Place(index, to);
  piece.sinMover = false;
  if (done && piece.ficha == Ficha::peon) {
    // Only reports that the pawn has arrived. It stays a pawn until the caller uses
    // PromocionarPeon.
    done->promotes = (piece.dirY() > 0 && to.row == tam - 1) || (piece.dirY() < 0 && to.row == 0);
  }
}

// Legality is not tested here; callers pass a target that LPosPosibles has given.
MoveDone Board::MovACasilla(int piece, Cell to) {
  MoveDone done;
  Play(piece, to, false, &done);
  return done;
}

void Board::PromocionarPeon(int piece, Ficha kind) { pieces_[piece].ficha = kind; }

TurnoAjedrez Board::TakeSnapshot() const {
  TurnoAjedrez snapshot;
  for (int x = 0; x < tam; ++x) {
    for (int y = 0; y < tam; ++y) {
      const int piece = PieceAt({x, y});
      snapshot._casillasFicha[x][y] = piece < 0 ? -1 : static_cast<int>(pieces_[piece].ficha);
      snapshot._casillasColores[x][y] = piece < 0 ? -1 : static_cast<int>(pieces_[piece].color);
      snapshot.sinMover[x][y] = piece >= 0 && pieces_[piece].sinMover;
    }
  }
  // The pawn is saved by its square, not its index, because FromSnapshot numbers the pieces anew.
  if (en_passant_pawn_ >= 0 && pieces_[en_passant_pawn_].alive && en_passant_square_) {
    snapshot.fichaEnPaso = pieces_[en_passant_pawn_].at;
    snapshot.casillaEnpaso = en_passant_square_;
  }
  return snapshot;
}

// Counts the move sequences of the given depth, with each promotion choice as a move of its own.
// From the opening, depth 1 gives 8 * 2 pawn moves and 2 * 2 knight moves, 20 in all. A side with
// no move before the depth is used up adds 0.
int CountLeaves(const Board& board, int player, int depth) {
  if (depth <= 0) return 1;
  const int other = player == kHuman ? kComputer : kHuman;
  int leaves = 0;
  for (const Move move : board.LegalMoves(player)) {
    const bool promotes =
        board[move.piece].ficha == Ficha::peon && (move.to.row == 0 || move.to.row == tam - 1);
    // The last level is counted without playing its moves, which saves a board copy for each leaf.
    if (depth == 1) {
      leaves += promotes ? static_cast<int>(kPromotionChoices.size()) : 1;
      continue;
    }
    Board next = board;
    next.MovACasilla(move.piece, move.to);
    if (!promotes) {
      leaves += CountLeaves(next, other, depth - 1);
      continue;
    }
    for (const Ficha kind : kPromotionChoices) {
      Board promoted = next;
      promoted.PromocionarPeon(move.piece, kind);
      leaves += CountLeaves(promoted, other, depth - 1);
    }
  }
  return leaves;
}

namespace {

// Random moves mate a lone king far more often than they mate from the opening: an ending gives one
// side, drawn at random, three to five queens and rooks against the other's bare king.
constexpr std::array kEndingPieces{Ficha::reina, Ficha::torre};
constexpr int kFewestEndingPieces = 3, kMostEndingPieces = 5;

// A legal ending with White to move and able to move, its pieces placed at random and counted as
// moved, and Black not in check.
Board RandomEnding(Rng& rng) {
  for (;;) {
    Board board;
    const auto place = [&](Ficha kind, int player) {
      Cell at;
      do {
        at = {rng.Range(0, tam), rng.Range(0, tam)};
      } while (board.PieceAt(at) >= 0);
      // Passing false for sinMover rules out castling, even if king and rook happen to land on
      // their home squares.
      board.CrearFicha(kind, at, player == kHuman ? Color::blanco : Color::negro, player, false);
    };
    const int stronger = rng.Chance(0.5f) ? kHuman : kComputer;
    place(Ficha::rey, kHuman);
    place(Ficha::rey, kComputer);
    // Range leaves out its upper end, so the 1 added makes five pieces possible.
    for (int count = rng.Range(kFewestEndingPieces, kMostEndingPieces + 1); count > 0; --count) {
      place(rng.Pick(kEndingPieces), stronger);
    }
    // Black in check with White to move could not arise in play. The test also rejects kings on
    // neighbouring squares, since Attacked looks for a king too. A rejected board is thrown away
    // and a new one drawn.
    if (!board.ComprobarJaqueRey(kComputer) && board.HasLegalMove(kHuman)) return board;
  }
}

}  // namespace

void Match::NewMatch(std::uint64_t seed) {
  // Both the choice of opening or ending and the ending itself come from this one generator, so a
  // seed always leads to the same start.
  Rng rng(seed);
  board_ = rng.Chance(kEndingShare) ? RandomEnding(rng) : Board::Initial();
  to_move_ = kHuman;
  moves_ = 0;
}

int Match::LegalMoveCount() const {
  if (Over()) return 0;
  int count = 0;
  for (const Move move : board_.LegalMoves(to_move_)) {
    const bool promotes =
        board_[move.piece].ficha == Ficha::peon && (move.to.row == 0 || move.to.row == tam - 1);
    // A human promotion takes one number for each choice and a computer's takes one, since Apply
    // makes it a queen. The two methods must count alike, or numbers would point to other moves.
    count += promotes && to_move_ == kHuman ? static_cast<int>(kPromotionChoices.size()) : 1;
  }
  return count;
}

void Match::Apply(int move) {
  for (const Move legal : board_.LegalMoves(to_move_)) {
    const bool human_promotes =
        to_move_ == kHuman && board_[legal.piece].ficha == Ficha::peon && legal.to.row == 0;
    const int choices = human_promotes ? static_cast<int>(kPromotionChoices.size()) : 1;
    // Each legal move uses up its choices until the number falls inside one. If the first move has
    // one choice and the second is a promotion, number 3 becomes 2 and picks kPromotionChoices[2].
    if (move >= choices) {
      move -= choices;
      continue;
    }
    if (board_.MovACasilla(legal.piece, legal.to).promotes) {
      board_.PromocionarPeon(legal.piece, human_promotes ? kPromotionChoices[move] : Ficha::reina);
    }
    to_move_ = to_move_ == kHuman ? kComputer : kHuman;
    ++moves_;
    return;
  }
  LogError("No chess move {} here", move);
}

// The move limit is tested first, which spares the search for a legal move once it is reached.
bool Match::Over() const { return moves_ >= kMoveLimit || !board_.HasLegalMove(to_move_); }

int Match::Winner() const {
  if (board_.HasLegalMove(to_move_)) return -1;
  // The side to move has no legal move and loses, whether or not its king is attacked: 1 means the
  // computer won, 0 the human. A match ended by the move limit with moves left gives -1.
  return to_move_ == kHuman ? 1 : 0;
}

std::string Match::Position() const {
  std::string text;
  for (const Cell cell : kBoard.Cells()) {
    const int index = board_.PieceAt(cell);
    if (index < 0) {
      text += '.';
      continue;
    }
    const Piece& piece = board_[index];
    // Taking 32 from a lower-case letter makes it upper case, so the human's queen is 'Q' and the
    // computer's 'q'. A star marks a piece that has not moved.
    text += "pnrbqk"[static_cast<int>(piece.ficha)] - (piece.numJugador == kHuman ? 32 : 0);
    if (piece.sinMover) text += '*';
  }
  if (const std::optional<Cell> passed = board_.casillaEnpaso()) {
    text += " passed " + std::to_string(passed->column) + std::to_string(passed->row);
  }
  text += " to move " + std::to_string(to_move_) + " moves " + std::to_string(moves_) + " :";
  std::vector<std::string> moves;
  for (const Move move : board_.LegalMoves(to_move_)) {
    const Cell from = board_[move.piece].at;
    moves.push_back(std::to_string(from.column) + std::to_string(from.row) +
                    std::to_string(move.to.column) + std::to_string(move.to.row));
  }
  // Sorted so that the text depends on the position alone, not on the order in which the pieces
  // were made; a board rebuilt from a snapshot may list them differently.
  std::ranges::sort(moves);
  for (const std::string& move : moves) text += ' ' + move;
  return text;
}

bool Match::KeepTurn() {
  // Only the human's turn can be kept, which is why UndoTurn may set to_move_ without having saved
  // it.
  if (to_move_ != kHuman) return false;
  kept_ = board_.TakeSnapshot();
  kept_moves_ = moves_;
  return true;
}

void Match::UndoTurn() {
  if (!kept_) return;
  // The snapshot is not used up, so undoing again returns to the same position. Piece indices from
  // before the undo no longer hold.
  board_ = Board::FromSnapshot(*kept_);
  to_move_ = kHuman;
  moves_ = kept_moves_;
}

// Returns the first broken rule it finds, or an empty text when the position holds together.
std::string Match::Broken() const {
  for (const int player : {kHuman, kComputer}) {
    int kings = 0;
    for (const int index : board_.PiecesOf(player)) {
      const Piece& piece = board_[index];
      if (!piece.alive || piece.numJugador != player) return "a dead or foreign piece in a list";
      if (board_.PieceAt(piece.at) != index) return "a piece is not on its square";
      // Neither end row may hold a pawn: pawns start one row in and only go forward, and Apply
      // promotes an arriving pawn before the turn passes.
      if (piece.ficha == Ficha::peon && (piece.at.row == 0 || piece.at.row == tam - 1)) {
        return "a pawn on the last row";
      }
      kings += piece.ficha == Ficha::rey;
    }
    if (kings != 1) return "a side without its one king";
  }
  if (board_.ComprobarJaqueRey(to_move_ == kHuman ? kComputer : kHuman)) {
    return "the side that has just moved stands in check";
  }
  return "";
}

}  // namespace merivalo::chess
