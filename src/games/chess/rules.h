#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/grid.h"
#include "engine/core/random.h"
#include "games/common/turn_rules.h"

namespace merivalo::chess {

// Piece kinds and colours, with the numbers that snapshots keep.
enum class Ficha : std::int8_t { peon, caballo, torre, alfil, reina, rey };
enum class Color : std::int8_t { blanco, negro };

inline constexpr int tam = 8;
inline constexpr int kKinds = 6;
// Column x from the human's left, row y from the top: the computer's back row is row 0.
inline constexpr GridShape kBoard{tam, tam};

// Player 1 is the human, White at the bottom; player 2 the computer, Black at the top.
inline constexpr int kHuman = 1, kComputer = 2;

// What the square query gives for an empty square, and for the square that a pawn has just
// passed over in a double step, which counts as empty for everything but a pawn's capture.
inline constexpr int kOpen = 0, kPassedSquare = 13, kOffBoard = -1;

// The four pieces that the promotion chooser offers, in the order of its buttons.
inline constexpr std::array<Ficha, 4> kPromotionChoices{Ficha::torre, Ficha::caballo, Ficha::alfil,
                                                        Ficha::reina};

struct Piece {
  Ficha ficha = Ficha::peon;
  Color color = Color::blanco;
  std::int8_t numJugador = kHuman;
  // Until its first real move.
  bool sinMover = true;
  bool alive = true;
  Cell at;

  int dirY() const { return numJugador == kHuman ? -1 : 1; }
  int rival() const { return numJugador == kHuman ? kComputer : kHuman; }
};

// A few cells, held in place: a piece never has more than 27 targets.
class Targets {
 public:
  void push_back(Cell cell) { cells_[size_++] = cell; }
  int size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Cell operator[](int index) const { return cells_[index]; }
  const Cell* begin() const { return cells_.data(); }
  const Cell* end() const { return cells_.data() + size_; }
  bool Contains(Cell cell) const;
  std::vector<Cell> ToVector() const { return {begin(), end()}; }

 private:
  std::array<Cell, 32> cells_{};
  int size_ = 0;
};

// The pieces of one player, by number, in the order they were made.
class PieceList {
 public:
  void push_back(int piece) { pieces_[size_++] = static_cast<std::int8_t>(piece); }
  void Remove(int piece);
  int size() const { return size_; }
  bool empty() const { return size_ == 0; }
  int operator[](int index) const { return pieces_[index]; }
  const std::int8_t* begin() const { return pieces_.data(); }
  const std::int8_t* end() const { return pieces_.data() + size_; }

 private:
  std::array<std::int8_t, 16> pieces_{};
  int size_ = 0;
};

// A piece, by its number on the board, and where it goes.
struct Move {
  int piece = -1;
  Cell to;
  bool operator==(const Move&) const = default;
};

// What a real move did, for the view to show it.
struct MoveDone {
  int piece = -1;
  Cell from, to;
  // The piece taken, if any, and the square it was taken on (not the target, en passant).
  int taken = -1;
  Cell taken_at;
  // The rook of a castling.
  int rook = -1;
  Cell rook_from, rook_to;
  // A pawn reached the last row and waits for its new kind.
  bool promotes = false;
};

// The kind, colour and moved flag of the piece on each square, indexed [x][y], and the pawn that
// may still be taken en passant with the square it passed.
struct TurnoAjedrez {
  std::array<std::array<int, tam>, tam> _casillasFicha{};
  std::array<std::array<int, tam>, tam> _casillasColores{};
  std::array<std::array<bool, tam>, tam> sinMover{};
  std::optional<Cell> fichaEnPaso;
  std::optional<Cell> casillaEnpaso;
  bool operator==(const TurnoAjedrez&) const = default;
};

// The board and the rules of this app's chess, which has no draws: a side without a legal move,
// mated or stalemated, loses. Castling needs an unmoved king and rook and empty squares between,
// and only the king's landing square is tested for attack.
//
// Pieces keep their numbers for as long as the board lives; a piece taken is no longer alive.
// Each player's list keeps the order in which its pieces were made, and so do the moves.
class Board {
 public:
  // The opening position.
  static Board Initial();
  // The position of a snapshot; its pieces are made square by square, by column first, White as
  // player 1 and Black as player 2.
  static Board FromSnapshot(const TurnoAjedrez& snapshot);

