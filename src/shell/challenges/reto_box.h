#pragma once

#include <optional>

#include "shell/challenges/challenge_face.h"

namespace merivalo {

class CanvasGroup;
class Label;

// One of the boxes that show the day's challenges in turn. See AddChallengeBoxes.
class RetoBox : public Component {
 public:
  // Besides 1, 2 and 3: the box of the additional challenge, and the last one, which holds it and
  // counts down to midnight.
  static constexpr int kAdditional = -1;
  static constexpr int kLast = 4;

  // `next` is revealed once this box's challenge is completed.
  explicit RetoBox(int index, CanvasGroup* next = nullptr)
      : _index(index), _last(index == kLast), _nextRetoGroup(next) {}

  int GetIndex() const { return _index; }
  CanvasGroup& Group() const { return *_group; }

  void SetInfo();
  void Show();
  void Hide() { object().SetActive(false); }
  void Completed(bool destroy);
  void PlayReto();

  // The additional challenge, for a rewarded advertisement.
  void OfferAdChallenge();
  void WatchAd();
  void LoadChallenge();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void BuildLast();
  void StartLast();
  void StartChallenge();
  void ShowOffer(bool shown);
  void AddAdditionalBox();
  Routine CountToMidnight();
  Routine Celebrate(bool destroy);

  int _index;
  bool _last;
  CanvasGroup* _nextRetoGroup;
  CanvasGroup* _group = nullptr;

  std::optional<ChallengeFace> face_;
  Object* _checkBox = nullptr;
  const Reto* _reto = nullptr;

  Object* _retoInfo = nullptr;
  Object* _adInfo = nullptr;
  Label* _timerText = nullptr;
  Ref<RetoBox> _currentAddicionalChallenge;
};

// Fills `slot` with the boxes, one above the other, and puts the button that changes the next
// challenge on it. A menu shows either these or the card, RetoDaily.
void AddChallengeBoxes(Object& slot);

}  // namespace merivalo
