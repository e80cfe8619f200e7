#pragma once

namespace content {

void RegisterRegistrationScene();

}  // namespace content
