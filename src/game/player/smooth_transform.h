#pragma once

#include <array>
#include <optional>

#include "game/prelude.h"

namespace online {
struct MessageInfo;
}

namespace Tamrick::inline Dunmere::inline Player::Netowrk {

// Keeps the latest samples of a remote object and works out its pose for the present. It is passive: the
// caller adds the samples, calls UpdateCustom and applies the result.
class SmoothTransform : public Component {
 public:
  enum class EProxySimulationType { PrefferInterpolation, ForceExtrapolation, RawData };

  struct State {
    double timestamp = 0;  // on the room's shared clock
    Vec3 pos{0};
    Vec3 vel{0};
    Quat rot{0, 0, 0, 0};
  };

  EProxySimulationType SimulationType = EProxySimulationType::PrefferInterpolation;
  double interpolationBackTime = 0.1;
  double extrapolationLimit = 0.5;

  static double TimeNow();
  static double GetTime(const online::MessageInfo& info);

  Vec3 Position() const { return pose_.pos; }
  Vec3 Velocity() const { return pose_.vel; }
  Quat Rotation() const { return pose_.rot; }

  void Reset();
  void AddState(double timestamp, Vec3 pos, Vec3 vel, Quat rot);
  std::optional<State> CalcInterpolation(double timeNow) const;
  std::optional<State> CalcExtrapolation(double timeNow) const;
  // False the first time, which only notes the time.
  bool UpdateCustom(double now = TimeNow());

 private:
  std::array<State, 20> proxyStates{};  // newest first
  size_t proxyStateCount = 0;
  double lastUpdateTime = 0;
  State pose_;
};

}  // namespace Tamrick::inline Dunmere::inline Player::Netowrk
