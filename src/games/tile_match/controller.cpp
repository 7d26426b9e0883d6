/*
 * Drives a game from the deal to the win. Start hides the panels and launches CreatePanel, which
 * deals, fades the panels in and only then starts the clock. After that each press runs through
 * PressPiece, and a matched pair through RemovePair, which ends in a win, in a reshuffle or in
 * waiting for the next press. The board holds the rules and the view the tiles, so both must be
 * told of each change, and clue_ must be looked up again after it.
 */
#include "games/tile_match/controller.h"

#include "engine/core/scenes.h"
#include "engine/ui/canvas_group.h"
#include "games/tile_match/board_view.h"
#include "games/tile_match/clue_button.h"
#include "games/tile_match/piece_view.h"
#include "games/tile_match/play_area.h"
#include "games/tile_match/pop_up.h"
#include "games/tile_match/scene_manager.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/generic_tutorial.h"
#include "shell/frame/match_end.h"
#include "shell/frame/pause_menu.h"
#include "shell/root/addressable_scene_loader.h"
#include "shell/rush/crown_rush_manager.h"

namespace merivalo::tile_match {
namespace {

constexpr float fadeTime = 0.2f;
constexpr float kNoMoreMovesSeconds = 2;

Tween FadeGroup(CanvasGroup& group, bool shown) {
  // Set at once to the opposite end, so the fade runs its full range whatever the alpha was
  // before.
  group.alpha = shown ? 0 : 1;
  return tween::Fade(group, shown ? 1 : 0, fadeTime).Eased(Ease::Linear);
}

void ComprobarRetosTiempo() { MeetTimeChallenge(Reto::etipoReto::onet_tiempo); }

}  // namespace

// Members are initialised in the order of the header: view_ has to stay declared before board_,
// which takes its number of pictures from it.
ON_Game::ON_Game(Parts parts)
    : parts_(parts), view_(parts.area.Panel()), board_(view_.PictureCount()) {}

void ON_Game::Start() {
  clock_ = &object().Add<MatchClock>();
  ads::ShowBanner();
  parts_.manager.game_ = this;
  parts_.area.ShowTime(0);
  if (parts_.manager.gotBestTime_) parts_.area.ShowBestTime(parts_.manager.bestTime_);
  for (CanvasGroup* group : PanelGroups()) group->SetShown(false);
  view_.OnTilePressed.Add(this, &ON_Game::PressPiece);
  modoCrownRush = JoinCrownRush(this);
  StartRoutine(CreatePanel());
}

void ON_Game::Update() {
  // The label is written only when the whole second changes: 3.2 and 3.9 seconds count as the
  // same.
  if (clock_->WholeSeconds() == shown_seconds_) return;
  shown_seconds_ = clock_->WholeSeconds();
  parts_.area.ShowTime(clock_->Seconds());
}

Routine ON_Game::CreatePanel() {
  co_await EndOfFrame();
  // Only a crown rush passes the second generator, so modoCrownRush must be set before the deal.
  board_.Deal(StrongRandom(), modoCrownRush ? &Random() : nullptr);
  SecurePair();
  co_await StartGame();
}

Routine ON_Game::StartGame() {
  co_await EnablePanel(true, false, false);
  StartTimer();
  StartChallengeClock();
}

// Fades the three groups together and keeps them deaf to touches meanwhile. With `timer` the clock
// stops before the fade out and goes on after the fade in, so the fades cost the player no time.
// StartGame passes false because it starts the clock itself.
Routine ON_Game::EnablePanel(bool enable, bool enablePopup, bool timer) {
  if (timer && !enable) PauseTimer();
  const Tween fade = tween::Sequence(*this);
  for (CanvasGroup* group : PanelGroups()) {
    group->SetTouchable(false);
    fade.Insert(0, FadeGroup(*group, enable));
  }
  co_await fade;
  for (CanvasGroup* group : PanelGroups()) group->SetShown(enable);
  if (timer && enable) ResumeTimer();
  if (enablePopup && parts_.popupWindow) parts_.popupWindow->EnableControls(true);
}

std::array<CanvasGroup*, 3> ON_Game::PanelGroups() const {
  return {&view_.PanelGroup(), &parts_.area.ClueGroup(), &parts_.helpButtonCG};
}

void ON_Game::StartTimer() {
  clock_->Reset();
  clock_->Begin();
}

void ON_Game::PressPiece(int piece) {
  PlaySound(parts_.manager.selectPieceClip);
  // Done while clue_ still names the marked pair, since RemovePair replaces it.
  if (showingClue) MarkClue(false);
  // A second press on the selected tile leaves it selected, and no path is sought from a tile to
  // itself.
  if (!selectedPiece || selectedPiece == piece) return Select(piece);
  const Pair pair{*selectedPiece, piece};
  const Pathfinding::Path corners = board_.Join(pair);
  // Without a path the new tile becomes the selection, so the player can go on from it.
  if (corners.empty()) return Select(piece);
  // The crown is picked up first, while both tiles are still in place to start from.
  if (board_.Face(piece) == kCrown) PickUpCrown(pair);
  RemovePair(pair, corners);
}

void ON_Game::Select(std::optional<int> piece) {
  if (selectedPiece) view_.Piece(*selectedPiece).SetMarked(false);
  selectedPiece = piece;
  if (piece) view_.Piece(*piece).SetMarked(true);
}

void ON_Game::MarkClue(bool shown) {
  if (!clue_) return;
  showingClue = shown;
  for (const int tile : {clue_->first, clue_->second}) view_.Piece(tile).MarkAsClue(shown);
}

void ON_Game::PickUpCrown(Pair pair) {
  using Pathfinding::GetPieceNode;
  const bool adjacent =
      Pathfinding::Graph::AreAdjacent(GetPieceNode(pair.first), GetPieceNode(pair.second));
  const Object& from = view_.Piece(adjacent ? pair.second : pair.first).object();
  CollectCrown(from);
}

void ON_Game::RemovePair(Pair pair, const Pathfinding::Path& corners) {
  PlaySound(parts_.manager.pairConnectedClip);
  Select(std::nullopt);
  view_.RemovePair(pair, corners);
  board_.Remove(pair);
  clue_ = board_.CheckFeasiblePair();
  // An empty board has no pair either, so the win must be tested before the missing clue.
  if (board_.ActivePieces() == 0) return Win();
  if (!clue_) ShowNoMoreMovesMessage();
}

void ON_Game::SecurePair() {
  board_.SecurePair(StrongRandom());
  // The clue and the tiles shown are both read after the board has settled, so all three agree.
  clue_ = board_.CheckFeasiblePair();
  view_.Show(board_);
  PlaySound(parts_.manager.playSoundClip);
}

void ON_Game::ShowNoMoreMovesMessage() {
  PlaySound(parts_.manager.noMoreMovesClip);
  // Both routines run side by side: the panels fade out while the notice fades in.
  StartRoutine(EnablePanel(false, false, true));
  StartRoutine(EnableNMMM(true));
}

Routine ON_Game::EnableNMMM(bool enable) {
  co_await FadeGroup(view_.NoMoreMovesGroup(), enable);
  // Hiding ends here. Otherwise ForceReplace, which starts the hiding, would be called again and
  // the reshuffle would repeat without end.
  if (!enable) co_return;
  co_await Seconds(kNoMoreMovesSeconds);
  // Comes about 0.2 + 2 = 2.2 seconds after the notice began to appear.
  ForceReplace();
}

void ON_Game::ForceReplace() {
  board_.ReplacePieces(StrongRandom());
  SecurePair();
  StartRoutine(EnableNMMM(false));
  StartRoutine(EnablePanel(true, false, true));
}

void ON_Game::Win() {
  // A crown rush takes over from here, so no time is submitted and no pop-up is shown.
  if (modoCrownRush) return CrownRushManager::Instance->Superado();
  AudioManager::Instance->StopMusic();
  winAS.Play(parts_.manager.winClip);
  StartRoutine(EnablePanel(false, true, true));
  ComprobarRetosTiempo();
  const float elapsedTime = clock_->Seconds();
  const bool is_record = parts_.manager.SubmitTime(elapsedTime);
  // The best time is kept as a fraction of a second, which the pop-up shows whole.
  FinishMatch({.result = EndGamePopUpType::win,
               .score = static_cast<int>(elapsedTime),
               .best = static_cast<int>(parts_.manager.bestTime_),
               .new_best = is_record});
}

void ON_Game::PressClueButton() {
  if (parts_.clueButton_.Free()) return parts_.manager.GrantReward();
  // ShowClue is handed over as a callback, not called here.
  ads::ShowRewarded({this, &ON_Game::ShowClue});
}

void ON_Game::ShowClue() {
  PlaySound(parts_.manager.clueClip);
  // The next press then starts a new pair, and does not join a tile chosen before the clue.
  Select(std::nullopt);
  MarkClue(true);
}

void ON_Game::PressHomeButton() {
  winAS.Release();
  ReportEndGame(game_result::kDraw);
  ads::RemoveBanner();
  AddressableSceneLoader::Instance->FadeToMenu();
}

void ON_Game::PressReplayButton() {
  winAS.Release();
  PlaySound(parts_.manager.playSoundClip);
  ads::ShowInterstitial();
  Scenes::Reload();
}

void ON_Game::PressHelpButton() { parts_._tutorial.ShowTutorial(); }

void ON_Game::PressExitHelpButton() {
  if (parts_.popupWindow) parts_.popupWindow->object().SetActive(false);
  StartRoutine(EnablePanel(true, false, true));
}

}  // namespace merivalo::tile_match
