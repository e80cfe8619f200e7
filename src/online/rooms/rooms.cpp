/*
 * Keeps one session in step with the scene. Each frame, the receive hook takes in what has arrived
 * and delivers it one item at a time, which builds or destroys objects and passes calls and state
 * to their views; the send hook then gathers the views' state and flushes. Delivery pauses while a
 * scene change is pending, and messages of a room also wait while HoldsRoom says so. The functions
 * at the end work through one binding that is made on first use.
 */
#include "online/rooms/rooms.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

#include "engine/app/frame.h"
#include "engine/core/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "online/rooms/room_view.h"

namespace online {
namespace {

using namespace engine;

class BackgroundWatch : public Component {
 public:
  void AppPaused(bool paused) override { Rooms().SetInBackground(paused); }
};

// The view gets its id and data as the last step of the template, so both are in place when
// Instantiate returns and the listeners are told.
Object& Build(const Template& build, const SharedObject& shared) {
  const Template withView = [&](Object& root) {
    build(root);
    root.Get<RoomView>()->Assign(shared.view, shared.data);
  };
  Object& object = Instantiate(withView, shared.position, shared.rotation);
  for (const Ref<ViewListener>& listener : object.GetAll<ViewListener>()) {
    listener.As<Component>()->Guard("OnInstantiated", [&] { listener->OnInstantiated(shared.data); });
  }
  return object;
}

// Ties the session to the scene: reports to components, objects to templates, calls and state to views.
class SceneBinding final : private Session::Listener, private RoomReports, public Referable {
 public:
  SceneBinding() {
    FrameHooks::onReceive.Add(this, &SceneBinding::Receive);
    FrameHooks::onSend.Add(this, &SceneBinding::Send);
  }

  Object& InstantiateOwn(const Template& build, SharedObject shared) {
    if (session.InRoom()) {
      // Lifts the hold on the room's messages until the room is left, whatever scene this client
      // stands in.
      playing_ = true;
      shared.view = FreeViewId();
      // First, so that whatever the object sends as it wakes comes after it.
      session.CreateObject(shared);
    }
    return Build(build, shared);
  }

  Session session{*this};
  std::set<std::string, std::less<>> levels;

 private:
  void Receive() {
    // The pending change is tested before each item, because the one just delivered may have made
    // the game load a scene. What is left waits for a later frame.
    session.Receive();
    while (!Scenes::IsChangePending() && session.DeliverNext(HoldsRoom())) continue;
    if (session.backgroundTimeout > 0 && !backgroundWatch_) {
      backgroundWatch_ = Instantiate([](Object& object) { object.Add<BackgroundWatch>(); });
      backgroundWatch_->KeepAcrossScenes();
    }
  }

  bool HoldsRoom() const { return !playing_ && !levels.empty() && !levels.contains(Scenes::Current()); }

  void Send() {
    if (session.InRoom() && Clock::RealNow() >= nextStateAt_) {
      // Keeps the pace without bursts. A state due at 5.00 and sent at 5.03 makes the next one due
      // at 5.10; after a stall until 7.00 the next is due at 7.00, not at 5.10, which would send
      // on every frame until the lost time was made up.
      nextStateAt_ = std::max(nextStateAt_ + kStateInterval, Clock::RealNow());
      for (const Ref<RoomView>& view : RoomView::All()) view->SendState();
    }
    // Runs outside a room too, since joins and lobby requests also leave this way.
    session.Flush();
  }

  // Ids go round, so that what is still under way to a removed object does not reach the next one.
  int FreeViewId() {
    constexpr int kCount = protocol::kViewsPerPlayer;
    for (int tries = 0; tries < kCount; ++tries) {
      // Player 2 gets the ids from 2 * kCount to 3 * kCount - 1 and then starts again at the
      // first, passing over those still in use.
      const int id = session.LocalPlayer().id * kCount + viewsMade_++ % kCount;
      if (!RoomView::Find(id)) return id;
    }
    throw std::runtime_error("this player has too many objects in the room");
  }

