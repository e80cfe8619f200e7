#pragma once

#include "engine/widgets/text.h"
#include "game/data/service_status.h"

namespace Tamrick::inline Dunmere::inline UI {

// The notice of a newer version. Its own object is the popup.
class NewGameVersion : public Component {
 public:
  Ref<Object> skipButton, downloadButton;
  Ref<Text> headingMessage, whatsNewMessage, curerntVersion;

  void ActivateNewGameVersion(const GameVersionSettings& settings);
  void OnSkipPressed();
  void OnDownloadPressed();
};

}  // namespace Tamrick::inline Dunmere::inline UI
