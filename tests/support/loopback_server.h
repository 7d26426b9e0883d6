#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace merivalo {

// A tiny web server on 127.0.0.1. A path that it does not know gets a 404.
class LoopbackServer {
 public:
  struct Reply {
    std::string body;
    // Redirects there instead.
    std::string location;
    // Takes the request and never answers.
    bool silent = false;
  };

  explicit LoopbackServer(std::map<std::string, Reply> replies);
  ~LoopbackServer();

  std::string Url(const std::string& path) const;
  int Requests() const { return requests_; }

 private:
  void Serve();
  std::string ResponseTo(const std::string& path) const;

  const std::map<std::string, Reply> replies_;
  int socket_ = -1;
  int port_ = 0;
  std::atomic<int> requests_ = 0;
  std::thread thread_;
};

// Runs frames, in step with real time, until work on another thread has made `done` true. False
// after ten seconds.
bool StepUntil(const std::function<bool()>& done);

// A valid PNG file of one pixel.
std::string OnePixelPng();

}  // namespace merivalo
