#pragma once

#include <map>

#include "engine/animation/animation_controller.h"
#include "engine/scene/object.h"

namespace engine {

// Each from 0 to 1.
struct LookWeights {
  float overall = 1;
  // The spine's share of the turn, the head's share of what is left, and the eyes' of the rest.
  float body = 0, head = 1, eyes = 0;
  // 0 lets it turn right round, 0.5 a quarter turn each way, 1 not at all.
  float clamp = 0.5f;
};

// Plays a controller on the joints below its object, between Frame and AfterFrame. It owns the whole local
// pose of each joint that any of its clips names. Switching it off sends each layer back to its first state
// and keeps the parameters.
class Animator : public Component {
 public:
  explicit Animator(SharedAnimationController controller);
  ~Animator() override;

  void SetFloat(ParameterId id, float value);
  // Covers about two thirds of the way to `value` in each `dampTime`.
  void SetFloat(ParameterId id, float value, float dampTime, float elapsed);
  void SetInt(ParameterId id, int value) { SetFloat(id, static_cast<float>(value)); }
  void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1 : 0); }
  // It stays set until a transition uses it.
  void SetTrigger(ParameterId id) { SetBool(id, true); }
  void ResetTrigger(ParameterId id) { SetBool(id, false); }
  float Float(ParameterId id) const;
  int Int(ParameterId id) const { return static_cast<int>(Float(id)); }
  bool Bool(ParameterId id) const { return Float(id) != 0; }

  // A layer that the controller lacks weighs 0 and stays so. At weight 0 a layer still runs and raises
  // events.
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  // The state that the layer is in or is fading to.
  const std::string& StateName(int layer = 0) const;
  // Goes to a state without a transition, `startAt` being a share of its length. Throws for an unknown one.
  void Play(std::string_view state, int layer = 0, float fade = 0, float startAt = 0);
  // States, parameters and layer weights as they were at first, and the joints posed so at once.
  void Reset();
  // Joints are looked for on waking and by Reset. Call this after adding or replacing some at another time.
  void FindJoints();

  // Binds the clips' events of that name. A member function may take the event's value as any number, bool or
  // enum. Handlers run once the frame's pose is set; one that resets or switches off the animator drops the
  // events still to come.
  Event<float>& On(const std::string& event) { return handlers_[event]; }
  template <class Target, class Class>
  void On(const std::string& event, Target* target, void (Class::*method)()) {
    On(event).Add(target, method);
  }
  template <class Target, class Class, class Value>
  void On(const std::string& event, Target* target, void (Class::*method)(Value)) {
    using Number = std::conditional_t<std::is_enum_v<Value>, int, Value>;
    On(event).Add(target,
                  [=](float value) { (target->*method)(static_cast<Value>(static_cast<Number>(value))); });
  }

  // Raised each frame once the clips have posed the joints: the place to call LookAt, or to bend limbs.
  Event<> onPosed;
  // Turns the look joints by as much as the world point lies off the object's forward. Call it from
  // `onPosed`; it lasts for that frame.
  void LookAt(Vec3 target, const LookWeights& weights);

  void Enabled() override;
  void Disabled() override;

  // For the frame loop.
  static void UpdateAll();

 private:
  struct Playback;

  void Update(float elapsed);

  std::unique_ptr<Playback> playback_;
  std::map<std::string, Event<float>, std::less<>> handlers_;
};

}  // namespace engine
