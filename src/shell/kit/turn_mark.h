#pragma once

#include <vector>

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "shell/kit/theme.h"

namespace merivalo {

// A player's plate: their piece, their name and a line of status. It has a gold frame while it is
// that player's turn.
class TurnMark : public Component {
 public:
  static constexpr float kHeight = 54;

  // A `compact` plate shares its row with two or three others.
  explicit TurnMark(Sprite piece, bool compact = false) : sprite_(piece), compact_(compact) {}

  Label& Name() const { return *name_; }
  Object& Piece() const { return *piece_; }
  // Colours the piece, for a game whose seats share one white picture.
  void TintPiece(Color color) const;

  // The second line: `idle` out of turn, `on_turn` in turn. Either may be empty.
  void SetStatus(std::string idle, std::string on_turn);
  void SetTurn(bool on_turn);
  bool OnTurn() const { return frame_->ActiveSelf(); }
  // A number at the plate's right end, such as the points of a game that is scored as it goes.
  void ShowScore(int score);
  // An arrow under the plate while it is this player's turn; with `dims`, the plate turns dark and
  // half transparent out of turn.
  void UseArrow(bool dims = true);
  void TintArrow(Color color) const;
  bool ArrowShown() const { return arrow_ && arrow_->ActiveSelf(); }

 protected:
  void OnCreate() override;

 private:
  void Refresh();
  Insets Margin() const;

  Sprite sprite_;
  bool compact_;
  Object* arrow_ = nullptr;
  bool dims_ = false;
  std::string idle_status_;
  std::string turn_status_;
  Object* frame_ = nullptr;
  Object* piece_ = nullptr;
  Label* name_ = nullptr;
  Label* status_ = nullptr;
  Label* score_ = nullptr;
};

// The plates of two to four seats, side by side across `row`. The first seat is the human's,
// named "You"; the others are named "Computer" until a game names them.
class TurnMarks {
 public:
  TurnMarks(Object& row, Sprite human_piece, Sprite computer_piece);
  // One plate for each piece, in seat order.
  TurnMarks(Object& row, const std::vector<Sprite>& pieces);

  int Seats() const { return static_cast<int>(marks_.size()); }
  TurnMark& Seat(int seat) const { return *marks_.at(seat); }
  TurnMark& Human() const { return *marks_[0]; }
  TurnMark& Computer() const { return *marks_[1]; }

  // Frames the plate of `seat` alone.
  void ShowSeat(int seat) const;
  void ShowTurn(bool human) const { ShowSeat(human ? 0 : 1); }
  void ShowNoTurn() const { ShowSeat(-1); }
  // Every plate points out the turn with an arrow and, with `dims`, dims out of turn.
  void UseArrows(bool dims = true) const;

 private:
  std::vector<TurnMark*> marks_;
};

}  // namespace merivalo
