#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/label.h"

namespace merivalo {

// Shows the privacy notice, until it is answered, to a player whose locale is a European one.
class GDPR : public Component {
 public:
  struct Parts {
    // It includes the curtain that dims the screen.
    Object& GDPRWindow;
    Label& GDPRText;
    Label& acceptButtonText;
  };

  explicit GDPR(Parts parts) : parts_(parts) {}

  // The country of the device's locale.
  static std::optional<std::string> GetLocaleCode();
  bool IsUserInEurope();

  bool IsEnabled() const { return parts_.GDPRWindow.ActiveSelf(); }
  void EnableGDPRWindow(bool enable);
  void SetGDPRTexts();

  // Either way the notice counts as shown; the answer itself is not stored.
  void AcceptGDPR() { Settle(); }
  void CancelGDPR() { Settle(); }
  void OpenPrivacyPolicy();

 private:
  void OnCreate() override;
  bool isEu(std::string_view code) const { return localeCountry == code; }
  void Settle();

  Parts parts_;
  std::optional<std::string> localeCountry;
};

}  // namespace merivalo
