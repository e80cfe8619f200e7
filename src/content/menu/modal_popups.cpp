/*
 * Builds one popup for each row of a table and hands them to the CurrencyPopupManager, which sits
 * on their canvas. A row gives the texts, the icon and the buttons, and each button calls a method
 * of the manager. The popups and their common dimmer start switched off.
 */
#include "content/menu/modal_popups.h"

#include "content/sounds/sounds.h"
#include "content/theme/theme.h"

namespace content {
namespace {

constexpr float kModalDepth = 150;

using Manager = CurrencyPopupManager;

struct Answer {
  const char *name, *label;
  // A method of the manager without its object; AddModal supplies that when it attaches the
  // handler.
  void (Manager::*onClick)();
};

struct Modal {
  PopUpType type;
  const char *name, *title, *icon, *text;
  std::vector<Answer> answers;  // the last is the main one
  // Also tells the kind of popup. Anything but None marks a shortage, which AddModal gives a
  // MarketPopUp, the refusal sound and a white icon.
  ScreenType screenType = ScreenType::None;
};

constexpr Answer kOk{"popup-close", "OK", &Manager::OnCancleBtnClick};
constexpr Answer kCancel{"popup-close", "CANCEL", &Manager::OnCancleBtnClick};
constexpr Answer kRetry{"retry", "RETRY", &Manager::OnRetryCalledProfile};
constexpr Answer kReconnect{"popup-close", "RECONNECT", &Manager::OnCloseButtonClickedProfile};

// A function, because the three shortage popups each put their own label on the same action.
Answer ToMarket(const char* label) { return {"popup-market", label, &Manager::OnStoreBtnClick}; }

// The order of the rows is free, since AddModalPopups places each popup by its type. The order of
// the answers counts: it is that of the buttons.
std::vector<Modal> Modals() {
  using enum PopUpType;
  // clang-format off
  return {
      {GOLD, "need-gold", "NOT ENOUGH GOLD", "gold", "You need more gold for that. The market has some.",
       {kCancel, ToMarket("GET GOLD")}, ScreenType::NeedGoldPopUp},
      {CASH, "need-cash", "NOT ENOUGH CASH", "cash", "You need more cash for that. The market has some.",
       {kCancel, ToMarket("GET CASH")}, ScreenType::NeedCashPopUp},
      {ENERGY, "need-energy", "OUT OF ENERGY", "energy",
       "A match costs energy. It comes back with time, or you can refill it now.",
       {kCancel, ToMarket("GET ENERGY")}, ScreenType::NeedEnergyPopUp},
      {NO_INTERNET, "no-internet", "NO CONNECTION", "wifi-off", "Check this device's network and try again.",
       {kRetry}},
      {ROOM_JOIN_FAILED, "join-failed", "COULD NOT JOIN", "alert",
       "That room is full, has closed or does not exist.",
       {{"popup-close", "BACK TO THE MENU", &Manager::OnCloseButtonClickedLoading}}},
      {MAX_PLAYER_REACHED, "room-full", "ROOM FULL", "account-multiple",
       "Every place in that room is taken. Pick another.", {kOk}},
      {USER_TIMED_OUT, "timed-out", "TIMED OUT", "timer-sand", "The game server stopped answering.", {kReconnect}},
      {EXIT, "exit-prompt", "LEAVE DUNMERE?", "exit-to-app", "Your progress is saved.",
       {{"popup-close", "STAY", &Manager::OnCancleBtnClick}, {"exit-confirm", "EXIT", &Manager::OnExitBtnClick}}},
      {DISCONECTED, "disconnected", "DISCONNECTED", "wifi-off", "The connection to the game server was lost.",
       {kReconnect}},
      {RETRY_CONNECT, "retry-connect", "CANNOT CONNECT", "wifi-off",
       "The game server does not answer. Check your network and try again.", {kRetry}},
      {INVALID_MAP_NAME, "invalid-room-name", "ROOM NAME", "pencil", "That name will not do for a room. Try another.",
       {{"popup-close", "TRY AGAIN", &Manager::OnRetryClicked}}},
      {RATEUS, "rate-us", "ENJOYING DUNMERE?", "star", "A rating takes a moment, and brings more players to the fight.",
       {{"rate-never", "NO THANKS", &Manager::OnNoThanksClicked},
        {"rate-later", "LATER", &Manager::OnRemindLaterClicked},
        {"rate-now", "RATE NOW", &Manager::OnRateNowClicked}}},
  };
  // clang-format on
}

Object& AddModal(Object& canvas, Manager& manager, const Modal& modal) {
  const std::string name = modal.name;
  // Does not dim by itself, as one dimmer serves all the popups.
  Object& popup = theme::Popup(canvas, name, {.title = modal.title, .width = 600, .dims = false});
  const bool isShortage = modal.screenType != ScreenType::None;
  if (isShortage) popup.Add<MarketPopUp>().screenType = modal.screenType;
  sounds::PlayWhenShown(popup, sounds::Get(isShortage ? sounds::Cue::Refused : sounds::Cue::PopupOpen));

  Object& body = Row(popup, {.gap = 20}, Sized(0, 96));
  theme::Icon(body, name + "-icon", modal.icon, Sized(72, 72), isShortage ? theme::kWhite : theme::kAccent);
  theme::Paragraph(body, name + "-text", modal.text, {.place = Grow(), .size = 22});

  Object& buttons = Row(popup, {.gap = 16});
  for (const Answer& answer : modal.answers) {
    // Compares addresses, not contents, so the loop must take each answer by reference. In the
    // gold popup CANCEL is plain and GET GOLD is the main button; a lone OK is its own last answer
    // and so the main one.
    const auto look = &answer == &modal.answers.back() ? theme::Look::Main : theme::Look::Plain;
    theme::Dressed<Button>(buttons, answer.name, look, answer.label, {.place = Grow(1, {0, 64})})
        .onClick.Add(&manager, answer.onClick);
  }
  popup.SetActive(false);
  return popup;
}

}  // namespace

CurrencyPopupManager& AddModalPopups(Object& scene) {
  Object& canvas = AddCanvas(scene, "modal-popups", kModalDepth);
  auto& manager = canvas.Add<Manager>();
  manager.BG = theme::Dimmer(canvas, "modal-dimmer");
  manager.BG->SetActive(false);
  // Two rows with one type would land in the same place of popupList, and the later popup would
  // replace the earlier. The table is gone after the loop; the click handlers keep the manager and
  // a method pointer, not the row.
  for (const Modal& modal : Modals())
    manager.popupList[Manager::PositionOf(modal.type)] = AddModal(canvas, manager, modal);
  return manager;
}

}  // namespace content
