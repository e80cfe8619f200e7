#pragma once

#include <map>

#include "engine/render/model.h"
#include "game/prelude.h"

namespace content {

using namespace Tamrick;

// Four colours that players take by turns, by their numbers from 1 up. A lower number has white, "none".
class PlayerVariables {
 public:
  static Color GetColor(int playerNumber) {
    return playerNumber > 0 ? kColors[playerNumber % kSlots] : Color();
  }
  static std::string_view GetColorName(int playerNumber) {
    return playerNumber > 0 ? kNames[playerNumber % kSlots] : "none";
  }
  // A tinted copy, made once for each colour.
  static std::shared_ptr<Material> GetMaterial(const Material& material, int playerNumber) {
    auto& copy = materials_[GetColorName(playerNumber)];
    if (!copy) {
      copy = std::make_shared<Material>(material);
      copy->color = GetColor(playerNumber);
    }
    return copy;
  }

 private:
  static constexpr int kSlots = 4;
  static constexpr Color kColors[kSlots] = {{1, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 1}};
  static constexpr std::string_view kNames[kSlots] = {"yellow", "red", "green", "cyan"};
  static inline std::map<std::string_view, std::shared_ptr<Material>> materials_;
};

}  // namespace content
