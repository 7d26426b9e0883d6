/*
 * Downloads one address with libcurl, blocking the calling thread. HttpGet gives Perform a
 * Transfer, which the two libcurl callbacks use to collect the body, keep to the size limit and
 * notice a stop request. The handle and the Transfer last for one call.
 */
#include "platform/http/http_get.h"

#include <curl/curl.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace merivalo {
namespace {

constexpr long kMaxRedirects = 5;

struct Transfer {
  std::size_t max_bytes;
  std::stop_token stop;
  std::string body;
  bool too_large = false;
};

// Returning fewer bytes than were given makes libcurl end the transfer with a write error, and
// too_large lets HttpGet name the real reason. With a limit of 100 and 90 received, 10 more are
// accepted but 20 more are refused.
std::size_t Receive(char* data, std::size_t /*one*/, std::size_t size, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  transfer.too_large = transfer.body.size() + size > transfer.max_bytes;
  if (transfer.too_large) return 0;
  transfer.body.append(data, size);
  return size;
}

// Called also while no data arrives, so a stalled transfer can be stopped. Anything but 0 aborts
// it.
int ShouldAbort(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stop.stop_requested();
}

CURLcode Perform(const std::string& url, std::chrono::milliseconds time_limit, Transfer& transfer) {
  // Without a scheme, libcurl would guess one.
  if (url.find("://") == std::string::npos) return CURLE_URL_MALFORMAT;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(),
                                                                   curl_easy_cleanup);
  CURL* curl = handle.get();
  if (!curl) return CURLE_FAILED_INIT;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // Keeps out libcurl's other schemes, such as file. Redirects have a list of their own.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  // Makes a status of 400 or above an error instead of returning its page as the body.
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  // Keeps libcurl from using signals for timeouts, which does not suit worker threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Covers the whole transfer, redirects included. For libcurl, 0 means no limit.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(time_limit.count()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Without this libcurl would not call ShouldAbort.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ShouldAbort);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  return curl_easy_perform(curl);
}

}  // namespace

std::optional<std::string> HttpGet(const std::string& url, HttpLimits limits,
                                   std::stop_token stop) {
  Transfer transfer{limits.bytes, std::move(stop), {}};
  const CURLcode result = Perform(url, limits.time, transfer);
  if (result == CURLE_OK) return std::move(transfer.body);
  LogWarning("Cannot download {}: {}", AddressForLog(url),
             transfer.too_large ? "it is too large" : curl_easy_strerror(result));
  return std::nullopt;
}

}  // namespace merivalo
