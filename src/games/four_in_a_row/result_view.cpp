/*
 * Builds the result text, the crown, the confetti and the window of a draw ahead of time, then
 * shows what the outcome calls for. Show serves each result, while OfferWaysOn opens the window
 * for a draw, whose buttons only pass the click on as events.
 */
#include "games/four_in_a_row/result_view.h"

#include "engine/anim/particles.h"
#include "engine/core/scenes.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "shell/frame/end_game_view.h"
#include "shell/frame/result_emblem.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/slab_button.h"
#include "shell/texts/translate.h"

namespace merivalo::four_in_a_row {

void ResultView::OnCreate() {
  txtGanador = &object().Child("Winner").Stretch(Insets::Sides(52)).Add<Label>("", theme::Bold(26));
  goCorona = &object().Child("Crown").Anchor(anchor::kLeft).At(10, 2).Sized(40, 34).Inactive();
  goCorona->Add<Image>("kit/crown");
  goParticulasWin = &object().Child("Confetti").Sized(200, 10).Inactive();
  goParticulasWin->Add<Particles>(ParticleStyle::Confetti({theme::kGold, theme::kSky, kWhite}));

  constexpr float kPadding = PopUpWindow::kPadding;
  // Hangs from the scene's root and not from this object, so it is not tied to the place of the
  // text above the board.
  goDraw = &Scenes::Root().Child("Draw").Add<PopUpWindow>(
      WindowLook{.size = {theme::kWindowWidth, 236}, .title = "FC_ttt_draw"});
  swords_ = &goDraw->Card().Child("Emblem").At(0, 8).Add<ResultEmblem>(EndGamePopUpType::draw);
  // The events are raised at the click, so listeners may be added after the window is built.
  AddHomeAndReplay(goDraw->Card().Child("Ways").DockBottom(50, {0, kPadding, 22, kPadding}),
                   {this, [this] { OnHome(); }}, {this, [this] { OnReplay(); }});
}

void ResultView::Show(Result result, bool celebrate) {
  txtGanador->SetText(Translate(result == Result::HumanWins      ? "FC_has_ganado"
                                : result == Result::ComputerWins ? "FC_has_perdido"
                                                                 : "FC_ttt_draw"));
  // In real time, so that the text also appears when crown rush has stopped the game's clock.
  tween::PopIn(txtGanador->object(), 0.3f).RealTime();
  goCorona->SetActive(celebrate);
  goParticulasWin->SetActive(celebrate);
}

void ResultView::OfferWaysOn() {
  goDraw->Show();
  swords_->Animate();
}

}  // namespace merivalo::four_in_a_row
