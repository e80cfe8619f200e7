#pragma once

#include "engine/core/json.h"
#include "game/ui/shell/toggle_screen.h"

namespace Tamrick::inline Dunmere::inline UI {

enum class ActivityPosition { Left, Right };

struct DailyActivity {
  ActivityPosition activityPosition{};
  std::string thumbImageUrl, thumbText;
  float time = 0;  // seconds remaining
  std::string mainImageUrl, message;
  ButtonAction buttonAction{};
  std::string buttonText;
  bool enableCloseButton = false;

  void Members(JsonMembers& json);
};

// A news banner and its popup. It is hidden until it has an activity.
class DailyActivityUI : public Component {
 public:
  Ref<ToggleScreen> toggleScreen;
  Ref<Object> thumb, buttonLoading;
  Ref<Image> thumbImage, mainImage;
  Ref<Text> thumbText, timer, message, popUpButtonText;
  Ref<Object> popUp, messageBG, closeButton;

  void SetUI(const DailyActivity& activity);
  void TogglePopUp(bool shown) { popUp->SetActive(shown); }
  void OnPopUpButtonClick();

 private:
  Sequence LoadPictures(DailyActivity activity);

  ButtonAction buttonAction = ButtonAction::Close;
  SequenceHandle loading_;
};

// Fetches the banners once. It and they belong on objects that stay active, so that leaving the home panel
// does not end a download.
class DailyActivityScreen : public Component {
 public:
  std::vector<Ref<DailyActivityUI>> dailyActivityUI;  // by ActivityPosition

  void Started() override { Run(Load()); }

 private:
  Sequence Load();
};

}  // namespace Tamrick::inline Dunmere::inline UI
