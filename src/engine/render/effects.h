#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/texture.h"

// Flat, see-through things. Those whose sprites share a texture are drawn together. An empty sprite is a soft
// round spot. `glow` runs from 0, paint that takes the light of its place, to 1, light added to what is
// behind.
namespace engine {

// A value picked by chance between the two.
struct Spread {
  float least = 0, most = least;
};

struct ParticleStyle {
  Sprite sprite;
  int burst = 0;       // at once on Play
  float rate = 0;      // a second, for the duration
  float duration = 0;  // negative for ever
  Spread life{1};
  Spread speed{0};
  float cone = 30;   // degrees off the object's forward; 180 is every way
  float radius = 0;  // of the ball they start in
  Spread size{0.1f};
  float growth = 1;  // the last size over the first
  Color color, endColor = color.WithAlpha(0);
  float fadeIn = 0;  // as a part of the life
  float glow = 0;
  float gravity = 0;  // m/s² downwards
  float drag = 0;     // the part of its speed lost in a second, as a rate
  float spin = 0;     // the most degrees a second
  float streak = 0;   // stretches it along its motion by this many seconds of it
  // They move with the object, as a muzzle flash must, instead of staying in the world.
  bool attached = false;
};

// One effect, of as many kinds of particle as it has styles. Its particles vanish when it is switched off.
class Particles : public Drawable {
 public:
  explicit Particles(std::vector<ParticleStyle> styles = {}) : styles(std::move(styles)) {}

  std::vector<ParticleStyle> styles;
  bool playWhenEnabled = true;

  // The particles start from where the object is when the frame is drawn.
  void Play();
  // Lets those in the air live on.
  void Stop() { playing_ = false; }

  void Enabled() override;
  void Disabled() override;
  void Describe(DrawList& list) override;

 private:
  struct Particle {
    size_t style;
    Vec3 position, velocity;
    float age, life, size, angle, spin;
  };

  void Emit(float elapsed);
  void Spawn(size_t style);
  void Advance(float elapsed);

  std::vector<Particle> particles_;
  bool playing_ = false;
  float playedFor_ = 0;
};

// A picture laid on a surface, centred on its object, whose forward is the surface's normal.
class Decal : public Drawable {
 public:
  Sprite sprite;
  Vec2 size{0.1f};
  Color color;
  float glow = 0;

  void Describe(DrawList& list) override;
};

// A ribbon that faces the camera, between two points in its object's space: a tracer or a laser's beam.
class Beam : public Drawable {
 public:
  Sprite sprite;  // its top is at `to`
  Vec3 from{0}, to = kForward;
  float width = 0.02f;
  Color color;
  float glow = 1;

  void Describe(DrawList& list) override;
};

// A soft dark patch on the ground below its object, which stands at a figure's feet.
class ContactShadow : public Drawable {
 public:
  float radius = 0.55f;

  void Describe(DrawList& list) override;
};

}  // namespace engine
