/*
 * Drives what is laid over the view during play: a message feed, a score count-up, badges and
 * sprites. An event enters through OnMessageReceved, FeedLine turns it into markup or into
 * nothing, and ShowInfo puts the markup in a free row for two seconds. Timed hiding runs as
 * sequences, and an object's active state doubles as its "in use" mark.
 */
#include "game/gameplay_ui/game_info_panel.h"

#include "game/match/game_manager.h"
#include "game/match/game_properties.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

namespace {

using online::RoomPlayer, online::Rooms;

// In the order of FlagMessageType.
constexpr struct {
  const char *ownFlag, *carrier, *carriersFriend;
} kFlagLines[] = {
    {"Your flag has been dropped by <b><color=red>enemy</color> </b>", "",
     "Your <b><color=green>friend</color> </b> has dropped enemy flag"},
    {"Your flag has reached<b><color=red>enemy base</color> </b>",
     "Yes!!! <b><color=green>Flag</color> </b> Captured",
     "Enermy <b><color=green>Flag</color> </b>reached your base"},
    {"Your <b><color=red>flag</color> </b> has returned to its base",
     " <b><color=red>Your </color> </b> flag has retured to its base",
     " <b><color=red>Your </color> </b> flag has retured to its base"},
    {"Your flag has been picked by <b><color=red>enemy</color> </b>",
     "Take Enemy<b><color=green>Flag</color> </b>to your base",
     "Your <b><color=green>friend</color> </b> has Picked Up enemy flag"},
};

// Gives no line when either player can't be found in the room, so the feed skips the kill.
std::optional<std::string> KillLine(const WhoKilled& whoKilled) {
  const RoomPlayer* killer = Rooms().FindPlayer(whoKilled.playerId);
  const RoomPlayer* victim = Rooms().FindPlayer(whoKilled.playerIdWhoGotKilled);
  if (!killer || !victim) return std::nullopt;
  return "<b>" + EscapeMarkup(killer->name) + "<color=red> Killed </color>" + EscapeMarkup(victim->name) +
         "</b>";
}

std::optional<std::string> FeedLine(MessageType messageType, const std::any& message) {
  // Called just in the cases whose message holds a RoomPlayer. Any other content would make the
  // any_cast throw, so the payload type has to match messageType.
  const auto name = [&] { return EscapeMarkup(std::any_cast<const RoomPlayer&>(message).name); };
  switch (messageType) {
    case MessageType::KilledType:
      return KillLine(std::any_cast<const WhoKilled&>(message));
    case MessageType::Connected:
      return "<b><color=green>" + name() + "</color> </b> has joined game";
    case MessageType::Disconnected:
      return "<b><color=red>" + name() + "</color> </b> has left game";
    case MessageType::Suicide:
      return "Someone did suicide";
    case MessageType::FlagMatch:
      // Without a player controller the flag event falls through to nullopt and is left out of the
      // feed.
      if (!GameManager::instance()->playerController) break;
      return FlagLine(std::any_cast<const FlagMessages&>(message), GetPlayerTeam(Rooms().LocalPlayer()),
                      Rooms().LocalPlayer().id);
  }
  return std::nullopt;
}

}  // namespace

std::string FlagLine(const FlagMessages& message, Team readerTeam, int readerId) {
  // A negative value turns into a huge size_t, so the one comparison below rejects both ends of
  // the range.
  const auto type = static_cast<size_t>(message.type);
  if (type >= std::size(kFlagLines)) return "";
  // Side is tested before id: readers whose flag it is get ownFlag whoever carried it. The rest
  // are split into the carrier and everyone else.
  if (message.flagTeam == readerTeam) return kFlagLines[type].ownFlag;
  return message.playerId == readerId ? kFlagLines[type].carrier : kFlagLines[type].carriersFriend;
}

Sequence GamePlayInfo::HideLater() {
  co_await Seconds(showTime);
  Owner().SetActive(false);
}

void GameMessage::ShowInfo(const std::string& info) {
  // An inactive row is a free row, so no separate list of used rows is kept.
  const auto row = std::ranges::find_if(listOfInfoObject, [](const auto& row) { return !row->IsActive(); });
  if (!Owner().IsActiveInTree() || row == listOfInfoObject.end()) return;
  (*row)->SetActive(true);
  (*row)->GetInChildren<Text>()->text = info;
  // Each row has its own timer, so lines shown at different moments also vanish one by one.
  Run(HideLater(*row));
}

Sequence GameMessage::HideLater(Ref<Object> row) {
  co_await Seconds(2);
  row->SetActive(false);
}

// Frees all rows, so the feed starts empty when it is next shown.
void GameMessage::Disabled() {
  for (const auto& row : listOfInfoObject) row->SetActive(false);
}

void ScoreInfo::SetScore(int gainScore) {
  // An earlier count would write over this one, and hide it when its own time is up.
  count_.Stop();
  // The handle is kept so that the next score can stop this count.
  count_ = Run(CountUp(gainScore));
}

void ScoreInfo::Enabled() {
  // A flag still set here means the last count was cut off before its end. The object then hides
  // again instead of showing a stale number.
  if (std::exchange(isActive, false)) Owner().SetActive(false);
}

Sequence ScoreInfo::CountUp(int gainScore) {
  ShowParts(true);
  // Taken before the count starts, so counting uses up part of showTime. A count that outlasts it
  // is still finished, and then hidden without a further wait.
  const double end = Clock::Now() + showTime;
  // The step grows with the score, between 1 and 10 points a frame. For 100 points it is 6, which
  // takes 17 frames; for 10 points it is 1, and for 300 it is 10.
  const int step = std::clamp(gainScore / 15, 1, 10);
  for (int shown = 0; shown < gainScore;) {
    // Keeps the last step from overshooting: 96 + 6 is shown as 100.
    shown = std::min(shown + step, gainScore);
    score->text = "+" + std::to_string(shown);
    co_await NextFrame();
  }
  // Covers a gain of zero or less, for which the loop body doesn't run and the text would keep its
  // old value.
  score->text = "+" + std::to_string(gainScore);
  while (Clock::Now() < end) co_await NextFrame();
  // Also clears isActive; left set, it would make the next Enabled hide the object at once.
  ShowParts(false);
  Owner().SetActive(false);
}

void ScoreInfo::ShowParts(bool shown) {
  isActive = shown;
  scoreBase->SetActive(shown);
  score->Owner().SetActive(shown);
}

void GameInfoPanel::ToggleItem(ItemType itemType, bool isEnable, const std::any&) {
  if (itemType == ItemType::BLOOD_SPRITE) bloodSprite->SetActive(isEnable);
  if (itemType == ItemType::GAME_MODE_SPRITE) gameMode->SetActive(isEnable);
}

void GameInfoPanel::EnableGameObjs(GameDataType type) {
  // Looked up with find because operator[] would add an empty entry for an unknown type.
  if (const auto badge = badges.find(type); badge != badges.end()) badge->second->SetActive(true);
}

void GameInfoPanel::OnMessageReceved(MessageType messageType, const std::any& message) const {
  if (const auto line = FeedLine(messageType, message)) gameMessages->ShowInfo(*line);
}

void GameInfoPanel::Disabled() {
  gameMode->SetActive(false);
  bloodSprite->SetActive(false);
  for (const auto& [type, badge] : badges) badge->SetActive(false);
}

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
