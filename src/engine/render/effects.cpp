/*
 * Simulates particles and describes them, decals, beams and contact shadows as FlatDraws for the
 * frame's list. Particles do their work in Describe: it ages and moves those in the air, emits new
 * ones while playing, then adds a flat for each. Play and Stop just set what the next Describe
 * finds.
 */
#include "engine/render/effects.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/draw_list.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

constexpr float kLift = 0.012f;  // off a surface, so that the two do not fight for depth

float Pick(Spread spread) {
  return spread.most > spread.least ? Random::Range(spread.least, spread.most) : spread.least;
}

Vec3 WithinCone(float degrees) {
  // Picking the cosine evenly, rather than the angle, spreads directions evenly over the cone
  // instead of crowding them at its middle. At 180 degrees the cosine runs from 1 to -1, the whole
  // sphere.
  const float forward = Lerp(1, std::cos(Radians(degrees)), Random::Value());
  const float around = Random::Range(0, 2 * kPi);
  return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - forward * forward), forward};
}

}  // namespace

void Particles::Play() {
  playing_ = true;
  // Below zero marks that nothing has been emitted yet, so the next Emit adds the bursts. Playing
  // again restarts the duration and leaves the particles in the air alone.
  playedFor_ = -1;
}

void Particles::Enabled() {
  Drawable::Enabled();
  if (playWhenEnabled) Play();
}

void Particles::Disabled() {
  Drawable::Disabled();
  Stop();
  particles_.clear();
}

void Particles::Spawn(size_t index) {
  const ParticleStyle& style = styles[index];
  Vec3 position = Random::InSphere() * style.radius;
  Vec3 velocity = WithinCone(style.cone) * Pick(style.speed);
  // Attached particles stay in the object's space, and Describe converts them with its pose of
  // that frame.
  if (!style.attached) {
    position = Owner().ToWorld(position);
    velocity = Owner().Rotation() * velocity;
  }
  particles_.push_back({index, position, velocity, 0, Pick(style.life), Pick(style.size),
                        Random::Range(0, 2 * kPi), Radians(style.spin) * Random::Range(-1, 1)});
}

void Particles::Emit(float elapsed) {
  const bool begins = playedFor_ < 0;
  const float before = std::max(playedFor_, 0.f);
  playedFor_ = before + elapsed;
  for (size_t index = 0; index < styles.size(); ++index) {
    const ParticleStyle& style = styles[index];
    // How many the rate has made up to a time, in whole particles. Taking the difference of two
    // totals carries fractions over: at 50 a second and frames of 0.016 s the totals are 0, 1, 2,
    // so slow rates still emit.
    const auto madeBy = [&](float time) {
      return static_cast<int>(style.rate * (style.duration < 0 ? time : std::min(time, style.duration)));
    };
    for (int due = (begins ? style.burst : 0) + madeBy(playedFor_) - madeBy(before); due > 0; --due)
      Spawn(index);
  }
}

void Particles::Advance(float elapsed) {
  std::erase_if(particles_, [&](Particle& particle) {
    particle.age += elapsed;
    // The styles are public and may have become fewer, and the code below and Describe index them
    // by this number.
    return particle.age >= particle.life || particle.style >= styles.size();
  });
  for (Particle& particle : particles_) {
    const ParticleStyle& style = styles[particle.style];
    // The exponential slows a particle without ever turning it round, however long the frame.
    particle.velocity = (particle.velocity - kUp * style.gravity * elapsed) * std::exp(-style.drag * elapsed);
    particle.position += particle.velocity * elapsed;
    particle.angle += particle.spin * elapsed;
  }
}

// This moves the simulation on, so a second call in one frame would age the particles twice.
void Particles::Describe(DrawList& list) {
  // New ones come after the ageing, so that even the briefest flash is seen once.
  Advance(Clock::Delta());
  if (playing_) Emit(Clock::Delta());

  for (const Particle& particle : particles_) {
    const ParticleStyle& style = styles[particle.style];
    const float spent = particle.life > 0 ? particle.age / particle.life : 0;
    // Growth is quick at first and then eases off: with a growth of 3, half way through its life a
    // particle is 1 + 2 * 0.75 = 2.5 times its first size.
    const float half = particle.size * Lerp(1, style.growth, spent * (2 - spent)) / 2;
    Color color = Lerp(style.color, style.endColor, spent);
    // With no fade-in the condition is false, so this does not divide by zero.
    if (spent < style.fadeIn) color.a *= spent / style.fadeIn;
    // An alpha above 1 delays the fading: from 2 to 0, it stays solid for half the life.
    color.a = std::min(color.a, 1.f);

    const Vec3 centre = style.attached ? Owner().ToWorld(particle.position) : particle.position;
    const Vec3 right(std::cos(particle.angle) * half, std::sin(particle.angle) * half, 0);
    FlatDraw flat{FlatDraw::kFacing, &style.sprite, color, style.glow,
                  Owner().layer,     centre,        right, {-right.y, right.x, 0}};
    if (style.streak > 0) {
      const Vec3 velocity = style.attached ? Owner().Rotation() * particle.velocity : particle.velocity;
      flat.kind = FlatDraw::kRibbon;
      // Half the streak plus half the particle's size, so that a slow one keeps its own length: 10
      // m/s with a streak of 0.02 s adds 0.1 m to each end.
      flat.up = velocity * (style.streak / 2) + Normalized(velocity) * half;
    }
    list.flats.push_back(flat);
  }
}

void Decal::Describe(DrawList& list) {
  const Mat4& pose = Owner().WorldMatrix();
  // Whoever looks at the surface looks against the object's forward, so the picture's right is the
  // object's left.
  list.flats.push_back({FlatDraw::kLaid, &sprite, color, glow, Owner().layer,
                        Owner().Position() + Owner().Forward() * kLift, Vec3(pose[0]) * (-size.x / 2),
                        Vec3(pose[1]) * (size.y / 2)});
}

void Beam::Describe(DrawList& list) {
  const Vec3 start = Owner().ToWorld(from), end = Owner().ToWorld(to);
  list.flats.push_back({FlatDraw::kRibbon, &sprite, color, glow, Owner().layer, (start + end) / 2.f,
                        kRight * (width / 2), (end - start) / 2.f});
}

void ContactShadow::Describe(DrawList& list) {
  constexpr float kAbove = 0.4f, kFadesOver = 2.5f;
  static const Sprite kSpot;
  if (!IsLive()) return;  // A photograph's subject does not stand in the scene.
  const CastHit ground =
      Physics::CastRay(Owner().Position() + kUp * kAbove, -kUp, kAbove + kFadesOver, {.ignore = &Owner()});
  if (!ground) return;
  // Full at the ground and gone 2.5 m above it: at 1.25 m the ray is 1.65 m long, which gives 0.62
  // * 0.5 = 0.31.
  const float strength = 0.62f * (1 - Clamp01((ground.distance - kAbove) / kFadesOver));
  const Quat slope = TurnBetween(kUp, ground.normal);
  list.flats.push_back({FlatDraw::kShadow, &kSpot, Color{0, 0, 0, strength}, 0, Owner().layer,
                        ground.point + ground.normal * (2 * kLift), slope * kRight * radius,
                        slope * kForward * radius});
}

}  // namespace engine