  // Makes a piece and adds it at the end of its player's list; returns its number.
  int CrearFicha(Ficha tipo, Cell at, Color color, int numJugador, bool sinMover = true);

  const Piece& operator[](int piece) const { return pieces_[piece]; }
  // The piece on a square; -1 when empty or off the board.
  int PieceAt(Cell cell) const;
  // The living pieces of player 1 or 2, in the order they were made.
  const PieceList& PiecesOf(int player) const { return lists_[player - 1]; }
  int KingOf(int player) const;

  // -1 off the board, 0 empty, 13 the passed square, otherwise the player of the piece on it.
  int ObtSituacionCasilla(Cell cell) const;

  // The targets of a piece; with `comprobarJaques`, only those that leave its king out of check.
  Targets LPosPosibles(int piece, bool comprobarJaques) const;
  bool ComprobarMovPosible(int piece, Cell to) const {
    return LPosPosibles(piece, true).Contains(to);
  }
  // Whether the king of `player` stands attacked.
  bool ComprobarJaqueRey(int player) const;
  // Whether a piece of `by` could take on `cell`.
  bool Attacked(Cell cell, int by) const;
  // Every legal move of `player`, piece by piece in list order.
  std::vector<Move> LegalMoves(int player) const;
  bool HasLegalMove(int player) const;
  // One piece with a move, drawn uniformly among those, and one of its moves, drawn likewise.
  std::optional<Move> RandomLegalMove(int player, Rng& rng) const;

  // Plays a move for real: captures, castling, en passant, the moved flag and the passed square.
  // A pawn on the last row waits for PromocionarPeon.
  MoveDone MovACasilla(int piece, Cell to);
  void PromocionarPeon(int piece, Ficha kind);

  TurnoAjedrez TakeSnapshot() const;

  int fichaEnPaso() const { return en_passant_pawn_; }
  std::optional<Cell> casillaEnpaso() const { return en_passant_square_; }

 private:
  // The move on this board; a simulation changes no moved flag, no passed square and promotes
  // nothing.
  void Play(int piece, Cell to, bool simulacion, MoveDone* done);
  void Take(int piece);
  void Place(int piece, Cell to);
  bool LeavesKingSafe(int piece, Cell to) const;
  void AddRay(Targets& targets, const Piece& piece, Cell step) const;

  std::array<Piece, 32> pieces_{};
  int count_ = 0;
  std::array<std::int8_t, tam * tam> squares_{};
  std::array<PieceList, 2> lists_;
  std::array<int, 2> kings_{-1, -1};
  int en_passant_pawn_ = -1;
  std::optional<Cell> en_passant_square_;
};

// A position drawn as eight rows of text, the top (Black's back row) first: KQRBNP for White,
// player 1, and kqrbnp for Black; any other character is an empty square. Its pieces are made row
// by row, and count as unmoved only on their squares of the opening position.
Board Picture(std::string_view rows);

// The human's promotion offers four pieces, the computer's is always a queen; each choice
// counts as a move.
int CountLeaves(const Board& board, int player, int depth);

// A match from outside: the human (seat 0) moves first; a move numbers the legal moves, with a
// promotion of the human's once for each piece that the chooser offers. The game itself has no
// draw and can go on for ever once neither side can mate, so a random match stops undecided after
// kMoveLimit moves. Random moves from the opening rarely mate within that, so most matches, drawn
// from the seed, start from a random ending of a few pieces instead.
class Match : public TurnRules {
 public:
  static constexpr int kMoveLimit = 300;
  static constexpr float kEndingShare = 0.75f;

  void NewMatch(std::uint64_t seed) override;
  int LegalMoveCount() const override;
  void Apply(int move) override;
  bool Over() const override;
  int Winner() const override;
  std::string Broken() const override;
  int MoveLimit() const override { return kMoveLimit; }
  std::string Position() const override;
  // The undo keeps the position whenever the human is to move.
  bool KeepTurn() override;
  void UndoTurn() override;

  const Board& Squares() const { return board_; }

 private:
  Board board_ = Board::Initial();
  int to_move_ = kHuman;
  int moves_ = 0;
  std::optional<TurnoAjedrez> kept_;
  int kept_moves_ = 0;
};

}  // namespace merivalo::chess
