/*
 * Draws the house advertisements, as a banner or as a full screen, for a game picked at random
 * from the catalogue. Both builders first take a Creative from PickCreative and then lay out its
 * logo, colour, name and pitch. The full screen adds two components that run by themselves each
 * frame: one moves the icon, the other follows the screen's reward time and recolours the close
 * button.
 */
#include "shell/ads/game_ad_views.h"

#include <array>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "shell/kit/backdrop.h"
#include "shell/kit/counters.h"
#include "shell/kit/game_icon.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"
#include "shell/root/catalogue.h"
#include "shell/root/game_manager.h"

namespace merivalo {
namespace {

constexpr std::array kPitches{"ad_pitch_waiting", "ad_pitch_crowns", "ad_pitch_break"};

// What an advertisement shows. The defaults stand for the app as a whole.
struct Creative {
  Sprite logo = "kit/crown";
  Color color = theme::kViolet;
  std::string name = "Merivalo";
  std::string pitch = Translate("ad_pitch_break");
};

// Works on its own copy of the game list, so erasing leaves the catalogue as it is. Of three games
// with one being played, two stay in the draw. A lone game is kept even while it is being played,
// and an empty catalogue gives the defaults of Creative.
Creative PickCreative() {
  std::vector<SO_Game*> games = Engine::Get<Catalogue>().Games();
  if (GameManager::Instance && games.size() > 1) {
    std::erase(games, GameManager::Instance->GetActualGame());
  }
  if (games.empty()) return {};
  const SO_Game& game = *EffectsRandom().Pick(games);
  // Before the root exists, neither the crowns nor the costs are known.
  const bool locked = GameManager::Instance && !game.Unlocked();
  // A locked game names its price in crowns; any other gets one of the three general pitches at
  // random.
  return {game.GameLogo_Menu, game.color, Translate(game.GameName),
          locked ? Translate("ad_pitch_locked", {game.CrownsCost})
                 : Translate(EffectsRandom().Pick(kPitches))};
}

// Says that this is an advertisement.
void AddAdLabel(Object& pill, std::string_view code, float text_size) {
  pill.Add<Shape>(theme::kGold, 7.f);
  pill.Child("Text")
      .Stretch(Insets::Sides(4, 0))
      .Add<Label>(Translate(code), theme::Bold(text_size, theme::kInk));
}

// The game's icon, afloat before turning rays. Tweens stand still on a modal screen, so it moves
// itself.
class Showpiece : public Component {
 public:
  explicit Showpiece(Creative creative) : creative_(std::move(creative)) {}

 private:
  static constexpr float kRaysDegreesPerSecond = 12;
  static constexpr float kBobRadiansPerSecond = 2.2f;
  static constexpr float kBobHeight = 5;
  static constexpr float kPopSeconds = 0.35f;

  void OnCreate() override {
    rays_ = &object().Child("Rays").Sized(280, 280);
    rays_->Add<Image>("kit/soft_rays", Lerp(creative_.color, kWhite, 0.5f).WithAlpha(0.45f));
    icon_ = &object().Child("Icon").Sized(148, 154);
    icon_->Add<GameIcon>(creative_.logo, creative_.color);
    // Posed at once, so that the first picture already has the small icon and not one at full
    // size.
    Pose();
  }

  void Update() override {
    age_ += Time::RealDelta();
    Pose();
  }

  // Derives the whole pose from age_, so no step builds on the one before. The icon grows from 0.7
  // to full size and slows towards the end: at 0 s to_go is 1 and the scale 0.7, at 0.175 s they
  // are 0.5 and 0.925, and from 0.35 s on 0 and 1. The rays need 30 s for a turn.
  void Pose() {
    const float to_go = 1 - std::min(1.f, age_ / kPopSeconds);
    rays_->Rotated(-age_ * kRaysDegreesPerSecond);
    icon_->At(0, std::sin(age_ * kBobRadiansPerSecond) * kBobHeight)
        .Scaled(1 - 0.3f * to_go * to_go);
  }

  Creative creative_;
  Object* rays_ = nullptr;
  Object* icon_ = nullptr;
  float age_ = 0;
};

// Shows how far off the reward is, and turns the close button green once it is earned.
class RewardCountdown : public Component {
 public:
  // Keeps references to the screen and its close button, so both have to live as long as this
  // component. BuildScreen puts all of them under the same root.
  RewardCountdown(const HouseAdScreen& screen, SlabButton& close)
      : screen_(screen), close_(close) {}

