/*
 * Plays matches of one game by letting its bot act until there is a result, a condition holds or
 * the bot's time limit has passed on the session's clock. Broken expectations throw Stuck through
 * Require. The usual order is OpenMenu, StartMatch, Finish, then Replay or GoHome.
 */
#include "driver/match.h"

#include "driver/driver.h"
#include "shell/root/mini_games.h"

namespace merivalo {

Match::Match(Session& session, std::string scene) : session_(session), scene_(std::move(scene)) {
  Begin();
}

void Match::Begin() {
  std::unique_ptr<Bot> fresh = MakeBot(scene_, session_);
  Require(fresh != nullptr, "the game has no bot");
  // Each match gets a new bot, so the callback must be carried over or it would fall silent after
  // a replay.
  if (bot_) fresh->on_look = bot_->on_look;
  bot_ = std::move(fresh);
  deadline_ = session_.Seconds() + bot_->MatchLimit();
}

std::optional<Outcome> Match::PlayUntil(const std::function<bool()>& enough) {
  for (;;) {
    Require(Scenes::ActiveName() == scene_, "the game was left in the middle of a match");
    // Asked before `enough`, so a match that ends just as the time is up still gives its result.
    if (const std::optional<Outcome> result = bot_->Result()) return result;
    if (enough()) return std::nullopt;
    Require(session_.Seconds() < deadline_, "the match does not end");

    const double before = session_.Seconds();
    if (!bot_->ClearTheWay()) bot_->Move();
    // A bot that let no time pass would otherwise keep the clock still, and the deadline would
    // never come.
    if (session_.Seconds() == before) session_.Step();
  }
}

std::optional<Outcome> Match::PlayFor(double seconds) {
  const double end = session_.Seconds() + seconds;
  return PlayUntil([&] { return session_.Seconds() >= end; });
}

Outcome Match::Finish() {
  // The condition never holds, so PlayUntil either returns a result or throws, and there is a
  // value to take.
  return *PlayUntil([] { return false; });
}

void Match::Replay() {
  Require(bot_->Replay(), "there is no way to play again");
  // A new bot is asked, since the old one may remember its result.
  Require(session_.Arrive([this] {
    return Scenes::ActiveName() == scene_ && !MakeBot(scene_, session_)->Result();
  }),
          "the next match does not begin");
  Begin();
}

void Match::GoHome() {
  Require(bot_->GoHome(), "there is no way home");
  Require(session_.ReachMenu(), "the way home does not lead to the menu");
}

void OpenMenu(Session& session) {
  Require(session.Open(kMenuScene) && session.ReachMenu(), "the menu does not open");
}

Match StartMatch(Session& session, const std::string& scene) {
  Require(session.OpenFromMenu(scene), "the game does not open from the menu");
  return Match(session, scene);
}

}  // namespace merivalo