  void OnReport(const Session::Report& report) override {
    // The binding acts first, so components that hear of a player leaving do so after Destroy was
    // called on that player's objects.
    report(*this);
    for (const Ref<RoomReports>& receiver : FindAll<RoomReports>()) {
      const Ref<Component> component = receiver.As<Component>();
      // Tested just before each call, as an earlier receiver may have ended a later one.
      if (component->IsLive()) component->Guard("a room report", [&] { report(*receiver); });
    }
  }

  void OnObjectCreated(const SharedObject& shared) override {
    const Template build = Templates::Find(shared.path, kSharedTemplate);
    if (!build) return LogWarning("Another player made an object that this game does not have");
    // An id already in use keeps its first object.
    if (!RoomView::Find(shared.view)) Build(build, shared);
  }

  void OnObjectRemoved(int id) override {
    const Ref<RoomView> view = RoomView::Find(id);
    if (view && !view->IsSceneObject()) view->Owner().Destroy();
  }

  void OnCall(int id, int name, const Values& arguments, const CallInfo& info) override {
    if (const Ref<RoomView> view = RoomView::Find(id)) view->ReceiveCall(name, arguments, info);
  }

  void OnState(int id, std::string_view values, const MessageInfo& info) override {
    if (const Ref<RoomView> view = RoomView::Find(id)) view->ReceiveState(values, info);
  }

  void OnPlayerLeft(const RoomPlayer& player) override {
    for (const Ref<RoomView>& view : RoomView::All()) {
      if (view->OwnerId() == player.id) view->Owner().Destroy();
    }
  }

  void OnLeftRoom() override {
    playing_ = false;
    for (const Ref<RoomView>& view : RoomView::All()) {
      // Offline, the next room can have been entered before this report.
      const bool ofOldRoom = !view->IsSceneObject() && view->Id() != 0 && !session.InRoom();
      // Objects with id 0 were made outside a room and scene objects belong to the level, so both
      // stay.
      if (ofOldRoom) view->Owner().Destroy();
    }
  }

  // Disconnect throws away queued reports, so an OnLeftRoom may not come and the cleanup has to
  // run from here as well.
  void OnDisconnected() override { OnLeftRoom(); }

  bool playing_ = false;
  int viewsMade_ = 0;
  double nextStateAt_ = 0;
  Ref<Object> backgroundWatch_;
};

SceneBinding& Binding() {
  static SceneBinding binding;
  return binding;
}

}  // namespace

Session& Rooms() { return Binding().session; }

void SetServiceAddresses(std::string_view main, const std::map<std::string, std::string>& byRegion) {
  ServiceAddresses addresses{.main = protocol::Address::Parse(main)};
  for (const auto& [given, address] : byRegion) {
    std::string region = given;
    // Session::Open looks regions up in lower case, so "EU" is stored as "eu". The cast matters
    // because tolower is undefined for a negative char.
    for (char& letter : region) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (std::ranges::count(protocol::kRegions, region) == 0) {
      throw std::invalid_argument(
          fmt::format("{} is none of the regions {}", given, fmt::join(protocol::kRegions, ", ")));
    }
    addresses.byRegion[region] = protocol::Address::Parse(address);
  }
  // Assigned last, so a bad entry that throws leaves the former addresses in force.
  Rooms().addresses = std::move(addresses);
}

void RegisterLevel(std::string name, Template build) {
  // Copies the name before the next line moves it away.
  Binding().levels.insert(name);
  Scenes::Register(std::move(name), std::move(build));
}

bool LoadLevel(std::string_view name) {
  if (!Binding().levels.contains(name)) {
    LogWarning("The room asks for a level that this game does not have");
    return false;
  }
  Scenes::Load(name);
  return true;
}

Object& InstantiateInRoom(std::string_view path, Vec3 position, Quat rotation, Values data) {
  const Template build = Templates::Find(path, kSharedTemplate);
  if (!build) throw std::invalid_argument(fmt::format("\"{}\" is no shared template", path));
  return Binding().InstantiateOwn(build, {0, std::string(path), position, rotation, std::move(data)});
}

}  // namespace online
