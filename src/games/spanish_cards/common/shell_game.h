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
  // The player to play, or kNobody before the first turn. It stays with the last one after the end.
  int iTurno() const { return flow_.Running() || flow_.Ended() ? flow_.Current() : kNobody; }
  int Score(int player) const { return lPuntos[player]->iPuntos; }
  const Cards& Stock() const { return baraja.lCartasRestantes; }

  // A tap on `card` would play or select it now: the player may act, and the game's own conditions
  // hold.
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
  // The game's own conditions for a tap when the player may act, and what the tap then does.
  virtual bool MayTap(const PlayingCard& card) const = 0;
  virtual void HumanTaps(PlayingCard& card) = 0;

  void ShuffleNewDeck();
  Carta Draw();
  void ResetScores();
  void ShowTurn() const;
  // Waits out a pause. Unlike the flow's UntilMoving it also serves the deal before the first
  // turn and after the end.
  Wait WhilePaused() const;
  // Hands the result to the shell. A tie is a loss.
  void EndMatch();

  std::array<Ctrl_Puntos*, 2> lPuntos;
  Baraja baraja;
  // Whose turn it is, and the gate for the human's taps: held while cards are dealt or played.
  TurnFlow flow_;

 private:
  GameScreen& screen_;
  TurnMarks turns_;
  StockView& stock_;
  HandOff hand_off_;
};

}  // namespace merivalo::spanish_cards
