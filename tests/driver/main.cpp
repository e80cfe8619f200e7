/*
 * Starts the game client with a driver in charge of its frame loop, keeping a private copy of
 * standard output for the driver's answers.
 */
#include <unistd.h>

#include "apps/client.h"
#include "driver/driver.h"
#include "driver/probes.h"

int main(int argc, char** argv) {
  float roundSeconds = 0, restartSeconds = 0;
  bool onScreen = false;
  auto options = apps::ParseClientOptions(argc, argv,
                                          {{"--round-seconds", &roundSeconds, "The length of a round"},
                                           {"--restart-seconds", &restartSeconds, "The pause between rounds"},
                                           {"--on-screen", &onScreen, "Open a real window"}});
  options.launch.window.offScreen = !onScreen;

  // Whatever a library prints must not get among the answers.
  const int answers = dup(STDOUT_FILENO);
  // The copy above must be taken first: after this call descriptor 1 leads to standard error, and
  // the copy still leads to the original output.
  dup2(STDERR_FILENO, STDOUT_FILENO);

  driver::SetRoundLengths(roundSeconds, restartSeconds);
  return apps::RunClient(
      options, [&](engine::FrameLoop& loop) { driver::Driver(loop, answers).Run(); },
      driver::RegisterTestScenes);
}
