#pragma once

#include <optional>

#include "engine/audio/clip.h"
#include "engine/core/calendar.h"
#include "engine/core/object.h"
#include "games/falling_blocks/rules.h"

namespace merivalo {
class AidButton;
class Image;
class Label;
class StatBox;
struct PointerEvent;
}  // namespace merivalo

namespace merivalo::falling_blocks {

class PieceIcon;
class WellView;

// The designer's values, which every timing but the magnet's divides by the speed of the level.
struct Tuning {
  int scorePerLine = 10;
  int magnetUses = 2;
  // Game seconds before the magnet's button comes back.
  float magnetCoolDown = 20;
  float gameSpeed = 1;
  // Real seconds between two steps down; well under a second, or the lock would come first.
  float timeToDownPiece = 0.7f;
  // Rounded up to whole seconds on the wall clock.
  float timeToSettlePiece = 0.5f;
  // Game seconds for each block of a cleared row to vanish.
  float lineCompleteAnimation = 0.25f;
  // Cells a second.
  float magnetAnimationSpeed = 22;
};

// Runs a game: the falling piece and its clocks, the player's drags, taps and keys, the rows, the
// preview, the hold slot, the magnet, the score and the end.
class Tetris_GameManager : public Component {
 public:
  struct Parts {
    WellView& well;
    // The well's touch area, where drags move the piece and taps turn it.
    Object& touch;
    StatBox& score;
    Label& best;
    std::array<PieceIcon*, kPreviewLength> preview;
    PieceIcon& held;
    // Shown while the slot is empty.
    Image* hold_icon;
    AidButton& magnet;
  };

  Tetris_GameManager(Parts parts, Tuning tuning) : parts_(parts), tuning_(tuning) {}

  float GameSpeed() const;
  float TimeToDownPiece() const { return tuning_.timeToDownPiece / GameSpeed(); }
  float TimeToSettlePiece() const { return tuning_.timeToSettlePiece / GameSpeed(); }
  float LineCompleteAnimation() const { return tuning_.lineCompleteAnimation / GameSpeed(); }

  bool Started() const { return started_; }
  bool Over() const { return over_; }
  const Well& Board() const { return well_; }
  const std::optional<FallingPiece>& CurrentPiece() const { return piece_; }
  const PieceQueue& Queue() const { return queue_; }
  std::optional<int> Held() const { return held_; }
  bool CanHold() const { return can_hold_; }
  int CurrentScore() const { return score_; }
  int Rows() const { return rows_; }
  int MagnetUsesLeft() const { return magnet_uses_left_; }
  // A row fade or the magnet's fall is under way: nothing acts on the well meanwhile.
  bool Animating() const;

  void StartSpawn();
  // Nothing in the game clears a column or reports the end of a fall of its own accord; these are
  // the well's answers when something does. The blocks of the column fade out together and leave
  // their cells free; the report is the row check that follows a fall, which brings no piece.
  void ColumnCompleted(int column);
  void MagnetAnimationDone();
  void PressHoldPiece();
  void MagnetPressed();
  void ClickHome();
  void ClickReplay();

 private:
  void Start() override;
  void Update() override;

  void Pause();
  void Unpause();
  void RestartClocks();

  void ReadKeys();
  void BeginDrag(const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void Tap(const PointerEvent& event);
  bool TakesInput() const;

  void SpawnNextPiece();
  void SpawnPiece(int kind);
  void RefreshNextSpawnImages();
  bool GoTo(Cell step);
  void Rotate();
  void GoBottom();
  void SettlePiece();
  void CheckLines(bool spawn_new_piece);
  enum class Then { kNothing, kSpawn, kCheckRows };
  void AfterAnimation(Then then);
  void OnLineCompleted();
  void GameOver();

  void UseMagnet();
  void RewardedWatched();
  void MagnetPower();
  void SetButton();
  void CoolDown(float seconds);

  void Touch() { last_movement_ = CalendarNow(); }
  void PlayClip(const Clip& clip) const;

  Parts parts_;
  Tuning tuning_;
  Well well_ = EmptyWell();
  std::optional<FallingPiece> piece_;
  PieceQueue queue_;
  std::optional<int> held_;
  bool can_hold_ = true;
  int score_ = 0;
  int rows_ = 0;
  bool challenge_completed_ = false;

  bool started_ = false;
  bool over_ = false;
  // Held by a rewarded advertisement that was asked for; a reward or the pause's resume frees it.
  bool piece_stopped_ = false;
  float since_step_ = 0;
  DateTime last_movement_{};
  // What follows the running animation: a fresh piece after a settle's rows, the row check after
  // the magnet's fall, nothing after the rows that the magnet made.
  std::optional<Then> then_;
  int magnets_queued_ = 0;

  Vec2 anchor_;
  bool has_move_ = false;

  int magnet_uses_left_ = 0;
  float cool_down_left_ = 0;
  bool cooling_ = false;
  bool pressed_ = false;
};

}  // namespace merivalo::falling_blocks
