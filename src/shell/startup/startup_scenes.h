#pragma once

#include <string_view>

// The three scenes before the menu, in the order in which they run.
namespace merivalo {

class Object;

inline constexpr std::string_view kFirstScene = "Start";
inline constexpr std::string_view kSplashScene = "SplashMerivalo";
inline constexpr std::string_view kRootScene = "Game";

// The crown drops in and the game pieces gather round it.
void BuildFirstScene(Object& root);
// The app's name hops in below them.
void BuildSplashScene(Object& root);
// Creates the root and the other managers that outlive the scenes, then the loading screen and the
// intro.
void BuildRootScene(Object& root);

}  // namespace merivalo
