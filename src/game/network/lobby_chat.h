#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"
#include "game/prelude.h"
#include "online/chat/chat_client.h"

namespace Tamrick::inline Network {

// A line of the chat, which travels as JSON.
struct Message {
  std::string name;
  int killSign = 0;  // a position in the kill-sign table
  std::string text;

  void Members(JsonMembers& json);
};

// One row of the chat.
class MessageItem : public Component {
 public:
  Ref<Text> userMessage, userName;
  Ref<Image> userKillSign;

  void SetUserMessage(const Message& message);
};

// The chat that everybody in the menu shares. It listens for as long as the menu lasts, shown or not.
class ChatManager : public Component {
 public:
  std::vector<std::string> ChannelsToJoinOnConnect;
  int HistoryLengthToFetch = 30;
  std::string localChannelName = "Dunmere";  // the only one that is written to and shown

  Ref<TextField> chatField;
  Template messageRow;  // carries a MessageItem
  Ref<Object> messgeContainerRoot;
  Ref<ScrollView> charScrollRect;
  Ref<Object> emptyNote;

  void ConenctToChatServer();
  // Without a connection it starts one, and the line stays in the field.
  void SendChat();
  void AddMesasgesInUI(const std::vector<std::string>& messages);

  void Started() override;
  void Frame() override { chatClient.Service(); }
  void AppQuitting() override { chatClient.Disconnect(); }

 private:
  online::ChatClient chatClient;
};

}  // namespace Tamrick::inline Network
