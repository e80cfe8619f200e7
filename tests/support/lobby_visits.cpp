/*
 * Makes connections on loopback fetch the whole room list again and again, and counts what comes.
 * One thread updates each line in turn, and the answers drive the line on. A welcome leads into
 * the lobby, and a whole list leads either to a new connection or to a room of the line's own.
 * Joining that room leads to leaving it, which leads back to the lobby.
 */
#include "support/lobby_visits.h"

#include <chrono>
#include <stdexcept>

#include "protocol/transport.h"
#include "protocol/wire.h"
#include "support/greeting.h"

namespace support {
namespace {

namespace wire = protocol::wire;

}  // namespace

class LobbyVisits::Line final : private protocol::Transport::Receiver {
 public:
  Line(int port, const VisitOptions& options, int number, Tally& tally)
      : port_(port), options_(options), number_(number), tally_(tally) {
    Dial();
  }

  // A redial waits for the start of a pass because it is asked for inside Receive, where replacing
  // transport_ would destroy the object still at work.
  void Update() {
    if (redial_) Dial();
    if (retryAt_ > 0 && protocol::SteadySeconds() >= retryAt_) {
      retryAt_ = 0;
      JoinRoom();
    }
    transport_->Receive(*this);
    transport_->Flush();
  }

 private:
  // The new transport takes the place of the old one, which is destroyed. The greeting follows in
  // OnOpened.
  void Dial() {
    redial_ = false;
    transport_ = protocol::Transport::Connect({"127.0.0.1", port_}, options_.from);
  }

  void OnOpened(int) override { Send(PlayerHello(options_.version, options_.region)); }

  void OnPacket(int, std::string_view bytes, protocol::Delivery) override {
    wire::ServerPacket packet;
    if (!protocol::Parse(bytes, packet)) return;
    for (const wire::ServerMessage& message : packet.messages()) {
      // Both a new connection and one that has left its room stand outside the lobby, so both
      // enter it here.
      if (message.has_welcome_time_ms() || message.has_left()) EnterLobby();
      // Still in the lobby; a join costs a hundred messages, of the 400 a second that a connection may send.
      if (message.has_join_failed()) retryAt_ = protocol::SteadySeconds() + 0.3;
      if (message.has_joined()) Leave();
      if (!message.has_room_list()) continue;
      // Packed again to learn its size, so this counts the message alone and not what the
      // transport adds.
      tally_.listBytes += static_cast<long>(protocol::Pack(message).size());
      // Partial lists add to the bytes but do not end a visit.
      if (!message.room_list().whole()) continue;
      ++tally_.wholeLists;
      if (options_.reconnect) {
        redial_ = true;
      } else {
        JoinRoom();
      }
    }
  }

  // Only the flag is set here; the next Update connects again.
  void OnClosed(int) override {
    ++tally_.ended;
    redial_ = true;
  }

  void EnterLobby() {
    wire::ClientMessage message;
    message.mutable_join_lobby();
    Send(message);
  }

  void JoinRoom() {
    wire::ClientMessage message;
    wire::Join& join = *message.mutable_join();
    join.set_way(wire::Join::OR_CREATE);
    join.mutable_room()->set_name("visit " + std::to_string(number_));
    join.mutable_room()->set_open(true);
    join.mutable_player()->set_name("visitor");
    Send(message);
  }

  void Leave() {
    wire::ClientMessage message;
    message.mutable_leave();
    Send(message);
  }

  void Send(const wire::ClientMessage& message) {
    wire::ClientPacket packet;
    *packet.add_messages() = message;
    transport_->Send(0, packet.SerializeAsString(), protocol::Delivery::Reliable);
  }

  int port_;
  const VisitOptions& options_;
  int number_;
  Tally& tally_;
  std::unique_ptr<protocol::Transport> transport_;
  // Set by callbacks, acted on and cleared by the next Update.
  bool redial_ = false;
  double retryAt_ = 0;  // seconds, of a join; 0 for none
};

LobbyVisits::LobbyVisits(int port, const VisitOptions& options) : options_(options) {
  if (!options.from.starts_with("127."))
    throw std::runtime_error(options.from + " is not a loopback address");
  // The lines keep references, so they get options_, which lives as long as they do, and not the
  // caller's object.
  for (int n = 0; n < options.connections; ++n)
    lines_.push_back(std::make_unique<Line>(port, options_, n, tally_));
  // Started once lines_ is complete, since the thread walks it without a lock.
  thread_ = std::jthread([this](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      for (const auto& line : lines_) line->Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
}

// Stops and joins the thread first, as it uses the lines, the options and the tally.
LobbyVisits::~LobbyVisits() { thread_ = {}; }

}  // namespace support
