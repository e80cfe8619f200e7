#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

// The lines that the driver reads and writes. docs/driver.md describes them.
namespace driver {

using engine::JsonMembers;

// A position travels as [x, y, z].
using Triple = std::vector<float>;

inline Triple ToTriple(engine::Vec3 point) { return {point.x, point.y, point.z}; }

inline engine::Vec3 ToPoint(const Triple& triple) {
  if (triple.size() != 3) throw std::runtime_error("a position is [x, y, z]");
  return {triple[0], triple[1], triple[2]};
}

// An absent member is left out, not written as null.
template <class T>
void Optional(JsonMembers& json, std::string_view name, std::optional<T>& member) {
  if (member || json.IsReading()) json(name, member);
}

// Every member that any command has.
struct Command {
  std::string verb;
  std::optional<std::string> name, text, phase, path;
  std::optional<int> index, id;
  std::optional<float> x, y, value;
  std::optional<bool> down, on;
  std::optional<Triple> position, lookAt;

  void Members(JsonMembers& json) {
    json("do", verb);
    Optional(json, "name", name);
    Optional(json, "text", text);
    Optional(json, "phase", phase);
    Optional(json, "path", path);
    Optional(json, "index", index);
    Optional(json, "id", id);
    Optional(json, "x", x);
    Optional(json, "y", y);
    Optional(json, "value", value);
    Optional(json, "down", down);
    Optional(json, "on", on);
    Optional(json, "position", position);
    Optional(json, "look_at", lookAt);
  }
};

// Every answer starts with this; the members of a Screen, World or Stats follow in the same object.
struct Outcome {
  bool ok = true;
  std::optional<std::string> error;

  void Members(JsonMembers& json) {
    json("ok", ok);
    Optional(json, "error", error);
  }
};

struct Widget {
  std::string name, kind, text;
  std::vector<float> rect;  // x, y, width, height, in pixels from the top left
  bool enabled = true, on = false;

  engine::Vec2 Centre() const { return {rect.at(0) + rect.at(2) / 2, rect.at(1) + rect.at(3) / 2}; }

  void Members(JsonMembers& json) {
    json("name", name);
    json("kind", kind);
    json("text", text);
    json("rect", rect);
    json("enabled", enabled);
    json("on", on);
  }
};

struct Screen {
  std::string scene;
  std::vector<Widget> widgets;

  void Members(JsonMembers& json) {
    json("scene", scene);
    json("widgets", widgets);
  }
};

struct Player {
  int id = 0;
  std::string name;
  bool local = false;
  int team = 0;
  bool alive = false;
  float health = 0, armour = 0;
  int kills = 0, deaths = 0;
  Triple position{0, 0, 0};
  int weapon = 0;                   // the slot in hand
  bool armed = false;               // the local player's weapon has been drawn
  bool aiming = false;              // the local player looks through the sights
  float fieldOfView = 0;            // the local player's
  bool lens = false;                // a scope in the local player's hands shows a picture of its own
  std::string arms;                 // the state of a remote copy's arms
  std::vector<std::string> outfit;  // the ids of what a remote copy wears and carries
  std::optional<Triple> head, torso, leg;

  void Members(JsonMembers& json) {
    json("id", id);
    json("name", name);
    json("local", local);
    json("team", team);
    json("alive", alive);
    json("health", health);
    json("armour", armour);
    json("kills", kills);
    json("deaths", deaths);
    json("position", position);
    json("weapon", weapon);
    json("armed", armed);
    json("aiming", aiming);
    json("field_of_view", fieldOfView);
    json("lens", lens);
    json("arms", arms);
    json("outfit", outfit);
    Optional(json, "leg", leg);
    Optional(json, "head", head);
    Optional(json, "torso", torso);
  }
};

struct Flag {
  int team = 0;
  Triple position;
  int carrier = -1;

  void Members(JsonMembers& json) {
    json("team", team);
    json("position", position);
    json("carrier", carrier);
  }
};

// One row of the results as shown: its section ("good", "bad", "spectators", or "players" in death match),
// and its texts. A spectator's row shows only the name.
struct ResultRow {
  std::string section, name, score, kills, deaths;

  bool operator==(const ResultRow&) const = default;
  void Members(JsonMembers& json) {
    json("section", section);
    json("name", name);
    json("score", score);
    json("kills", kills);
    json("deaths", deaths);
  }
};

// What the results show once they are in: every row in its order, the best player's name (empty when none is
// shown), and in the side modes the sides' scores and outcomes, good first.
struct Results {
  std::vector<ResultRow> rows;
  std::string best;
  std::vector<std::string> scores, outcomes;

  bool operator==(const Results&) const = default;
  void Members(JsonMembers& json) {
    json("rows", rows);
    json("best", best);
    json("scores", scores);
    json("outcomes", outcomes);
  }
};

struct World {
  std::string room;
  int master = -1;
  int state = 0;
  double round = 0;  // when it started, on the shared clock
  std::vector<int> scores{0, 0};
  std::vector<Triple> spawns;
  std::vector<Flag> flags;
  std::vector<Player> players;
  std::optional<Results> results;  // while they show

  void Members(JsonMembers& json) {
    json("room", room);
    json("master", master);
    json("state", state);
    json("round", round);
    json("scores", scores);
    json("spawns", spawns);
    json("flags", flags);
    json("players", players);
    Optional(json, "results", results);
  }
};

struct Stats {
  double seconds = 0;
  int frames = 0;
  float updateMedian = 0, update99th = 0;  // milliseconds
  int drawCalls = 0, triangles = 0;
  int64_t bytesIn = 0, bytesOut = 0;
  int errors = 0;

  void Members(JsonMembers& json) {
    json("seconds", seconds);
    json("frames", frames);
    json("update_ms_p50", updateMedian);
    json("update_ms_p99", update99th);
    json("draw_calls", drawCalls);
    json("triangles", triangles);
    json("bytes_in", bytesIn);
    json("bytes_out", bytesOut);
    json("errors", errors);
  }
};

}  // namespace driver