 private:
  void OnCreate() override {
    object().Add<Shape>(theme::kPanel, theme::kButtonRadius);
    status_ = &object().Child("Status").DockTop(26, {8, 14, 0, 14}).Add<Label>("", theme::Bold(17));
    bar_ = &object().Child("Bar").DockBottom(12, {0, 16, 14, 16}).Add<ProgressBar>();
    // Fills in the first values. It has to come last, as Update uses both status_ and bar_.
    Update();
  }

  void Update() override {
    // The bar follows every frame and grows from empty to full as the remaining time runs down to
    // 0.
    bar_->value = 1 - screen_.SecondsToReward() / HouseAdScreen::kRewardSeconds;
    const int seconds = static_cast<int>(std::ceil(screen_.SecondsToReward()));
    // Rounded up, so 2.1 seconds left reads as 3. The text is set only when this number changes,
    // and the initial -1 differs from any count, so the first call gets past this line.
    if (seconds == std::exchange(shown_seconds_, seconds)) return;
    if (!screen_.RewardEarned()) {
      status_->SetText(Translate("ad_reward_in", {seconds}));
      return;
    }
    status_->SetText(Translate("ad_reward_earned"));
    // The bar and the button's face take the same green, and the icon then needs the ink that
    // suits it.
    bar_->fill = close_.Body().face = theme::kGreen;
    close_.Icon()->color = theme::InkOn(theme::kGreen);
  }

  const HouseAdScreen& screen_;
  SlabButton& close_;
  Label* status_ = nullptr;
  ProgressBar* bar_ = nullptr;
  int shown_seconds_ = -1;
};

}  // namespace

void GameAdViews::BuildBanner(Object& root, BannerPosition position, Action on_clicked) {
  const Creative creative = PickCreative();
  if (position == BannerPosition::Top) {
    root.DockTop(theme::kBannerHeight);
  } else {
    root.DockBottom(theme::kBannerHeight);
  }
  root.draw_order = theme::layer::kBanner;
  root.Add<Shape>(theme::kMidnight);
  // The button sits on the banner's root, so the whole strip is one target for a tap.
  root.Add<Button>(std::move(on_clicked));

  root.Child("Icon")
      .Anchor(anchor::kLeft)
      .At(theme::kMargin, 0)
      .Sized(38, 40)
      .Add<GameIcon>(creative.logo, creative.color);
  // The 88 on the right keeps a long name clear of the advertisement label, which is 70 wide. The
  // pitch runs below that label and may go on to the margin.
  root.Child("Name")
      .DockTop(22, {5, 88, 0, 60})
      .Add<Label>(creative.name, theme::Bold(15, kWhite, Align::Left));
  root.Child("Pitch")
      .DockBottom(18, {0, theme::kMargin, 5, 60})
      .Add<Label>(creative.pitch, theme::Plain(12, theme::kMist, Align::Left));
  AddAdLabel(root.Child("AdLabel").Anchor(anchor::kTopRight).At(-theme::kMargin, -7).Sized(70, 18),
             "ad_label_short", 11);
}

void GameAdViews::BuildScreen(HouseAdScreen& screen) {
  const Creative creative = PickCreative();
  Object& root = screen.object();
  root.draw_order = theme::layer::kFullScreenAd;
  root.Add<PointerArea>();
  AddBackdrop(root, {.top = Lerp(theme::kDusk, creative.color, 0.25f)});

  // With a reward the poster sits 12 higher, to make room for the countdown at the bottom.
  Object& poster = root.Child("Poster").At(0, screen.OffersReward() ? -4 : -16).Sized(320, 296);
  poster.Add<Button>(Action{&screen, &HouseAdScreen::Click});
  poster.Child("Showpiece").At(0, 72).Add<Showpiece>(creative);
  poster.Child("Name").DockBottom(44, {.bottom = 56}).Add<Label>(creative.name, theme::Bold(32));
  TextStyle pitch = theme::Paragraph(17, theme::kMist);
  // Aligned to the top, so a pitch of one line starts at the same height as one of two.
  pitch.valign = VAlign::Top;
  poster.Child("Pitch").DockBottom(52, Insets::Sides(16, 0)).Add<Label>(creative.pitch, pitch);

  AddAdLabel(root.Child("AdLabel").Anchor(anchor::kTopLeft).At(theme::kMargin, -21).Sized(116, 26),
             "ad_label", 13);
  // Created before the countdown, which takes a reference to it.
  SlabButton& close = AddIconButton(root, "Close", "icons/close", {&screen, &HouseAdScreen::Close});
  close.object().Anchor(anchor::kTopRight).At(-theme::kMargin, -theme::kMargin);
  if (screen.OffersReward()) {
    root.Child("Countdown").DockBottom(68, {0, 26, 22, 26}).Add<RewardCountdown>(screen, close);
  }
}

}  // namespace merivalo
