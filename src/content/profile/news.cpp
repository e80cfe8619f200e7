/*
 * Builds the two news banners of the home panel and the feedback popup. Each banner is one
 * DailyActivityUI whose visible parts hang elsewhere: a thumb in the news area and a popup among
 * the home popups. A click on the thumb asks the component to open its popup, and the popup's main
 * button calls the same component. Thumbs and popups all start switched off. AddNews uses the
 * scene, news area, home popups and main screen from MenuParts, so these must be set before it
 * runs.
 */
#include "content/profile/profile.h"
#include "content/theme/theme.h"
#include "game/ui/news/daily_activity.h"
#include "game/ui/news/help_screen.h"

namespace content {
namespace {

Image& AddBannerPicture(Object& parent, std::string name, const Place& place) {
  Image& picture = theme::Picture(parent, std::move(name), place);
  picture.fit = Image::Fit::Cover;
  return picture;
}

// The component sits on its own object under the scene, not on this card, so switching the card
// off does not switch the component off with it.
void AddThumb(Object& area, DailyActivityUI& banner) {
  auto& button = theme::Card(area, "banner", {.place = Sized(0, 88)});
  button.onClick.Add(&banner, [&banner] { banner.TogglePopUp(true); });
  Object& card = button.Owner();
  banner.thumb = card;
  banner.thumbImage = AddBannerPicture(card, "banner-picture", Fill(Inset(2)));
  Object& strip =
      theme::Block(card, "banner-strip", BottomBand(28, Inset(2)), theme::kInk.WithAlpha(0.8f)).Owner();
  AsRow(strip, {.gap = 4, .padding = Inset(6, 0)});
  banner.thumbText = theme::Heading(strip, "banner-title", "", {.place = Grow(), .size = 22});
  // The offset of 2 puts the tag in the corner of the picture, which is inset by 2 as well.
  Object& tag = theme::Block(card, "banner-tag", At(kTopLeft, {2, -2}, {0, 22}), theme::kInk.WithAlpha(0.8f),
                             {8, Corners::kBottomRight})
                    .Owner();
  banner.timer = theme::Label(AsRow(tag, {.padding = Inset(6, 0)}), "banner-time", "",
                              {.size = 18, .color = theme::kGold});
  banner.buttonLoading = theme::Spinner(card, "banner-loading", At(kTopRight, {-6, -6}, {24, 24}));
  card.SetActive(false);
}

void AddBannerPopup(Object& parent, DailyActivityUI& banner) {
  Object& popup = theme::Popup(parent, "news-popup", {.title = "NEWS", .width = 688});
  popup.Add<HideRegionsOnTouch>();
  banner.popUp = popup;
  banner.closeButton = theme::DismissButton(popup).Owner();
  Object& frame = theme::Panel(popup, "news-frame", Sized(0, 320), theme::Surface::Well);
  // Added before the picture that fills the same frame, so the picture covers it once there is one
  // to show.
  theme::Icon(frame, "news-no-picture", "newspaper", Sized(96, 96), theme::kSteel);
  banner.mainImage = AddBannerPicture(frame, "news-picture", Fill());
  banner.message = theme::Paragraph(
      popup, "news-message", "",
      {.place = Sized(0, 56), .size = 22, .align = kCentre, .overflow = Overflow::WrapAndShrink});
  // The message's own object, so switching it hides the text and its space together.
  banner.messageBG = banner.message->Owner();
  banner.messageBG->SetActive(false);
  auto& action = theme::MainButton(popup, "news-action", "OK");
  action.onClick.Add(&banner, &DailyActivityUI::OnPopUpButtonClick);
  banner.popUpButtonText = action.label;
  popup.SetActive(false);
}

Object& AddFeedbackPopup(Object& parent) {
  Object& popup = theme::Popup(parent, "feedback", {.title = "FEEDBACK"});
  auto& screen = popup.Add<HelpScreen>();
  theme::DismissButton(popup);
  theme::Paragraph(popup, "feedback-note", "Tell us what you like, and what gets in your way.");
  screen.inputField = theme::TextArea(popup, "feedback-text", {.hint = "Write here"});
  // Aligned to the end so that SEND keeps to the right while the label and the spinner are
  // switched off.
  Object& footer = Row(popup, {.gap = 12, .along = Align::End}, Sized(0, theme::kThumb));
  screen.feedbackSuccessText =
      theme::Label(footer, "feedback-result", "", {.place = Grow(), .color = theme::kGold});
  screen.feedbackSuccessText->Owner().SetActive(false);
  screen.sendLoading = theme::Spinner(footer, "feedback-sending", Sized(40, 40));
  screen.sendLoading->SetActive(false);
  theme::MainButton(footer, "feedback-send", "SEND", {.place = Sized(176), .icon = "send"})
      .onClick.Add(&screen, &HelpScreen::OnSendClick);
  popup.SetActive(false);
  return popup;
}

}  // namespace

void AddNews(MenuParts& parts) {
  Object& news = parts.scene->AddChild("daily-activity");
  auto& screen = news.Add<DailyActivityScreen>();
  // The left banner is made first, so it is entry 0 of dailyActivityUI and the right one is entry
  // 1.
  for (const char* name : {"left-banner", "right-banner"}) {
    auto& banner = news.AddChild(name).Add<DailyActivityUI>();
    banner.toggleScreen = parts.toggleScreen;
    AddThumb(*parts.newsArea, banner);
    AddBannerPopup(*parts.homePopups, banner);
    screen.dailyActivityUI.emplace_back(banner);
  }
  parts.mainScreen->helpScreen = AddFeedbackPopup(*parts.homePopups);
}

}  // namespace content
