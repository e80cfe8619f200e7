/*
 * Checks through a trace of letters in which order an Event calls its handlers, and how adding,
 * removing or destroying listeners affects it.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Listener : Referable {
  Listener(std::string& trace, char letter) : trace(trace), letter(letter) {}
  void Hear(int times) { trace.append(times, letter); }
  void Nod() { trace += '.'; }

  std::string& trace;
  char letter;
};

TEST(Events, RemovingTakesOutTheLatestEntryOfThatHandlerOnly) {
  std::string trace;
  Listener a(trace, 'a'), b(trace, 'b');
  Event<int> event;
  event.Add(&a, &Listener::Hear);
  event.Add(&b, &Listener::Hear);
  event.Add(&a, &Listener::Hear);
  event.Add(&a, &Listener::Nod);
  event(1);
  // The first call wrote "aba.". This takes out the third entry, not the first, and b never added
  // Nod, so the second call writes "aabb.".
  event.Remove(&a, &Listener::Hear);
  event.Remove(&b, &Listener::Nod);
  event(2);
  EXPECT_EQ(trace, "aba.aabb.");
}

TEST(Events, ACallRunsOverASnapshotButSkipsOwnersThatDied) {
  std::string trace;
  Listener removed(trace, 'r'), added(trace, 'a');
  auto dying = std::make_unique<Listener>(trace, 'd');
  Event<int> event;
  event.Add([&] {
    event.Remove(&removed, &Listener::Hear);
    event.Add(&added, &Listener::Hear);
    dying.reset();
  });
  event.Add(&removed, &Listener::Hear);
  event.Add(dying.get(), &Listener::Hear);
  // The snapshot still holds removed, which writes r; added must wait for the next call, and dying
  // is gone before its turn.
  event(1);
  EXPECT_EQ(trace, "r");
  event(1);
  EXPECT_EQ(trace, "ra");
}

}  // namespace
}  // namespace engine
