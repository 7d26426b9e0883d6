/*
 * Answers HTTP requests from a fixed table of replies, on a thread of its own. The constructor
 * opens the socket and starts Serve, which handles one client at a time until the destructor shuts
 * the socket down. StepUntil is the other half: it keeps the engine running while such a request
 * is under way.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace merivalo {
namespace {

std::string ReadPath(int client) {
  std::string request;
  char buffer[1024];
  // Reads up to the blank line that ends the headers, so it suits requests without a body.
  while (!request.ends_with("\r\n\r\n")) {
    const ssize_t size = read(client, buffer, sizeof buffer);
    if (size <= 0) break;
    request.append(buffer, size);
  }
  std::string method, path;
  std::istringstream(request) >> method >> path;
  return path;
}

}  // namespace

LoopbackServer::LoopbackServer(std::map<std::string, Reply> replies)
    : replies_(std::move(replies)), socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The address names no port, so the system picks a free one, and getsockname reads it back for
  // Url.
  if (bind(socket_, generic, size) || listen(socket_, 8) || getsockname(socket_, generic, &size)) {
    Fatal("cannot listen on the loopback interface");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
  // The shutdown makes the blocked accept fail, which ends Serve. Closing waits for the join, as
  // the thread still uses the descriptor until then.
  shutdown(socket_, SHUT_RDWR);
  thread_.join();
  close(socket_);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

void LoopbackServer::Serve() {
  std::vector<int> clients;
  for (int client; (client = accept(socket_, nullptr, nullptr)) >= 0;) {
    // Clients stay open until the server stops, so a silent reply leaves its caller waiting
    // instead of showing it a closed connection.
    clients.push_back(client);
    const std::string response = ResponseTo(ReadPath(client));
    // Counted before sending, so whoever has the response also sees it in Requests.
    ++requests_;
    send(client, response.data(), response.size(), MSG_NOSIGNAL);
  }
  for (const int client : clients) close(client);
}

std::string LoopbackServer::ResponseTo(const std::string& path) const {
  const auto respond = [](std::string_view head, std::string_view body) {
    return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", head,
                       body.size(), body);
  };
  const auto found = replies_.find(path);
  if (found == replies_.end()) return respond("404 Not Found", OnePixelPng());
  const Reply& reply = found->second;
  if (reply.silent) return {};
  // The extra header travels in `head`, right behind the status line.
  if (!reply.location.empty()) return respond("302 Found\r\nLocation: " + reply.location, {});
  return respond("200 OK", reply.body);
}

bool StepUntil(const std::function<bool()>& done) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + 10s;
  while (!done()) {
    // The limit is checked between frames, so a frame that blocks can overrun it.
    if (steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
    Engine::Current().Frame(0.001);
  }
  return true;
}

std::string OnePixelPng() {
  static constexpr unsigned char kBytes[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
      0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
      0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x78,
      0x9C, 0x63, 0xF8, 0x7F, 0xD4, 0x16, 0x00, 0x04, 0xC8, 0x02, 0x02, 0x9F, 0x9C, 0xBA,
      0x8A, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  // Built from a range, which keeps the zero bytes.
  return {std::begin(kBytes), std::end(kBytes)};
}

}  // namespace merivalo
