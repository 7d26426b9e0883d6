#include "games/words/word_search/praise.h"

#include "engine/core/random.h"
#include "engine/ui/canvas_group.h"
#include "shell/kit/slab.h"
#include "shell/texts/translate.h"

namespace merivalo::word_search {
namespace {

constexpr const char* kTexts[] = {"ON_fantastic", "ON_great", "ON_awesome"};
constexpr float kHeight = 36;
constexpr float kPadding = 18;
constexpr float kPopSeconds = 0.25f;
constexpr float kStaySeconds = 0.55f;
constexpr float kFloatSeconds = 0.25f;
constexpr float kRise = kHeight / 3;

}  // namespace

void Praise::OnCreate() {
  pill_ = &object().Child("Pill");
  pill_->Add<CanvasGroup>(0.f);
  pill_->Add<Slab>(theme::kGold, kHeight / 2, 3.f);
  txtGreat = &pill_->Child("Text").At(0, 2).Add<Label>("", theme::Bold(19, theme::kInk));
}

float Praise::HighestY() const {
  const float room = object().WorldToLocal({0, above_.WorldRect().min.y}).y;
  return std::min(kRise, room - kHeight / 2);
}

void Praise::Show() {
  txtGreat->SetText(Translate(EffectsRandom().Pick(kTexts)));
  const float end = HighestY();
  pill_->At(0, end - kRise).Scaled(0).Sized(txtGreat->PreferredSize().x + 2 * kPadding, kHeight);
  CanvasGroup& group = *pill_->Get<CanvasGroup>();
  group.alpha = 1;
  motion_.Kill();
  motion_ = tween::Sequence(*this)
                .RealTime()
                .Append(tween::Scale(*pill_, 1, kPopSeconds).Eased(Ease::OutBack))
                .AppendInterval(kStaySeconds)
                .Append(tween::MoveY(*pill_, end, kFloatSeconds))
                .Join(tween::Fade(group, 0, kFloatSeconds));
}

}  // namespace merivalo::word_search
