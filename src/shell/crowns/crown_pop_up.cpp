/*
 * Builds the crown road window and plays its progress: a scrolling list of goal rows beside bars
 * that grow down to the crowns held. OnCreate builds the frame, Start adds the rows and measures
 * the road, and Show restarts Fill, which scrolls, grows the bars, celebrates and then updates the
 * number. These steps share _crowns, read afresh from the store, and _goals, whose order from the
 * top of the road down is what scrolling and growing rely on.
 */
#include "shell/crowns/crown_pop_up.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/shape.h"
#include "engine/ui/scroll_view.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/challenges/retos_manager.h"
#include "shell/crowns/crown_goal.h"
#include "shell/crowns/game_costs.h"
#include "shell/kit/counters.h"
#include "shell/kit/icon_disc.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/text.h"
#include "shell/root/crown_store.h"

namespace merivalo {
namespace {

constexpr float kGrowSeconds = 0.25f;
constexpr float kLingerSeconds = 5;
constexpr float kCountSeconds = 1;

constexpr float kWidth = 324;
constexpr float kHeaderHeight = 104;
// Split between the two ends of the list.
constexpr float kSpareHeight = 70;
constexpr float kFirstRowY = 44;
constexpr float kRoadWidth = 12;

// Starts without height, for Grow to lengthen later. The left edge lies at 44 - 12 / 2 = 38, so
// that the bar's middle falls on kRoadX.
Object& AddBar(Object& content, std::string name, Color color) {
  Object& bar = content.Child(std::move(name))
                    .Anchor(anchor::kTopLeft)
                    .At(CrownGoal::kRoadX - kRoadWidth / 2, 0)
                    .Sized(kRoadWidth, 0);
  bar.Add<Shape>(color);
  return bar;
}

void Grow(Object& bar, float height) { tween::Resize(bar, {bar.size.x, height}, kGrowSeconds); }

// From the top of the list to the top of the row.
float DepthOf(const CrownGoal& goal) { return std::abs(goal.object().position.y); }

}  // namespace

void CrownPopUp::OnCreate() {
  // A second road removes itself before it builds anything, and Instance stays with the first.
  if (Instance) {
    object().DestroyAtOnce();
    return;
  }
  Instance = this;
  _window = &object().Add<PopUpWindow>(WindowLook{.face = theme::kDusk});
  Object& card = _window->Card().Span({0.5, 0.04}, {0.5, 0.96});
  card.size.x = kWidth;
  BuildRoad(card);
  BuildHeader(card);
  _window->AddCloseButton({this, &CrownPopUp::Hide});
}

void CrownPopUp::BuildHeader(Object& card) {
  AddText(card.Child("Title").DockTop(36, {12, 40, 0, 40}), "crowns_road",
          theme::Bold(24, theme::kGold));
  _crownText = &card.Child("Held")
                    .Anchor(anchor::kTop)
                    .At(0, -52)
                    .Sized(116, 42)
                    .Add<PillCounter>()
                    .Number();
}

void CrownPopUp::BuildRoad(Object& card) {
  Object& list = card.Child("List").Stretch({kHeaderHeight, 8, 24, 8});
  list.Add<Shape>(theme::kNight, 16.f);
  scroll_ = &list.Add<ScrollView>();
  Object& content = scroll_->Content();
  track_ = &AddBar(content, "Track", theme::kPanel);
  _bgFill = &AddBar(content, "Ahead", theme::kGold.Darker(0.45f));
  _crownFill = &AddBar(content, "Travelled", theme::kGold);

  CrownGoalSpawnPoint = &content.Child("Goals").Stretch();
  // The one child before the rows, on which their stored indices count.
  Object& start = CrownGoalSpawnPoint->Child("Start")
                      .Pin(anchor::kTopLeft)
                      .At(CrownGoal::kRoadX, -kFirstRowY / 2)
                      .Sized(28, 28);
  AddIconDisc(start, theme::kGold, "icons/star", 18, theme::kInk);
}

// The count before the new row is its index, so the name and the position must be worked out
// before emplace_back. The third row is "Goal2", with its top at -44 - 72 * 2 = -188.
CrownGoal& CrownPopUp::AddRow() {
  Object& row = CrownGoalSpawnPoint->Child("Goal" + std::to_string(_goals.size()));
  row.anchor_min = anchor::kTopLeft;
  row.anchor_max = anchor::kTopRight;
  row.pivot = anchor::kTop;
  row.At(0, -kFirstRowY - CrownGoal::kHeight * static_cast<float>(_goals.size()))
      .Sized(0, CrownGoal::kHeight);
  return *_goals.emplace_back(&row.Add<CrownGoal>());
}

void CrownPopUp::Start() {
  _crowns = CrownsHeld();
  _crownText->SetNumber(_crowns);

  Log("carga");
  for (const SO_Game* game : GamesCostingMoreThan(0)) AddRow().Initialize(*game);
  // Added last and without condition, so after Start _goals is never empty, and front() and back()
  // may be used.
  AddRow().InitializeNoAds();

  // Five rows give 72 * 5 + 70 = 430: 44 above the first row and 26 below the last.
  scroll_->Content().size.y = CrownGoal::kHeight * static_cast<float>(_goals.size()) + kSpareHeight;
  // The road ends at the middle of the last row. With five rows that is 44 + 72 * 4 + 36 = 368.
  _fillMaxValue = track_->size.y = DepthOf(*_goals.back()) + CrownGoal::kHeight / 2;

  // One opening answers both reasons, so the notice is cleared even when it was the news that
  // opened the road.
  if (HasNews() || Prefs().GetInt(RetosManager::kCompletedNoticeKey) == 1) {
    Show();
    Prefs().SaveInt(RetosManager::kCompletedNoticeKey, 0);
  }
}

bool CrownPopUp::HasNews() const {
  // Read from the store, since _crowns is only as fresh as the last Fill.
  const int crowns = CrownsHeld();
  return std::ranges::any_of(_goals,
                             [crowns](const CrownGoal* goal) { return goal->Unlocks(crowns); });
}

bool CrownPopUp::ShowNews() {
  if (!HasNews()) return false;
  Show();
  return true;
}

bool CrownPopUp::Shown() const { return _window->Shown(); }

void CrownPopUp::Show(float delay) {
  ReportButtonTap("showcrown", "home");
  _window->Show();
  _window->Group().SetTouchable(true);
  // A Fill still lingering from an earlier Show would otherwise close the window that has just
  // been opened again.
  filling_.Stop();
  filling_ = StartRoutine(Fill(delay));
}

void CrownPopUp::Hide() {
  _window->Hide();
  _window->Group().SetTouchable(false);
}

// Half of the delay passes before the bars grow, a quarter before the celebration and a quarter
// before the number changes. A delay of 2 gives 1, 0.5 and 0.5 seconds, then the linger and Hide;
// the default of 0.5 returns before the linger.
Routine CrownPopUp::Fill(float delay) {
  // A challenge box may open the road before it is built.
  co_await Until([this] { return !_goals.empty(); });
  // All that is no news is there from the start.
  _crowns = CrownsHeld();
  for (CrownGoal* goal : _goals) {
    if (!goal->Unlocks(_crowns)) goal->FillInfo(_crowns, false);
  }
  ScrollToProgress();

  co_await RealSeconds(delay / 2);
  // Crowns may have come in during the wait, and the bars, the rows and the number must all show
  // the same count.
  _crowns = CrownsHeld();
  GrowBars();
  co_await RealSeconds(delay / 4);
  Celebrate();
  co_await RealSeconds(delay / 4);
  _crownText->SetNumber(_crowns);

  if (delay < 1) co_return;
  co_await RealSeconds(kLingerSeconds);
  Hide();
}

void CrownPopUp::Celebrate() {
  for (CrownGoal* goal : _goals) goal->FillInfo(_crowns, true);
}

// The last reached row in list order wins. With none reached the list stays at the first row.
void CrownPopUp::ScrollToProgress() {
  const CrownGoal* latest = _goals.front();
  for (const CrownGoal* goal : _goals) {
    if (goal->Reached(_crowns)) latest = goal;
  }
  scroll_->SetOffset(scroll_->OffsetOf(latest->object()));
}

void CrownPopUp::GrowBars() {
  if (_goals.back()->Reached(_crowns)) {
    Grow(*_crownFill, _fillMaxValue);
    Grow(*_bgFill, _fillMaxValue);
    return;
  }
  // The last goal is not reached, so the walk always stops.
  const auto next = std::find_if(_goals.begin(), _goals.end(),
                                 [this](const CrownGoal* goal) { return !goal->Reached(_crowns); });
  // Not even the first goal is reached, so there is no row before it to measure and the bars stay
  // as they are.
  if (next == _goals.begin()) return;
  if ((*next)->IsGame()) Log("CROWNFILL _ a");
  // With thresholds 10, 20 and 30 and 25 crowns held, the last reached row is the second, at depth
  // 44 + 72 = 116. The bright bar ends at its middle, 152, and the darker one at its lower edge,
  // 188.
  const float depth = DepthOf(**std::prev(next));
  Grow(*_crownFill, depth + CrownGoal::kHeight / 2);
  Grow(*_bgFill, depth + CrownGoal::kHeight);
}

// The store must already hold the new crowns, because the start is counted back from it once, at
// the call. With 30 held and n = 5 the label runs from 25 to 30, and halfway the cut fraction
// gives 27.
void CrownPopUp::AnadirNumCoronas(int n) {
  tween::Progress(*this, kCountSeconds, [this, from = CrownsHeld() - n, n](float t) {
    _crownText->SetNumber(from + static_cast<int>(t * static_cast<float>(n)));
  }).Eased(Ease::Linear);
}

}  // namespace merivalo
