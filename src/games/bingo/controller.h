#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "games/bingo/ball_view.h"
#include "games/bingo/rules.h"
#include "shell/frame/rewarded_aid.h"
#include "shell/kit/theme.h"

namespace merivalo {
class AidButton;
class CanvasGroup;
class Label;
class PopUpWindow;
class ProgressBar;
class SlabButton;
}  // namespace merivalo

namespace merivalo::bingo {

class Ctrl_Carton;
class Ctrl_FinPartida;
class Ctrl_PanelVelocidades;
class Ctrl_PremioDisponible;
class Ctrl_PremioGanado;

// The pictures of the players: the player's, then the three computer players'.
inline constexpr std::array<Color, 4> kProfiles{theme::kSky, theme::kCoral, theme::kViolet,
                                                theme::kOrange};

// Runs a match of bingo: the caller, the three computer players, the player's claims, the
// lockout after a wrong one, the correction of the marks and the hand-off to the shell.
class Ctrl_Bingo : public Component {
 public:
  struct Parts {
    Ctrl_Carton& card;
    // Where the newest ball comes in, and the places of the four before it.
    Object& newest;
    Ctrl_NumeroSalido::Strip strip;
    PopUpWindow& numbersWindow;
    Ctrl_MatrizNumeros& numbers;
    std::array<Ctrl_PremioDisponible*, kPrizes.size()> indicators;
    PopUpWindow& prizesWindow;
    Ctrl_PremioGanado& premioGanado;
    SlabButton& bingoButton;
    Label& bingoCountdown;
    Object& noPremio;
    Object& timerInicio;
    Label& ballsLeft;
    ProgressBar& ballsBar;
    SlabButton& speedButton;
    Label& speedLabel;
    Ctrl_PanelVelocidades& speedPanel;
    // The standings, which the match does not open.
    Ctrl_FinPartida& standings;
    AidButton& correct;
    Object& allCorrect;
  };

  static constexpr float fTiempoEntreBolas = 7;
  static constexpr float fTiempoPremio = 3.5f;
  static constexpr float kEndWait = 2.5f;
  static constexpr int numBots = 3;
  static constexpr char kSpeedKey[] = "velocidadBolas";
  static constexpr char kRecordKey[] = "Record_Bingo";
  static constexpr char kRewardedKey[] = "Bingo_rewarded";
  // Encrypted, like the speed.
  static constexpr char kNameKey[] = "nombre";
  static constexpr char kNoName[] = "--sinnombre";

  static inline Ref<Ctrl_Bingo> Instance;

  explicit Ctrl_Bingo(Parts parts) : parts_(parts) {}

  // Automatic play: balls three times as often, and the card marks itself.
  bool autoPlay = false;

  const Bingo& Drum() const { return bingo; }
  const Ctrl_Carton& Card() const { return parts_.card; }
  const std::vector<ePremio>& Available() const { return lPremiosDisponibles; }
  int Score() const { return cartonesGanados; }
  int WrongClaims() const { return noPremiosCastigos; }
  float Speed() const { return velAct; }
  bool Over() const { return over_; }
  // The player may claim now: the match runs and the button is not locked.
  bool MayClaim() const;
  // The match moves on: started, not paused, not over.
  bool Moving() const;
  const SlabButton& BingoButton() const { return parts_.bingoButton; }
  const SlabButton& SpeedButton() const { return parts_.speedButton; }
  const AidButton& Correction() const { return parts_.correct; }
  Ctrl_PanelVelocidades& PanelVelocidades() const { return parts_.speedPanel; }
  Ctrl_FinPartida& FinPartida() const { return parts_.standings; }
  const std::vector<ePremio>& PrizesWon() const { return lPremiosGanadosPlayer; }
  int Experience() const { return expGanada; }
  const std::vector<BotGame>& Bots() const { return lBots; }

  // The standings of the match so far: the player, then the computer players, by place.
  std::vector<Standing> Standings() const;

  void ClickBingo();
  void ClickVelocidad();
  void SetVelocidad(float speed);
  void TogglePremios(bool show);
  void ClickCorregirRewarded();
  void ToggleNumbers(bool show);
  void Home();
  void Replay();

 private:
  void OnCreate() override;
  void Start() override;

  void StartMatch();
  Routine BallLoop();
  void SacarBola();
  Routine CallNumber(int number);
  Routine ComprobarPremiosBots();
  Routine ShowPrize(int player, ePremio prize, float wait);
  void FinalDePartida();
  Routine EndOfMatch();
  Routine Lockout(int wrong_claims);
  Routine CorregirBingos2();
  Routine ShowAllCorrect();
  void ShowCorrection();
  void ShowBallsLeft();
  void TakePrize(ePremio prize);
  // Game time that stands still while the match does.
  Routine MatchSeconds(float seconds);

  Parts parts_;
  RewardedAid correction_{kRewardedKey};
  std::string voice_ = "en";

  Bingo bingo;
  float velAct = kDefaultSpeed;
  int bolasPartida = kBalls;
  std::vector<ePremio> lPremiosDisponibles;
  std::vector<BotGame> lBots;
  std::vector<Ctrl_NumeroSalido*> lNumerosSalidos;
  int cartonesGanados = 0;
  int expGanada = 0;
  std::vector<ePremio> lPremiosGanadosPlayer;
  int numPremiosDadosEnBola = 0;
  int noPremiosCastigos = 0;
  bool primerPremio = true;
  bool _primeraBola = true;
  bool terminado = false;
  bool _gameState = false;
  bool started_ = false;
  bool over_ = false;
  // When the latest prize pop-up is due, counted from the claim that scheduled it.
  float last_pop_up_ = 0;
  bool locked_ = false;
};

}  // namespace merivalo::bingo
