#pragma once

#include "driver/session.h"
#include "engine/audio/audio_source.h"
#include "shell/frame/end_game_pop_up.h"
#include "support/engine_test.h"

namespace merivalo {

// The whole app on a virtual clock with an empty data folder. Nothing runs until a test asks:
//
//   WriteRemote(R"({"OrdenJuegosMenu": "game_snake"})");
//   ASSERT_TRUE(Launch().ReachMenu());
//   ASSERT_TRUE(session->Tap("Settings"));
class AppTest : public ::testing::Test {
 protected:
  // Starts the app with `options`, or quits it and starts it again on the same data folder. No
  // frame has run yet, so plain preferences can still be arranged.
  Session& Launch() {
    session.reset();
    options.engine.data_dir = data.Path();
    session = std::make_unique<Session>(options);
    return *session;
  }

  // Opens a game, after a launch if there was none, and closes its tutorial.
  [[nodiscard]] bool StartGame(std::string_view scene) {
    if (!session) Launch();
    return session->Open(scene) && session->Settle();
  }

  // The kit's sign of a refused tap is sounding.
  static bool RefusalHeard() {
    for (const Object* root : {&Scenes::PersistentRoot(), &Scenes::Root()}) {
      for (const AudioSource* source : root->GetAllInChildren<AudioSource>()) {
        if (source->IsPlaying() && source->clip == Clip("shell/denied")) return true;
      }
    }
    return false;
  }

  // Null while the match has no result.
  static EndGamePopUp* EndPopUp() { return Scenes::FindComponent<EndGamePopUp>(); }

  // These are read at the next launch.
  void WriteRemote(std::string_view json) const { data.Write("remote.json", json); }
  void WriteSettings(std::string_view json) const { data.Write("settings.json", json); }

  TempFolder data;
  LogCapture log;
  SessionOptions options;
  std::unique_ptr<Session> session;
};

}  // namespace merivalo
