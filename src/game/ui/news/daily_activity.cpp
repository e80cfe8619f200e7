/*
 * Fetches the news banners for the player and fills them with texts, a time and pictures. Load
 * posts the player's id and hands each activity to the banner at its position, whose SetUI sets
 * the texts at once and starts LoadPictures for the rest. The popup's button then acts on the
 * ButtonAction that SetUI stored.
 */
#include "game/ui/news/daily_activity.h"

#include "engine/web/http.h"
#include "game/data/data_manager.h"
#include "game/data/web.h"

namespace Tamrick::inline Dunmere::inline UI {
namespace {

// 2 << 20 is 2,097,152 bytes, or 2 MiB.
constexpr HttpOptions kPictureLimits{.mostBytes = 2 << 20};
constexpr float kLongestTime = 1e9f;

struct DailyActivityData {
  std::vector<DailyActivity> dailyActivity;

  void Members(JsonMembers& json) { json("dailyActivity", dailyActivity); }
};

// Empty for a picture that cannot be fetched or read, or is too large.
Pending<Sprite> FetchPicture(const std::string& url) {
  return Http::Get(url, kPictureLimits).Then([](const HttpReply& reply) {
    auto bitmap = reply.Ok() ? Bitmap::Decode(reply.body) : std::nullopt;
    return bitmap ? Sprite{Texture::From(std::move(*bitmap))} : Sprite();
  });
}

}  // namespace

void DailyActivity::Members(JsonMembers& json) {
  json("activityPosition", activityPosition);
  json("thumbImageUrl", thumbImageUrl);
  json("thumbText", thumbText);
  json("time", time);
  json("mainImageUrl", mainImageUrl);
  json("message", message);
  json("buttonAction", buttonAction);
  json("buttonText", buttonText);
  json("enableCloseButton", enableCloseButton);
}

// The texts do not wait for the pictures, so the banner works even while those hang.
void DailyActivityUI::SetUI(const DailyActivity& activity) {
  thumb->SetActive(true);
  thumbText->text = activity.thumbText;
  // Clamped first, since converting a float beyond int's range is undefined; 1e9 still fits. 93600
  // seconds give 26 hours, shown as "1 d 2 h ".
  const int hours = static_cast<int>(Clamp(activity.time, 0.f, kLongestTime)) / 3600;
  timer->text = fmt::format("{} d {} h ", hours / 24, hours % 24);
  if (!activity.message.empty()) {
    message->text = activity.message;
    messageBG->SetActive(true);
  }
  buttonAction = activity.buttonAction;
  popUpButtonText->text = activity.buttonText;
  closeButton->SetActive(activity.enableCloseButton);
  // Stops the load of an earlier activity, whose pictures could otherwise land over the new ones.
  loading_.Stop();
  loading_ = Run(LoadPictures(activity));
}

// Takes a copy because the sequence goes on after the caller's reference may be gone. The pictures
// come one after the other, and a failed one leaves an empty sprite without ending the sequence.
Sequence DailyActivityUI::LoadPictures(DailyActivity activity) {
  buttonLoading->SetActive(true);
  const auto small = FetchPicture(activity.thumbImageUrl);
  const Sprite smallPicture = co_await small;
  thumbImage->sprite = smallPicture;
  const auto large = FetchPicture(activity.mainImageUrl);
  const Sprite largePicture = co_await large;
  mainImage->sprite = largePicture;
  co_await Seconds(0.5);
  buttonLoading->SetActive(false);
}

void DailyActivityUI::OnPopUpButtonClick() {
  TogglePopUp(false);
  if (buttonAction != ButtonAction::Close) toggleScreen->Enable(buttonAction);
}

Sequence DailyActivityScreen::Load() {
  auto request =
      Post<DailyActivityData>(Constants::DAILY_ACTIVITY_URL_GET,
                              {{Constants::EMAIL_PARAM, DataManager::instance()->playerProfile.PlayerId}});
  const auto reply = co_await request;
  if (reply.IsTransportError()) {
    LogWarning("something went wrong while loading dail activity data : the request failed");
  }
  if (!reply) co_return;
  for (const DailyActivity& activity : reply->dailyActivity) {
    // A negative position becomes a huge size_t, so the one comparison below rejects it as well as
    // one past the end.
    const auto position = static_cast<size_t>(activity.activityPosition);
    if (position < dailyActivityUI.size()) dailyActivityUI[position]->SetUI(activity);
  }
}

}  // namespace Tamrick::inline Dunmere::inline UI
