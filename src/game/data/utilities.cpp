/*
 * Small helpers for scene components, time texts, web scrambling and string clean-up, plus the
 * start of crash reports. Both time formatters go through Truncated, and both scrambling functions
 * use the one key in WebSettings, so changing that key between the two calls breaks the round
 * trip.
 */
#include "game/data/utilities.h"

#include "engine/app/app.h"
#include "game/data/data_manager.h"
#include "game/data/web.h"
#include "online/crash_reports.h"
#include "protocol/scramble.h"

namespace Tamrick::inline Dunmere {

namespace {

// Casting a double outside the range of int64_t is undefined, so huge and infinite values are
// clamped first. The fraction is dropped towards zero: 125.9 gives 125.
int64_t Truncated(double seconds) { return static_cast<int64_t>(std::clamp(seconds, -1e15, 1e15)); }

}  // namespace

Object& TamrickBehaviour::Root() const {
  if (!root_) root_ = Owner().Root();
  return *root_;
}

float TimeUtility::AdjustedTimeScale() {
  constexpr float kTunedForStep = 0.02f;
  // With a physics step of 0.02, a timeScale of 0.5 gives 2. The test keeps a stopped clock from
  // dividing by zero.
  return Clock::timeScale > 0 ? 1 / (Clock::timeScale * (kTunedForStep / Clock::kPhysicsStep)) : 0;
}

std::string TimeUtility::GetTimeInMinSecs(float timeInSecs) {
  const int64_t seconds = Truncated(timeInSecs);
  return fmt::format("{} Min {} Sec", seconds / 60, seconds % 60);
}

std::string TimeUtility::TimerCountDown(float countDown) {
  // Rounding to milliseconds first keeps a float just under a whole second from losing that
  // second: 59.9999 becomes 60 and prints as "0:1:0".
  const int64_t seconds = Truncated(std::round(countDown * 1000.0) / 1000);
  return fmt::format("{}:{}:{}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string EngineUtility::EncryptData(std::string_view dataToEncrypt) {
  return protocol::Scramble(dataToEncrypt, WebSettings::scrambleKey);
}

std::optional<std::string> EngineUtility::DecryptData(std::string_view dataToDecrypt) {
  return protocol::Unscramble(dataToDecrypt, WebSettings::scrambleKey);
}

void EngineUtility::TakeUserToStore() { App::OpenPage(Constants::GOOGLE_PLAY_URL); }

std::string Trimmed(std::string_view text) {
  constexpr char kSpace[] = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpace);
  // Nothing but white space, or no text: without this return, substr would throw on npos.
  if (first == text.npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

std::string UpperCased(std::string_view text) {
  std::string upper(text);
  for (char& letter : upper) {
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
  }
  return upper;
}

void BugReport::Started() {
  // The hub must exist and hold the player by now, as the version and name are read once, here.
  const DataManager& hub = *DataManager::instance();
  online::CrashReports::Start({.project = uid,
                               .version = std::to_string(hub.playerData.Version),
                               .user = hub.playerProfile.PlayerName});
}

}  // namespace Tamrick::inline Dunmere
