#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "services/ads/ads_manager.h"

namespace merivalo::Orvendel {

// What the manager's two back-ends share. They live on the manager's object.
class AdsBackEnd : public Component {
 public:
  bool IsSDKInitialized() const { return m_isSDKInitialized; }
  bool IsUsingAdFormat(AdFormat format) const { return manager_.IsUsingAdFormat(format); }
  bool IsAdRemoved() const { return manager_.IsAdRemoved(); }

 protected:
  using LogEvent = Event<std::string_view, AdLogContext>;

  // A reason not to go on, and the line that says so.
  struct Refusal {
    bool applies;
    std::string_view line;
  };

  AdsBackEnd(AdsManager& manager, const LogEvent& log) : manager_(manager), log_(log) {}

  // Logs the first refusal that applies, if any does.
  bool Refused(AdLogContext context, std::initializer_list<Refusal> refusals) const;
  // The format is in use, and enough time has passed since its last request.
  bool MayRequest(AdFormat format, float last_request_time) const;
  // Whether advertisements that the player did not ask for are allowed at present.
  bool MayInterrupt() const { return !manager_.InNoAdsPhase() && !IsAdRemoved(); }

  AdsManager& manager_;
  bool m_isSDKInitialized = false;

 private:
  const LogEvent& log_;
};

// An identifier without the blanks that a pasted setting may bring along.
std::string TrimmedId(std::string_view id);

}  // namespace merivalo::Orvendel
