#pragma once

#include "engine/widgets/widget.h"

namespace content {

// Adds the list of a gamepad's or the keyboard's bindings to a settings page, best 720 units wide or more.
// With either of them the list is shown, and without, `touchOnly`. The mouse counts as a gamepad, so
// whatever its users must reach belongs outside `touchOnly`.
engine::Object& AddControlsLegend(engine::Object& page, engine::Object& touchOnly,
                                  const engine::Place& place = engine::Grow());

}  // namespace content
