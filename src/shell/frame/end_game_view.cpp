/*
 * Builds the object tree of the end-of-game pop-up and keeps pointers to the parts that the pop-up
 * later fills or animates. The constructor works from the card inwards, then adds the crown
 * counter and the two payments that fly to it, and last the pieces behind the card. Several parts
 * start hidden or scaled to nothing, waiting for the pop-up to bring them in. Once it is settled
 * which rows show, Fit must run to give the card its height.
 */
#include "shell/frame/end_game_view.h"

#include "engine/anim/particles.h"
#include "engine/core/camera.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "engine/ui/layout.h"
#include "services/ads/rewarded_buttons.h"
#include "shell/audio/audio_manager.h"
#include "shell/frame/result_emblem.h"
#include "shell/kit/counters.h"
#include "shell/kit/game_icon.h"
#include "shell/kit/icon_disc.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/row.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"

namespace merivalo {
namespace {

using Result = EndGamePopUpType;

constexpr float kAboveRows = 40;
constexpr float kBelowRows = 22;
constexpr float kRowButton = 50;

// The measures that depend on how tall the canvas is.
struct Measures {
  float row_spacing;
  float plate_height;
  float value_size;
  // How much lower than other windows the card stands, to leave room for the emblem.
  float drop;
};
constexpr Measures kRoomy{.row_spacing = 10, .plate_height = 66, .value_size = 32, .drop = 0};
constexpr Measures kCompact{.row_spacing = 5, .plate_height = 48, .value_size = 24, .drop = 20};
constexpr float kRoomyCanvas = 600;

const char* TitleOf(Result type) {
  if (type == Result::win) return "kit_you_win";
  return type == Result::lose ? "kit_you_lose" : "kit_draw";
}

Object& AddPicture(Object& parent, const char* name, Sprite sprite, Vec2 at, Vec2 size) {
  Object& picture = parent.Child(name).At(at).Sized(size);
  picture.Add<Image>(sprite);
  return picture;
}

// A sticker across the top right corner of the plates.
Object& AddNewRecord(Object& stats) {
  Object& sticker =
      stats.Child("NewRecord").Anchor(anchor::kTopRight).At(16, 0).Sized(118, 22).Rotated(-5);
  sticker.Add<Shape>(theme::kCoral, Shape::kRound);
  AddText(sticker.Child("Text").Stretch(Insets::Sides(4)), "end_new_record",
          theme::Bold(11, theme::kInk));
  return sticker;
}

// Hides the game's header, so that the crown counter does not stand among its buttons and title.
void AddHeaderCover(Object& root) {
  constexpr float kFadeHeight = 28;
  const Color dark = theme::kScrim.WithAlpha(1);
  // Opaque over the header's height, then a fade of 28 to clear, so that the cover has no hard
  // lower edge.
  Object& cover = root.Child("HeaderCover").DockTop(theme::kHeaderHeight);
  cover.Add<Shape>(dark);
  cover.Child("Fade")
      .DockTop(kFadeHeight, {.top = theme::kHeaderHeight})
      .Add<Gradient>(dark, dark.WithAlpha(0));
  // First among the root's children, which draws it behind the card, the counter and the confetti.
  cover.SetSiblingIndex(0);
}

// A crown with "+" and a number beside it. The number's sibling "Crown" is where payment sets out.
Label& AddPrize(Object& prize, float text_size) {
  prize.Sized(84, 36);
  AddPicture(prize, "Crown", "kit/crown", {-25, 1}, {32, 28});
  prize.Child("Plus").At(1, 0).Add<Label>("+", theme::Bold(text_size, theme::kInk));
  return prize.Child("Amount")
      .Stretch({.left = 51})
      .Add<Label>("", theme::Bold(text_size, theme::kInk, Align::Left));
}

FlyingParticles& AddPayment(const Label& prize, const PillCounter& counter) {
  // Found by name through the label's parent, so the name must match the one in AddPrize. Inactive
  // until the pop-up pays.
  Object& source = prize.object().Parent()->Find("Crown")->Child("Payment").Inactive();
  // One layer above the pop-up, or the crowns would fly behind the card.
  source.draw_order = theme::layer::kEndPopUp + 1;
  auto& particles = source.Add<FlyingParticles>("kit/crown", 32.f, counter.Icon());
  particles.real_time = true;
  return particles;
}

}  // namespace

EndGameView::EndGameView(Object& root, EndGameTemplate look) {
  const auto& window = root.Add<PopUpWindow>(WindowLook{.layer = theme::layer::kEndPopUp});
  _group = &window.Group();
  // Scaled to nothing so that the opening tween can grow it to full size.
  _window = &window.Card().Scaled(0);
  // A canvas 600 high still gets the roomy measures; one of 599 gets the compact ones, with plates
  // 48 high instead of 66.
  const Measures& measures = Camera::CanvasSize().y >= kRoomyCanvas ? kRoomy : kCompact;
  _window->position.y -= measures.drop;
  emblem = &_window->Child("Emblem").Anchor(anchor::kTop).Add<ResultEmblem>(look.type);

  rows = &_window->Child("Rows").Anchor(anchor::kTop).At(0, -kAboveRows);
  rows->size.x = theme::kWindowWidth - 2 * PopUpWindow::kPadding;
  rows->Add<VerticalLayout>(
      LayoutOptions{.spacing = measures.row_spacing, .expand_width = true, .fit_height = true});
  // The layout stacks the rows in the order they are added here, from the title down to the two
  // ways on. Their width of 0 is left to the layout's `expand_width`.
  AddText(rows->Child("Title").Sized(0, 40), TitleOf(look.type), theme::Bold(30, theme::kInk));

  Object& stats = rows->Child("Stats").Sized(0, measures.plate_height);
  Object& plates = ShareWidth(stats.Child("Plates").Stretch());
  _score = &AddStatLine(plates.Child("Score"), theme::kPaleLilac, measures.value_size);
  _hiScore = &AddStatLine(plates.Child("Record"), theme::kPaleLilac, measures.value_size);
  _newHiScore = &AddNewRecord(stats);

  Object& match_row = rows->Child("Reward").Sized(0, 36);
  _reward = &AddPrize(match_row.Child("Prize"), 24);
  if (look.doubled) {
    Object& badge = match_row.Child("Doubled").At(72, 0).Sized(46, 28).Rotated(8);
    badge.Add<Shape>(theme::kViolet, Shape::kRound);
    badge.Add<Label>("×2", theme::Bold(17, theme::kInk));
  }

  challenge_row = &rows->Child("Challenge").Sized(0, 56);
  challenge_row->Add<Shape>(theme::kGreen.Lighter(0.72f), 14.f);
  Object& icon = challenge_row->Child("Icon").Anchor(anchor::kLeft).At(7, 0).Sized(42, 42);
  _imageReto = &icon.Add<GameIcon>();
  Object& tick = icon.Child("Done").Anchor(anchor::kBottomRight).At(5, -3).Sized(18, 18);
  AddIconDisc(tick, theme::kInk, "icons/check", 12);
  _textReto = &AddText(challenge_row->Child("Text").Stretch({3, 78, 3, 60}), "",
                       theme::Paragraph(13, theme::kInk, Align::Left));
  _rewardReto = &AddPrize(challenge_row->Child("Prize").Anchor(anchor::kRight).At(4, 0), 18);
  // Provisional, from the template; the pop-up sets it again once it knows whether the challenge
  // was completed.
  challenge_row->SetActive(look.challenge);

  Object& twice = rows->Child("Double").Sized(0, kRowButton);
  double_button = &twice.Add<SlabButton>(ButtonLook{theme::kGold, "end_double", "icons/ad"});
  twice.Add<CanvasGroup>();
  twice.Add<Ctrl_VisibleSiRewarded>();
  // Left empty for the pop-up, which fills it with its own actions.
  ways = &rows->Child("Ways").Sized(0, kRowButton);

  _crowns = &root.Child("Crowns")
                 .Anchor(anchor::kTopLeft)
                 .At(theme::kMargin, -theme::kGap)
                 .Sized(104, 44)
                 .Add<PillCounter>();
  // After the prizes and the counter, since each payment needs its crown to set out from and the
  // counter's icon to land on.
  _particles = &AddPayment(*_reward, *_crowns);
  _particlesReto = &AddPayment(*_rewardReto, *_crowns);
  _particlesStart = &_crowns->Icon().Child("Sparks").Inactive();
  _particlesStart->Add<Particles>(ParticleStyle::Sparks(theme::kGold)).style.real_time = true;

  // Behind the card, so that the result stays easy to read.
  confetti = &root.Child("Confetti").At(0, 170).Sized(260, 10).Inactive();
  confetti->SetSiblingIndex(0);
  confetti
      ->Add<Particles>(ParticleStyle::Confetti(
          {theme::kGold, theme::kGreen, theme::kCoral, theme::kSky, theme::kViolet}))
      .style.real_time = true;
  AddHeaderCover(root);
}

void AddHomeAndReplay(Object& row, Action home, Action replay) {
  constexpr float kSplit = 0.27f;
  // Home takes the left 27 percent and the replay the other 73, less the gap on its left.
  row.Child("Home")
      .Span({0, 0}, {kSplit, 1})
      .Add<SlabButton>(ButtonLook{.face = theme::kLilac, .icon = "icons/home"}, std::move(home));
  row.Child("PlayAgain")
      .Span({kSplit, 0}, {1, 1}, {.left = theme::kGap})
      .Add<SlabButton>(ButtonLook{.text = "kit_play_again"}, std::move(replay));
}

void EndGameView::Fit() const {
  // Rebuilt at once because the next line reads the height. A roomy card without a challenge, its
  // other five rows showing, has rows of 40 + 66 + 36 + 50 + 50 with four gaps of 10, or 282, and
  // so stands 40 + 282 + 22 = 344 high; a challenge row adds 66.
  rows->Get<VerticalLayout>()->Rebuild();
  _window->size.y = kAboveRows + rows->size.y + kBelowRows;
}

}  // namespace merivalo
