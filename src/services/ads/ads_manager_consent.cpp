// The manager's consent step, which stands between the remote settings and the back-ends.
#include "engine/core/log.h"
#include "platform/consent/consent.h"
#include "platform/provider.h"
#include "services/ads/ads_manager.h"

namespace merivalo::Orvendel {
namespace {

constexpr float kSettingsPollSeconds = 1;
// Counts the first try as well, so at most three retries follow it.
constexpr int kFormAttempts = 4;
constexpr float kFormRetrySeconds = 1;

std::string_view NameOf(Consent::PrivacyOptions status) {
  if (status == Consent::PrivacyOptions::Required) return "Required";
  return status == Consent::PrivacyOptions::NotRequired ? "NotRequired" : "Unknown";
}

}  // namespace

Routine AdsManager::RequestConsentInfo() {
  while (!m_adsInfoRetrieved) co_await Seconds(kSettingsPollSeconds);
  Consent* consent = Provided<Consent>();
  // Leaving here starts no back-ends and does not raise OnConsentProcessCompleted.
  if (!consent) {
    LogWarning("There is no consent service, so there will be no advertisements");
    co_return;
  }
  consent->UpdateInfo(TagForChildDirectedTreatment(), {this, &AdsManager::OnConsentInfo});
}

void AdsManager::OnConsentInfo(const ConsentError* error) {
  if (error) {
    // Only a misconfiguration goes on to the back-ends, without a form. After any other error the
    // step ends here and no back-ends are added.
    if (error->code != ConsentError::kMisconfigured) return;
    Log(fmt::format("Error {}: Publishers misconfig. Initialize Ad System", error->code));
    StartRoutine(InitializeBackEnds());
    return;
  }
  Consent& consent = *Provided<Consent>();
  const Consent::PrivacyOptions status = consent.PrivacyOptionsRequirement();
  Log("Consent info updated");
  Log(fmt::format("PrivacyOptionsRequirementStatus: {}", NameOf(status)));
  // Must be set before the form is requested, because OnConsentGathered reads it to decide whether
  // the choice can be changed later.
  if (status == Consent::PrivacyOptions::Required) m_userUnderGDPR = true;
  consent.ShowFormIfRequired({this, &AdsManager::OnConsentGathered});
}

void AdsManager::OnConsentGathered(const ConsentError* error) {
  // Comes before the error check, so listeners hear that the step is over even when it failed or
  // the player refused.
  CompleteConsentProcess();
  if (error) {
    Log(fmt::format("Consent gathering failed: {}. Error msg:{}", error->code, error->message));
    return;
  }
  if (m_userUnderGDPR) {
    m_consentForm.reset();
    m_isConsentFormModificationEnabled = true;
    OnConsentFormModificationEnabled();
  }
  // Tested after form modification is enabled, so a player who refused can still reopen the form.
  if (!Provided<Consent>()->CanRequestAds()) {
    Log("Cannot request Ads");
    return;
  }
  Log("Can request Ads");
  StartRoutine(InitializeBackEnds());
}

void AdsManager::CompleteConsentProcess() {
  // The exchange lets the event out only once, however often this is called.
  if (!std::exchange(m_isConsentProcessCompleted, true)) OnConsentProcessCompleted();
}

void AdsManager::ShowConsentForm() {
  if (Provided<Consent>()) LoadConsentForm(1);
}

// Loading and showing share one attempt count. If loading fails on attempt 1 and showing fails on
// attempt 2, the next load is attempt 3.
void AdsManager::LoadConsentForm(int attempt) {
  const auto on_dismissed = [this, attempt](const ConsentError* error) {
    if (error) RetryConsentForm("showing", *error, attempt);
  };
  // Captures by value, including on_dismissed, because the callback may run after this method has
  // returned and its locals are gone.
  const auto on_loaded = [=, this](std::shared_ptr<ConsentForm> form, const ConsentError* error) {
    if (error) {
      RetryConsentForm("loading", *error, attempt);
      return;
    }
    Log("Consent form loaded. Showing form...");
    // The member keeps a share of the form after this callback has returned.
    m_consentForm = form;
    form->Show({this, on_dismissed});
  };
  Log("Loading Consent Form");
  Provided<Consent>()->LoadForm({this, on_loaded});
}

void AdsManager::RetryConsentForm(std::string_view failed_step, const ConsentError& error,
                                  int attempt) {
  Log(fmt::format("Error {} consent form. Error code: {}. Error msg:{}", failed_step, error.code,
                  error.message));
  m_consentForm.reset();
  // Attempts 1 to 3 schedule another load, and a failure on attempt 4 ends the series. A new call
  // to ShowConsentForm starts again from 1.
  if (attempt >= kFormAttempts) {
    Log("Giving up on the consent form");
    return;
  }
  Invoke(RealSeconds(kFormRetrySeconds), [this, attempt] { LoadConsentForm(attempt + 1); });
}

}  // namespace merivalo::Orvendel
