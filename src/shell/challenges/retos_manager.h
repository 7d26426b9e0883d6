#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "shell/challenges/reto.h"

namespace merivalo {

class CanvasGroup;
class Label;

// Draws the day's three challenges and the current one, which the games test, and counts the
// completions. It lives as long as the root, and so does every Reto that it hands out.
class RetosManager : public Component {
 public:
  static inline Ref<RetosManager> Instance;
  static constexpr int _retosDiarios = 3;
  // Stored as 1 by a completion, so that the crown road opens at the next visit to the menu.
  static constexpr char kCompletedNoticeKey[] = "LogroCompletado";

  // What became of the additional challenge. The numbers are stored.
  enum class Additional { None = -1, Drawn = 0, Completed = 1 };

  explicit RetosManager(std::vector<Reto> records) : lRetosTodosFijos(std::move(records)) {}

  // For the games; see also MeetChallengeIf below.

  // The current challenge, drawn if there is none yet. With no records at all it is a blank one.
  const Reto& GetActualReto();
  // Counts one completion, which StoreCompletion stores. Call it before
  // GameManager::ShowEndGamePanel.
  void RetoSuperado();
  // Sets the completion in the store, once; the caller saves. The end pop-up does so together
  // with the crowns that it pays, so that a completion is never kept without its crowns.
  void StoreCompletion();
  void IniciarContadorTiempo() { segundosPasados = 0; }
  // Whole seconds of game time since then.
  int TiempoPasadoContador() const;

  // For the shell.

  // Today's challenge `i`, from 0. Null when the records do not stretch that far.
  const Reto* GetReto(int i) const;
  const Reto* GetAdditionalReto() const { return _retoAdicional; }
  int CompletedToday() const { return _retosSuperados; }
  bool DayCompleted() const { return _retosSuperados >= _retosDiarios; }
  Additional AdditionalState() const;
  void ClearAdditionalReto();

  // What the next completion pays, and what the one just made pays.
  int GetCurrentRetoCrowns() const;
  int GetPreviousRetoCrowns() const;
  int GetAchievedCrowns() const { return GetPreviousRetoCrowns(); }

  // Draws a new additional challenge.
  const Reto& GetRandomReto();
  // Moves on to a new current challenge, once a completion has been paid.
  void CreateARandomReto();
  void ChangeActualRetoToRandom() { _currentReto = &GetRandomReto(); }
  // The menu has taken note of a completion. One that no end pop-up paid is kept as it is.
  void RetoCompletado();
  // Replaces today's next challenge with an easy one.
  void ChangeChallenge();
  // Hides the button that does so, "btnRefresh", once the day's three are completed.
  void RefreshChangeButton();
  void TurnOffCrownPanel();

  // A completion is waiting to be paid or noted. It starts set, until the first menu.
  bool _retoSuperado = true;
  // A challenge was completed in this run.
  bool _wasRetoSuperado = false;
  const Reto* _lastReto = nullptr;

  // Objects that a menu may lend: a panel that tells of a completion, its label, and the button.
  Ref<Object> _panelRetoSuperado;
  Ref<Label> _retoSuperadoCoronas;
  Ref<CanvasGroup> _changeChallengesButton;
  // With the position of the daily challenge that ChangeChallenge replaced.
  Event<int> OnChallengeChanged;

 private:
  using List = std::vector<const Reto*>;

  void OnCreate() override;
  void Update() override;

  void Iniciar();
  void NewChallenges();
  void DrawDailyChallenges();
  bool RestoreDailyChallenges();
  void RestoreAdditionalChallenge();
  void StoreChallenges();
  List AllRetos() const;

  const std::vector<Reto> lRetosTodosFijos;
  const Reto blank_;
  // The working list: all but today's.
  List lRetosTodos;
  // The easy ones whose game was unlocked at creation.
  List lRetosTodosFaciles;
  List _retos;
  int _retosSuperados = 0;
  // The last completion came after the day's three.
  bool completed_additional_ = false;
  // Completions counted here but not yet in the store, and how many of them were daily ones.
  bool unstored_ = false;
  int unstored_daily_ = 0;
  const Reto* _retoAdicional = nullptr;
  const Reto* _currentReto = nullptr;
  double segundosPasados = 0;
};

// What the day's completion number `position`, from 0, pays.
int ChallengeCrowns(int position);

// Reports the current challenge as met if it is of `kind` and `met` says so, and tells whether it
// did. A challenge that is met already, and waits to be paid, does not count again.
//
//   MeetChallengeIf(Reto::etipoReto::arkanoid_points,
//                   [&](const Reto& reto) { return points > reto.iNumVariable; });
bool MeetChallengeIf(Reto::etipoReto kind, const std::function<bool(const Reto&)>& met);
// For the kinds that have no target.
bool MeetChallenge(Reto::etipoReto kind);
// For those whose target is the least that `reached` may be.
bool MeetTargetChallenge(Reto::etipoReto kind, int reached);
// For those whose target is the most seconds on the clock below; 0 or less sets no limit.
bool MeetTimeChallenge(Reto::etipoReto kind);

// The manager's clock, safe without a manager.
void StartChallengeClock();
int ChallengeSeconds();

}  // namespace merivalo
