/*
 * Draws the prizes of a match in three forms: a small icon of the cells, the plate that shows
 * whether a prize is open or taken, and the pop-up that names a winner. Both the plate and the
 * pop-up use PrizeIcon, which builds its picture once for each prize and size and tints it when
 * drawing. The pop-up closes on its own timer, and a running number tells an old timer that a
 * newer prize has replaced its own. OnCreate must have run before the other methods of the plate
 * and the pop-up, since they use the children it makes.
 */
#include "games/bingo/prize_view.h"

#include <utility>

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "engine/core/match_hold.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/painter.h"
#include "engine/ui/canvas_group.h"
#include "shell/frame/ads.h"
#include "shell/kit/slab.h"
#include "shell/texts/translate.h"

namespace merivalo::bingo {
namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

// A line and a column are each shown by one fixed example, while the bingo fills the whole card. A
// value outside the listed prizes gives an empty list, and so an icon with the faint card alone.
std::vector<Cell> ExampleOf(ePremio prize) {
  switch (prize) {
    case ePremio::line:
      return RowCells(1);
    case ePremio::column:
      return ColumnCells(3);
    case ePremio::diagonal:
      return RisingDiagonal();
    case ePremio::corners:
      return Corners();
    case ePremio::outline:
      return Outline();
    case ePremio::bingo:
      return kCard.Cells();
  }
  return {};
}

// The card in a faint colour, and the prize's cells over it, as one white picture that the fill
// tints: as shapes, its many small cells cost more to draw than all the rest of the screen.
void PrizeIcon::Draw(Painter& painter) const {
  const Rect area = object().LocalRect();
  const float side = std::min(area.Width(), area.Height());
  painter.DrawSprite(Pattern(side), Rect::Around(area.Center(), {side, side}), {.tint = fill});
}

Sprite PrizeIcon::Pattern(float side) const {
  // Two caches lie in front of the drawing: this icon's last picture, and below it the sprites
  // known by name, which icons of the same prize and size share. The fill is not part of either
  // key, because the colour is applied only in Draw.
  if (pattern_ && pattern_for_ == std::pair{prize, side}) return pattern_;
  pattern_for_ = {prize, side};
  // The cells keep a gap of one unit at every size.
  const std::string name = fmt::format("bingo/prize-{}-{}", static_cast<int>(prize), side);
  if (const Sprite known(name); known.Exists()) return pattern_ = known;
  // Example: a side of 50 gives a pitch of 10, so the cell in column 2, row 1 is a square 8 wide
  // at 21, 11 with corners of 2.5.
  const float pitch = side / 5;
  std::string shapes =
      fmt::format(R"(<rect width="{0}" height="{0}" rx="{1}" fill="#fff" fill-opacity="0.18"/>)",
                  side, pitch * 0.3f);
  for (const Cell cell : ExampleOf(prize)) {
    shapes +=
        fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{2}" rx="{3}" fill="#fff"/>)",
                    cell.column * pitch + 1, cell.row * pitch + 1, pitch - 2, pitch * 0.25f);
  }
  return pattern_ = Sprite::FromSvg(
             name, fmt::format(
                       R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {0}">{1}</svg>)",
                       side, shapes));
}

void Ctrl_PremioDisponible::OnCreate() {
  object().Sized(kSize);
  group_ = &object().Add<CanvasGroup>();
  object().Add<Slab>(theme::kPanel, 12.f, 3.f);
  object().Child("Shape").At(0, 2).Sized(36, 36).Add<PrizeIcon>(premio, theme::kCream);
  // The two badges lie on the same spot, so the methods below keep the right one in front or hide
  // the other.
  goPremioCogido = &object().Child("Taken").Sized(30, 30).At(14, -16).Inactive();
  goPremioCogido->Add<Image>("bingo/taken");
  goPremioCogidoPlayer = &object().Child("Mine").Sized(30, 30).At(14, -16).Inactive();
  goPremioCogidoPlayer->Add<Image>("bingo/mine");
}

// Passing true clears both badges and restores full strength, which readies the plate for a new
// match; passing false shows the prize as taken and dims it.
void Ctrl_PremioDisponible::MarcarDisponible(bool available) {
  goPremioCogido->SetActive(!available);
  if (available) goPremioCogidoPlayer->SetActive(false);
  group_->alpha = available ? 1 : 0.55f;
  goPremioCogido->BringToFront();
}

