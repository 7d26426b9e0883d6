/*
 * Presents the next game's mission and the games still waiting, and animates a finished game
 * giving way to its successor. OnCreate builds the parts once; each showing first fills and places
 * them in ActualizarImagenesjuegos, then Open starts a clip that moves them from there. The start
 * screen waits for the play button, while the screen between games calls the manager by itself
 * after a second. Close plays a leaving clip and hides the object by timer. Both kinds of timer
 * share pending_, so a newer one replaces the older.
 */
#include "shell/rush/transition_screen.h"

#include "engine/anim/animator.h"
#include "engine/core/camera.h"
#include "engine/ui/canvas_group.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/backdrop.h"
#include "shell/kit/game_icon.h"
#include "shell/kit/icon_disc.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/sunburst.h"
#include "shell/kit/text.h"
#include "shell/rush/crown_rush_manager.h"
#include "shell/rush/get_ready.h"

namespace merivalo {
namespace {

// Both delays outlast the 0.4 s leaving clip, so the object is not switched off in the middle of
// its fade.
constexpr float kStartGoneSeconds = 1.2f;
constexpr float kBetweenGoneSeconds = 1.6f;
constexpr float kNextGameSeconds = 1;
constexpr float kEnterSeconds = 0.3f;
constexpr float kPromoteSeconds = 0.45f;

constexpr float kMaxSpread = 1.35f;
constexpr float kHeroY = 74;
constexpr float kHeroSize = 100;
constexpr float kSlotSize = 44;
constexpr float kSlotPitch = 54;
constexpr float kSlotsY = -120;
constexpr float kButtonY = -180;

const Clip kStartClip = "rush/start";
const Clip kClearedClip = "rush/cleared";

}  // namespace

void Ctrl_CrownRushTransition::OnCreate() {
  object().Stretch().draw_order = theme::layer::kTransition + 1;
  object().Add<PointerArea>();
  group_ = &object().Add<CanvasGroup>();
  AddBackdrop(object());
  stage_ = &object().Child("Stage").At(0, theme::kBannerHeight / 2);

  AddRow(AddSunburst(*stage_, 156), kHeroY);
  AddText(AddRow(stage_->Child("Title"), 186).Sized(236, 36), "rush_title",
          theme::Bold(28, theme::kGold));
  subtitle_ = &AddText(AddRow(stage_->Child("Subtitle"), 148).Sized(240, 38), "rush_intro",
                       theme::Paragraph(13));
  BuildMission();
  BuildLogos();
  BuildButtons();
  DefineClips();
}

// Only records the height; SpreadRows places the row. A position set on the row directly would be
// overwritten at the next showing.
Object& Ctrl_CrownRushTransition::AddRow(Object& row, float y) {
  rows_.emplace_back(&row, y);
  return row;
}

void Ctrl_CrownRushTransition::SpreadRows() {
  // A canvas 1.2 times the minimum height moves the row at -120 to -144. The limits keep rows from
  // closing up on a shorter canvas and from drifting too far apart on a very tall one.
  spread_ = std::clamp(object().Size().y / Camera::kMinCanvasHeight, 1.f, kMaxSpread);
  for (const auto& [row, y] : rows_) row->At(0, y * spread_);
}

Vec2 Ctrl_CrownRushTransition::HeroPlace() const { return {0, kHeroY * spread_}; }

Vec2 Ctrl_CrownRushTransition::SlotPlace(int slot, int slots) const {
  // Centres the slots around x = 0, one pitch apart: three slots lie at -54, 0 and 54, two at -27
  // and 27.
  return {static_cast<float>(2 * slot + 1 - slots) * kSlotPitch / 2, kSlotsY * spread_};
}

void Ctrl_CrownRushTransition::BuildMission() {
  Object& card = AddRow(stage_->Child("Mission"), -28).Sized(theme::kWindowWidth, 84);
  card.Add<Slab>(theme::kCream, 20.f);
  txtJuego2 = &AddText(card.Child("Name").DockTop(28, {8, 12, 0, 12}), "rush_title",
                       theme::Bold(20, theme::kInk));
  txtMision2 = &AddText(card.Child("Goal").Stretch({35, 12, 8, 12}), "rush_intro",
                        theme::Paragraph(15, theme::kIndigo));
}

void Ctrl_CrownRushTransition::BuildLogos() {
  up_next_ = &AddRow(stage_->Child("UpNext"), -85).Sized(200, 16);
  AddText(*up_next_, "rush_up_next", theme::Bold(11, theme::kMist));
  imgJuegoAct = &stage_->Child("Current").Sized(kHeroSize, kHeroSize).Add<GameIcon>();
  tick_ = &imgJuegoAct->object().Child("Tick").At(38, -34).Sized(44, 44);
  AddIconDisc(*tick_, theme::kGreen, "icons/check", 26, theme::kInk);
  // The current game has its own large icon, so six games need five small ones. Adding 1 on the
  // left avoids an unsigned wrap when the list is empty.
  while (lImgJuegos.size() + 1 < rush_.lJuegos.size()) {
    lImgJuegos.push_back(&stage_->Child("Next").Sized(kSlotSize, kSlotSize).Add<GameIcon>());
  }
}

void Ctrl_CrownRushTransition::BuildButtons() {
  play_ = &AddRow(stage_->Child("Play"), kButtonY).Sized(220, theme::kButtonHeight);
  play_->Add<SlabButton>(ButtonLook{.text = "kit_play", .text_size = 22},
                         Action{this, &Ctrl_CrownRushTransition::ClickIniciar});
  // Shares the play button's place; ShowButtons shows one or the other.
  get_ready_ = &AddRow(AddGetReady(*stage_), kButtonY);
  // Hangs on the screen itself, not on the stage, so the clips' scaling leaves it in its corner.
  close_ = &AddIconButton(object(), "Close", "icons/left", {&rush_, &CrownRushManager::BackOut})
                .object()
                .Anchor(anchor::kTopLeft)
                .At(theme::kMargin, -theme::kGap);
}

void Ctrl_CrownRushTransition::DefineClips() {
  anim = &object().Add<Animator>(true);
  anim->Define("in", [this] { return Enter(); });
  anim->Define("play", [this] {
    // Play can be pressed before the entrance has ended, so its end state is set here; otherwise
    // the screen could stay half faded and below full size.
    group_->alpha = 1;
    stage_->Scaled(1);
    return tween::PunchScale(imgJuegoAct->object(), 0.2f, kPromoteSeconds);
  });
  anim->Define("between", [this] { return Enter().Append(PromoteNextGame()); });
  anim->Define("out", [this] { return Leave(); });
  anim->Define("out-between", [this] { return Leave(); });
}

Tween Ctrl_CrownRushTransition::Enter() {
  group_->alpha = 0;
  return tween::Sequence(*this)
      .Append(tween::Fade(*group_, 1, kEnterSeconds))
      .Join(tween::Scale(stage_->Scaled(0.85f), 1, kEnterSeconds).Eased(Ease::OutBack));
}

// The object stays active for a while after the fade: 1.2 - 0.4 = 0.8 s on the start screen. The
// callback stops it from blocking the pointer then, so that the game beneath can be played.
Tween Ctrl_CrownRushTransition::Leave() {
  return tween::Sequence(*this)
      .Append(tween::Fade(*group_, 0, kLeaveSeconds))
      .Join(tween::Scale(*stage_, 1.1f, kLeaveSeconds))
      .AppendCallback({this, [this] { group_->blocks_pointer = false; }});
}

// The finished game is ticked off and gives its place to the first of those that wait.
Tween Ctrl_CrownRushTransition::PromoteNextGame() {
  // There must be an icon waiting. Superado ensures it by asking for this screen only when another
  // game follows.
  Object& next = lImgJuegos.front()->object();
  // Tick, pause and exit run in turn, then the next icon moves up while growing by 100 / 44, about
  // 2.27 times, to the large icon's size.
  const Tween promotion =
      tween::Sequence(*this)
          .Append(tween::Scale(*tick_, 1, kEnterSeconds).Eased(Ease::OutBack))
          .AppendInterval(kEnterSeconds)
          .Append(tween::PopOut(imgJuegoAct->object(), kEnterSeconds))
          .Append(tween::Move(next, HeroPlace(), kPromoteSeconds))
          .Join(tween::Scale(next, kHeroSize / kSlotSize, kPromoteSeconds).Eased(Ease::OutBack));

  int waiting = 0;
  // Icons beyond the games still to come are inactive and do not count.
  for (const GameIcon* icon : lImgJuegos) waiting += icon->object().ActiveSelf();
  for (int slot = 1; slot < waiting; ++slot) {
    // Joined to the move above, so the row closes up at the same time. Of three icons at -54, 0
    // and 54, the second goes to -27 and the third to 27.
    promotion.Join(
        tween::Move(lImgJuegos[slot]->object(), SlotPlace(slot - 1, waiting - 1), kPromoteSeconds));
  }
  return promotion;
}

void Ctrl_CrownRushTransition::ActualizarImagenesjuegos(int iJuego, bool primero) {
  const std::vector<const SO_Game*>& games = rush_.lJuegos;
  const int count = static_cast<int>(games.size());
  // Between games the large icon still shows the finished game while the texts tell of the next.
  // With six games and iJuego = 1, the texts describe index 2 as stage 3 of 6, and 6 - 1 - 1 = 4
  // small icons show indices 2 to 5.
  const int told = primero ? iJuego : iJuego + 1;
  imgJuegoAct->Show(*games[iJuego]);
  // Comes before the icons are placed, since HeroPlace and SlotPlace use the spread_ it sets.
  SpreadRows();
  // Positions and scales are set afresh because an earlier promotion has moved, grown or shrunk
  // these icons.
  imgJuegoAct->object().At(HeroPlace()).Scaled(1);
  // Invisible until PromoteNextGame grows it.
  tick_->Scaled(0);
  txtJuego2->SetId(games[told]->GameName);
  txtMision2->SetId(games[told]->sMisionCrownRush);
  subtitle_->SetId(primero ? "rush_intro" : "rush_stage", {told + 1, count});
  up_next_->SetActive(told + 1 < count);

  const int following = count - iJuego - 1;
  for (int slot = 0; slot < std::ssize(lImgJuegos); ++slot) {
    lImgJuegos[slot]->object().At(SlotPlace(slot, following)).Scaled(1).SetActive(slot < following);
    if (slot < following) lImgJuegos[slot]->Show(*games[iJuego + 1 + slot]);
  }
}

void Ctrl_CrownRushTransition::ShowStart() {
  ActualizarImagenesjuegos(0, true);
  Open("in", true);
}

void Ctrl_CrownRushTransition::ClickIniciar() {
  // Swaps the play button for the sign before loading begins, so a second tap finds nothing to
  // press.
  ShowButtons(false);
  PlaySound(kStartClip);
  anim->Trigger("play");
  rush_.IniciarJuego();
}

void Ctrl_CrownRushTransition::JuegoSuperado(int finished) {
  ActualizarImagenesjuegos(finished, false);
  Open("between", false);
  PlaySoundAtOnce(kClearedClip);
  // The clip lasts 0.3 + 0.3 + 0.3 + 0.3 + 0.45 = 1.65 s, so the next game starts loading at 1 s,
  // while the icons are still moving.
  After(kNextGameSeconds, [this] { rush_.IniciarJuego(); });
}

void Ctrl_CrownRushTransition::ClickBack() { Close("out", kStartGoneSeconds); }

void Ctrl_CrownRushTransition::OcultarBetween() {
  get_ready_->SetActive(false);
  Close("out-between", kBetweenGoneSeconds);
}

void Ctrl_CrownRushTransition::Hide() {
  // Also cancels a next game that is still waiting to start, so a screen taken down by the manager
  // cannot load one afterwards.
  pending_.Stop();
  object().SetActive(false);
}

void Ctrl_CrownRushTransition::Open(const char* trigger, bool waits_for_player) {
  // A hide left over from an earlier Close would otherwise switch off the screen just opened.
  pending_.Stop();
  object().SetActive(true);
  group_->SetTouchable(true);
  ShowButtons(waits_for_player);
  anim->Trigger(trigger);
}

void Ctrl_CrownRushTransition::Close(const char* trigger, float seconds) {
  if (!Shown()) return;
  // The buttons stop responding at once, but the screen goes on blocking the pointer until Leave
  // has faded it.
  group_->interactable = false;
  anim->Trigger(trigger);
  After(seconds, [this] { Hide(); });
}

void Ctrl_CrownRushTransition::ShowButtons(bool shown) {
  play_->SetActive(shown);
  close_->SetActive(shown);
  get_ready_->SetActive(!shown);
}

// There is only ever one thing to wait for.
void Ctrl_CrownRushTransition::After(float seconds, std::function<void()> call) {
  pending_.Stop();
  // Real time, because a cleared game has set the time scale to 0 and a wait on game time would
  // not end.
  pending_ = Invoke(RealSeconds(seconds), std::move(call));
}

}  // namespace merivalo
