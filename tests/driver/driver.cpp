/*
 * Lets a test play the game through JSON commands, one a line on standard input, each answered by
 * one line. Run does it all on one thread: it waits for a command until the next frame is due,
 * answers it, and steps the frame loop when its time has come. Commands that act push input or
 * change the game, then run frames until the input has been taken up. Each frame adds to the
 * statistics, which are handed out and begun anew on request.
 */
#include "driver/driver.h"

#include <poll.h>
#include <unistd.h>

#include "driver/probes.h"
#include "engine/app/app.h"
#include "engine/app/display.h"
#include "engine/app/frame.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/input/raw_input.h"
#include "engine/render/drawing.h"

namespace driver {

using namespace engine;

namespace {

using Time = FrameLoop::Time;

// Apart from the ids that a test gives its own fingers.
constexpr int kTapPointer = 1000;

// Returns a reference into the command, which must outlive its use.
template <class T>
const T& Required(const std::optional<T>& member, const std::string& name) {
  if (!member) throw std::runtime_error("\"" + name + "\" is missing");
  return *member;
}

// Writes the members of the outcome and of the body side by side into one object.
template <class Body>
struct Success {
  Body body;

  void Members(JsonMembers& json) {
    Outcome().Members(json);
    body.Members(json);
  }
};

PointerEvent Finger(const Command& command) {
  const std::string& phase = Required(command.phase, "phase");
  if (phase != "down" && phase != "move" && phase != "up") throw std::runtime_error("no phase " + phase);
  // Commands count y from the opposite edge to the display: with a height of 720, y = 100 becomes
  // 620. An omitted id is finger 0.
  return {command.id.value_or(0),
          phase == "down" ? PointerEvent::Down
          : phase == "up" ? PointerEvent::Up
                          : PointerEvent::Move,
          {Required(command.x, "x"), Display::size.y - Required(command.y, "y")}};
}

std::optional<Vec3> PointOf(const std::optional<Triple>& triple) {
  return triple ? std::optional(ToPoint(*triple)) : std::nullopt;
}

// Partly sorts the caller's values in place. With 200 of them, 99 picks the one at index 198 in
// sorted order; `percent` must stay below 100, or the index would reach the end.
float Percentile(std::vector<float>& values, size_t percent) {
  if (values.empty()) return 0;
  const auto place = values.begin() + static_cast<ptrdiff_t>(values.size() * percent / 100);
  std::ranges::nth_element(values, place);
  return *place;
}

// One flag per thread, so a file written by another thread during a frame is not reported.
thread_local bool isRunningFrames = false;

// A frame must never wait for the disk.
void CheckNotInFrame(const std::filesystem::path& path) {
  if (isRunningFrames) LogError("{} was written on the thread that runs frames", path.filename().string());
}

}  // namespace

Driver::Driver(FrameLoop& loop, int output) : loop_(loop), output_(output) {
  onFileReplaced = CheckNotInFrame;
}

void Driver::Run() {
  while (!App::IsQuitting()) {
    // Lines already read are answered before the end of input quits the game. The answer to "quit"
    // is written as well, since the loop looks at IsQuitting afterwards.
    if (const auto line = NextLine()) {
      const std::string answer = Answer(*line) + '\n';
      if (write(output_, answer.data(), answer.size()) < 0) App::Quit();
    } else if (inputEnded_) {
      App::Quit();
    }
    if (!App::IsQuitting() && Time::now() >= loop_.NextFrameDue()) Step();
  }
}

// Waits no longer than until the next frame is due.
std::optional<std::string> Driver::NextLine() {
  // One read may bring several lines; while a whole one is left, nothing waits.
  if (unread_.find('\n') == std::string::npos && !inputEnded_) {
    // A frame that is overdue gives 0, so the poll returns at once. The upper bound is the most
    // that the nanoseconds of a timespec may hold.
    const timespec patience{0,
                            std::clamp<long>((loop_.NextFrameDue() - Time::now()).count(), 0, 999'999'999)};
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (ppoll(&input, 1, &patience, nullptr) <= 0) return std::nullopt;
    char chunk[4096];
    const ssize_t size = read(STDIN_FILENO, chunk, sizeof chunk);
    // A failed read counts as the end of input too.
    inputEnded_ = size <= 0;
    if (size > 0) unread_.append(chunk, size);
    // Closes a last line that came without its newline, so that it is still answered.
    if (inputEnded_ && !unread_.empty()) unread_ += '\n';
  }
  const size_t end = unread_.find('\n');
  // Half a line stays in `unread_` until the rest arrives.
  if (end == std::string::npos) return std::nullopt;
  std::string line = unread_.substr(0, end);
  unread_.erase(0, end + 1);
  return line;
}

// Any exception, from bad JSON to a missing member, becomes the answer, and the driver goes on.
std::string Driver::Answer(const std::string& line) {
  try {
    Command command;
    ReadJson(line, command);
    return Execute(command);
  } catch (const std::exception& error) {
    return ToJson(Outcome{false, error.what()});
  }
}

std::string Driver::Execute(const Command& command) {
  const std::string& verb = command.verb;
  // These three only report, so they return before Settle and no frame passes.
  if (verb == "screen") return ToJson(Success<Screen>{ReadScreen()});
  if (verb == "world") return ToJson(Success<World>{ReadWorld()});
  if (verb == "stats") return ToJson(Success<Stats>{TakeStats()});

  if (verb == "tap") {
    Tap(command);
  } else if (verb == "pointer") {
    RawInput::Push(Finger(command));
  } else if (verb == "key") {
    RawInput::Push(KeyEvent{Required(command.name, "name"), Required(command.down, "down")});
  } else if (verb == "type") {
    RawInput::Push(TextEvent{Required(command.text, "text")});
  } else if (verb == "action") {
    HoldAction(Required(command.name, "name"), Required(command.value, "value"));
  } else if (verb == "place") {
    PlacePlayer(PointOf(command.position), PointOf(command.lookAt));
  } else if (verb == "view") {
    MoveMapViewer(PointOf(command.position), PointOf(command.lookAt));
  } else if (verb == "shot") {
    Shoot(Required(command.path, "path"));
  } else if (verb == "uncapped") {
    loop_.uncapped = Required(command.on, "on");
  } else if (verb == "quality") {
    Display::SetQuality(Required(command.index, "index"));
  } else if (verb == "quit") {
    App::Quit();
  } else {
    throw std::runtime_error("no command \"" + verb + "\"");
  }
  Settle();
  return ToJson(Outcome());
}

void Driver::Step() {
  isRunningFrames = true;
  loop_.Step();
  isRunningFrames = false;
  ++stats_.frames;
  // The highest count of any one frame since the last statistics, not a sum.
  stats_.drawCalls = std::max(stats_.drawCalls, Drawing::counts.drawCalls);
  stats_.triangles = std::max(stats_.triangles, Drawing::counts.triangles);
  // Bounded, for a driver that runs for hours and is never asked.
  if (updateTimes_.size() < 1 << 16) updateTimes_.push_back(LastUpdateMilliseconds());
}

// A command is answered once the game has seen it.
void Driver::Settle() {
  // Steps before it looks, so that a command which pushes no input still gets one frame.
  while (!App::IsQuitting()) {
    Step();
    if (RawInput::IsDrained()) return;
  }
}

void Driver::Tap(const Command& command) {
  const Vec2 point = TapPoint(command);
  RawInput::Push(PointerEvent{kTapPointer, PointerEvent::Down, point});
  RawInput::Push(PointerEvent{kTapPointer, PointerEvent::Up, point});
}

void Driver::Shoot(const std::string& path) {
  if (!Display::canDraw) throw std::runtime_error("nothing is drawn with --headless");
  bool written = false;
  Display::framesToFinish = std::max(Display::framesToFinish, 1);  // so that it shows its own world
  // The window is read from within the frame, once it is drawn. The hook refers to a local
  // variable, so it must be removed before this returns.
  FrameHooks::onDrawn.Add(this, [&] { written = Drawing::ReadWindow().WritePng(path); });
  Step();
  FrameHooks::onDrawn.RemoveAll(this);
  // Also reached when the frame ended without the hook being called.
  if (!written) throw std::runtime_error("cannot write " + path);
}

Stats Driver::TakeStats() {
  const auto now = Time::now();
  const Traffic total = RoomTraffic();
  // Between calls, the byte fields of `stats_` hold the totals at the start of the period. With
  // 1000 stored and a total of 1600, this period gets 600 and the next starts from 1600.
  Stats taken = std::exchange(stats_, {.bytesIn = total.in, .bytesOut = total.out});
  taken.seconds = std::chrono::duration<double>(now - std::exchange(statsBegan_, now)).count();
  taken.updateMedian = Percentile(updateTimes_, 50);
  taken.update99th = Percentile(updateTimes_, 99);
  taken.bytesIn = total.in - taken.bytesIn;
  taken.bytesOut = total.out - taken.bytesOut;
  taken.errors = LoggedErrors();
  // Percentile has left the times out of order, which does not matter as they are dropped here.
  updateTimes_.clear();
  return taken;
}

}  // namespace driver
