#pragma once

#include <array>

#include "game/prelude.h"

namespace Tamrick::inline Dunmere::inline Player {

// The shares of forces that are spread over the coming physics steps, one slot for each step.
class SoftForceQueue {
 public:
  static constexpr int kSlots = 120;

  // Queues all shares but the first, which the caller applies at once.
  [[nodiscard]] Vec3 Spread(Vec3 force, float frames);
  bool IsEmpty() const { return Same(slots_[0], Vec3(0)); }
  Vec3 Pop();
  void Clear() { slots_.fill(Vec3(0)); }

 private:
  std::array<Vec3, kSlots> slots_{};  // a zero slot ends the queue
};

// A damped three-axis spring that writes one property of an object's transform.
class Spring {
 public:
  enum class UpdateMode {
    Position,
    PositionAdditiveLocal,
    PositionAdditiveGlobal,
    PositionAdditiveSelf,
    Rotation,
    RotationAdditiveLocal,
    RotationAdditiveGlobal,
    Scale,
    ScaleAdditiveLocal,
  };

  // A new spring always writes; `autoUpdate` says whether it still does after SetTransform.
  Spring(Object& transform, UpdateMode mode, bool autoUpdate);

  UpdateMode Mode;
  Vec3 State{0};
  Vec3 RestState{0};
  Vec3 m_Velocity{0};  // change of State per physics step
  Vec3 Stiffness{0.5f};
  Vec3 Damping{0.75f};  // the share of the velocity that a step keeps
  float MaxVelocity = 10000;
  float MinVelocity = 1e-7f;
  Vec3 MaxState{10000};
  Vec3 MinState{-10000};

  const Ref<Object>& Transform() const { return m_Transform; }
  void SetTransform(Object& transform);
  void RefreshUpdateMode();

  void FixedStep();
  void AddForce(Vec3 force);
  void AddSoftForce(Vec3 force, float frames);
  void Stop(bool includeSoftForce);
  void StopSoftForce() { m_SoftForceFrame.Clear(); }
  void Reset();
  // Forces count for nothing now and for all they are worth after `seconds`.
  void ForceVelocityFadeIn(float seconds);

 private:
  void AddForceInternal(Vec3 force);
  void Calculate();
  void Move();
  Vec3 Read() const;
  void Write() const;

  Ref<Object> m_Transform;
  bool m_AutoUpdate = true;
  bool writes_ = true;
  float m_VelocityFadeInCap = 1;
  double m_VelocityFadeInEndTime = 0;
  float m_VelocityFadeInLength = 0;
  SoftForceQueue m_SoftForceFrame;
};

}  // namespace Tamrick::inline Dunmere::inline Player
