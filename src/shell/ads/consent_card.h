#pragma once

#include "platform/consent/local_consent.h"

namespace merivalo {

// The consent form: a card with the question and its two answers.
class ConsentCard : public ConsentFormView {
 public:
  void Build(Object& root, Callback<bool> answer) override;
};

}  // namespace merivalo
