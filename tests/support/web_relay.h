#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "support/scripted_web_server.h"

namespace support {

// Stands in front of a web service as a proxy does, and answers posts to chosen paths itself while told to:
// with 503 as when the service behind it restarts, or as a captive portal or a firewall would. Those never
// reach the service. Or it holds the answers to posts that the service has carried out, until the game gives
// up waiting, as a bad line loses them. Or it keeps a post from the service until told, as a stalled proxy
// does, so that it arrives after the ones that the game sent later. Or it answers a path late, so that a test
// can choose which of two answers comes first. It keeps connections alive when asked, as most proxies do.
class WebRelay {
 public:
  explicit WebRelay(std::string upstream, ScriptedWebServer::Options options = {})
      : upstream_(std::move(upstream)),
        server_([this](const auto& request) { return Relay(request); }, options) {}

  ~WebRelay();

  std::string Base() const { return server_.Base(); }
  // Paths below /api/v1/, such as "player/data/set".
  void Refuse(const std::string& path, ScriptedWebServer::Reply answer = {503, ""});
  void Hold(const std::string& path);
  // The service's answer to the next post to the path is lost: the relay closes the connection instead.
  void LoseNext(const std::string& path);
  // The next post to the path waits here, and reaches the service only once let go.
  void HoldBack(const std::string& path);
  void LetGo(const std::string& path);
  // How many posts to the path wait here.
  int HeldBack(const std::string& path) const;
  // Neither refuses nor holds any more.
  void Admit(const std::string& path);
  // Every answer to the path, its refusal too, comes this much later; zero ends that.
  void Delay(const std::string& path, std::chrono::milliseconds delay);
  // How many posts to the path were refused, or held.
  int Refusals(const std::string& path) const;
  int Holds(const std::string& path) const;
  // How many posts to the path reached the service.
  int Relayed(const std::string& path) const;

 private:
  ScriptedWebServer::Reply Relay(const ScriptedWebServer::Request& request);

  const std::string upstream_;
  mutable std::mutex mutex_;
  std::map<std::string, ScriptedWebServer::Reply, std::less<>> refused_;  // by full path
  std::set<std::string, std::less<>> held_, lost_, toHoldBack_, heldBack_;
  std::condition_variable letGo_;
  std::map<std::string, std::chrono::milliseconds, std::less<>> delays_;
  std::map<std::string, int, std::less<>> refusals_, holds_, relayed_;
  ScriptedWebServer server_;
};

}  // namespace support
