// A server says anything to a session and a chat client that are in use; what reaches the game must be
// consistent and finite.
// Build with: protocol/rooms.proto protocol/wire.cpp online/chat/chat_client.cpp online/rooms/connection.cpp
// Build with: online/rooms/session*.cpp online/rooms/state_stream.cpp online/rooms/wire_values.cpp
// Build with: -lprotobuf-lite
#include <cstdlib>
#include <utility>

#include "fuzz/steps.h"
#include "online/chat/chat_client.h"
#include "online/rooms/session.h"
#include "online/rooms/state_stream.h"
#include "protocol/wire.h"

namespace {

using namespace online;
namespace wire = protocol::wire;

// The clock that SteadySeconds reports. It moves only in Hear, by 0.05 a packet, so a run depends
// on its input and not on real time.
double now = 1;
std::string arriving;

void Require(bool holds) {
  // Aborts instead of using assert, which NDEBUG would remove; the fuzzer takes an abort as a
  // crash and keeps the input.
  if (!holds) std::abort();
}

void RequireFinite(const Value& value) {
  // A value that does not read as the asked type gives a finite default, so one function can check
  // a value of whichever type.
  const glm::vec3 vector = value.As<glm::vec3>().value_or(glm::vec3(0));
  const glm::quat rotation = value.As<glm::quat>().value_or(glm::quat(1, 0, 0, 0));
  Require(std::isfinite(value.As<float>().value_or(0)) && std::isfinite(value.As<double>().value_or(0)));
  // The dot product sums squares, so one NaN or infinite component spoils it. It also refuses
  // large finite ones: 1e20 squared is 1e40, beyond a float's largest of about 3.4e38.
  Require(std::isfinite(glm::dot(vector, vector)) && std::isfinite(glm::dot(rotation, rotation)));
}

class ScriptedLink final : public Link {
  // Polling does not use the packet up: each call hands over the current text again, and every
  // link that Dial made reads the same one.
  News Poll() override { return {Status::Open, {{arriving, now}}}; }
  void Send(std::string_view, protocol::Delivery) override {}
  void Flush() override {}
  void CloseAt(double) override {}
};

class Game final : private Session::Listener, private RoomReports {
 public:
  // One turn of the game's loop: the packet arrives, all its reports are delivered, and the
  // answers are sent. The checks come last because the room is compared with what the deliveries
  // made of it.
  void Hear(std::string packet) {
    arriving = std::move(packet);
    now += 0.05;
    session.Receive();
    while (session.DeliverNext()) continue;
    session.Flush();
    chat.Service();
    // Holds both ways: a room without its own player fails, and so does a local player that is
    // still found outside a room.
    Require(session.InRoom() == (session.FindPlayer(session.LocalPlayer().id) != nullptr));
    Require(std::isfinite(session.Time()) && session.PingMs() >= 0);
    for (const auto& entry : session.Room().properties) RequireFinite(entry.second);
  }

  void EnterRoom() {
    session.Connect("eu", "1");
    chat.Connect({}, "a", "1");
    Hear("");
    wire::ServerMessage message;
    message.set_welcome_time_ms(1);
    Hear(protocol::Pack(message));
    session.JoinRoom("r");
    // The local id has to be among the players added next, or the check in Hear would fail on this
    // valid beginning.
    message.mutable_joined()->set_you(2);
    for (const int id : {1, 2, 3}) message.mutable_joined()->add_players()->set_id(id);
    Hear(protocol::Pack(message));
  }

  Session session{*this};
  ChatClient chat;

 private:
  void OnReport(const Session::Report& report) override { report(*this); }
  void OnObjectCreated(const SharedObject& object) override {
    RequireFinite(object.position);
    RequireFinite(object.rotation);
    std::ranges::for_each(object.data, RequireFinite);
  }
  void OnCall(int, int, const Values& arguments, const CallInfo&) override {
    std::ranges::for_each(arguments, RequireFinite);
  }
  void OnState(int, std::string_view values, const MessageInfo&) override {
    StateStream stream(values);
    std::tuple state(0, false, glm::quat(1, 0, 0, 0), glm::vec3(0));
    // The comma fold runs left to right, so the stream is read as int, bool, rotation and vector,
    // and each is checked right after its own read.
    std::apply([&](auto&... value) { ((stream.Sync(value), RequireFinite(value)), ...); }, state);
  }
};

void Play(Game& game, const fuzz::Step& step) {
  // Remainders 0 to 6 pick one action each and 7 to 15 the default, so over half of the choices
  // are well-formed messages: 23 % 16 is 7, a message.
  switch (step.choice % 16) {
    case 0:
      return game.EnterRoom();
    case 1:
      return game.session.LeaveRoom();
    case 2:
      return game.session.JoinRandomRoom();
    case 3:
      return game.session.AddToRoomProperty("", 1);
    case 4:
      return game.session.SetPlayerProperties({{"", 1}});
    case 5:
      return game.session.SendState(128, step.bytes, false);
    case 6:
      return game.Hear(std::string(step.bytes));
    default:
      wire::ServerMessage message;
      // Parsing and packing again puts the bytes in a proper packet, where case 6 sends them raw.
      // Bytes that do not parse make the step do nothing, and the clock stands still.
      if (protocol::Parse(step.bytes, message)) game.Hear(protocol::Pack(message));
  }
}

}  // namespace

// The session and the chat get their time and their links from these two definitions, so no socket
// is opened.
double protocol::SteadySeconds() { return now; }
std::unique_ptr<Link> online::Dial(const protocol::Address&) { return std::make_unique<ScriptedLink>(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Globals outlive a call, and without this a crash could depend on the inputs run before it.
  now = 1;
  Game game;
  game.chat.onLines = [](const std::string&, const std::vector<std::string>&) {};
  game.EnterRoom();
  for (const fuzz::Step& step : fuzz::Steps(data, size)) Play(game, step);
  return 0;
}
