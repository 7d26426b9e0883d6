#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"

namespace merivalo {

struct ConsentError {
  // The publisher has not set up a form.
  static constexpr int kMisconfigured = 3;

  int code = 0;
  std::string message;
};

// The error is null on success.
using ConsentResult = Callback<const ConsentError*>;

// A loaded consent form.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;

  virtual void Show(ConsentResult on_dismissed) = 0;
};

// Knows whether this player must be asked before advertisements are shown, and asks. All answers
// come on the main thread.
class Consent {
 public:
  enum class PrivacyOptions { Unknown, NotRequired, Required };
  // Exactly one of the two is set.
  using FormResult = Callback<std::shared_ptr<ConsentForm>, const ConsentError*>;

  virtual ~Consent() = default;

  virtual void UpdateInfo(bool under_age_of_consent, ConsentResult on_updated) = 0;
  // Whether the player must be able to reopen the form. Unknown before an update.
  virtual PrivacyOptions PrivacyOptionsRequirement() const = 0;
  virtual bool CanRequestAds() const = 0;

  // Answers at once when no form is needed.
  virtual void ShowFormIfRequired(ConsentResult on_dismissed) = 0;
  virtual void LoadForm(FormResult on_loaded) = 0;
};

}  // namespace merivalo
