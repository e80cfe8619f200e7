#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/scene/object.h"
#include "online/rooms/room_types.h"
#include "online/rooms/state_stream.h"

namespace online {

// Seconds between two states of an object that keeps changing.
inline constexpr double kStateInterval = 0.1;

// Who may send a remote call. A scene object's owner is the master.
enum class Sender { Owner, Master, Anyone };

// For components beside a RoomView, active or not. They are called in the order they were added.
class ViewListener {
 public:
  // On every copy, after the object has woken. The data is the creator's, and may be anything.
  virtual void OnInstantiated(const Values& /*data*/) {}
  // Writes on the owner's copy. On the others it reads, and only when the owner's state has changed.
  virtual void OnStateStream(StateStream&, const MessageInfo&) {}

 protected:
  ~ViewListener() = default;
};

// Makes the copies of an object on a room's clients one object, with remote calls and a state stream.
//   view.Declare("OnHit", Sender::Anyone, this, &Body::OnHit);           in Created, on every copy
//   view.Call("OnHit", Target::AllThroughServer, tag, point, damage);
// A view that is in no room is this client's own, and runs every call at once.
class RoomView : public engine::Component {
 public:
  // For a template's root.
  RoomView();
  // For an object of a level: an id from 1 to 63, the same on every client.
  explicit RoomView(int sceneId);

  static engine::Ref<RoomView> Find(int id);
  static std::vector<engine::Ref<RoomView>> All();
  // The remote call that is running; empty in a receiver that was called directly.
  static std::optional<CallInfo> CurrentCall();

  int Id() const { return id_; }
  bool IsSceneObject() const;
  // A player's id; 0 for a scene object.
  int OwnerId() const;
  // Null for a scene object and once the owner has left. Good until the next room message.
  const RoomPlayer* OwningPlayer() const;
  bool IsMine() const;
  const Values& CreationData() const { return data_; }

  // A call from anybody else, or with arguments that are not exactly the method's, is dropped.
  template <class Receiver, class Class, class... Parameters>
  void Declare(std::string_view name, Sender sender, Receiver* receiver,
               void (Class::*method)(Parameters...)) {
    const auto run = [=](const Values& arguments) {
      if (arguments.size() != sizeof...(Parameters)) return false;
      [[maybe_unused]] auto next = arguments.begin();
      const std::tuple<std::optional<std::decay_t<Parameters>>...> typed{
          next++->template As<std::decay_t<Parameters>>()...};
      return std::apply(
          [&](const auto&... given) { return (given && ...) && ((receiver->*method)(*given...), true); },
          typed);
    };
    AddReceiver({std::string(name), NameId(name), sender, receiver, run});
  }

  template <class... Arguments>
  void Call(std::string_view name, Target target, const Arguments&... arguments) {
    Send(name, target, {Value(arguments)...});
  }

  // Spares later joiners the buffered calls so far. For the owner and the master.
  void ClearBufferedCalls();

  void Destroyed() override;

  // For the room service, and for tests that play another client.
  static int NameId(std::string_view name);
  void Assign(int id, Values data = {});
  void ReceiveCall(int name, const Values& arguments, const CallInfo& info);
  void ReceiveState(std::string_view values, const MessageInfo& info);
  void SendState();

 private:
  struct CallReceiver {
    std::string name;
    int nameId;
    Sender sender;
    engine::Ref<engine::Component> component;
    std::function<bool(const Values&)> run;  // false when the arguments do not fit
  };

  void AddReceiver(CallReceiver receiver);
  void Send(std::string_view name, Target target, const Values& arguments);
  bool Permits(Sender sender, const CallInfo& info) const;
  // False when a receiver that was allowed to run could not take the arguments.
  bool RunCall(int name, const Values& arguments, const CallInfo& info);
  void Stream(StateStream& stream, const MessageInfo& info);

  int id_ = 0;
  bool mine_ = true;
  Values data_;
  std::vector<CallReceiver> receivers_;
  std::string sentState_;
  bool settled_ = true;
  double receivedStateTime_ = 0;
};

}  // namespace online
