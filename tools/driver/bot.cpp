#include "driver/bot.h"

#include <map>

#include "shell/frame/end_game_pop_up.h"

namespace merivalo {
namespace {

// Filled before main begins, and only read after that.
std::map<std::string, BotFactory, std::less<>>& Factories() {
  static std::map<std::string, BotFactory, std::less<>> factories;
  return factories;
}

}  // namespace

std::optional<Outcome> Bot::Result() {
  const Object* pop_up = Scenes::Root().Find("EndGamePopUp");
  if (!pop_up) return std::nullopt;
  switch (pop_up->Get<EndGamePopUp>()->Type()) {
    case EndGamePopUpType::win:
      return Outcome::Win;
    case EndGamePopUpType::lose:
      return Outcome::Loss;
    default:
      return Outcome::Draw;
  }
}

void RegisterBot(std::string_view scene, BotFactory factory) {
  Factories().emplace(scene, factory);
}

std::unique_ptr<Bot> MakeBot(std::string_view scene, Session& session) {
  const auto factory = Factories().find(scene);
  if (factory == Factories().end()) return nullptr;
  // Each match is played differently, and the same way in every run from one seed.
  const std::uint64_t seed = Rng(Engine::Current().Options().seed).Next() + session.Gestures();
  return factory->second(session, seed);
}

}  // namespace merivalo
