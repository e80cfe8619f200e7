/*
 * Feeds numbered chat lines to the menu's ChatManager and compares the rows left on show with the
 * newest numbers.
 */
#include "game/network/lobby_chat.h"

#include <gmock/gmock.h>

#include "game/ui/menu_scene_test.h"

namespace Tamrick {
namespace {

using Chat = MenuSceneTest;

std::string Line(int number) { return ToJson(Message{.name = "Eve", .text = std::to_string(number)}); }

std::vector<std::string> Rows(const ChatManager& chat) {
  std::vector<std::string> texts;
  for (const Object* row : chat.messgeContainerRoot->Children()) {
    // Rows that were dropped may still be children until the next frame, so only active ones
    // count; the tests check ChildCount after a frame for the same reason.
    if (row->IsActive()) texts.push_back(row->Get<MessageItem>()->userMessage->text);
  }
  return texts;
}

std::vector<std::string> Numbers(int first, int last) {
  std::vector<std::string> numbers;
  for (int number = first; number <= last; ++number) numbers.push_back(std::to_string(number));
  return numbers;
}

// An open menu that a flood reaches line by line, or many lines at once, holds the newest 30.
TEST_F(Chat, TheListKeepsOnlyItsNewestLines) {
  const Ref<ChatManager> chat = Find<ChatManager>();
  for (int number = 1; number <= 40; ++number) chat->AddMesasgesInUI({Line(number)});
  EXPECT_EQ(Rows(*chat), Numbers(11, 40));
  Frames(1);
  EXPECT_EQ(chat->messgeContainerRoot->ChildCount(), 30);

  std::vector<std::string> flood;
  for (int number = 41; number <= 140; ++number) flood.push_back(Line(number));
  flood.emplace_back("not JSON");
  chat->AddMesasgesInUI(flood);
  chat->AddMesasgesInUI({Line(141)});
  EXPECT_EQ(Rows(*chat), Numbers(112, 141));
  Frames(1);
  EXPECT_EQ(chat->messgeContainerRoot->ChildCount(), 30);
}

}  // namespace
}  // namespace Tamrick
