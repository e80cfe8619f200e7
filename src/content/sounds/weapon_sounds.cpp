/*
 * Builds the sounds of guns, grenades and blades out of synthesized layers. The tables give gun
 * classes and the guns that vary them; the makers turn a row into a Wave by mixing noise bursts,
 * thumps and clacks at set levels and offsets in seconds. The public functions look a row up by id
 * and hand Effect a name, a finish and a maker. Order within a chain matters: a layer added after
 * Saturate or Reverberate escapes that treatment.
 */
#include <fmt/core.h>

#include "content/sounds/recipes.h"

namespace content::sounds {
namespace {

using enum Pass;

struct GunClass {
  float punch;   // pitch at which the muzzle's thump settles
  float bark;    // pitch of the blast's strongest band
  float length;  // decay of the blast
  float crack;   // level of the bullet's snap
  float tail;    // decay of the surroundings' answer
  float action;  // pitch of the moving parts
  // Seconds after the shot, except that 0 is a flag: Action then racks the bolt 0.55 s later, and
  // SilencedShot asks for 1.1 s of sound instead of 0.3 so that the rack is heard.
  float cycle;   // when the action closes again
  float decibels;
};

constexpr GunClass kCarbine{62, 1150, 0.26f, 0.85f, 0.95f, 2300, 0.052f, -5};
constexpr GunClass kHeavyRifle{50, 680, 0.34f, 0.6f, 1.1f, 1500, 0.068f, -4.5f};
constexpr GunClass kSniperRifle{38, 520, 0.62f, 1, 2, 1350, 0, -2};
constexpr GunClass kSubmachineGun{88, 1500, 0.15f, 0.45f, 0.6f, 2900, 0.034f, -6.5f};
constexpr GunClass kPistol{98, 1300, 0.19f, 0.7f, 0.75f, 2600, 0.045f, -5.5f};

// Factors on the class, so 1 leaves a class value alone. M4A2 barks at 1150 * 1.16 = 1334, and its
// blast length is 0.26 * 0.82 = 0.213 s.
struct Gun {
  std::string_view id;
  const GunClass* kind;
  float pitch;   // against its class
  float weight;  // of the low end and the length
  float drive;
};

constexpr Gun kGuns[] = {
    {"M4A1", &kCarbine, 1, 1, 2.6f},
    {"M4A2", &kCarbine, 1.16f, 0.82f, 3},
    {"M4A3", &kCarbine, 0.9f, 1.08f, 2},
    {"AK47", &kHeavyRifle, 1, 1, 3.2f},
    {"AKM", &kHeavyRifle, 1.18f, 0.92f, 3.8f},
    {"AKMS", &kHeavyRifle, 0.86f, 1.15f, 3.6f},
    {"AWP", &kSniperRifle, 1, 1.2f, 4},
    {"MP9", &kSubmachineGun, 1, 0.9f, 2.6f},
    {"MP10", &kSubmachineGun, 0.84f, 1.1f, 2.2f},
    {"MP11", &kSubmachineGun, 1.2f, 0.75f, 3.2f},
    {"FiveSevenA", &kPistol, 1, 0.9f, 2.6f},
    {"FiveSevenB", &kPistol, 0.88f, 1.05f, 2.4f},
    {"FiveSevenC", &kPistol, 0.6f, 1.7f, 4},
};

// The shares of 0.6 and 0.4 make the two times given to Swish add up to `seconds`, and the tremble
// speeds up from 90 to 160 over that same span.
Wave Scrape(Glide pitch, float seconds) {
  return Swish(pitch, seconds * 0.6f, seconds * 0.4f, 3).Tremble(Glide(90, 160, seconds), 0.6f);
}

// The bolt or slide is pulled back, and slams home after `gap`.
Wave Rack(float pitch, float gap) {
  // The pull ends in a clack at 0.05 s. The return is timed from `gap`: its scrape starts at gap +
  // 0.015, and the louder clack and the thump land together at gap + 0.05, so a gap of 0.2 puts
  // the slam at 0.25 s.
  return Wave()
      .Add(Scrape({pitch * 0.8f, pitch * 1.5f, 0.05f}, 0.06f), 0.25f)
      .Add(Clack(pitch * 1.15f, 0.06f), 0.55f, 0.05f)
      .Add(Scrape({pitch * 1.5f, pitch * 0.8f, 0.03f}, 0.04f), 0.25f, gap + 0.015f)
      .Add(Clack(pitch * 0.8f, 0.13f), 1, gap + 0.05f)
      .Add(Thump({260, 140, 0.01f}, 0.08f), 0.4f, gap + 0.05f);
}

Wave Action(const Gun& gun) {
  const float pitch = gun.kind->action * gun.pitch;
  // With no cycle time the bolt starts back at 0.55 s and slams at 0.55 + 0.25 = 0.8 s.
  if (gun.kind->cycle == 0) return Wave().Add(Rack(pitch, 0.2f), 0.9f, 0.55f);
  return Clack(pitch * 1.3f, 0.04f).Add(Clack(pitch, 0.08f), 1, gun.kind->cycle);
}

Wave MakeShot(const Gun& gun) {
  const GunClass& kind = *gun.kind;
  const float length = kind.length * gun.weight, bark = kind.bark * gun.pitch, punch = kind.punch * gun.pitch;
  Wave shot = Burst(Low, {11000, bark * 0.7f, length * 0.1f}, length);
  // These layers are saturated together, so the gun's drive roughens the whole body of the shot.
  // The bullet's snap joins after Saturate, and its level depends on `crack` and not on the drive.
  shot.Add(Burst(Band, {bark * 1.5f, bark, 0.015f}, length * 0.65f, 1.8f), 0.85f, 0.001f)
      .Add(Burst(Band, punch * 3.6f, length * 0.9f, 1.5f), 0.6f * gun.weight, 0.002f)
      .Add(Thump({punch * 4, punch, 0.011f}, length * 0.75f), 0.65f * gun.weight)
      .Saturate(gun.drive)
      .Add(Burst(High, 3200, 0.022f), kind.crack * 0.6f);
  // Walls near and far throw the shot back, and the rest rolls away.
  const Wave rolling =
      Hiss(kind.tail + 0.04f).Filter(Low, {2200, 260, kind.tail * 0.2f}).Strike(0.04f, kind.tail).Normalize();
  // The echo time grows with the tail: 0.127 s for the carbines, 0.19 s for the sniper rifle.
  // Action comes after Reverberate, so the moving parts stay dry and near while the blast rings
  // around them.
  return shot.Echo(0.07f + kind.tail * 0.06f, 0.13f, 2)
      .Add(rolling, 0.17f, 0.015f)
      .Reverberate({.decay = kind.tail, .wet = 0.2f, .size = 1.3f, .brightness = 3000})
      .Add(Action(gun), 0.2f, 0.006f);
}

// The length is 0.13 s times the weight, whatever the class; the class's length, crack and tail
// and the gun's drive play no part. Action is mixed at twice the level it has in MakeShot, and
// before Reverberate, so here it shares the small room.
Wave MakeSilencedShot(const Gun& gun) {
  const float bark = gun.kind->bark * gun.pitch, punch = gun.kind->punch * gun.pitch;
  return Burst(Band, {bark * 2.6f, bark * 0.7f, 0.018f}, 0.13f * gun.weight, 1.6f)
      .Add(Thump({punch * 5, punch * 1.7f, 0.008f}, 0.09f), 0.6f)
      .Add(Swish({6000, 2800, 0.04f}, 0.006f, 0.09f), 0.16f)
      .Saturate(1.6f)
      .Add(Action(gun), 0.4f, 0.004f)
      .Reverberate({.decay = 0.3f, .wet = 0.12f, .size = 0.6f});
}

// Most offsets hang on `out` and `in`, at 22% and 60% of the reload: 0.44 s and 1.2 s when it
// takes 2 s. Rack starts 0.05 s early because its first clack comes 0.05 s in; that clack then
// falls at 78%, or 1.56 s, and the slam at 1.72 s. Very short reloads would push out - 0.04 and in
// - 0.13 below zero; the minimum of 0.6 s set in Reload keeps them at 0.092 and 0.23.
Wave MakeReload(const Gun& gun, float seconds) {
  const float pitch = gun.kind->action * gun.pitch, out = seconds * 0.22f, in = seconds * 0.6f;
  return Rustle(0.3f)
      .Scale(0.12f)
      .Add(Clack(pitch * 1.4f, 0.04f), 0.45f, out - 0.04f)
      .Add(Scrape({pitch, pitch * 0.5f, 0.1f}, 0.14f), 0.3f, out - 0.02f)
      .Add(Ring(pitch * 0.3f, {1, 1.8f, 2.9f}, 0.1f), 0.25f, out + 0.1f)
      .Add(Rustle(0.35f), 0.16f, seconds * 0.36f)
      .Add(Clack(pitch * 0.7f, 0.04f), 0.3f, in - 0.13f)
      .Add(Scrape({pitch * 0.5f, pitch, 0.08f}, 0.11f), 0.3f, in - 0.11f)
      .Add(Clack(pitch * 0.62f, 0.1f), 0.9f, in)
      .Add(Thump({240, 120, 0.012f}, 0.1f), 0.55f, in)
      .Add(Rack(pitch, seconds * 0.08f), 1, seconds * 0.78f - 0.05f)
      .Reverberate({.decay = 0.22f, .wet = 0.1f, .size = 0.4f});
}

// `pitch` is where the thump settles, and the noise layers glide down to multiples of it. The
// rumble lasts 1.7 times `length` and is normalized after filtering, so 0.55 sets its level
// whatever the filter took away. The High burst joins after Saturate to keep its edge, and Echo
// then repeats the whole sum.
Wave Blast(float pitch, float length) {
  const Wave rumble = Hiss(length * 1.7f)
                          .Filter(Low, {420, 70, length * 0.5f})
                          .Tremble({17, 5, 0.5f}, 0.45f)
                          .Strike(0.05f, length * 1.7f)
                          .Normalize();
  return Burst(Low, {9000, pitch * 7, 0.07f}, length)
      .Add(Burst(Band, {900, pitch * 4, 0.12f}, length * 0.8f, 1.1f), 0.7f, 0.004f)
      .Add(Thump({pitch * 3.5f, pitch, 0.04f}, length * 0.7f), 0.8f)
      .Add(rumble, 0.55f)
      .Saturate(3.5f)
      .Add(Burst(High, 2200, 0.05f), 0.45f)
      .Echo(0.23f, 0.2f, 2);
}

constexpr Room kOutdoors{.decay = 1.9f, .wet = 0.22f, .size = 1.9f, .brightness = 2200};

Wave Fragmentation() {
  return Blast(44, 1.1f)
      .Add(Swish({5200, 1700, 0.2f}, 0.03f, 0.4f, 9), 0.07f, 0.06f)
      .Add(Crackle(2400, 70, 1.3f), 0.13f, 0.2f)
      .Reverberate(kOutdoors);
}

// A shorter, higher blast follows 0.11 s behind the first, which makes a double report, and two
// layers of crackle trail after both.
Wave PowderBlast() {
  return Blast(32, 1.8f)
      .Add(Blast(50, 0.6f), 0.4f, 0.11f)
      .Add(Crackle(900, 60, 1.9f), 0.2f, 0.3f)
      .Add(Crackle(3000, 90, 2.2f), 0.08f, 0.4f)
      .Reverberate(kOutdoors);
}

Wave Discharge() {
  Wave arc = Tone(Shape::Saw, {190, 96, 0.2f}, 1.3f).Add(Tone(Shape::Square, {285, 121, 0.3f}, 1.3f), 0.7f);
  // Strike comes last because saturation lifts quiet parts against loud ones; a decay shaped
  // before it would be flattened.
  arc.Filter(High, 700).Saturate(5).Tremble({47, 13, 0.5f}, 0.85f).Strike(0.004f, 1.3f);
  return Blast(60, 0.55f)
      .Add(Tone(Shape::Saw, {4200, 130, 0.05f}, 0.4f).Strike(0.001f, 0.4f), 0.45f)
      .Add(arc, 0.5f, 0.02f)
      .Add(Crackle(5200, 130, 1.2f), 0.45f)
      .Reverberate(kOutdoors);
}

Wave SmokeRelease() {
  return Thump({330, 90, 0.015f}, 0.22f)
      .Add(Burst(Band, {2200, 700, 0.03f}, 0.2f), 0.9f)
      .Add(Clack(1250, 0.2f), 0.4f)
      .Add(Swish({5600, 2400, 1.4f}, 0.12f, 3.2f, 0.9f).Tremble({23, 9, 1}, 0.22f), 0.45f, 0.04f)
      .Add(Swish({700, 350, 1}, 0.2f, 2.4f), 0.18f, 0.04f)
      .Reverberate({.decay = 0.8f, .wet = 0.15f});
}

struct Grenade {
  std::string_view id;
  Finish finish;
  Wave (*make)();
};

constexpr Grenade kGrenades[] = {
    {"DigiGrenade", {2.4f, -1.5f, 0.05f}, Fragmentation},
    {"SmokeGrenade", {3.5f, -7, 0.04f}, SmokeRelease},
    {"ElectroGrenade", {1.9f, -2.5f, 0.04f}, Discharge},
    {"FuseGrenade", {3.3f, -1, 0.04f}, PowderBlast},
};

Wave DryFire() { return Clack(3300, 0.025f).Scale(0.4f).Add(Clack(1900, 0.08f), 1, 0.028f); }

Wave DrawGun() {
  return Rustle(0.26f)
      .Scale(0.4f)
      .Add(Clack(1200, 0.06f), 0.5f, 0.12f)
      .Add(Clack(2100, 0.09f), 1, 0.24f)
      .Add(Thump({210, 130, 0.01f}, 0.08f), 0.4f, 0.24f);
}

Wave DrawKnife() {
  // The ring enters at 0.12 s, just as the scrape's glide reaches 7000, so it seems to grow out of
  // the scrape.
  const Wave sing = Ring(3150, {1, 1.34f, 1.92f, 2.61f}, 0.55f).Fade(0.03f, 0);
  return Scrape({2600, 7000, 0.12f}, 0.17f).Add(sing, 0.55f, 0.12f).Add(Rustle(0.15f), 0.35f);
}

Wave DrawGrenade() {
  return Rustle(0.25f).Scale(0.6f).Add(Crackle(2800, 22, 0.09f), 0.5f).Add(Clack(1050, 0.09f), 0.8f, 0.18f);
}

// Serves both zoom cues: `pitch` rises for one and falls for the other, and the catch clicks at
// 0.11 s in either.
Wave Zoom(Glide pitch, float catchPitch) {
  return Swish(pitch, 0.07f, 0.08f)
      .Scale(0.6f)
      .Add(Rustle(0.14f), 0.3f)
      .Add(Clack(catchPitch, 0.04f), 0.8f, 0.11f);
}

Wave KnifeSwing() {
  return Swish({500, 3600, 0.12f}, 0.09f, 0.13f, 2.4f)
      .Add(Swish({300, 800, 0.1f}, 0.08f, 0.16f), 0.5f)
      .Add(Swish({6500, 4200, 0.1f}, 0.04f, 0.09f, 9), 0.25f, 0.06f);
}

Wave GrenadePin() {
  return Clack(2600, 0.04f)
      .Scale(0.7f)
      .Add(Scrape({3000, 5200, 0.05f}, 0.07f), 0.4f, 0.02f)
      .Add(Ring(3900, {1, 1.52f, 2.7f}, 0.35f), 0.7f, 0.09f)
      .Add(Clack(1700), 0.6f, 0.09f);
}

Wave GrenadeThrow() {
  return Swish({280, 1300, 0.15f}, 0.12f, 0.2f, 1.5f)
      .Add(Rustle(0.2f), 0.3f)
      .Add(Ring(2450, {1, 2.3f, 3.4f}, 0.2f), 0.3f, 0.15f);
}

Wave GrenadeBounce() {
  const Wave knock = Ring(640, {1, 1.71f, 2.64f, 4.2f}, 0.16f)
                         .Add(Burst(Band, 1500, 0.04f), 0.9f)
                         .Add(Thump({260, 150, 0.01f}, 0.07f), 0.7f);
  // Add changes the wave it is called on, so both knocks go into an empty Wave and `knock` stays
  // as built for its second use, at a quarter of the level.
  return Wave().Add(knock).Add(knock, 0.25f, 0.11f);
}

Wave ShellDrop() {
  Wave drop;
  float level = 1;
  // The gaps shrink from 0.115 to 0.075, 0.05 and 0.03 s while the level falls by 0.58 a bounce:
  // 1, 0.58, 0.34, 0.2, 0.11.
  for (const float at : {0.f, 0.115f, 0.19f, 0.24f, 0.27f}) {
    drop.Add(Ring(4100, {1, 1.38f, 2.21f, 2.9f}, 0.16f).Add(Burst(High, 4000, 0.008f), 0.7f), level, at);
    level *= 0.58f;
  }
  return drop;
}

constexpr CueRecipe kCues[] = {
    {Cue::DryFire, "dry-fire", {0.14f, -13, 0.02f}, DryFire},
    {Cue::DrawGun, "draw-gun", {0.38f, -14, 0.04f}, DrawGun},
    {Cue::DrawKnife, "draw-knife", {0.65f, -17, 0.03f}, DrawKnife},
    {Cue::DrawGrenade, "draw-grenade", {0.32f, -17, 0.04f}, DrawGrenade},
    {Cue::ZoomIn,
     "zoom-in",
     {0.2f, -20, 0.03f},
     [] {
       return Zoom({600, 2000, 0.08f}, 2500);
     }},
    {Cue::ZoomOut,
     "zoom-out",
     {0.2f, -21, 0.03f},
     [] {
       return Zoom({1800, 500, 0.08f}, 1700);
     }},
    {Cue::KnifeSwing, "knife-swing", {0.28f, -11, 0.08f}, KnifeSwing},
    {Cue::GrenadePin, "grenade-pin", {0.45f, -13, 0.02f}, GrenadePin},
    {Cue::GrenadeThrow, "grenade-throw", {0.4f, -13, 0.05f}, GrenadeThrow},
    {Cue::GrenadeBounce, "grenade-bounce", {0.3f, -8, 0.08f}, GrenadeBounce},
    {Cue::ShellDrop, "shell-drop", {0.45f, -23, 0.12f}, ShellDrop},
};

}  // namespace

// The span points into a static table, so it stays valid after the call.
std::span<const CueRecipe> WeaponCues() { return kCues; }

engine::Sound Shot(std::string_view gunId) {
  // The maker captures `gun` by reference, so this must be the row in kGuns and not a copy that
  // ends with the call.
  const Gun& gun = RowOf(kGuns, gunId);
  return Effect(fmt::format("shot-{}", gun.id), {gun.kind->tail, gun.kind->decibels, 0.03f},
                [&gun] { return MakeShot(gun); });
}

engine::Sound SilencedShot(std::string_view gunId) {
  const Gun& gun = RowOf(kGuns, gunId);
  const float seconds = gun.kind->cycle == 0 ? 1.1f : 0.3f;
  return Effect(fmt::format("silenced-{}", gun.id), {seconds, gun.kind->decibels - 5, 0.04f},
                [&gun] { return MakeSilencedShot(gun); });
}

engine::Sound Reload(std::string_view gunId, float seconds) {
  const Gun& gun = RowOf(kGuns, gunId);
  // Clamped before the name is formed, so 8 s and 9 s both give reload-M4A1-8.00. The finish gets
  // a tenth more plus 0.1 s, 2.3 s for a reload of 2, which lets the last clack ring out.
  seconds = engine::Clamp(seconds, 0.6f, 8);
  return Effect(fmt::format("reload-{}-{:.2f}", gun.id, seconds), {seconds * 1.1f + 0.1f, -10},
                [&gun, seconds] { return MakeReload(gun, seconds); });
}

engine::Sound Explosion(std::string_view grenadeId) {
  const Grenade& grenade = RowOf(kGrenades, grenadeId);
  return Effect(fmt::format("explosion-{}", grenade.id), grenade.finish, grenade.make);
}

// Appends without clearing `all`: three sounds for a gun and one for a grenade, 13 * 3 + 4 = 43.
// The cues from WeaponCues are not among them.
void ListWeaponSounds(std::vector<engine::Sound>& all) {
  for (const Gun& gun : kGuns) all.insert(all.end(), {Shot(gun.id), SilencedShot(gun.id), Reload(gun.id)});
  for (const Grenade& grenade : kGrenades) all.push_back(Explosion(grenade.id));
}

}  // namespace content::sounds
