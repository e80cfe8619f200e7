#include "server/rooms/switchboard.h"

#include "server/log.h"

namespace server {
namespace {

constexpr double kTidyInterval = 0.25;
// Seconds. A client greets once it is connected, so this covers a frame held up by a scene load and a
// hello lost twice on a slow mobile line, where each resend waits at most twice the round trip.
constexpr double kGreetingPatience = 5;
// A state from further ahead would shut out all that follow it.
constexpr std::uint64_t kClockToleranceMs = 1000;

}  // namespace

void Switchboard::Tick(double now) {
  now_ = now;
  transport_.Receive(*this);
  for (auto& [address, purse] : purses_) purse.backlog = 0;
  for (auto& [peer, client] : clients_) {
    client.backlog = transport_.Unacknowledged(peer);
    client.purse->backlog += client.backlog;
  }
  if (now >= nextTidy_) Tidy();
  for (auto& [key, lobby] : lobbies_) lobby.SendWholeLists(now);
  for (auto& entry : clients_) {
    entry.second.outbox.Drain(
        [&](std::string_view bytes, auto delivery) { transport_.Send(entry.first, bytes, delivery); });
  }
  transport_.Flush();
}

void Switchboard::OnOpened(int peer) {
  OnClosed(peer);
  Client& client = clients_[peer];
  client.openedAt = now_;
  client.address = transport_.AddressOf(peer);
  client.purse = &purses_[client.address];
  ++client.purse->connections;
}

void Switchboard::OnPacket(int peer, std::string_view bytes, protocol::Delivery) {
  const auto found = clients_.find(peer);
  if (found == clients_.end()) return;
  Client& client = found->second;
  if (!client.bytes.Spend(static_cast<double>(bytes.size()), now_)) return Drop(peer, "too many bytes");
  wire::ClientPacket packet;
  if (!protocol::Parse(bytes, packet)) return Drop(peer, "a malformed packet");
  for (wire::ClientMessage& message : *packet.mutable_messages()) {
    // A join brings a whole room's state.
    const double cost = message.has_join() ? 100 : 1;
    if (!client.messages.Spend(cost, now_)) return Drop(peer, "too many messages");
    if (!Handle(client, message)) return Drop(peer, "a wrong greeting");
    client.purse->drawn.Charge(static_cast<double>(std::exchange(client.unchargedDrawn, 0)), now_);
    if (client.overdrawn) return Drop(peer, "too much to pass on");
  }
}

void Switchboard::OnClosed(int peer) {
  const auto found = clients_.find(peer);
  if (found == clients_.end()) return;
  Client& client = found->second;
  if (client.lobby) {
    client.lobby->Remove(client);
  } else {
    chat_.Remove(client);
  }
  --client.purse->connections;
  clients_.erase(found);
}

bool Switchboard::Handle(Client& client, wire::ClientMessage& message) {
  if (message.has_ping()) {
    // The shared clock takes the quickest of many pongs, so none goes to an address that owes for its draws.
    if (!client.MayDraw(now_)) return true;
    wire::ServerMessage answer;
    answer.mutable_pong()->set_ping(message.ping());
    answer.mutable_pong()->set_time_ms(NowMs());
    client.Send(answer, protocol::Delivery::Unreliable);
  } else if (!client.HasGreeted()) {
    return Greet(client, message.hello());
  } else if (!client.lobby) {
    chat_.Handle(client, message, now_);
  } else {
    if (message.state().time_ms() > NowMs() + kClockToleranceMs)
      message.mutable_state()->set_time_ms(NowMs());
    client.lobby->Handle(client, message, now_);
  }
  return true;
}

bool Switchboard::Greet(Client& client, const wire::Hello& hello) {
  if (hello.protocol_version() != protocol::kRoomProtocolVersion) return false;
  if (hello.ByteSizeLong() > 2 * protocol::kMaxName) return false;
  if (hello.has_chat_application()) {
    client.chatScope = hello.chat_application() + '\n' + hello.version();
  } else if (std::ranges::count(protocol::kRegions, hello.region()) > 0) {
    client.lobby = &lobbies_[{hello.region(), hello.version()}];
    client.lobby->Add();
  } else {
    return false;
  }
  wire::ServerMessage answer;
  answer.set_welcome_time_ms(NowMs());
  client.Send(answer);
  return true;
}

void Switchboard::Drop(int peer, std::string_view reason) {
  LogInfo("rooms: dropped a client for {}", reason);
  transport_.Close(peer);
  OnClosed(peer);
}

void Switchboard::Tidy() {
  nextTidy_ = now_ + kTidyInterval;
  std::erase_if(lobbies_, [](const auto& entry) { return entry.second.IsUnused(); });
  // A purse that is full again holds nothing that a new one would not. Beyond the connections that the server
  // takes, the others go too, so that addresses that come and go cannot fill its memory.
  std::erase_if(purses_, [&](const auto& entry) {
    const Purse& purse = entry.second;
    return purse.connections == 0 && purse.drawn.IsFull(now_) && purse.passedOn.IsFull(now_) &&
           purse.linesHeard.IsFull(now_);
  });
  if (purses_.size() > 2 * static_cast<std::size_t>(kMaxConnections)) {
    std::erase_if(purses_, [](const auto& entry) { return entry.second.connections == 0; });
  }
  for (auto& [key, lobby] : lobbies_) lobby.PublishChanges(now_);

  std::vector<int> mute;
  for (const auto& [peer, client] : clients_) {
    if (!client.HasGreeted() && now_ - client.openedAt > kGreetingPatience) mute.push_back(peer);
  }
  for (const int peer : mute) Drop(peer, "no greeting");
}

bool Switchboard::MaySendAgain(int peer, std::size_t bytes) {
  const auto found = clients_.find(peer);
  if (found == clients_.end()) return true;
  Client& client = found->second;
  if (!client.MayDraw(now_)) return false;
  client.purse->drawn.Charge(static_cast<double>(bytes), now_);
  return true;
}

}  // namespace server
