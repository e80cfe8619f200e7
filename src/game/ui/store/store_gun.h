#pragma once

#include "game/data/weapons.h"
#include "game/prelude.h"

namespace engine {
class Model;
class Texture;
}  // namespace engine

namespace Tamrick::inline Dunmere::inline Store {

class ModalRotation;

struct AccessorieStruct {
  Ref<Object> obj;
  GunAccessories accessoriesType{};
};

// A gun's preview, with a hidden model of every accessory that could go on it.
class StoreGun : public Component {
 public:
  std::vector<AccessorieStruct> scilencer, scope, tacDevice;
  std::vector<Ref<Object>> ironSights;  // a scope takes their place
  Ref<Model> gunRenderer;
  std::shared_ptr<Texture> bareFinish;  // for a gun without a skin
  Ref<ModalRotation> modalRotation;

  // As the gun is fitted.
  void UpdateModal(const GunScriptableData& gunData);
  // Non leaves the slot empty.
  void UpdateModal(GunAccessoriesCategory category, GunAccessories type);
  // Tries it on in place of what its slot shows.
  void UpdateModal(const Accessories& accessories);

  void ResetModalRotation();
  // Either it turns by itself, or it can be dragged.
  void SetModalRotation(bool automatic);
};

class StoreGrenade : public Component {
 public:
  Ref<Model> gunRenderer;

  void UpdateModal(const GrenadeScriptableData& data);
};

}  // namespace Tamrick::inline Dunmere::inline Store
