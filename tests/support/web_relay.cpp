#include "support/web_relay.h"

#include <thread>

#include "support/web_client.h"

namespace support {
namespace {

std::string FullPath(const std::string& path) { return "/api/v1/" + path; }

int CountOf(const std::map<std::string, int, std::less<>>& counts, const std::string& path) {
  const auto found = counts.find(FullPath(path));
  return found == counts.end() ? 0 : found->second;
}

}  // namespace

void WebRelay::Refuse(const std::string& path, ScriptedWebServer::Reply answer) {
  const std::lock_guard lock(mutex_);
  refused_.insert_or_assign(FullPath(path), std::move(answer));
}

void WebRelay::Hold(const std::string& path) {
  const std::lock_guard lock(mutex_);
  held_.insert(FullPath(path));
}

WebRelay::~WebRelay() {
  {
    const std::lock_guard lock(mutex_);
    heldBack_.clear();
  }
  letGo_.notify_all();
}

void WebRelay::HoldBack(const std::string& path) {
  const std::lock_guard lock(mutex_);
  toHoldBack_.insert(FullPath(path));
}

void WebRelay::LetGo(const std::string& path) {
  {
    const std::lock_guard lock(mutex_);
    heldBack_.erase(FullPath(path));
  }
  letGo_.notify_all();
}

int WebRelay::HeldBack(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  return heldBack_.contains(FullPath(path)) ? 1 : 0;
}

void WebRelay::LoseNext(const std::string& path) {
  const std::lock_guard lock(mutex_);
  lost_.insert(FullPath(path));
}

int WebRelay::Relayed(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  return CountOf(relayed_, path);
}

void WebRelay::Admit(const std::string& path) {
  const std::lock_guard lock(mutex_);
  refused_.erase(FullPath(path));
  held_.erase(FullPath(path));
}

void WebRelay::Delay(const std::string& path, std::chrono::milliseconds delay) {
  const std::lock_guard lock(mutex_);
  delays_.insert_or_assign(FullPath(path), delay);
}

int WebRelay::Refusals(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  return CountOf(refusals_, path);
}

int WebRelay::Holds(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  return CountOf(holds_, path);
}

ScriptedWebServer::Reply WebRelay::Relay(const ScriptedWebServer::Request& request) {
  std::chrono::milliseconds delay{};
  {
    const std::lock_guard lock(mutex_);
    if (const auto delayed = delays_.find(request.path); delayed != delays_.end()) delay = delayed->second;
  }
  std::this_thread::sleep_for(delay);
  {
    std::unique_lock lock(mutex_);
    if (toHoldBack_.erase(request.path) > 0) {
      heldBack_.insert(request.path);
      letGo_.wait(lock, [&] { return !heldBack_.contains(request.path); });
    }
    if (const auto refused = refused_.find(request.path); refused != refused_.end()) {
      ++refusals_[request.path];
      return refused->second;
    }
  }
  const HttpReply reply = Fetch(upstream_ + request.path, request.body);
  // No answer from behind, as while the service restarts.
  if (reply.status == 0) return {502, ""};
  const std::lock_guard lock(mutex_);
  ++relayed_[request.path];
  if (lost_.erase(request.path) > 0) return {ScriptedWebServer::kClosed, ""};
  if (held_.contains(request.path)) {
    ++holds_[request.path];
    return {0, ""};
  }
  return {reply.status, reply.body};
}

}  // namespace support
