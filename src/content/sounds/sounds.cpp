/*
 * Keeps one clip for each name and attaches clips to scene objects. Get turns a Cue into a recipe
 * or a piece of music, and both end in Clip, which returns the clip already held under that name
 * or creates it around a deferred maker. The source helpers build on AddSource and set only what
 * differs.
 */
#include "content/sounds/sounds.h"

#include <map>

#include "content/sounds/recipes.h"
#include "content/theme/theme.h"
#include "engine/scene/object.h"

namespace content::sounds {

using namespace engine;

// For a name already known, the new `seconds` and `make` are ignored, so a name must stand for one
// sound only.
Sound Clip(const std::string& name, float seconds, std::function<Samples()> make) {
  static std::map<std::string, Sound> clips;
  Sound& clip = clips[name];
  if (clip) return clip;
  uint32_t seed = 0;
  for (const char letter : name) seed = seed * 31 + letter;
  // Seeding happens inside the closure because Chance keeps its state for each thread: it has to
  // be set on the thread that renders. As the seed comes from the name, renaming a clip changes
  // its random details.
  return clip = std::make_shared<SoundClip>(name, seconds, [seed, make = std::move(make)] {
           SeedChance(seed);
           return make();
         });
}

// Effects are made ahead, so that the first shot is on time. Music is large, and can wait until it is played.
Sound Effect(const std::string& name, Finish finish, std::function<Wave()> make) {
  Sound clip = Clip(name, finish.seconds, [finish, make = std::move(make)] {
    return Master(make(), finish.seconds, finish.decibels);
  });
  clip->pitchSpread = finish.pitchSpread;
  clip->Prepare();
  return clip;
}

Sound Get(Cue cue) {
  // Music bypasses Effect, which would prepare it at once.
  if (cue == Cue::MenuMusic) return MenuMusic();
  if (cue == Cue::MatchEndMusic) return MatchEndMusic();
  for (const auto recipes : {WeaponCues(), BodyCues(), InterfaceCues()}) {
    const auto found = std::ranges::find(recipes, cue, &CueRecipe::cue);
    if (found != recipes.end()) return Effect(found->name, found->finish, found->make);
  }
  return nullptr;
}

std::vector<Sound> All() {
  std::vector<Sound> all;
  // Counts on the Cue values being consecutive and MatchEndMusic being the last.
  for (int cue = 0; cue <= static_cast<int>(Cue::MatchEndMusic); ++cue)
    all.push_back(Get(static_cast<Cue>(cue)));
  for (int dance = 1; dance <= kDances; ++dance) all.push_back(Dance(dance));
  ListWeaponSounds(all);
  ListSurfaceSounds(all);
  return all;
}

void RegisterClickSound() {
  theme::onClickSound.Add([] { Audio::Play(Get(Cue::Click)); });
}

SoundSource& AddSource(Object& object, std::optional<Reach> reach) {
  auto& source = object.Add<SoundSource>();
  source.reach = reach;
  return source;
}

SoundSource& PlayWhenShown(Object& object, Sound sound, std::optional<Reach> reach) {
  SoundSource& source = AddSource(object, reach);
  source.clip = std::move(sound);
  source.playOnEnable = true;
  return source;
}

SoundSource& AddMusic(Object& object, Cue music) {
  SoundSource& source = PlayWhenShown(object, Get(music));
  source.mixer = Audio::music;
  source.loop = true;
  return source;
}

SoundSource& AddClickSource(Object& scene) {
  Object& object = scene.AddChild("ClickSoundManager");
  object.tag = object.name;
  return AddSource(object);
}

}  // namespace content::sounds
