/*
 * Builds the pause panel: a sheet with the mode's title, a score board and three buttons whose
 * clicks go to PausePanel. Whether the mode has sides decides which kind of player list the board
 * gets. Each list keeps references to the rows its table builder returns, and the spectators are
 * added afterwards through the common base class.
 */
#include "content/match/score_tables.h"
#include "game/gameplay_ui/pause_panel.h"
#include "game/input/custom_controller.h"

namespace content {

namespace {

PlayerListBase& AddRoomBoard(Object& board) {
  auto& list = board.Add<DeathMatchPlayerList>();
  list.currentPlayers = AddRoomTable(board);
  return list;
}

PlayerListBase& AddSidesBoard(Object& board) {
  auto& list = board.Add<TeamMatchPlayerList>();
  const auto [good, bad] = AddSideTables(board);
  list.goodTeamPlayers = good.rows;
  list.goodTeamScore = good.score;
  list.badTeamPlayers = bad.rows;
  list.badTeamScore = bad.score;
  return list;
}

}  // namespace

void AddPausePanel(Object& canvas, GameManager& match) {
  auto& panel = AddHiddenPanel<PausePanel>(canvas, "pause-panel");
  match.panelManager->pausePanel = panel;
  // The key does the same as the RESUME button.
  panel.Owner().Add<PauseKey>().onPressed.Add(&panel, &PausePanel::OnResumePressed);
  Object& sheet = AsColumn(theme::Panel(panel.Owner(), "pause-sheet", At(kCentre, {0, 0}, {1104, 664})),
                           {.gap = 12, .padding = Inset(24, 20)});
  theme::PopIn(sheet);

  Object& header = Row(sheet, {}, Sized(0, 44));
  theme::Title(header, "pause-title", LookOf(match.GameType).title, {.size = 42});
  Spacer(header);
  theme::Label(header, "pause-note", "The match goes on while you are here",
               {.size = 18, .color = theme::kMuted});

  // Takes the height that the header and the buttons leave: 664 less 40 of padding, 44, 60 and two
  // gaps of 12 makes 496.
  Object& board = Column(sheet, {.gap = 6}, Grow());
  // Inactive in its own right, so showing the panel does not by itself show the board.
  board.SetActive(false);
  // Has to be set before the spectators' references are stored through it below.
  panel.playerListBase = HasSides(match.GameType) ? AddSidesBoard(board) : AddRoomBoard(board);
  const SpectatorList spectators = AddSpectatorList(board);
  panel.playerListBase->currentSpectrators = spectators.rows;
  panel.playerListBase->spectrator = spectators.section;

  Object& buttons = Row(sheet, {.gap = 12}, Sized(0, 60));
  theme::Button(buttons, "exit", "EXIT", {.place = Sized(200, 60), .icon = "chevron-left"})
      .onClick.Add(&panel, &PausePanel::OnExitPressed);
  Spacer(buttons);
  theme::Button(buttons, "settings", "SETTINGS", {.place = Sized(220, 60), .icon = "settings"})
      .onClick.Add(&panel, &PausePanel::OnSettingsPressed);
  theme::MainButton(buttons, "resume", "RESUME", {.place = Sized(280, 60)})
      .onClick.Add(&panel, &PausePanel::OnResumePressed);
}

}  // namespace content
