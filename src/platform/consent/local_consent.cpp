/*
 * Asks for consent with the app's form and works out later answers from the stored number and from
 * whether UpdateInfo has run. UpdateInfo has to come first: until then CanRequestAds is false even
 * for a player who agreed. ShowFormIfRequired asks only while there is no answer, whereas a form
 * from LoadForm can be shown again to change it.
 */
#include "platform/consent/local_consent.h"

#include "engine/core/scenes.h"
#include "engine/prefs/prefs.h"
#include "platform/provider.h"

namespace merivalo {
namespace {

constexpr std::string_view kAnswerKey = "AdsConsent";
// Both values are kept in players' preferences, so changing one would lose or reverse answers
// already given.
constexpr int kGranted = 1;
constexpr int kRefused = -1;
constexpr int kFormUnavailable = 7;

void Later(std::function<void()> work) { Engine::Current().MainThread().Post(std::move(work)); }

// Any other stored value counts as no answer, so the player is asked again.
bool Answered() {
  const int answer = Prefs().GetInt(kAnswerKey);
  return answer == kGranted || answer == kRefused;
}

class LocalForm : public ConsentForm {
 public:
  // A refusal also ends with a null error; the caller learns the choice from CanRequestAds.
  void Show(ConsentResult on_dismissed) override {
    ConsentFormView* view = Provided<ConsentFormView>();
    if (!view || Engine::Current().Modal()) {
      Later([on_dismissed] {
        // Lives only during the callback, so a receiver that needs the error later must copy it.
        const ConsentError error{kFormUnavailable, "the form cannot be shown now"};
        on_dismissed(&error);
      });
      return;
    }
    Object& root = Scenes::PersistentRoot().Child("ConsentForm").Stretch();
    view->Build(root, {&root, [&root, on_dismissed](bool granted) {
                         // Saved before on_dismissed is posted, so the callback already sees the
                         // new answer.
                         Prefs().SaveInt(kAnswerKey, granted ? kGranted : kRefused);
                         root.Destroy();
                         Later([on_dismissed] { on_dismissed(nullptr); });
                       }});
    Engine::Current().SetModal(&root);
  }
};

}  // namespace

void LocalConsent::UpdateInfo(bool /*under_age_of_consent*/, ConsentResult on_updated) {
  updated_ = true;
  Later([on_updated] { on_updated(nullptr); });
}

Consent::PrivacyOptions LocalConsent::PrivacyOptionsRequirement() const {
  if (!updated_) return PrivacyOptions::Unknown;
  return required_ ? PrivacyOptions::Required : PrivacyOptions::NotRequired;
}

bool LocalConsent::CanRequestAds() const {
  return updated_ && (!required_ || Prefs().GetInt(kAnswerKey) == kGranted);
}

void LocalConsent::ShowFormIfRequired(ConsentResult on_dismissed) {
  if (required_ && !Answered()) {
    // The temporary form may go at once, as its callbacks capture nothing of it.
    LocalForm().Show(std::move(on_dismissed));
  } else {
    on_dismissed(nullptr);
  }
}

void LocalConsent::LoadForm(FormResult on_loaded) {
  // Succeeds even where consent is not required or already given.
  Later([on_loaded] { on_loaded(std::make_shared<LocalForm>(), nullptr); });
}

}  // namespace merivalo
