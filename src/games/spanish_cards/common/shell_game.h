#pragma once

#include "games/spanish_cards/common/card_game.h"
#include "games/spanish_cards/common/card_table.h"
#include "games/spanish_cards/common/deck.h"
#include "shell/frame/turn_flow.h"

namespace merivalo::spanish_cards {

class PlayingCard;

inline const Clip kSweepSound = "spanish_cards/sweep";

// A card game that the shell starts, pauses and ends: Brisca, Tute and Escoba.
class ShellGame : public Juego {
 public:
  bool GameState() const override { return !flow_.Paused(); }
  // The player to play, or kNobody.
  int Turn() const { return iTurno; }
  int Score(int player) const { return lPuntos[player]->iPuntos; }
  const Cards& Stock() const { return baraja.lCartasRestantes; }

  // A tap on `card` would play or select it now.
  bool TakesTap(const PlayingCard& card) const;
  void CardTapped(PlayingCard& card);

  void ClickReplay();
  void ClickHome();

 protected:
  struct HandOff {
    const char* record_key;
    bool interstitial_on_replay;
  };

  ShellGame(const CardTable& table, StockView& stock, HandOff hand_off);

  void OnCreate() override;
  void Start() override;

  virtual void StartMatch() = 0;
  // The game's own conditions for a tap in the human's turn, and what the tap then does.
  virtual bool MayTap(const PlayingCard& card) const = 0;
  virtual void HumanTaps(PlayingCard& card) = 0;

  void ShuffleNewDeck();
  Carta Draw();
  void ResetScores();
  void ShowTurn() const;
  // For the computer, which waits out a pause.
  Wait WhilePaused() const;
  // Hands the result to the shell. A tie is a loss.
  void EndMatch();

  std::array<Ctrl_Puntos*, 2> lPuntos;
  Baraja baraja;
  int iTurno = kNobody;

 private:
  GameScreen& screen_;
  TurnMarks turns_;
  StockView& stock_;
  HandOff hand_off_;
  // Holds the pause; whose turn it is stays in iTurno, which the games set.
  TurnFlow flow_;
};

}  // namespace merivalo::spanish_cards
