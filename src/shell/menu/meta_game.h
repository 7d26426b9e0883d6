#pragma once

namespace merivalo {

class MenuManager;
class MenuView;

// Puts the challenge card, crown rush and the doubler above the menu's grid, and adds the windows
// that have to do with crowns.
void AddMetaGame(MenuView& view, MenuManager& menu);

}  // namespace merivalo
