/*
 * Connects scene objects to the room through their view ids. Send runs a remote call here, passes
 * it to the session, or does both; calls that arrive come in by ReceiveCall, and both ways end in
 * RunCall, which picks receivers by name id and checks the sender. State goes through the object's
 * ViewListeners, which use one Stream for writing and reading. A view with id 0 runs its calls
 * locally and sends no state.
 */
#include "online/rooms/room_view.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "online/rooms/rooms.h"

namespace online {
namespace {

using namespace engine;

std::vector<Ref<RoomView>> views;
std::optional<CallInfo> currentCall;

}  // namespace

RoomView::RoomView() {
  std::erase_if(views, [](const Ref<RoomView>& view) { return !view; });
  views.emplace_back(this);
}

RoomView::RoomView(int sceneId) : RoomView() {
  id_ = sceneId;
  if (!IsSceneObject()) throw std::invalid_argument("a scene object's view id must be from 1 to 63");
}

Ref<RoomView> RoomView::Find(int id) {
  for (const Ref<RoomView>& view : views) {
    // Views that have no id yet share 0, so 0 finds nothing. A doomed object is passed over even
    // while its view still exists.
    if (id != 0 && view && view->id_ == id && !view->Owner().IsDoomed()) return view;
  }
  return nullptr;
}

std::vector<Ref<RoomView>> RoomView::All() {
  std::erase_if(views, [](const Ref<RoomView>& view) { return !view; });
  // The caller gets a copy, so it may make or destroy views while walking it.
  return views;
}

std::optional<CallInfo> RoomView::CurrentCall() { return currentCall; }

// Fourteen bits of FNV-1a, which take two bytes in a message.
int RoomView::NameId(std::string_view name) {
  std::uint32_t hash = 2166136261;
  for (const unsigned char letter : name) hash = (hash ^ letter) * 16777619;
  // Folds the higher bits into the lower fourteen, giving an id from 0 to 16383.
  return static_cast<int>((hash ^ hash >> 14) % (1 << 14));
}

void RoomView::Assign(int id, Values data) {
  id_ = id;
  data_ = std::move(data);
  // Kept rather than worked out each time, because the local player's id is -1 outside a room and
  // the object would stop counting as its own.
  mine_ = OwnerId() == Rooms().LocalPlayer().id;
}

bool RoomView::IsSceneObject() const {
  return id_ > 0 && protocol::OwnerOfView(id_) == protocol::kSceneOwner;
}

int RoomView::OwnerId() const { return id_ == 0 ? Rooms().LocalPlayer().id : protocol::OwnerOfView(id_); }

const RoomPlayer* RoomView::OwningPlayer() const {
  return mine_ && !IsSceneObject() ? &Rooms().LocalPlayer() : Rooms().FindPlayer(OwnerId());
}

// In a room, a scene object follows whoever is master at the moment; other objects keep the answer
// from Assign.
bool RoomView::IsMine() const { return IsSceneObject() && Rooms().InRoom() ? Rooms().IsMaster() : mine_; }

void RoomView::Destroyed() {
  if (mine_ && id_ != 0 && !IsSceneObject()) Rooms().RemoveObject(id_);
}

void RoomView::ClearBufferedCalls() { Rooms().ClearBufferedCalls(id_); }

void RoomView::AddReceiver(CallReceiver receiver) {
  for (const CallReceiver& other : receivers_) {
    // Only the id travels, so two names sharing one would run each other's calls. Several
    // receivers of the same name are fine, and all of them run.
    if (other.nameId == receiver.nameId && other.name != receiver.name) {
      return LogError("The remote calls {} and {} have the same id: rename one", other.name, receiver.name);
    }
  }
  receivers_.push_back(std::move(receiver));
}

void RoomView::Send(std::string_view name, Target target, const Values& arguments) {
  Session& session = Rooms();
  if (id_ != 0 && session.InRoom() && !session.IsOffline()) {
    session.SendCall(id_, NameId(name), arguments, target);
    // The server's relay brings this call back to its sender, so running it here as well would run
    // it twice.
    if (GoesThroughServer(target)) return;
  }
  // Outside a room the caller counts as master, so receivers meant for the master still run.
  const CallInfo own{.sender = mine_ && !IsSceneObject() ? OwnerId() : session.LocalPlayer().id,
                     .fromMaster = session.IsMaster() || !session.InRoom()};
  if (!RunCall(NameId(name), arguments, own)) LogError("The arguments do not fit the remote call {}", name);
}

void RoomView::ReceiveCall(int name, const Values& arguments, const CallInfo& info) {
  if (!RunCall(name, arguments, info))
    LogWarning("Dropped a call of player {}: wrong arguments", info.sender);
}

bool RoomView::Permits(Sender sender, const CallInfo& info) const {
  if (sender == Sender::Anyone) return true;
  // The master speaks for a scene object, whichever of the two restrictions applies. On an object
  // of player 3, a call reserved for the owner runs from player 3 and is dropped from player 4.
  return sender == Sender::Master || IsSceneObject() ? info.fromMaster : info.sender == OwnerId();
}

bool RoomView::RunCall(int name, const Values& arguments, const CallInfo& info) {
  // A receiver may send another call that runs at once, inside this one, so the outer call's info
  // is put back afterwards.
  const auto outer = std::exchange(currentCall, info);
  // Stays true when no receiver matches or the sender is not permitted, so false means only that
  // arguments did not fit.
  bool fitted = true;
  // Goes by index, since a receiver that declares more may move the vector's contents.
  for (std::size_t i = 0; i < receivers_.size(); ++i) {
    if (receivers_[i].nameId != name || !receivers_[i].component) continue;
    // A copy, since running it may declare more.
    const CallReceiver receiver = receivers_[i];
    if (Permits(receiver.sender, info)) {
      receiver.component->Guard(receiver.name.c_str(), [&] { fitted &= receiver.run(arguments); });
    } else {
      LogWarning("Dropped the call {} of player {}, who may not send it", receiver.name, info.sender);
    }
  }
  currentCall = outer;
  return fitted;
}

void RoomView::Stream(StateStream& stream, const MessageInfo& info) {
  for (const Ref<ViewListener>& listener : Owner().GetAll<ViewListener>()) {
    listener.As<Component>()->Guard("OnStateStream", [&] { listener->OnStateStream(stream, info); });
  }
}

// States may be lost, so the one that stays is sent once more, reliably.
void RoomView::SendState() {
  if (id_ == 0 || !IsMine()) return;
  StateStream stream;
  Stream(stream, {Rooms().LocalPlayer().id, Rooms().Time()});
  // For the states A, B, B, B, the first B goes out as a change, the second as the settled repeat,
  // and the third not at all.
  const bool unchanged = stream.Written() == sentState_;
  if (unchanged && settled_) return;
  sentState_ = stream.Written();
  settled_ = unchanged;
  Rooms().SendState(id_, sentState_, settled_);
}

void RoomView::ReceiveState(std::string_view values, const MessageInfo& info) {
  // States can overtake each other on the way, so one older than the last applied is dropped. The
  // owner ignores states of its own objects, but a scene object takes them even on the master.
  if (info.sentAt < receivedStateTime_ || (IsMine() && !IsSceneObject())) return;
  receivedStateTime_ = info.sentAt;
  StateStream stream(values);
  Stream(stream, info);
}

}  // namespace online
