#pragma once

#include "engine/audio/sound_source.h"
#include "game/data/wearables.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace Tamrick::inline Dunmere {
class PlayerData;
}

namespace Tamrick::inline Dunmere::inline Store {

class ModalRotation;

struct CharacterAccessorieStruct {
  Ref<Object> obj;
  CharacterAccessories accessoriesType{};
};

// A character whose body, mask and jacket can be switched: the store's preview, and a player's body.
class StoreCharacter : public Component {
 public:
  std::vector<CharacterAccessorieStruct> body, mask, jacket;

  // A type that no part has leaves the slot empty.
  void CustomiseModal(ArmourType category, CharacterAccessories type);
  void WearOwnOutfit(const CharacterScriptableData& character);

  // The rest is for the preview alone. Each body has an animator and a gun of its own.
  std::vector<Ref<Animator>> animators;
  std::vector<Ref<Object>> guns;
  Ref<ModalRotation> rotatrion;
  Ref<Object> characterContainer, smokeEffect;
  Ref<SoundSource> audioSource, bgMusic;
  Sound homemusicClip;
  std::function<Sound(int dance)> danceClip;
  bool isIdeal = true;

  void SetModalAccordingToCamera(const Camera& camera, Vec3 viewportPoint);
  // As the player is equipped, at once.
  void CustomiseModal(const PlayerData& data);
  // In the character's own mask and jacket, after a puff of smoke.
  void UpdateBody(const CharacterScriptableData& data);

  void ResetModalRotation();
  void SetRotation(bool enable);
  void SetIdelAnimation();
  // The dance of that body.
  void ChangeAnimation(CharacterAccessories type);
  // Steps through the idle pose and the first five dances.
  void SetDanceAnimation(int diff);

 private:
  Sequence WaitAndEnableCharacter(const CharacterScriptableData* data);
  void Wear(std::initializer_list<const ArmourScriptableData*> outfit);
  void Perform(int dance);

  int animationType_ = 0;
};

}  // namespace Tamrick::inline Dunmere::inline Store
