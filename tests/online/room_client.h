/*
 * Gives tests a client that is driven by hand and leaves a readable trace. RoomClient registers
 * itself as the listener of its own session, and its callbacks turn what happens into lines of
 * `log`, whose order tests compare; states go to `states` instead. RepeatUntil is the loop around
 * it, calling a step such as Update until a condition holds or time runs out.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "online/rooms/session.h"
#include "support/process.h"

namespace online {

// A session without a scene, which writes down all that it is told.
class RoomClient : private Session::Listener, private RoomReports {
 public:
  explicit RoomClient(int port) { session.addresses.main.port = port; }
  virtual ~RoomClient() = default;

  // One turn of the client: take in what has arrived, hand it on piece by piece until none is
  // left, then send. Flushing last lets what was queued earlier in the turn go out with it.
  void Update() {
    session.Receive();
    while (session.DeliverNext()) continue;
    session.Flush();
  }

  // Compares whole lines: "player 2" does not find "player 2 left".
  bool Heard(std::string_view line) const { return std::ranges::count(log, line) > 0; }
  int Id() const { return session.LocalPlayer().id; }
  // Each player has a block of view numbers that starts at its id times the block's size. With
  // blocks of 64, player 1 has 64 as number 0 and 65 as number 1.
  int OwnView(int number = 0) const { return Id() * protocol::kViewsPerPlayer + number; }

  Session session{*this};
  std::vector<std::string> log;
  std::map<int, std::string> states;  // the latest, by view

 private:
  template <class... Args>
  void Note(fmt::format_string<Args...> format, Args&&... args) {
    log.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  void OnReport(const Session::Report& report) override { report(*this); }
  void OnObjectCreated(const SharedObject& object) override {
    Note("created {} {}", object.view, object.path);
  }
  void OnObjectRemoved(int view) override { Note("removed {}", view); }
  // The arguments are left out of the line. A buffered call of the master reads "call 1 on 5 from
  // 1 master replayed" to a late joiner.
  void OnCall(int view, int name, const Values&, const CallInfo& info) override {
    Note("call {} on {} from {}{}{}", name, view, info.sender, info.fromMaster ? " master" : "",
         info.replayed ? " replayed" : "");
  }
  void OnState(int view, std::string_view values, const MessageInfo&) override { states[view] = values; }

  void OnConnected() override { Note("connected"); }
  void OnFailedToConnect() override { Note("failed to connect"); }
  void OnConnectionLost() override { Note("lost"); }
  void OnDisconnected() override { Note("disconnected"); }
  void OnJoinedLobby() override { Note("lobby"); }
  void OnJoinedRoom() override { Note("joined"); }
  void OnJoinRoomFailed(JoinFailure failure) override {
    // Indexed by the value of JoinFailure, so the order must follow that enum.
    constexpr const char* kReasons[] = {"not found", "full", "closed", "refused", "not connected"};
    Note("join failed: {}", kReasons[static_cast<int>(failure)]);
  }
  void OnRandomJoinFailed() override { Note("no match"); }
  void OnLeftRoom() override { Note("left"); }
  void OnPlayerEntered(const RoomPlayer& player) override { Note("player {} entered", player.id); }
  void OnPlayerLeft(const RoomPlayer& player) override { Note("player {} left", player.id); }
  void OnMasterChanged(const RoomPlayer& player) override { Note("master {}", player.id); }
  void OnPlayerPropertiesChanged(const RoomPlayer& player, const Properties& changes) override {
    // Notes the first key alone, and needs `changes` to hold at least one.
    Note("player {} set {}", player.id, changes.begin()->first);
  }
  void OnRoomPropertiesChanged(const Properties& changes) override {
    Note("room set {}", changes.begin()->first);
  }
};

// Repeats `step` until `holds` does. False when the patience runs out.
[[nodiscard]] inline bool RepeatUntil(const std::function<void()>& step, const std::function<bool()>& holds) {
  const auto deadline = std::chrono::steady_clock::now() + support::kPatience;
  // The condition is tested before the first step, so one that already holds costs no step, and
  // again after the last step before time is called.
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
  return true;
}

}  // namespace online
