#pragma once

#include "engine/core/object.h"
#include "platform/consent/consent.h"

namespace merivalo {

// Gives the consent form its look. The app provides it.
class ConsentFormView {
 public:
  virtual ~ConsentFormView() = default;

  // `root` covers the canvas and is modal. `answer` takes whether the player consents.
  virtual void Build(Object& root, Callback<bool> answer) = 0;
};

// Consent that is asked for with a form of the app's own and kept in the preferences. Where it is
// not required, nobody is asked and advertisements are allowed.
class LocalConsent : public Consent {
 public:
  explicit LocalConsent(bool required) : required_(required) {}

  void UpdateInfo(bool under_age_of_consent, ConsentResult on_updated) override;
  PrivacyOptions PrivacyOptionsRequirement() const override;
  bool CanRequestAds() const override;
  void ShowFormIfRequired(ConsentResult on_dismissed) override;
  void LoadForm(FormResult on_loaded) override;

 private:
  bool required_;
  bool updated_ = false;
};

}  // namespace merivalo
