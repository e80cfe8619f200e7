/*
 * Plays the game step by step until the app is quitting.
 */
#include "apps/client.h"
#include "engine/app/app.h"

int main(int argc, char** argv) {
  return apps::RunClient(apps::ParseClientOptions(argc, argv), [](engine::FrameLoop& loop) {
    while (!engine::App::IsQuitting()) loop.Step();
  });
}
