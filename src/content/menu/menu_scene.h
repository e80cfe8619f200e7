#pragma once

namespace content {

void RegisterMenuScene();

}  // namespace content