void Ctrl_PremioDisponible::SetGanadorBot() {
  goPremioCogido->SetActive(true);
  group_->alpha = 0.55f;
  goPremioCogido->BringToFront();
  tween::PunchScale(object(), 0.2f, 0.3f);
}

void Ctrl_PremioDisponible::SetGanadorPlayer() {
  goPremioCogidoPlayer->SetActive(true);
  goPremioCogido->SetActive(false);
  // The player's own prize keeps its full strength; the dimmed look is for prizes that went to
  // someone else.
  group_->alpha = 1;
  goPremioCogidoPlayer->BringToFront();
  tween::PunchScale(object(), 0.2f, 0.3f);
}

void Ctrl_PremioGanado::OnCreate() {
  group_ = &object().Add<CanvasGroup>(0);
  // Between prizes the window is only faded out, not switched off, so it must not take touches
  // meant for what lies below.
  group_->SetTouchable(false);
  card_ = &object().Child("Card").Stretch();
  card_->Add<Slab>(theme::kCream, theme::kCardRadius, 5.f);
  goBingo = &card_->Child("Rays").Sized(200, 200).At(-100, 0).Inactive();
  goBingo->Add<Image>("kit/soft_rays", Color::Hex(0xFFC53D, 0.6f));
  Object& shape = card_->Child("Prize").Anchor(anchor::kLeft).At(16, 0).Sized(62, 62);
  imgPremio = &shape.Add<PrizeIcon>(ePremio::line, theme::kIndigo);
  txtPremio = &card_->Child("Title")
                   .Span({0, 0.5f}, {1, 1}, {.top = 10, .right = 16, .left = 92})
                   .Add<Label>("", theme::Bold(26, theme::kInk, Align::Left));
  Object& who =
      card_->Child("Winner").Span({0, 0}, {1, 0.5f}, {.right = 16, .bottom = 12, .left = 92});
  imgUsuario =
      &who.Child("Picture").Anchor(anchor::kLeft).At(0, 0).Sized(30, 30).Add<Image>("bingo/avatar");
  txtNombreUsuario = &who.Child("Name")
                          .Span({0, 0}, {1, 1}, {.left = 40})
                          .Add<Label>("", theme::Plain(18, theme::kIndigo, Align::Left));
  goPrimero = &card_->Child("First")
                   .Anchor(anchor::kTopRight)
                   .At(-10, -10)
                   .Sized(34, 34)
                   .Rotated(12)
                   .Inactive();
  goPrimero->Add<Image>("kit/crown");
}

void Ctrl_PremioGanado::MostrarPremio(const std::string& name, Color picture, ePremio prize,
                                      bool primero) {
  // A prize that takes the place of one still shown still has its interstitial.
  if (std::exchange(open_, true)) ads::ShowInterstitial();
  group_->alpha = 1;
  object().BringToFront();
  txtPremio->SetText(Translate(fmt::format("p_{}", NameOf(prize))));
  txtNombreUsuario->SetText(name);
  imgUsuario->color = picture;
  // Changing the prize is enough to change the picture: the icon's stored key no longer matches,
  // and Pattern looks up or builds the right one.
  imgPremio->prize = prize;
  goPrimero->SetActive(primero);
  goBingo->SetActive(prize == ePremio::bingo);
  tween::PopIn(*card_, kPopSeconds);
  // Each pop-up gets the next number, which its timer compares with shown_ when it runs out.
  StartRoutine(ShowFor(++shown_));
}

Routine Ctrl_PremioGanado::ShowFor(int shown) {
  // It stays up while the match is held, so that its close and advertisement wait for the game.
  for (float left = kShownSeconds; left > 0;) {
    co_await NextFrame();
    if (!MatchHeld()) left -= Time::Delta();
  }
  // Example: prize 1 appears at 0 seconds and prize 2 at 1. The first timer ends at 2.6, finds
  // shown_ at 2 and leaves; the second closes the window at 3.6. Without the test the first would
  // cut prize 2 short.
  if (shown != shown_) co_return;
  AnimCerrar();
}

// Every prize shown is followed by an interstitial.
void Ctrl_PremioGanado::AnimCerrar() {
  // Cleared before the fade, so that a prize arriving during those 0.4 seconds does not count as a
  // replacement and bring a second advertisement for this one.
  open_ = false;
  tween::Fade(*group_, 0, kExitSeconds);
  ads::ShowInterstitial();
}

}  // namespace merivalo::bingo
