#pragma once

#include <map>

#include "engine/widgets/text.h"
#include "game/gameplay_ui/panel_manager.h"
#include "game/match/match_events.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

// Hides its object a while after it is shown.
class GamePlayInfo : public Component {
 public:
  float showTime = 1;  // seconds

  void Enabled() override { Run(HideLater()); }

 private:
  Sequence HideLater();
};

// The feed. A line for which no row is free is dropped.
class GameMessage : public Component {
 public:
  std::vector<Ref<Object>> listOfInfoObject;  // each with a text in its tree

  void ShowInfo(const std::string& info);

  void Disabled() override;

 private:
  Sequence HideLater(Ref<Object> row);
};

// Counts up the points just gained.
class ScoreInfo : public Component {
 public:
  Ref<Object> scoreBase;
  Ref<Text> score;
  float showTime = 1;  // seconds, the count included

  // Dropped while the object is inactive.
  void SetScore(int gainScore);

  void Enabled() override;

 private:
  Sequence CountUp(int gainScore);
  void ShowParts(bool shown);

  bool isActive = false;  // a count has begun and not ended
  SequenceHandle count_;
};

// The markup of a feed line about a flag, as a player with that side and id reads it.
std::string FlagLine(const FlagMessages& message, Team readerTeam, int readerId);

// What lies over the view: the banner, the blood, the badges, the points and the feed.
class GameInfoPanel : public PanelBase {
 public:
  Ref<Object> gameMode, bloodSprite;
  std::map<GameDataType, Ref<Object>> badges;  // each hides itself
  Ref<ScoreInfo> scoreInfo;
  Ref<GameMessage> gameMessages;

  void ToggleItem(ItemType itemType, bool isEnable, const std::any& objectType = {}) override;
  void EnableGameObjs(GameDataType type);
  void ShowScore(int gainScore) const { scoreInfo->SetScore(gainScore); }
  void OnMessageReceved(MessageType messageType, const std::any& message) const;

  void Disabled() override;
};

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
