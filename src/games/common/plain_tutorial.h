#pragma once

#include "shell/frame/tutorial_pager.h"

namespace merivalo {

// The plain tutorial that the scenes of minesweeper and snake carry: it has no fades, and it
// closes only from its last page. The scene opens it by activating its object.
class Ctrl_TutorialBuscaminas : public TutorialPager {
 public:
  // `start_snake` is given by the snake's scene alone.
  explicit Ctrl_TutorialBuscaminas(std::vector<TutorialPage> pages, Action start_snake = {})
      : TutorialPager(std::move(pages), PagerRules{.close_on_last_page = true}),
        gameSnake(std::move(start_snake)) {}

  void ActualizarTutorial() { ShowPage(Page()); }
  void AvanzarTuto(int dir) { Turn(dir); }
  void CerrarTutorial() { Close(); }

 private:
  void Closing() override;

  Action gameSnake;
};

}  // namespace merivalo
