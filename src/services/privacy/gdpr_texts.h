#pragma once

#include <string>
#include <string_view>

namespace merivalo {

struct NoticeTexts {
  // Rich text that ends in a link to the policy.
  std::string notice;
  std::string accept;
};

// The wording is legal text and stays out of the text table. Languages without one get the English
// notice, over a button in their own.
NoticeTexts PrivacyNoticeTexts(std::string_view language, std::string_view policy_link);

}  // namespace merivalo
