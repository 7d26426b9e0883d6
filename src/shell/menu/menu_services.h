#pragma once

namespace merivalo {

class MenuManager;
class MenuView;

// The rate banner and the promotions under the grid, and the privacy notice.
void AddMenuServices(MenuView& view, MenuManager& menu);

}  // namespace merivalo
