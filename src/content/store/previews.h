#pragma once

#include "engine/render/texture.h"
#include "game/prelude.h"

namespace engine {
class Camera;
class SoundSource;
}  // namespace engine

namespace Tamrick::inline Dunmere::inline Store {
class StoreCharacter;
}

// The store's 3D side. Both stages are built switched off.
namespace content {
using namespace Tamrick;

// The template at each gun's and each grenade's StoreObjPath.
void RegisterStoreModels();

// For the front screen: a rack of guns, and three of the characters.
Sprite ArmouryPicture();
Sprite LineUpPicture();

struct WeaponStage {
  Ref<Object> root;
  Ref<Camera> camera;
  Ref<Object> stand;  // the previews hang below it
};
WeaponStage AddWeaponStage(Object& parent);

struct CharacterStage {
  Ref<Object> root;
  Ref<Camera> camera;
  Ref<StoreCharacter> character;
};
CharacterStage AddCharacterStage(Object& parent, SoundSource& music);

// What must fit into a widget, in metres.
struct PreviewSubject {
  Vec2 size;
  float centreHeight = 0;  // above the model's origin
};
inline constexpr PreviewSubject kWeaponSubject{{1.16f, 0.56f}};

// While `area` shows, `place` hears each frame where a stage's camera must see the model's origin, as a
// viewport point and its distance, for the subject to fill that widget.
void FramePreview(Object& area, PreviewSubject subject, std::function<void(Vec3)> place);

}  // namespace content
