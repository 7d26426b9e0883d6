#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "driver/session.h"
#include "engine/core/random.h"

namespace merivalo {

enum class Outcome { Win, Loss, Draw };

// Plays one match of one game; each match gets a new bot, which may join it half-way. It may read
// any state to choose a move, but acts only through the session. A game's bot is one file in bots/:
//
//   class DiceBot : public Bot {
//    public:
//     using Bot::Bot;
//     void Move() override { session.Tap("Roll"); }
//   };
//   const BotFor<DiceBot> kRegistered("Dice");
//
// The other operations suit a game that uses the shell's frame as it is.
class Bot {
 public:
  Bot(Session& session, std::uint64_t seed)
      : session(session), rng(seed), gestures_before_(session.Gestures()) {}
  virtual ~Bot() = default;

  // Makes a move, which may take many frames, or returns at once when there is none to make. It is
  // called every frame while the game's scene is loaded and the match has no result.
  virtual void Move() = 0;

  // Set once the match is over: by default, what the end-of-game pop-up says.
  virtual std::optional<Outcome> Result();
  // Asked before each move, and true when it acted in place of one. By default it closes
  // tutorials, advertisements and offers.
  virtual bool ClearTheWay() { return session.Dismiss(); }
  // The seconds after which a match counts as stuck.
  virtual float MatchLimit() { return 3600; }

  // These press the buttons and do not wait for what follows. False when a button is not there.
  virtual bool Pause() { return session.TapWhenReady("Pause"); }
  virtual bool Resume() { return session.TapWhenReady("Resume"); }
  // After a result.
  virtual bool Replay() { return session.TapPastWindows("PlayAgain"); }
  virtual bool GoHome() { return session.TapPastWindows("Home"); }

  // The board is worth a picture.
  virtual bool MidMatch() { return Moves() >= 6; }
  // The game does not wait for the player, so the bot plays on while a screen is looked at.
  virtual bool RealTime() { return false; }
  // Opens the game's further screens, if any, calls Look on each and closes it again. Only `shots`
  // and `audit` ask for this, in mid-match.
  virtual void VisitExtraScreens() {}

  // Set by `shots` and `audit`.
  std::function<void(std::string_view screen)> on_look;

 protected:
  // Names a screen that is showing now, such as "keep-playing", for `shots` and `audit`. They let
  // it settle, and look at each name once. Otherwise it does nothing, so Move may call it too.
  void Look(std::string_view screen) const {
    if (on_look) on_look(screen);
  }
  // The taps, drags and keys of this match.
  int Moves() const { return session.Gestures() - gestures_before_; }

  Session& session;
  Rng rng;

 private:
  int gestures_before_;
};

using BotFactory = std::unique_ptr<Bot> (*)(Session& session, std::uint64_t seed);

void RegisterBot(std::string_view scene, BotFactory factory);
// Null when the scene has no bot.
std::unique_ptr<Bot> MakeBot(std::string_view scene, Session& session);

// A constant of this type registers T as the bot of a scene.
template <class T>
struct BotFor {
  explicit BotFor(std::string_view scene) {
    RegisterBot(scene, [](Session& session, std::uint64_t seed) -> std::unique_ptr<Bot> {
      return std::make_unique<T>(session, seed);
    });
  }
};

}  // namespace merivalo
