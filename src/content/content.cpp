#include "content/content.h"

#include "content/input/action_maps.h"

namespace content {

void RegisterContent() { RegisterActionMaps(); }

}  // namespace content
