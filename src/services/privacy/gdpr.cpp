/*
 * Decides at creation whether the privacy notice has to appear. A stored flag keeps it hidden;
 * otherwise the country of the device's locale is read through the native bridge and compared with
 * a list. A match opens the window, and the flag is stored once the player answers. Without a
 * match it is stored at once, so later starts skip the check.
 */
#include "services/privacy/gdpr.h"

#include <algorithm>

#include "engine/prefs/prefs.h"
#include "platform/native/native_bridge.h"
#include "platform/provider.h"
#include "services/privacy/gdpr_texts.h"
#include "services/privacy/privacy_policy.h"
#include "services/shell_link.h"

namespace merivalo {
namespace {

constexpr std::string_view kShownKey = "GDPR_SHOWN";

// The comparison is exact, so codes must be two capital letters: "DE" matches, "de" does not.
constexpr std::string_view kEuropeanCountries[] = {
    "AT", "BE", "BG", "HR", "CY", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
    "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

std::optional<std::string> ReadNativeCountry() {
  const NativeBridge* bridge = Provided<NativeBridge>();
  if (!bridge || !bridge->HasClass(native_class::kLocale)) {
    Shell().DebugPrint("CLS (JAVA CLASS) IS NULL");
    return std::nullopt;
  }
  std::optional<std::string> country;
  // The country is asked for only if the default locale was obtained; otherwise it stays empty.
  if (CallNative(native_class::kLocale, "getDefault")) {
    country = CallNative(native_class::kLocale, "getCountry");
  }
  Shell().DebugPrint("COUNTRY IN LOCALE: " + country.value_or("NULL"));
  return country;
}

}  // namespace

std::optional<std::string> GDPR::GetLocaleCode() {
  Shell().DebugPrint("GETTING_LOCALE_INFO");
  std::optional<std::string> country = ReadNativeCountry();
  Shell().DebugPrint("LOCALE COUNTRY: " + country.value_or("NULL"));
  return country;
}

// An unreadable country equals no code, so it counts as outside Europe.
bool GDPR::IsUserInEurope() {
  localeCountry = GetLocaleCode();
  return std::ranges::any_of(kEuropeanCountries, [this](auto code) { return isEu(code); });
}

void GDPR::OnCreate() {
  if (Prefs().GetInt(kShownKey) != 0) {
    EnableGDPRWindow(false);
  } else if (IsUserInEurope()) {
    Shell().DebugPrint("USER IS IN EUROPE");
    EnableGDPRWindow(true);
  } else {
    Shell().DebugPrint("USER IS NOT IN EUROPE");
    Settle();
  }
}

void GDPR::EnableGDPRWindow(bool enable) {
  // The texts are set before the window becomes active, and are left alone when it is hidden.
  if (enable) SetGDPRTexts();
  parts_.GDPRWindow.SetActive(enable);
}

void GDPR::SetGDPRTexts() {
  NoticeTexts texts = PrivacyNoticeTexts(Shell().Language(), UsageDataPolicyLink());
  parts_.GDPRText.SetText(std::move(texts.notice));
  parts_.acceptButtonText.SetText(std::move(texts.accept));
}

// Shared by both answers and by the case that needs no notice.
void GDPR::Settle() {
  Prefs().SaveInt(kShownKey, 1);
  EnableGDPRWindow(false);
}

void GDPR::OpenPrivacyPolicy() { OpenPrivacyPolicyPage(); }

}  // namespace merivalo
