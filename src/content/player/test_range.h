#pragma once

#include <string>

#include "engine/scene/object.h"

namespace content {

// Two scenes for trying out movement and weapons without a match: "TestRange" alone and offline, and
// "TestLoading", which leads everybody on one server to the same range.
void RegisterTestRange();

void BuildTestRange(engine::Object& scene);
// Joins the room in which that level is played, and goes there.
void BuildTestLoading(engine::Object& scene, const std::string& level);

}  // namespace content
