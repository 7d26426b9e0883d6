#pragma once

#include "shell/kit/slab_button.h"

// The buttons that lead out of the app: to the store and to the app's pages. The settings of the
// menu and of the word games show them alike.
namespace merivalo::link_look {

inline ButtonLook Rate() { return {.face = theme::kGold, .text = "settings_rate"}; }
inline ButtonLook MoreGames() { return {.face = theme::kGreen, .text = "menu_more_games"}; }
inline ButtonLook Facebook() { return {.face = theme::kSky, .icon = "menu/people"}; }
inline ButtonLook Instagram() { return {.face = theme::kCoral, .icon = "menu/camera"}; }
inline ButtonLook Twitter() { return {.face = theme::kViolet, .icon = "menu/chat"}; }
inline ButtonLook TikTok() { return {.face = theme::kOrange, .icon = "menu/music"}; }

}  // namespace merivalo::link_look
