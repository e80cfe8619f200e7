#include "content/content.h"

#include "content/input/action_maps.h"
#include "content/sounds/sounds.h"

namespace content {

void RegisterContent() {
  RegisterActionMaps();
  sounds::RegisterClickSound();
}

}  // namespace content
