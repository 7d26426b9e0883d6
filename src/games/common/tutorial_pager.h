#pragma once

#include <optional>
#include <vector>

#include "shell/frame/generic_tutorial.h"

namespace merivalo {

// The plain paged tutorial that the scenes of minesweeper and snake carry: it has no fades, and it
// closes only from its last page. It begins hidden; activating its object opens it.
class Ctrl_TutorialBuscaminas : public Component {
 public:
  // `start_snake` is given by the snake's scene alone.
  explicit Ctrl_TutorialBuscaminas(std::vector<TutorialPage> pages, Action start_snake = {})
      : pages_(std::move(pages)), gameSnake(std::move(start_snake)) {}

  void ActualizarTutorial();
  void AvanzarTuto(int dir);
  void CerrarTutorial();

 private:
  void OnCreate() override;

  std::vector<TutorialPage> pages_;
  Action gameSnake;
  std::optional<TutorialWindow> window_;
  int iPantallaAct = 0;
};

}  // namespace merivalo
