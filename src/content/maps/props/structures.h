#pragma once

#include "content/maps/maps.h"
#include "content/maps/props/markings.h"

// Parts of buildings. What hangs on a wall faces -z, with its back on the plane z = 0.
namespace content {

// Invisible walls and a lid round `area`.
void Enclose(const Level& level, Rect area);

struct WallStyle {
  Coat upper, lower;  // the mini-map shows a wall that is too tall for it by its lower band
  float height;
  Color frames = kDarkSteel;
  float thickness = 0.4f, band = 1.1f;
};
// Openings begin at the floor, or above the lower band.
void BandedWall(const Level& level, const WallStyle& style, Vec3 from, Vec3 to,
                const std::vector<Level::Opening>& openings = {});
// A house that cannot be entered, on the middle of its base, with rows of windows and a flat roof.
void Building(const Level& level, Coat walls, Vec3 size);
// A ridge along z over eaves at the origin's height; `size` is span, rise and length.
void GabledRoof(const Level& level, Coat roof, Coat gables, Vec3 size);

// Railings and fences stop players and let shots through.
void Railing(const Level& level, const std::vector<Vec3>& path, Color color = kSafetyYellow);
void Fence(const Level& level, Vec3 from, Vec3 to);
// Placed and sized as Level::Stairs.
void RailedStairs(const Level& level, Vec3 size, Color rails = kSafetyYellow);
// A steel floor between two corners at the height of its top.
void Deck(const Level& level, Vec3 corner, Vec3 opposite);
void Column(const Level& level, float height, Color color = kDarkSteel);
// A lattice girder hanging below a line.
void Truss(const Level& level, Vec3 from, Vec3 to, float depth, Color color);
// With a flange at every bend. It does not collide.
void PipeRun(const Level& level, const std::vector<Vec3>& path, float radius, Color color);
// An upright tank with a domed top.
void Tank(const Level& level, float radius, float height, Color color);

void Door(const Level& level, Color color);
void RollerDoor(const Level& level, Vec2 size, Color color);
void Window(const Level& level, Vec2 size, Coat pane = Surface::Windows);
void Vent(const Level& level, Vec2 size);
void SwitchBox(const Level& level);
// A humming box with louvres, 2.4 m long and as high as a soldier's chin.
void Generator(const Level& level, Color color);

// The light's position is left out: each fitting knows its own.
void WallLamp(const Level& level, Lamp lamp = {.range = 6, .strength = 0.7f});
void StripLamp(const Level& level, Lamp lamp);
void HangingLamp(const Level& level, float drop, Lamp lamp);
// Its arm reaches along z.
void LampPost(const Level& level, Lamp lamp);

}  // namespace content
