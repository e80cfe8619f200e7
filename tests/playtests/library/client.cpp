/*
 * Drives a game process by writing one JSON command per line to its input and reading one line
 * back for each. Do throws on a refusal, while Try returns it, so code that polls can go on. The
 * waiting methods share WaitUntil, which repeats a condition until a deadline. An empty `process_`
 * means that no game runs: Start fills it, and Quit, Stop and Kill empty it. The data and log
 * directories belong to the client, so they outlive each process.
 */
#include "playtests/library/client.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/files.h"

namespace playtest {
namespace {

template <class T>
T Parsed(const std::string& line) {
  T value;
  engine::ReadJson(line, value);
  return value;
}

// An option that the caller gave wins: with "--rooms" already among the arguments, only
// "--web-base" is appended.
ClientOptions Joined(const support::Server& server, ClientOptions options) {
  for (const auto& [option, value] :
       {std::pair{"--web-base", server.WebBase()}, {"--rooms", server.RoomAddress()}}) {
    if (std::ranges::count(options.arguments, option) > 0) continue;
    options.arguments.insert(options.arguments.end(), {option, value});
  }
  return options;
}

// Gives a line such as: scene Empty: [disabled exit "Leave"]. Images are left out.
std::string Describe(const driver::Screen& screen) {
  std::string text = "scene " + screen.scene + ":";
  for (const auto& widget : screen.widgets) {
    if (widget.kind == "image") continue;
    text += fmt::format(" [{}{} \"{}\"]", widget.enabled ? "" : "disabled ", widget.name, widget.text);
  }
  return text;
}

}  // namespace

Client::Client(ClientOptions options) : options(std::move(options)) { Start(); }

Client::Client(const support::Server& server, ClientOptions options)
    : Client(Joined(server, std::move(options))) {}

// An exception that left a destructor would end the whole test program, so it becomes a test
// failure here. After Kill or Stop there is no process, and nothing is checked.
Client::~Client() {
  try {
    if (process_) Quit();
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
}

void Client::Start() {
  std::vector<std::string> command{support::Program("dunmere-driver"), "--data-dir", data.Path()};
  if (options.headless) command.emplace_back("--headless");
  command.insert(command.end(), options.arguments.begin(), options.arguments.end());
  process_.emplace(command, support::ProcessOptions{options.environment, logs_.Path() / "log"});
}

// The error count has to be read first, as only a running game can answer. Closing the input then
// lets the game end, and resetting `process_` last makes IsRunning false.
void Client::Quit() {
  EXPECT_EQ(Stats().errors, expectedErrors) << Log();
  process_->CloseInput();
  EXPECT_EQ(process_->Wait(), 0) << Log();
  process_.reset();
}

// Skips the checks of the error count and the exit code that Quit makes.
void Client::Kill() { process_.reset(); }

// Asks for the error count before the signal, while the game can still answer.
int Client::Stop(int signal) {
  EXPECT_EQ(Stats().errors, expectedErrors) << Log();
  const int exitCode = process_->Stop(signal);
  process_.reset();
  return exitCode;
}

void Client::Restart() {
  if (process_) Quit();
  Start();
}

void Client::Tap(const std::string& name, int index) {
  TapWhenPossible({.verb = "tap", .name = name, .index = index});
}

void Client::TapText(const std::string& text, int index) {
  TapWhenPossible({.verb = "tap", .text = text, .index = index});
}

// Each round tries the tap first. If that is refused and an ad is showing, the round closes the ad
// and leaves the tap to the next round.
void Client::TapWhenPossible(const driver::Command& command) {
  try {
    WaitUntil("a tap on " + command.name.value_or(command.text.value_or("")), [&] {
      if (Try(command).ok) return true;
      if (Sees("ad-interstitial")) TryTap("ad-close");
      return false;
    });
  } catch (const std::runtime_error& error) {
    // Tries once more to put the game's own reason for refusing ahead of the timeout message. Send
    // empties `process_` when the game stops answering, hence the check.
    throw std::runtime_error((process_ ? Try(command).error.value_or("") : "") + "\n" + error.what());
  }
}

bool Client::TryTap(const std::string& name, int index) {
  return Try({.verb = "tap", .name = name, .index = index}).ok;
}

void Client::Fill(const std::string& field, const std::string& text) {
  Tap(field);
  Press("End");
  // From the end of the text, each Backspace removes what stands before the cursor. The count is
  // in bytes, so a two-byte character accounts for two presses.
  for (size_t left = Text(field).size(); left > 0; --left) Press("Backspace");
  Type(text);
}

void Client::Pointer(int id, const std::string& phase, Vec2 position) {
  Do({.verb = "pointer", .phase = phase, .id = id, .x = position.x, .y = position.y});
}

void Client::Drag(Vec2 from, Vec2 to, int id) {
  constexpr int kSteps = 6;
  Pointer(id, "down", from);
  // From x = 0 to x = 60 the moves go to 10, 20 and so on up to 60, so the pointer is at `to`
  // before it is released. Without the cast, integer division would give 0 for every step but the
  // last.
  for (int step = 1; step <= kSteps; ++step)
    Pointer(id, "move", engine::Lerp(from, to, float(step) / kSteps));
  Pointer(id, "up", to);
}

void Client::Key(const std::string& name, bool down) { Do({.verb = "key", .name = name, .down = down}); }

void Client::Press(const std::string& key) {
  Key(key, true);
  Key(key, false);
}

void Client::Type(const std::string& text) { Do({.verb = "type", .text = text}); }

void Client::Hold(const std::string& action, float value) {
  Do({.verb = "action", .name = action, .value = value});
}

void Client::Pulse(const std::string& action) {
  Hold(action, 1);
  Hold(action, 0);
}

void Client::Place(std::optional<Vec3> position, std::optional<Vec3> lookAt) {
  driver::Command command{.verb = "place"};
  if (position) command.position = driver::ToTriple(*position);
  if (lookAt) command.lookAt = driver::ToTriple(*lookAt);
  Do(command);
}

driver::Screen Client::Screen() { return Parsed<driver::Screen>(Do({.verb = "screen"})); }

driver::World Client::World() { return Parsed<driver::World>(Do({.verb = "world"})); }

driver::Stats Client::Stats() { return Parsed<driver::Stats>(Do({.verb = "stats"})); }

// The index counts from 0 among widgets of the same name: with two of them, 1 gives the second and
// 2 gives nothing.
std::optional<driver::Widget> Client::Find(const std::string& name, int index) {
  const auto all = FindAll(name);
  return index < std::ssize(all) ? std::optional(all[index]) : std::nullopt;
}

std::vector<driver::Widget> Client::FindAll(const std::string& name) {
  auto widgets = Screen().widgets;
  std::erase_if(widgets, [&](const driver::Widget& widget) { return widget.name != name; });
  return widgets;
}

bool Client::SeesText(const std::string& part) {
  return std::ranges::any_of(Screen().widgets, [&](const driver::Widget& widget) {
    return widget.text.find(part) != std::string::npos;
  });
}

void Client::Shot(const std::filesystem::path& path) { Do({.verb = "shot", .path = path}); }

std::string Client::Log() const { return engine::ReadFile(logs_.Path() / "log").value_or(""); }

// The condition is tested before the clock, so it is tried at least once. Fail throws, which is
// what ends the loop after the deadline.
void Client::WaitUntil(const std::string& what, const std::function<bool()>& holds) {
  const auto deadline = std::chrono::steady_clock::now() + support::Patience();
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline)
      Fail("waited in vain for " + what + "\n" + Describe(Screen()));
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
}

driver::Widget Client::WaitFor(const std::string& name, int index) {
  std::optional<driver::Widget> widget;
  // The condition stores what it finds, so `widget` holds a value whenever WaitUntil returns.
  WaitUntil(name, [&] { return (widget = Find(name, index)).has_value(); });
  return *widget;
}

void Client::WaitUntilGone(const std::string& name) {
  WaitUntil(name + " to go", [&] { return !Sees(name); });
}

void Client::WaitForText(const std::string& part) {
  WaitUntil("the text " + part, [&] { return SeesText(part); });
}

// One widget of that name must have exactly this text, while the overload with one argument
// accepts a part of any widget's text.
void Client::WaitForText(const std::string& name, const std::string& text) {
  WaitUntil(name + " to read " + text,
            [&] { return std::ranges::count(FindAll(name), text, &driver::Widget::text) > 0; });
}

void Client::WaitForScene(const std::string& scene) {
  WaitUntil("the scene " + scene, [&] { return Screen().scene == scene; });
}

std::string Client::Send(const std::string& line) {
  if (!process_) Fail("the game is not running");
  process_->WriteLine(line);
  if (const auto answer = process_->ReadLine()) return *answer;
  // With `process_` emptied, the destructor won't try to quit a game that no longer answers, and
  // later commands fail at once. The log can still be read for the message.
  Kill();
  Fail("the game did not answer " + line);
}

driver::Outcome Client::Try(const driver::Command& command) {
  return Parsed<driver::Outcome>(Send(engine::ToJson(command)));
}

std::string Client::Do(const driver::Command& command) {
  const std::string line = engine::ToJson(command);
  std::string answer = Send(line);
  // Compares the start of the raw line, so "ok" has to be the first key of the answer.
  if (!answer.starts_with(R"({"ok":true)")) Fail(line + " got " + answer);
  return answer;
}

void Client::Fail(const std::string& why) {
  constexpr size_t kTail = 3000;
  const std::string log = Log();
  // A log of 5000 bytes is cut from 2000 on, and one of 100 is kept whole. Without the minimum,
  // the unsigned subtraction would wrap around for a short log and substr would throw.
  throw std::runtime_error(why + "\nThe end of its log:\n" +
                           log.substr(log.size() - std::min(log.size(), kTail)));
}

}  // namespace playtest
