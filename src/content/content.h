#pragma once

namespace content {

// Puts every scene, template and resource into the engine's registries. It builds none of them.
void RegisterContent();

}  // namespace content
