#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {

struct DrawList;

// Whatever cameras see. It is drawn while it is live, by the cameras that see its object's layer:
// SetEnabled(false) hides it.
class Drawable : public Component {
 public:
  // Adds what it looks like now. Called once a frame, and never without a display.
  virtual void Describe(DrawList& list) = 0;

  void Enabled() override;
  void Disabled() override;

  static const std::vector<Drawable*>& AllLive();
};

}  // namespace engine
