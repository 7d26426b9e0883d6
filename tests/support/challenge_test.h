#pragma once

#include "shell/root/crown_store.h"
#include "support/meta_test.h"

namespace merivalo {

// For the tests of a real game's daily challenges.
class ChallengeTest : public MetaTest {
 protected:
  // Starts the app, and opens `game` while the only challenge is this one.
  void StartWithChallenge(MiniGames game, Reto::etipoReto kind, int target) {
    Launch();
    OpenEncryptedStore();
    const Reto reto{.game = Engine::Get<Catalogue>().Find(game),
                    .iNumVariable = target,
                    .easy = true,
                    .tipoReto = kind,
                    .sExplicacion = "kit_level"};
    Scenes::PersistentRoot().Child("Challenge").Add<RetosManager>(std::vector(4, reto));
    ASSERT_TRUE(StartGame(std::string(SceneNameOf(game))));
  }
};

}  // namespace merivalo
