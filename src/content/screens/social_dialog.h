#pragma once

namespace content {

// From now on the social sandbox asks for its name and passphrase over whatever scene is open.
void RegisterSocialDialog();

}  // namespace content
