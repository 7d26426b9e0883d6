/*
 * Builds the visible parts of a challenge once and refills them for each challenge shown. The
 * constructor lays out the card and keeps pointers to the parts that change, and Show writes a
 * challenge into them. Two free functions go with it: one adds a pill of icons beside the play
 * button, the other stores what the challenge asks for and opens its game.
 */
#include "shell/challenges/challenge_face.h"

#include "engine/prefs/prefs.h"
#include "engine/render/image.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/kit/game_icon.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"
#include "shell/root/game_manager.h"

namespace merivalo {
namespace {

constexpr float kIconSize = 70;
constexpr float kPadding = 10;
// The icon with its padding on both sides: 70 + 2 * 10 = 90.
constexpr float kTextLeft = kIconSize + 2 * kPadding;
// What the play button takes of the right side.
constexpr float kPlayRoom = 72;
constexpr float kPillIconPitch = 22;

}  // namespace

// The kept pointers refer to parts of `card`, so the face must not be used after the card is gone.
// Icon, description and amount stay blank until the first Show.
ChallengeFace::ChallengeFace(Object& card, Action on_play) {
  card.Add<Slab>(theme::kCream, 20.f);
  icon_ = &card.Child("Icon")
               .Pin(anchor::kLeft)
               .At(kPadding + kIconSize / 2, 2)
               .Sized(kIconSize, kIconSize)
               .Add<GameIcon>();
  caption_ = &AddText(card.Child("Caption").DockTop(16, {8, kPlayRoom, 0, kTextLeft}),
                      "challenge_bonus", theme::Bold(11, theme::kIndigo, Align::Left));
  TextStyle description = theme::Bold(15, theme::kInk, Align::Left);
  description.wrap = true;
  description_ = &AddText(card.Child("Description").DockTop(38, {24, kPlayRoom, 0, kTextLeft}), "",
                          description);

  Object& prize = card.Child("Prize").Anchor(anchor::kBottomLeft).At(kTextLeft, 11).Sized(84, 22);
  prize.Child("Crown").Anchor(anchor::kLeft).Sized(22, 19).Add<Image>("kit/crown");
  crowns_ = &prize.Child("Amount")
                 .Stretch({.left = 27})
                 .Add<Label>("", theme::Bold(15, theme::kInk, Align::Left));

  play_ = &card.Child("PlayChallenge").Anchor(anchor::kRight).At(-kPadding, 2).Sized(56, 54);
  play_->Add<SlabButton>(ButtonLook{.icon = "icons/play"}, std::move(on_play));
}

void ChallengeFace::Show(const Reto& reto, int position) const {
  icon_->logo = reto.icon;
  icon_->face = reto.game->color;
  // Positions start at 0 but are shown from 1. Were _retosDiarios 3, positions 0 to 2 would read
  // as 1 to 3 of 3, and position 3 would be the first bonus.
  const bool daily = position < RetosManager::_retosDiarios;
  caption_->SetId(daily ? "challenge_daily" : "challenge_bonus",
                  {position + 1, RetosManager::_retosDiarios});
  description_->SetId(reto.sExplicacion, {reto.iNumVariable});
  crowns_->SetText("+" + std::to_string(ChallengeCrowns(position)));
  // Only when no game with a challenge is unlocked.
  play_->Get<SlabButton>()->SetAvailable(reto.Unlocked());
}

Object& AddPillButton(Object& card, std::string name, const std::vector<Sprite>& icons,
                      Action on_click) {
  Object& button = card.Child(std::move(name))
                       .Anchor(anchor::kBottomRight)
                       .At(-kPlayRoom, 0)
                       .Sized(62, theme::kSmallButton);
  // Two handlers on one button: the click sound, and what the caller wants done.
  button.Add<Button>(&PlayClick).OnClick.Add(std::move(on_click));
  Object& pill = button.Child("Pill").Sized(56, 25);
  pill.Add<Slab>(theme::kLilac, 10.f, 2.f);
  // Centres the row on the pill: two icons lie at -11 and 11, three at -22, 0 and 22, and a single
  // one at 0.
  float x = -kPillIconPitch * static_cast<float>(icons.size() - 1) / 2;
  for (const Sprite& icon : icons) {
    pill.Child("Icon").At(x, 1).Sized(17, 17).Add<Image>(icon, theme::kInk);
    x += kPillIconPitch;
  }
  return button;
}

// For these two kinds the challenge's number is itself the difficulty, and it replaces the
// player's stored one. Other kinds leave the settings alone.
void PlayChallenge(const Reto& reto) {
  if (reto.tipoReto == Reto::etipoReto::wordsearch_tamano) {
    Prefs().SetInt(GameManager::PP_WordSearch_Difficulty, reto.iNumVariable);
  } else if (reto.tipoReto == Reto::etipoReto::sudoku_dificultad) {
    Prefs().SetInt(GameManager::PP_Sudoku_Difficulty, reto.iNumVariable);
  }
  // Saved before GoToGame, so the difficulty is already stored when the game opens.
  Prefs().Save();
  if (FirebaseEventsLauncher::Instance) {
    FirebaseEventsLauncher::Instance->ChallengeBtn(std::string(KindName(reto.tipoReto)));
  }
  // Needs a root and a challenge with a game. ParseReto lets none through without a game.
  GameManager::Instance->GoToGame(*reto.game);
}

}  // namespace merivalo
