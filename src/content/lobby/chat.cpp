/*
 * Builds the lobby chat and leaves it hidden. AddChat puts a ChatManager on a scene object of its
 * own, then builds the popup with the message list, the note for an empty list and the entry line,
 * and hands their parts to the manager. BuildRow goes along as a function, so that rows can be
 * made later, one at a time.
 */
#include "content/lobby/lobby_parts.h"
#include "game/network/lobby_chat.h"

namespace content {
namespace {

constexpr int kLongestLine = 160;

void BuildRow(Object& row) {
  row.name = "chat-row";
  theme::Coat(row, theme::Surface::Card);
  AsRow(row, {.gap = 12, .padding = Inset(12, 8), .across = Align::Start});
  auto& item = row.Add<MessageItem>();
  item.userKillSign = theme::Picture(row, "chat-sign", Sized(48, 48));
  Object& texts = Column(row, {}, Grow());
  item.userName = theme::Label(texts, "chat-name", "", {.size = 18, .color = theme::kAccent});
  item.userMessage = theme::Paragraph(texts, "chat-text");
}

}  // namespace

void AddChat(MenuParts& parts) {
  // The manager is not on the popup: switching the popup off at the end leaves the manager's own
  // object active.
  auto& chat = parts.scene->AddChild("lobby-chat").Add<ChatManager>();
  chat.ChannelsToJoinOnConnect = {chat.localChannelName};
  chat.messageRow = BuildRow;

  Object& popup =
      theme::Popup(*parts.homePopups, "chat-popup", {.title = "CHAT", .width = 800, .height = 624});
  popup.Add<HideRegionsOnTouch>();
  theme::DismissButton(popup);
  Object& well = theme::Panel(popup, "chat-well", Grow(), theme::Surface::Well);
  chat.charScrollRect = theme::ScrollList(well, "chat-list", {.gap = 4, .padding = Inset(8)});
  chat.messgeContainerRoot = chat.charScrollRect->content;
  chat.emptyNote =
      theme::EmptyNote(well, "no-chat", "Nobody has written anything yet. Say hello!", "message-text");

  Object& entry = Row(popup, {.gap = 12});
  chat.chatField = theme::Field(entry, "chat-line",
                                {.place = Grow(), .hint = "Write to everybody", .limit = kLongestLine});
  // The field's submit and the SEND button both end in SendChat.
  chat.chatField->onSubmit.Add(&chat, &ChatManager::SendChat);
  theme::MainButton(entry, "chat-send", "SEND", {.place = Sized(160), .icon = "send"})
      .onClick.Add(&chat, &ChatManager::SendChat);
  popup.SetActive(false);
  parts.mainScreen->chatScreen = popup;
}

}  // namespace content
