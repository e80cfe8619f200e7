/*
 * Keeps the list of live drawables and turns a set of them into a numbered DrawList, which their
 * Describe methods fill.
 */
#include "engine/render/drawable.h"

#include "engine/render/draw_list.h"

namespace engine {
namespace {

std::vector<Drawable*>& Live() {
  static auto& live = *new std::vector<Drawable*>;  // Objects may outlast any static.
  return live;
}

uint64_t listsMade = 0;

}  // namespace

void Drawable::Enabled() { Live().push_back(this); }

void Drawable::Disabled() { std::erase(Live(), this); }

const std::vector<Drawable*>& Drawable::AllLive() { return Live(); }

void MeshDraw::AddPart(const Mat4& pose, const Extent& localBounds) {
  const Mat4 rows = glm::transpose(pose);
  // The fourth row is left out, being 0, 0, 0, 1 in a matrix that just moves, turns and scales.
  poses.insert(poses.end(), {rows[0], rows[1], rows[2]});
  if (localBounds.IsEmpty()) return;
  const Vec3 centre = pose * Vec4(localBounds.Centre(), 1);
  Vec3 reach(0);
  // Half the size of the upright box around the turned one: a unit cube turned 45 degrees about y
  // reaches 0.71 along x and z, not 0.5.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(pose[axis])) * localBounds.Size()[axis] / 2.f;
  bounds.Include(centre - reach);
  bounds.Include(centre + reach);
}

DrawList::DrawList(const std::vector<Drawable*>& drawables) : number(++listsMade) {
  // Figures go first, so that the models they take know not to describe themselves.
  for (const bool figures : {true, false}) {
    for (Drawable* drawable : drawables) {
      if ((typeid(*drawable) == typeid(PosedModels)) != figures) continue;
      drawable->Guard("Describe", [&] { drawable->Describe(*this); });
    }
  }
}

}  // namespace engine
