#pragma once

#include "engine/core/component.h"
#include "games/block_puzzle/pieces.h"

namespace merivalo::block_puzzle {

// The game's tuning and its stored values. A second one destroys its object.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> Instance;

  // The keys are part of the stored format.
  static constexpr char PP_gameLaunched________[] = "FgER6Dwvvx334PI1";
  static constexpr char PP_audioOnOff__________[] = "DP81n6i9Jhg54xcI";
  static constexpr char PP_record______________[] = "nkaMmHSA0peTeTDX";
  static constexpr char PP_rank________________[] = "4399987_Mnhd%665";
  static constexpr char PP_loginAtStartup______[] = "1ffM:0_llljwwMn5";
  static constexpr char PP_tutorialShown_______[] = "sMkj8776GtjjhHGF";
  static constexpr char PP_rateWindowShown_____[] = "9jNhd638h3Vbnis9";

  void NewRecord(int score);
  void ResetPlayerPrefs();
  void LoadDataFromPlayerPrefs();

  int pointsPerBlock_ = 1;
  bool adaptiveFooterPieces_ = true;

  // From this score on, this many refills in a hundred plant a lightning.
  int lightningThreshold_ = 2500;
  int ratioAparicionRayo_ = 30;
  // In placements, both included.
  int minThunderCountdown_ = 5;
  int maxThunderCountdown_ = 10;
  // The refills that go without a lightning after one was planted.
  int lightningSeparation = 1;

  float lightningGameOverDuration_ = 1;
  float restoreGemsDuration_ = 1;
  // The number that the end-of-match pop-up starts from.
  int countdownDuration_ = 5;

  std::vector<Piece> pieces_;
  int record = 0;

  // For the stand-alone menu.
  int rank = 0;
  bool loginAtStartup = false;
  bool tutorialShown_ = false;
  bool rankButtonInteractable_ = false;
  bool openRanking_ = false;

 private:
  void OnCreate() override;
};

// The app's sound switch.
bool SoundIsOn();

}  // namespace merivalo::block_puzzle
