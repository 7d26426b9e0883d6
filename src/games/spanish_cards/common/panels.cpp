/*
 * Builds the pause and result windows on a common panel. Open stops game time and shows the
 * window; resuming, replaying and going home each set the scale back to 1. The result window
 * prepares three decorations in advance, and SetPuntos opens it and picks the one that fits the
 * scores.
 */
#include "games/spanish_cards/common/panels.h"

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/render/shape.h"
#include "games/spanish_cards/common/card.h"
#include "shell/frame/end_game_view.h"
#include "shell/frame/result_emblem.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"

namespace merivalo::spanish_cards {
namespace {

constexpr float kPadding = PopUpWindow::kPadding;
constexpr Insets kBottomRow{0, kPadding, 26, kPadding};
// The loser's score, which must not outshine the winner's white one.
constexpr Color lColoresTexto[] = {Color::Hex(0xB8923A), Color::Hex(0xD9707A)};

// The emblem sits in a layer stretched over the whole card, so one SetActive call switches the
// decoration.
Object& AddDecoration(Object& card, const char* name, EndGamePopUpType type) {
  Object& decoration = card.Child(name).Stretch();
  decoration.Child("Emblem").Anchor(anchor::kTop).Add<ResultEmblem>(type);
  return decoration;
}

// Only the score's label is returned. It stays empty until SetPuntos writes a number.
Label& AddScore(Object& plate, const char* name) {
  plate.Add<Shape>(theme::kPanel, 14.f);
  AddText(plate.Child("Name").DockTop(20, {8, 6, 0, 6}), name, theme::Plain(14, theme::kMist));
  return plate.Child("Score").DockBottom(40, {0, 6, 6, 6}).Add<Label>("", theme::Bold(32));
}

}  // namespace

void GamePanel::OnCreate() {
  object().Inactive();
  ActivatedWindow::OnCreate();
  AddHomeAndReplay(Card().Child("Ways").DockBottom(theme::kButtonHeight, kBottomRow),
                   {this, &GamePanel::ClickHome}, {this, &GamePanel::ClickReplay});
}

void GamePanel::Open() {
  // A way out of the window that left this at 0 would leave game time stopped.
  Time::SetScale(0);
  object().SetActive(true);
}

void GamePanel::ClickReplay() {
  Time::SetScale(1);
  Scenes::Reload();
}

void GamePanel::ClickHome() {
  Time::SetScale(1);
  Scenes::Load(kMenuScene);
}

Ctrl_Pausa::Ctrl_Pausa()
    : GamePanel({.size = {theme::kWindowWidth, 212}, .title = "frame_paused"}) {}

void Ctrl_Pausa::OnCreate() {
  // The base call has to come first: it makes the "Ways" row whose button is looked up by path
  // below.
  GamePanel::OnCreate();
  Card()
      .Child("Resume")
      .DockTop(theme::kButtonHeight, {kTitleHeight + 8, kPadding, 0, kPadding})
      .Add<SlabButton>(ButtonLook{.text = "kit_continue", .icon = "icons/play"},
                       Action{this, &Ctrl_Pausa::ClickResume});
  // As in the pause menu, only the way back into the match is green.
  Card().Find("Ways/PlayAgain")->Get<SlabButton>()->Body().face = theme::kGold;
}

void Ctrl_Pausa::ClickResume() {
  Time::SetScale(1);
  object().SetActive(false);
}

Ctrl_Resultado::Ctrl_Resultado()
    : GamePanel({.size = {theme::kWindowWidth, 266}, .layer = theme::layer::kEndPopUp}) {}

void Ctrl_Resultado::OnCreate() {
  GamePanel::OnCreate();
  Object& card = Card();
  // All three decorations lie over one another on the card until SetPuntos chooses between them.
  goWin = &AddDecoration(card, "Win", EndGamePopUpType::win);
  goDraw = &AddDecoration(card, "Draw", EndGamePopUpType::draw);
  goLose = &AddDecoration(card, "Lose", EndGamePopUpType::lose);
  txtVictoriaDerrota = &AddText(card.Child("Verdict").DockTop(40, {48, kPadding, 0, kPadding}),
                                "kit_draw", theme::Bold(30, theme::kInk));
  Object& scores = card.Child("Scores").DockTop(76, {98, kPadding, 0, kPadding});
  // The order has to match the indices kHuman and kComputer, by which SetPuntos finds the labels.
  lTxtPuntos = {
      &AddScore(scores.Child("Human").Span({0, 0}, {0.5, 1}, {.right = 4}), "kit_you"),
      &AddScore(scores.Child("Computer").Span({0.5, 0}, {1, 1}, {.left = 4}), "kit_computer")};
}

void Ctrl_Resultado::SetPuntos(int puntosP1, int puntosP2, bool puntosMalos) {
  Open();
  const bool tie = puntosP1 == puntosP2;
  // With 40 to 30 the comparison is true, which wins normally and loses when puntosMalos is set. A
  // tie is taken out first, since the comparison would be false for it and count as a win under
  // puntosMalos.
  const bool win = !tie && (puntosP1 > puntosP2) != puntosMalos;
  const bool loss = !tie && !win;
  lTxtPuntos[kHuman]->SetNumber(puntosP1);
  // Only the loser's score is coloured. In a tie both stay white.
  lTxtPuntos[kHuman]->style.color = loss ? lColoresTexto[kHuman] : kWhite;
  lTxtPuntos[kComputer]->SetNumber(puntosP2);
  lTxtPuntos[kComputer]->style.color = win ? lColoresTexto[kComputer] : kWhite;
  goWin->SetActive(win);
  goDraw->SetActive(tie);
  goLose->SetActive(loss);
  txtVictoriaDerrota->SetId(win ? "kit_you_win" : loss ? "kit_you_lose" : "kit_draw");
}

}  // namespace merivalo::spanish_cards
