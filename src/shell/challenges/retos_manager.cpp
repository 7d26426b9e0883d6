/*
 * Keeps the day's challenges, the current one and the count of completions, and carries them over
 * restarts through the preferences. At creation it compares the stored date with today and either
 * draws new challenges or restores the stored ones by position. The games report through the
 * MeetChallenge functions, which end in RetoSuperado; that counts in memory only, and
 * StoreCompletion writes the result later. The working list, lRetosTodos, has to match today's
 * challenges whenever a position is stored or read.
 */
#include "shell/challenges/retos_manager.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/core/match_hold.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "engine/ui/canvas_group.h"
#include "services/analytics/firebase_events_launcher.h"
#include "services/remote/firebase_static_info.h"
#include "shell/crowns/game_costs.h"
#include "shell/root/game_manager.h"
#include "shell/root/number_list.h"

namespace merivalo {
namespace {

constexpr std::string_view kDateKey = "Date";
constexpr std::string_view kCompletedKey = "RetosSuperados";
// Each position counts in what is left of the full list once the earlier ones are taken out.
constexpr std::string_view kDailyKey = "RetosSeleccionados";
// A position in what is left after all three.
constexpr std::string_view kAdditionalKey = "RetoAdicional";
constexpr std::string_view kAdditionalStateKey = "RetoAdicionalSuperado";
constexpr std::string_view kStreakKey = "ttt_ganas_seguidas";
constexpr int kNoPosition = -1;

using List = std::vector<const Reto*>;

// Stores today as the last day seen, and tells whether it is a new one.
bool AdvanceDay() {
  const std::chrono::year_month_day date = DateOf(CalendarNow());
  const std::vector<int> today{static_cast<int>(unsigned{date.day()}),
                               static_cast<int>(unsigned{date.month()}), int{date.year()}};
  const std::vector<int> last = SplitNumbers(Prefs().GetString(kDateKey));
  Prefs().SetString(kDateKey, JoinNumbers(today));

  // A stored date with fewer than three numbers, or with a day or month out of range, counts as a
  // new day.
  const bool readable = last.size() >= today.size() && last[0] <= 31 && last[1] <= 12;
  // One greater part is enough: from 31 January to 1 February the day falls but the month rises,
  // and at New Year only the year does.
  return !readable || today[0] > last[0] || today[1] > last[1] || today[2] > last[2];
}

template <class Test>
List Where(List list, Test test) {
  std::erase_if(list, [&test](const Reto* reto) { return !test(*reto); });
  return list;
}

std::vector<const SO_Game*> GetBlockedGames() { return GamesCostingMoreThan(CrownsHeld()); }

List UnlockedOf(const List& list) {
  // The blocked games are worked out once per call, from the crowns held now, and not once per
  // record.
  return Where(list, [blocked = GetBlockedGames()](const Reto& reto) {
    return std::ranges::find(blocked, reto.game) == blocked.end();
  });
}

List OfOtherGames(const List& list, const List& taken) {
  return Where(list, [&taken](const Reto& reto) {
    return std::none_of(taken.begin(), taken.end(),
                        [&reto](const Reto* other) { return other && other->game == reto.game; });
  });
}

// Draws from the first of `choices` that has anything to draw; null when none has.
const Reto* DrawFrom(std::initializer_list<List> choices) {
  for (const List& candidates : choices) {
    if (!candidates.empty()) return Random().Pick(candidates);
  }
  return nullptr;
}

int PositionOf(const Reto* reto, const List& list) {
  const auto found = std::find(list.begin(), list.end(), reto);
  return found == list.end() ? kNoPosition : static_cast<int>(found - list.begin());
}

// Null for a position outside the list, so kNoPosition and stale stored numbers need no check of
// their own.
const Reto* At(const List& list, int position) {
  return position >= 0 && position < std::ssize(list) ? list[position] : nullptr;
}

void StoreState(RetosManager::Additional state) {
  Prefs().SaveInt(kAdditionalStateKey, static_cast<int>(state));
}

}  // namespace

void RetosManager::OnCreate() {
  // A second manager removes itself before it touches the store.
  if (Instance) {
    object().DestroyAtOnce();
    return;
  }
  Instance = this;
  // Filled before Iniciar, which may draw the first daily challenge from it.
  lRetosTodosFaciles = Where(UnlockedOf(AllRetos()), [](const Reto& reto) { return reto.easy; });
  Iniciar();
}

// A pause stops the challenge's clock with the match.
void RetosManager::Update() {
  if (!MatchHeld()) segundosPasados += Time::Delta();
}

int RetosManager::TiempoPasadoContador() const {
  return RoundToEven(static_cast<float>(segundosPasados));
}

List RetosManager::AllRetos() const {
  List all;
  for (const Reto& reto : lRetosTodosFijos) all.push_back(&reto);
  return all;
}

void RetosManager::Iniciar() {
  if (AdvanceDay()) {
    NewChallenges();
  } else {
    // The count survives even when the challenges themselves have to be drawn again below.
    _retosSuperados = std::min(Prefs().GetCount(kCompletedKey), _retosDiarios);
    if (RestoreDailyChallenges()) {
      RestoreAdditionalChallenge();
    } else {
      LogWarning("Today's stored challenges cannot be read; new ones are drawn");
      DrawDailyChallenges();
    }
    RefreshChangeButton();
  }
  Prefs().Save();
}

// Runs only at creation, when the count in memory is still 0, so only the stored one is reset.
void RetosManager::NewChallenges() {
  Prefs().SetInt(kCompletedKey, 0);
  SecurePrefs().SaveInt(kStreakKey, 0);
  DrawDailyChallenges();
}

void RetosManager::DrawDailyChallenges() {
  // A failed restore may have left some challenges here.
  _retos.clear();
  lRetosTodos = AllRetos();
  while (std::ssize(_retos) < _retosDiarios && !lRetosTodos.empty()) {
    const List unlocked = UnlockedOf(lRetosTodos);
    // The first challenge is preferably an easy one, and the later ones come from games not used
    // yet today. If that leaves nothing, any unlocked record serves, then any record at all. The
    // loop runs only while records remain, so the draw is never null.
    const List best = _retos.empty() ? lRetosTodosFaciles : OfOtherGames(unlocked, _retos);
    _retos.push_back(DrawFrom({best, unlocked, lRetosTodos}));
    std::erase(lRetosTodos, _retos.back());
  }
  StoreChallenges();
  // Comes after StoreChallenges, which also writes the additional position, so that none is what
  // stays stored.
  ClearAdditionalReto();
}

bool RetosManager::RestoreDailyChallenges() {
  const std::vector<int> positions = SplitNumbers(Prefs().GetString(kDailyKey));
  lRetosTodos = AllRetos();
  // Each position is read against the shrunken list: with records A, B, C and D, positions 2 and 2
  // give C, then D. Fewer than three records still restore fully; a missing or bad position fails.
  for (int i = 0; i < _retosDiarios && !lRetosTodos.empty(); ++i) {
    const Reto* reto = i < std::ssize(positions) ? At(lRetosTodos, positions[i]) : nullptr;
    if (!reto) return false;
    _retos.push_back(reto);
    std::erase(lRetosTodos, reto);
  }
  return true;
}

void RetosManager::RestoreAdditionalChallenge() {
  const int position = Prefs().GetInt(kAdditionalKey, kNoPosition);
  if (position == kNoPosition) return;
  // RestoreDailyChallenges has already taken today's three out of this list, as the stored
  // position assumes.
  _retoAdicional = At(lRetosTodos, position);
  if (_retoAdicional) return;
  LogWarning("The stored additional challenge cannot be read; a new one is drawn");
  GetRandomReto();
}

// Also brings the working list in line with today's challenges.
void RetosManager::StoreChallenges() {
  std::vector<int> _retosSeleccionados;
  lRetosTodos = AllRetos();
  for (const Reto* reto : _retos) {
    _retosSeleccionados.push_back(PositionOf(reto, lRetosTodos));
    std::erase(lRetosTodos, reto);
  }
  Prefs().SetString(kDailyKey, JoinNumbers(_retosSeleccionados));
  // Counted anew, since a replacement can shift it. With records A to E, today's A, B and E, and D
  // as the additional one at place 1, swapping E for C moves D to place 0.
  Prefs().SaveInt(kAdditionalKey, PositionOf(_retoAdicional, lRetosTodos));
}

const Reto& RetosManager::GetActualReto() {
  // The draw goes through GetRandomReto, so the new current challenge becomes the additional one
  // too. With no records it yields the blank one, so the pointer is never null below.
  if (!_currentReto) ChangeActualRetoToRandom();
  return *_currentReto;
}

const Reto* RetosManager::GetReto(int i) const { return At(_retos, i); }

const Reto& RetosManager::GetRandomReto() {
  const List unlocked = UnlockedOf(lRetosTodos);
  const List all = AllRetos();
  // In order of preference: unlocked, not among today's and of another game than the first daily
  // one; unlocked and not among today's; any unlocked record, today's included; any record.
  _retoAdicional = DrawFrom({OfOtherGames(unlocked, {GetReto(0)}), unlocked, UnlockedOf(all), all});
  Prefs().SetInt(kAdditionalKey, PositionOf(_retoAdicional, lRetosTodos));
  StoreState(Additional::Drawn);
  return _retoAdicional ? *_retoAdicional : blank_;
}

void RetosManager::CreateARandomReto() {
  // Lets MeetChallengeIf count a completion again.
  _retoSuperado = false;
  _lastReto = _currentReto;
  ChangeActualRetoToRandom();
}

RetosManager::Additional RetosManager::AdditionalState() const {
  // A missing value reads as None, and the clamp keeps any stored number within the enumeration.
  return static_cast<Additional>(std::clamp(Prefs().GetInt(kAdditionalStateKey, -1), -1, 1));
}

void RetosManager::ClearAdditionalReto() {
  _retoAdicional = nullptr;
  Prefs().SetInt(kAdditionalKey, kNoPosition);
  StoreState(Additional::None);
}

int RetosManager::GetCurrentRetoCrowns() const { return ChallengeCrowns(_retosSuperados); }

int RetosManager::GetPreviousRetoCrowns() const {
  // The count has already risen: after the first completion it is 1, and position 0 was paid. An
  // additional completion leaves it alone and pays position 3.
  return ChallengeCrowns(completed_additional_ ? _retosDiarios : _retosSuperados - 1);
}

void RetosManager::RetoSuperado() {
  const Ref<FirebaseEventsLauncher> analytics = FirebaseEventsLauncher::Instance;
  if (_retoSuperadoCoronas) {
    // Written before the count rises, so the label shows what this completion pays.
    _retoSuperadoCoronas->SetText("x" + std::to_string(GetCurrentRetoCrowns()));
  }
  // Has to be read before the count rises: the third daily completion finds 2 and is daily, and
  // the next one finds 3 and is additional.
  completed_additional_ = DayCompleted();
  if (!completed_additional_) {
    if (const Reto* daily = GetReto(_retosSuperados); daily && analytics) {
      analytics->ChallengeAchieved(std::string(KindName(daily->tipoReto)), _retosSuperados);
    }
    ++_retosSuperados;
    ++unstored_daily_;
  }
  if (analytics) analytics->GetCrown();
  _retoSuperado = _wasRetoSuperado = unstored_ = true;
}

void RetosManager::StoreCompletion() {
  // A second call without a new completion does nothing, so the totals are not added twice.
  if (!std::exchange(unstored_, false)) return;
  if (completed_additional_) {
    Prefs().SetInt(kAdditionalStateKey, static_cast<int>(Additional::Completed));
  }
  const std::string_view total = GameManager::PP_COMPLETEDCHALLENGES;
  Prefs().SetInt(kCompletedKey, _retosSuperados);
  // Only daily completions enter the total: 7 with two unstored becomes 9, while an additional one
  // adds 0.
  Prefs().SetInt(total, Prefs().GetCount(total) + std::exchange(unstored_daily_, 0));
  Prefs().SetInt(kCompletedNoticeKey, 1);
}

void RetosManager::RetoCompletado() {
  // Does nothing if the completion was stored already.
  StoreCompletion();
  Prefs().Save();
  _retoSuperado = false;
}

void RetosManager::ChangeChallenge() {
  const int next = _retosSuperados;
  // Null once the day is completed or when the records ran short; otherwise _retos[0] exists too.
  if (!GetReto(next)) return;
  // The additional challenge is stored by its place among the others, so it has to stay there.
  const List free = Where(UnlockedOf(lRetosTodosFaciles), [this](const Reto& reto) {
    return PositionOf(&reto, _retos) == kNoPosition && &reto != _retoAdicional;
  });
  // Avoids the games of the first challenge and of the one being replaced, unless no other easy
  // record is free.
  const Reto* drawn = DrawFrom({OfOtherGames(free, {_retos[0], _retos[next]}), free});
  if (!drawn) return;

  _retos[next] = drawn;
  StoreChallenges();
  // Raised after the new challenge is in place, because listeners read it back through GetReto.
  OnChallengeChanged(next);
  if (const Ref<FirebaseEventsLauncher> analytics = FirebaseEventsLauncher::Instance) {
    analytics->ChangeChallenge(std::string(KindName(drawn->tipoReto)), next);
  }
}

void RetosManager::RefreshChangeButton() {
  if (!DayCompleted()) return;
  // A button lent by a menu is used first; otherwise it is looked up by name.
  if (!_changeChallengesButton) {
    if (Object* button = Scenes::Find("btnRefresh")) {
      _changeChallengesButton = button->GetOrAdd<CanvasGroup>();
    }
  }
  if (_changeChallengesButton) _changeChallengesButton->SetShown(false);
}

void RetosManager::TurnOffCrownPanel() {
  if (_panelRetoSuperado) _panelRetoSuperado->SetActive(false);
}

int ChallengeCrowns(int position) {
  const RemoteConfigGameValues& values = FirebaseStaticInfo::gameValues();
  switch (position) {
    case 0:
      return values.crownChallenge0;
    case 1:
      return values.crownChallenge1;
    case 2:
      return values.crownChallenge2;
    // Any position other than 0 to 2 pays the rewarded amount.
    default:
      return values.crownChallengeRewarded;
  }
}

bool MeetChallengeIf(Reto::etipoReto kind, const std::function<bool(const Reto&)>& met) {
  const Ref<RetosManager> manager = RetosManager::Instance;
  // Both flags are needed: _retoSuperado starts set, and alone it would block the first completion
  // of a run.
  if (!manager || (manager->_retoSuperado && manager->_wasRetoSuperado)) return false;
  const Reto& reto = manager->GetActualReto();
  if (reto.tipoReto != kind || !met(reto)) return false;
  manager->RetoSuperado();
  return true;
}

bool MeetChallenge(Reto::etipoReto kind) {
  return MeetChallengeIf(kind, [](const Reto&) { return true; });
}

bool MeetTargetChallenge(Reto::etipoReto kind, int reached) {
  return MeetChallengeIf(kind,
                         [reached](const Reto& reto) { return reached >= reto.iNumVariable; });
}

bool MeetTimeChallenge(Reto::etipoReto kind) {
  return MeetChallengeIf(kind, [](const Reto& reto) {
    // With a limit of 60, 60 seconds still meet it and 61 do not.
    return reto.iNumVariable <= 0 || ChallengeSeconds() <= reto.iNumVariable;
  });
}

void StartChallengeClock() {
  if (RetosManager::Instance) RetosManager::Instance->IniciarContadorTiempo();
}

int ChallengeSeconds() {
  return RetosManager::Instance ? RetosManager::Instance->TiempoPasadoContador() : 0;
}

}  // namespace merivalo
