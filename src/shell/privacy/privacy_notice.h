#pragma once

namespace merivalo {

class Object;
class PopUpWindow;
class SlabButton;

// Gives the menu the privacy notice, if it is still to be asked. It waits until no other window is
// open.
void AddPrivacyNotice(Object& menu);

// The button that leads to the privacy policy, above the window's bottom row.
SlabButton& AddPolicyButton(const PopUpWindow& window);

}  // namespace merivalo
