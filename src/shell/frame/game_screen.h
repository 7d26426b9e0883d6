#pragma once

#include <string>
#include <vector>

#include "shell/frame/generic_tutorial.h"
#include "shell/kit/backdrop.h"

namespace merivalo {

class AidButton;
class HeaderBar;
class PauseMenu;
class SlabButton;
class Sprite;

struct GameScreenLook {
  // A text code.
  std::string title;
  BackdropColors backdrop;
  // With no pages there is no tutorial panel, and the game has to start itself.
  std::vector<TutorialPage> tutorial;
  // The height of Status().
  float status_height = 0;
  // False for a game with a pause window of its own, which then adds its own button to Header().
  bool pause_menu = true;
};

// What every game's scene is made of, from top to bottom: a header with the pause button, a strip
// for turn marks or scores, the board, a row of aids and the banner's strip; above them the pause
// menu and the tutorial. It adapts to the canvas: on a short one the aids move up into the header.
//
//   GameScreen& screen = root.Add<GameScreen>(GameScreenLook{.title = "game_dice", ...});
//   Object& board = screen.AddBoard({336, 336});
class GameScreen : public Component {
 public:
  explicit GameScreen(GameScreenLook look) : look_(std::move(look)) {}

  HeaderBar& Header() const { return *header_; }
  Object& Status() const { return *status_; }
  // All the room between the status strip and the aids, for a board that lays itself out.
  Object& BoardArea() const { return *board_area_; }
  // An object of `design_size` in that room, scaled to fit it. 344 is the full width.
  Object& AddBoard(Vec2 design_size);
  AidButton& AddAid(std::string name, Sprite icon, Color face = theme::kSky);
  // A button in the header for a game that has a way home of its own.
  SlabButton& AddHomeButton(Action on_click);
  // Beside that one, so it is added after it.
  SlabButton& AddRestartButton(Action on_click);
  // For a game without the pause menu that takes part in crown rush: the menu can never be opened,
  // but its crown counter works.
  void AddRushCounter() { AddPauseMenu(nullptr); }

  // Null when the look has no pages.
  GenericTutorial* Tutorial() const { return tutorial_; }

 private:
  void OnCreate() override;
  void LateUpdate() override;

  PauseMenu& AddPauseMenu(GenericTutorial* tutorial);
  void Arrange();
  void ArrangeAids(bool in_header, float bottom);

  GameScreenLook look_;
  HeaderBar* header_ = nullptr;
  Object* body_ = nullptr;
  Object* status_ = nullptr;
  Object* board_area_ = nullptr;
  Object* aids_ = nullptr;
  Object* rush_crowns_ = nullptr;
  GenericTutorial* tutorial_ = nullptr;
  // The height that the board would like; 0 when it takes whatever there is.
  float board_height_ = 0;
  Vec2 arranged_for_;
  // The width of the header's right buttons then: a game may add more later.
  float arranged_beside_ = 0;
};

}  // namespace merivalo
