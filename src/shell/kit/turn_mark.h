#pragma once

#include <array>

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "shell/kit/theme.h"

namespace merivalo {

// A player's plate: their piece, their name and a line of status. It has a gold frame while it is
// that player's turn.
class TurnMark : public Component {
 public:
  static constexpr float kHeight = 54;

  explicit TurnMark(Sprite piece) : sprite_(piece) {}

  Label& Name() const { return *name_; }
  Object& Piece() const { return *piece_; }

  // The second line: `idle` out of turn, `on_turn` in turn. Either may be empty.
  void SetStatus(std::string idle, std::string on_turn);
  void SetTurn(bool on_turn);
  bool OnTurn() const { return frame_->ActiveSelf(); }

 protected:
  void OnCreate() override;

 private:
  void Refresh();

  Sprite sprite_;
  std::string idle_status_;
  std::string turn_status_;
  Object* frame_ = nullptr;
  Object* piece_ = nullptr;
  Label* name_ = nullptr;
  Label* status_ = nullptr;
};

// The human's plate and the computer's, side by side across `row`, named "You" and "Computer".
class TurnMarks {
 public:
  TurnMarks(Object& row, Sprite human_piece, Sprite computer_piece);

  TurnMark& Human() const { return *marks_[0]; }
  TurnMark& Computer() const { return *marks_[1]; }

  void ShowTurn(bool human) const;
  void ShowNoTurn() const;

 private:
  std::array<TurnMark*, 2> marks_;
};

}  // namespace merivalo
