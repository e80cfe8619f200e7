/*
 * Runs the menu's chat: lines typed here are published as JSON, and lines from the service become
 * rows in a list of limited length. Started installs the callbacks and connects; after that the
 * client is serviced once a frame. A sent line is not added to the list by SendChat, because rows
 * are made from what onLines delivers.
 */
#include "game/network/lobby_chat.h"

#include "game/data/constants.h"
#include "game/data/data_manager.h"
#include "game/data/progression.h"
#include "game/network/network_manager.h"
#include "online/rooms/rooms.h"
#include "protocol/room_rules.h"

namespace Tamrick::inline Network {

void Message::Members(JsonMembers& json) {
  json("name", name);
  json("killSign", killSign);
  json("text", text);
}

void MessageItem::SetUserMessage(const Message& message) {
  userMessage->text = message.text;
  userName->text = message.name;
  // The message carries a position in the table, while sprites are looked up by the entry's id, so
  // one is turned into the other.
  const int sign = KillSignData::Table().GetKillSign(message.killSign).id;
  userKillSign->sprite =
      DataManager::instance()->objectManager.GetSprite(TypeOfList::KillSign, std::to_string(sign));
}

void ChatManager::Started() {
  // Both callbacks are set before connecting, so that no report finds them empty. Subscribing here
  // repeats it for each new connection.
  chatClient.onConnected = [this] {
    for (const std::string& channel : ChannelsToJoinOnConnect)
      chatClient.Subscribe(channel, HistoryLengthToFetch);
  };
  chatClient.onLines = [this](const std::string& channel, const std::vector<std::string>& lines) {
    if (channel == localChannelName) AddMesasgesInUI(lines);
  };
  ConenctToChatServer();
}

void ChatManager::ConenctToChatServer() {
  chatClient.Connect(online::Rooms().addresses.main, Constants::CHAT_API_KEY, NetworkManager::ChatVersion);
}

void ChatManager::SendChat() {
  if (!chatClient.IsConnected()) return ConenctToChatServer();
  if (chatField->Value().empty()) return;
  const PlayerProfile& profile = DataManager::instance()->playerProfile;
  const Message message{
      .name = profile.PlayerName, .killSign = profile.KillSignID, .text = chatField->Value()};
  chatClient.Publish(localChannelName, ToJson(message));
  chatField->SetValue("");
  charScrollRect->SetFraction(1);
}

void ChatManager::AddMesasgesInUI(const std::vector<std::string>& messages) {
  std::vector<Message> shown;
  for (const std::string& line : messages) {
    auto message = FromJson<Message>(line);
    // Unreadable and empty lines are dropped before the limit is applied, so they take no places
    // from real ones.
    if (message && !message->text.empty()) shown.push_back(std::move(*message));
  }
  // However long the menu stays open, the list holds only as many rows as the service keeps.
  const std::size_t kept = std::min(shown.size(), protocol::kChatHistory);
  // Starts at the newest lines that fit: were the limit 50, 60 readable lines would lose their
  // first 10.
  for (auto message = shown.end() - static_cast<std::ptrdiff_t>(kept); message != shown.end(); ++message) {
    Instantiate(messageRow, messgeContainerRoot).Get<MessageItem>()->SetUserMessage(*message);
    emptyNote->SetActive(false);
    if (!charScrollRect->IsMoving()) charScrollRect->SetFraction(1);
  }
  std::vector<Object*> rows = messgeContainerRoot->Children();
  // Rows already being destroyed can still be listed as children, and counting them would push out
  // rows that should stay.
  std::erase_if(rows, [](const Object* row) { return row->IsDoomed(); });
  // The limit is added on the left because rows.size() minus it would wrap round to a huge number
  // for a short list.
  for (std::size_t row = 0; row + protocol::kChatHistory < rows.size(); ++row) {
    rows[row]->SetActive(false);  // out of the layout now, not only at the frame's end
    rows[row]->Destroy();
  }
}

}  // namespace Tamrick::inline Network
