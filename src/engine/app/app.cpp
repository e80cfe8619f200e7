/*
 * Holds the quit flag and answers what the game asks of its device: opening a web page, whether a
 * network is up, and a lasting id. The id is read or made on the first call of DeviceId and then
 * kept for the whole run, so dataDirectory must be set before that.
 */
#include "engine/app/app.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sodium.h>

#include <atomic>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/web/http.h"

namespace engine {
namespace {

std::atomic<bool> quitting;  // A signal handler sets it too.

std::string LoadOrMakeDeviceId() {
  const auto file = App::dataDirectory / "device-id";
  std::string id = App::dataDirectory.empty() ? "" : ReadFile(file).value_or("");
  unsigned char bits[16];
  // Only exactly 32 lowercase hexadecimal digits are accepted; a missing, cut or altered file
  // leads to a new id, which replaces it.
  if (id.size() == 2 * sizeof bits && id.find_first_not_of("0123456789abcdef") == std::string::npos)
    return id;

  randombytes_buf(bits, sizeof bits);
  id = fmt::format("{:02x}", fmt::join(bits, ""));
  // Without a data directory the id lasts only for this run.
  if (!App::dataDirectory.empty()) ReplaceFile(file, id);
  return id;
}

}  // namespace

void App::Quit() { quitting = true; }

bool App::IsQuitting() { return quitting; }

void App::ForgetQuit() { quitting = false; }

bool App::OpenPage(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    LogWarning("Not opening an address that is not a web page");
    return false;
  }
  LogInfo("Opening {}", url);
  const char* video = SDL_GetCurrentVideoDriver();
  // With no video driver, or the offscreen one, no browser is started and the call still reports
  // success.
  const bool onScreen = video && std::string_view(video) != "offscreen";
  return !onScreen || SDL_OpenURL(url.c_str()) == 0;
}

bool App::IsReachable() {
  if (Http::IsLoopback(serverUrl)) return true;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // Not knowing is no reason not to try.
  bool reachable = false;
  for (const ifaddrs* each = first; each; each = each->ifa_next) {
    // One running interface besides loopback is enough; this does not show that the server
    // answers.
    reachable |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(first);
  return reachable;
}

const std::string& App::DeviceId() {
  static const std::string id = LoadOrMakeDeviceId();
  return id;
}

}  // namespace engine
