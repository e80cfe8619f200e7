#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "driver/messages.h"
#include "support/process.h"
#include "support/scratch_directory.h"
#include "support/server.h"

namespace playtest {

using engine::Vec2;
using engine::Vec3;

struct ClientOptions {
  bool headless = true;
  std::vector<std::string> arguments;
  std::vector<std::string> environment;
};

// One player's device: a dunmere-driver with a data directory that lasts across restarts. Whatever cannot be
// done within support::kPatience throws, with the screen and the log in the message. A game that logs an
// error or dies fails the test.
class Client {
 public:
  explicit Client(ClientOptions options);
  explicit Client(const support::Server& server, ClientOptions options = {});
  ~Client();

  void Start();
  void Quit();
  void Kill();
  // Sends the signal, and gives the exit code once the game has ended.
  int Stop(int signal);
  void Restart();
  bool IsRunning() const { return process_.has_value(); }
  pid_t ProcessId() const { return process_->Id(); }

  // These wait until the widget is there, enabled and not covered. They close an interstitial in the way.
  void Tap(const std::string& name, int index = 0);
  void TapText(const std::string& text, int index = 0);
  // Replaces what the field holds.
  void Fill(const std::string& field, const std::string& text);
  // One attempt.
  bool TryTap(const std::string& name, int index = 0);

  // In pixels from the top left.
  void Pointer(int id, const std::string& phase, Vec2 position);
  void Drag(Vec2 from, Vec2 to, int id = 0);
  void Key(const std::string& name, bool down);
  void Press(const std::string& key);
  void Type(const std::string& text);
  void Hold(const std::string& action, float value = 1);
  // Holds the action for a frame.
  void Pulse(const std::string& action);
  void Place(std::optional<Vec3> position, std::optional<Vec3> lookAt = {});

  driver::Screen Screen();
  driver::World World();
  driver::Stats Stats();
  std::optional<driver::Widget> Find(const std::string& name, int index = 0);
  std::vector<driver::Widget> FindAll(const std::string& name);
  bool Sees(const std::string& name) { return Find(name).has_value(); }
  // Whether any widget's text contains `part`.
  bool SeesText(const std::string& part);
  std::string Text(const std::string& name, int index = 0) { return WaitFor(name, index).text; }
  void Shot(const std::filesystem::path& path);
  std::string Log() const;

  // `what` completes "waited in vain for ...".
  void WaitUntil(const std::string& what, const std::function<bool()>& holds);
  driver::Widget WaitFor(const std::string& name, int index = 0);
  void WaitUntilGone(const std::string& name);
  void WaitForText(const std::string& part);
  void WaitForText(const std::string& name, const std::string& text);
  void WaitForScene(const std::string& scene);

  // The answer's line, whatever it says.
  std::string Send(const std::string& line);
  driver::Outcome Try(const driver::Command& command);
  // Throws unless the command succeeds.
  std::string Do(const driver::Command& command);

  const support::ScratchDirectory data;
  ClientOptions options;
  int expectedErrors = 0;

  // Throws, with the screen and the log in the message.
  [[noreturn]] void Fail(const std::string& why);

 private:
  void TapWhenPossible(const driver::Command& command);

  support::ScratchDirectory logs_;
  std::optional<support::Process> process_;
};

}  // namespace playtest
