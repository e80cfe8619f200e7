/*
 * Makes the sounds of bodies and struck surfaces from short synthesized layers, added at a level
 * and a delay in seconds. Two tables drive the surface sounds: a tag picks a Ground for Steps and
 * Landings, or a Material for BulletImpact and KnifeImpact, and the row then sets the maker or its
 * numbers. Effect joins each maker to a name and a Finish. Jump, Crouch, Hurt and Death are
 * instead fixed cues, listed in kCues and handed out by BodyCues. Chance draws a value at each
 * call, so takes of one sound can differ.
 */
#include <fmt/core.h>

#include "content/sounds/recipes.h"

// A soldier's feet and voice, and what bullets and blades strike.
namespace content::sounds {
namespace {

using enum Pass;

// One touch of a boot; `pitch` is about 1.
Wave OnGrass(float pitch) {
  // Scale comes before the Adds and so quietens the swish alone; each later layer has its own
  // level.
  return Swish({3400 * pitch, 1900, 0.06f}, 0.015f, 0.11f, 0.8f)
      .Scale(0.35f)
      .Add(Crackle(3600 * pitch, 36, 0.12f), 0.5f)
      .Add(Burst(Low, 230 * pitch, 0.12f), 0.9f);
}

Wave OnCement(float pitch) {
  return Burst(Band, {1500 * pitch, 750 * pitch, 0.012f}, 0.07f, 1.1f)
      .Add(Thump({190 * pitch, 95, 0.009f}, 0.07f), 0.7f)
      .Add(Crackle(4400, 10, 0.07f), 0.22f, 0.006f);
}

Wave OnMetal(float pitch) {
  return Ring(205 * pitch, {1, 1.62f, 2.38f, 3.47f, 4.9f, 6.83f, 9.4f}, 0.34f)
      .Scale(0.65f)
      .Add(Clack(1500 * pitch, 0.06f), 0.6f)
      .Add(Thump({150, 85, 0.01f}, 0.09f), 0.5f);
}

Wave OnWood(float pitch) {
  return Ring(135 * pitch, {1, 1.9f, 3.1f, 4.6f}, 0.15f)
      .Add(Burst(Band, 520 * pitch, 0.09f, 3), 0.7f)
      .Add(Burst(Band, 1900, 0.025f), 0.35f);
}

struct Ground {
  std::string_view id;
  Wave (*touch)(float pitch);
  float decibels;
};

constexpr Ground kGrounds[] = {
    {"Cement", OnCement, -12}, {"Grass", OnGrass, -15}, {"Metal", OnMetal, -14}, {"Wood", OnWood, -12}};

// The heel, then the sole.
Wave Step(const Ground& ground) {
  // Both touches share this draw: at 1.0 the sole sounds at 1.22, 45 to 75 ms after the heel.
  const float pitch = Chance(0.88f, 1.12f);
  return ground.touch(pitch)
      .Add(ground.touch(pitch * 1.22f), Chance(0.3f, 0.5f), Chance(0.045f, 0.075f))
      .Add(Rustle(0.17f), 0.07f, 0.02f)
      .Reverberate({.decay = 0.25f, .wet = 0.08f, .size = 0.5f});
}

Wave Landing(const Ground& ground) {
  return ground.touch(0.8f)
      .Add(ground.touch(0.92f), 0.8f, Chance(0.02f, 0.04f))
      .Add(Thump({130, 55, 0.02f}, 0.2f), 0.9f)
      .Add(Rustle(0.25f), 0.25f, 0.03f)
      .Add(Clack(1900), 0.2f, 0.09f);
}

std::vector<engine::Sound> Takes(std::string_view kind, const Ground& ground, int count, Finish finish,
                                 Wave (*make)(const Ground&)) {
  std::vector<engine::Sound> takes;
  for (int take = 1; take <= count; ++take) {
    // Names run like step-Grass-1, counted from 1. The lambda refers to the row and doesn't copy
    // it, so a row must live as long as the lambda may be called; those of the constexpr tables
    // last for the whole program.
    takes.push_back(Effect(fmt::format("{}-{}-{}", kind, ground.id, take), finish,
                           [&ground, make] { return make(ground); }));
  }
  return takes;
}

struct Material {
  std::string_view id;
  float pitch;   // of the struck body
  float ring;    // its decay
  float thud;    // level of the dull part
  float debris;  // pitch of what flies off
  int grains;
};

constexpr Material kMaterials[] = {
    {"Cement", 900, 0.03f, 0.6f, 3200, 28},    {"Metal", 1750, 0.36f, 0.25f, 6500, 6},
    {"Wood", 330, 0.1f, 0.8f, 1900, 14},       {"Glass", 3300, 0.3f, 0.1f, 6800, 60},
    {"Tin", 820, 0.24f, 0.3f, 4200, 10},       {"Container", 190, 0.6f, 0.7f, 3800, 5},
    {"Vehicle", 470, 0.2f, 0.7f, 4600, 9},     {"CardBoard", 210, 0.05f, 0.8f, 1300, 8},
    {"Pipe", 1080, 0.62f, 0.15f, 5600, 3},     {"ACDuct", 310, 0.4f, 0.45f, 2600, 16},
    {"NetFence", 2300, 0.2f, 0.1f, 4300, 55},  {"Plastic", 640, 0.06f, 0.5f, 2700, 7},
    {"Polythene", 420, 0.02f, 0.3f, 5000, 40}, {kFlesh, 150, 0.05f, 1.5f, 850, 12},
};

Wave Struck(const Material& material) {
  // Saturation comes before the debris, so it works on the blow alone. The debris lasts longer
  // with more grains: 0.095 s for Pipe's 3, 0.38 s for Glass's 60.
  return Burst(Band, {material.debris * 1.3f, material.debris * 0.5f, 0.012f}, 0.06f)
      .Add(Ring(material.pitch, {1, 1.56f, 2.31f, 3.2f, 4.43f, 6.1f}, material.ring), 0.75f)
      .Add(Thump({300, 105, 0.009f}, 0.1f), material.thud)
      .Saturate(1.8f)
      .Add(Crackle(material.debris, material.grains, 0.08f + material.grains * 0.005f), 0.28f, 0.015f)
      .Reverberate({.decay = 0.3f, .wet = 0.1f, .size = 0.7f});
}

Wave Cut(const Material& material) {
  // Cuts into flesh hardly ring: 0.05 against 0.3 for the other materials.
  return Struck(material)
      .Add(
          Swish({material.debris * 1.5f, material.debris * 0.7f, 0.08f}, 0.015f, 0.14f, 3).Tremble(120, 0.6f),
          0.45f)
      .Add(Ring(3150, {1, 1.34f, 1.92f}, 0.25f), material.id == kFlesh ? 0.05f : 0.3f);
}

engine::Sound Impact(std::string_view kind, std::string_view tag, float decibels,
                     Wave (*make)(const Material&)) {
  const Material& material = RowOf(kMaterials, tag);
  // Leaves room for whichever lasts longer, the ring or the debris: Pipe gets 0.62 + 0.1 = 0.72 s
  // for its ring, Glass 0.25 + 0.24 = 0.49 s for its grains.
  const float seconds = std::max(material.ring + 0.1f, 0.25f + material.grains * 0.004f);
  return Effect(fmt::format("{}-{}", kind, material.id), {seconds, decibels, 0.12f},
                [&material, make] { return make(material); });
}

// A rough, breathy throat through the three resonances of a vowel.
Wave Grunt(Glide pitch, Glide firstFormant, Glide secondFormant, float seconds) {
  Wave throat = Tone(Shape::Saw, pitch, seconds).Tremble({61, 28, seconds}, 0.45f).Add(Hiss(seconds), 0.35f);
  // Each filter needs the unfiltered throat, hence the copies: the bands lie side by side, not one
  // behind the other. Only the last layer may use `throat` itself, as nothing reads it afterwards.
  return Wave(throat)
      .Filter(Band, firstFormant, 5)
      .Add(Wave(throat).Filter(Band, secondFormant, 7), 0.6f)
      .Add(Wave(throat).Filter(Band, 2500, 9), 0.25f)
      .Add(throat.Filter(Low, 240), 0.25f)
      .Fade(0.018f, seconds * 0.7f)
      .Saturate(1.5f);
}

Wave Jump() {
  return OnCement(0.9f)
      .Scale(0.45f)
      .Add(Rustle(0.24f), 0.6f)
      .Add(Swish({800, 600, 0.1f}, 0.03f, 0.14f, 3), 0.45f, 0.02f);
}

Wave Crouch() {
  return Rustle(0.28f).Add(Clack(1500, 0.05f), 0.3f, 0.16f).Add(Burst(Low, 200, 0.1f), 0.5f, 0.15f);
}

Wave Hurt() {
  return Struck(RowOf(kMaterials, kFlesh))
      .Add(Grunt({165, 105, 0.1f}, {680, 520, 0.1f}, {1200, 1000, 0.1f}, 0.22f), 0.6f, 0.03f);
}

Wave Death() {
  // One fall is made and used twice, so both hits are alike; the second, at 0.68 s, is the louder,
  // and the clacks follow it.
  const Wave fall = Thump({120, 50, 0.025f}, 0.3f).Add(Burst(Low, 500, 0.2f), 0.8f).Add(Rustle(0.3f), 0.3f);
  return Grunt({175, 72, 0.3f}, {760, 430, 0.35f}, {1250, 850, 0.35f}, 0.62f)
      .Scale(0.8f)
      .Add(Struck(RowOf(kMaterials, kFlesh)), 0.7f)
      .Add(fall, 0.4f, 0.5f)
      .Add(fall, 0.7f, 0.68f)
      .Add(Clack(1100, 0.14f), 0.4f, 0.76f)
      .Add(Clack(1600, 0.1f), 0.2f, 0.88f)
      .Reverberate({.decay = 0.5f, .wet = 0.12f});
}

constexpr CueRecipe kCues[] = {
    {Cue::Jump, "jump", {0.28f, -18, 0.06f}, Jump},
    {Cue::Crouch, "crouch", {0.32f, -21, 0.06f}, Crouch},
    {Cue::Hurt, "hurt", {0.32f, -6, 0.07f}, Hurt},
    {Cue::Death, "death", {1.25f, -6, 0.05f}, Death},
};

}  // namespace

Wave Rustle(float seconds) {
  // Rise and fall take 0.35 and 0.65 of `seconds` and so fill it.
  return Swish({Chance(1100, 1500), Chance(2000, 2800), seconds}, seconds * 0.35f, seconds * 0.65f, 0.7f)
      .Tremble({Chance(18, 30), 11, seconds}, 0.55f)
      .Add(Crackle(3300, 9, seconds * 0.8f), 0.25f, seconds * 0.1f);
}

std::span<const CueRecipe> BodyCues() { return kCues; }

std::vector<engine::Sound> Steps(std::string_view surfaceTag) {
  const Ground& ground = RowOf(kGrounds, surfaceTag);
  return Takes("step", ground, 5, {0.3f, ground.decibels, 0.04f}, Step);
}

std::vector<engine::Sound> Landings(std::string_view surfaceTag) {
  const Ground& ground = RowOf(kGrounds, surfaceTag);
  // Landings are 5 dB above steps on the same ground: -10 for Grass against -15.
  return Takes("landing", ground, 2, {0.4f, ground.decibels + 5, 0.04f}, Landing);
}

engine::Sound BulletImpact(std::string_view surfaceTag) { return Impact("impact", surfaceTag, -11, Struck); }

engine::Sound KnifeImpact(std::string_view surfaceTag) { return Impact("cut", surfaceTag, -9, Cut); }

void ListSurfaceSounds(std::vector<engine::Sound>& all) {
  // Appends and leaves what `all` already holds. The 4 grounds give 7 sounds each and the 14
  // materials 2 each, 56 in all.
  for (const Ground& ground : kGrounds) {
    for (const auto& takes : {Steps(ground.id), Landings(ground.id)})
      all.insert(all.end(), takes.begin(), takes.end());
  }
  for (const Material& material : kMaterials)
    all.insert(all.end(), {BulletImpact(material.id), KnifeImpact(material.id)});
}

}  // namespace content::sounds
