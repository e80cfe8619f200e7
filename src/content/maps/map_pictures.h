#pragma once

namespace content {

// The sprite "Sprites/LoadingScreen/<name>" of every map, 16 by 9, rendered when it is first shown.
void RegisterMapPictures();

}  // namespace content
