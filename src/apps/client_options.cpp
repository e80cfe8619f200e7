/*
 * Turns the command line, and a config file if one is named, into complete ClientOptions. Declare
 * binds each option to a field of the options or of Shorthands, with checks that refuse malformed
 * text during parsing. Expand runs afterwards, because its defaults depend on what was given, and
 * it relies on those checks when it splits text and reads numbers. Choosing a profile there also
 * locks it for this process, so parsing has an effect on disk.
 */
#include "apps/client_options.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include "game/network/regions.h"

namespace apps {
namespace {

namespace fs = std::filesystem;

constexpr int kWebPort = 8750;
constexpr int kRoomPort = 8751;

// The whole text must be a decimal number within the limits, both included. Empty text, "80x",
// "+80" and a number too large for an int are all refused.
bool IsNumber(std::string_view text, int least, int most) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() && number >= least && number <= most;
}

bool IsAddress(std::string_view text) {
  // The last colon divides host from port, so a host may hold colons itself. ":8751" is refused,
  // as its host is empty.
  const size_t colon = text.rfind(':');
  return colon != text.npos && colon > 0 && IsNumber(text.substr(colon + 1), 1, 65535);
}

bool IsRegionAddress(std::string_view text) {
  // The first equals sign ends the region, as it does in Expand. The name itself need only not be
  // empty.
  const size_t equals = text.find('=');
  return equals != text.npos && equals > 0 && IsAddress(text.substr(equals + 1));
}

// Expand reads both numbers with std::stoi and no further check, so what passes here must be
// readable there.
bool IsSize(std::string_view text) {
  const size_t x = text.find('x');
  return x != text.npos && IsNumber(text.substr(0, x), 160, 8192) && IsNumber(text.substr(x + 1), 120, 8192);
}

bool IsWebAddress(std::string_view text) {
  return text.starts_with("http://") || text.starts_with("https://");
}

// The name becomes one folder under the profiles, so a slash, "..", or a hidden name is refused.
bool IsFolderName(std::string_view text) {
  return !text.empty() && text[0] != '.' && text.find('/') == text.npos;
}

// CLI11 takes an empty string as success and any other as the error message. The lambda holds
// copies, since it is called after this function has returned.
CLI::Validator Form(bool (*holds)(std::string_view), const std::string& form) {
  return {[=](const std::string& text) { return holds(text) ? "" : "expected " + form + ", not " + text; },
          ""};
}

// An empty XDG_DATA_HOME counts as unset. Without HOME either, the path is relative to the working
// directory.
fs::path ProfilesDirectory() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  return (data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share") / "dunmere/profiles";
}

// False while another running game has the profile. The lock lasts as long as this process.
bool Claim(const fs::path& profile) {
  // A failure here shows up as a failed open below, which Claim tolerates.
  std::error_code ignored;
  fs::create_directories(profile.parent_path(), ignored);
  // The descriptor is deliberately left open, since closing it would give up the lock. O_CLOEXEC
  // keeps it from programs that this one starts.
  const int lock = open((profile.string() + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  // A lock file that cannot be opened counts as claimed. Otherwise FreeProfile would try new names
  // without end where the folder cannot be written.
  return lock < 0 || flock(lock, LOCK_EX | LOCK_NB) == 0;
}

// A second game on the same machine is a second player.
fs::path FreeProfile(const std::string& name) {
  fs::path profile = ProfilesDirectory() / name;
  // With "default" and "default-2" both in use, the third game gets "default-3".
  for (int number = 2; !Claim(profile); ++number)
    profile = ProfilesDirectory() / fmt::format("{}-{}", name, number);
  if (profile.filename() != name) {
    fmt::print(stderr, "The profile {} is in use, so this game plays as {}.\n", name,
               profile.filename().string());
  }
  return profile;
}

// What is given in one form and used in another.
struct Shorthands {
  std::string server = "127.0.0.1";
  std::string profile = "default";
  std::string size = "1280x720";
  std::vector<std::string> regionAddresses;
};

// CLI11 keeps references to the fields bound here and fills them while parsing, so `options` and
// `given` must outlive the parse.
void Declare(CLI::App& app, ClientOptions& options, Shorthands& given) {
  const auto web = Form(IsWebAddress, "an http or https address");
  app.set_config("--config", "", "A file of KEY = VALUE lines, with these options' names as keys")
      ->type_name("FILE");
  // A key in the config file that names no option is an error, so a misspelt one does not pass
  // unnoticed.
  app.allow_config_extras(false);
  app.add_option("--server", given.server, "The machine that serves web and rooms on their usual ports")
      ->type_name("HOST")
      ->capture_default_str();
  app.add_option("--web-base", options.webBase, "The web service")->type_name("URL")->check(web);
  app.add_option("--second-web-base", options.secondWebBase, "The web service for room lists and feedback")
      ->type_name("URL")
      ->check(web);
  app.add_option("--rooms", options.rooms, "The room and chat service")
      ->type_name("HOST:PORT")
      ->check(Form(IsAddress, "HOST:PORT"));
  app.add_option("--region-address", given.regionAddresses, "The room service of one region")
      ->type_name("REGION=HOST:PORT")
      ->check(Form(IsRegionAddress, "REGION=HOST:PORT"));
  app.add_option("--scramble-key", options.scrambleKey, "The same as the server's")
      ->check(CLI::Range(0, 255))
      ->capture_default_str();
  app.add_option("--store-page", options.storePage, "Where the game is updated and rated")
      ->type_name("URL")
      ->check(web);
  app.add_option("--probe-page", options.probePage, "A page that shows whether the device is on line")
      ->type_name("URL")
      ->check(web);
  auto* profile = app.add_option("--profile", given.profile, "Which of this machine's players to be")
                      ->type_name("NAME")
                      ->check(Form(IsFolderName, "a plain name"));
  // A folder given outright leaves no profile to choose, so the two options cannot be combined.
  app.add_option("--data-dir", options.launch.dataDirectory, "Where the player's files are kept")
      ->type_name("DIR")
      ->excludes(profile);
  app.add_option("--size", given.size, "The window's size")
      ->type_name("WxH")
      ->check(Form(IsSize, "a size like 1280x720"))
      ->capture_default_str();
  app.add_flag("--fullscreen", options.launch.window.fullscreen, "Fill the screen");
  app.add_flag("--touch", options.launch.touch, "Keep the touch controls, with the mouse as a finger");
  app.add_flag("--headless", options.launch.headless, "Draw nothing and play no sound");
  app.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME");
  app.add_option("--region", options.region, "The region whose rooms the room-list reporter reports")
      ->type_name("REGION")
      ->check(Form([](std::string_view text) { return Tamrick::FindRegion(text).has_value(); },
                   "EU, US, ASIA, JP, AU, CAE, SA or USW"));
}

void Expand(const Shorthands& given, ClientOptions& options) {
  if (options.webBase.empty()) options.webBase = fmt::format("http://{}:{}", given.server, kWebPort);
  // This comes after the line above, so that the second base also follows a default first one.
  if (options.secondWebBase.empty()) options.secondWebBase = options.webBase;
  // Trailing slashes go because paths that begin with one are appended to the base.
  for (std::string* base : {&options.webBase, &options.secondWebBase})
    base->erase(base->find_last_not_of('/') + 1);
  if (options.rooms.empty()) options.rooms = fmt::format("{}:{}", given.server, kRoomPort);
  for (const std::string& entry : given.regionAddresses) {
    // If a region is given twice, the later entry replaces the earlier.
    options.regionAddresses[entry.substr(0, entry.find('='))] = entry.substr(entry.find('=') + 1);
  }
  // FreeProfile is called only when no folder was given, so a game with --data-dir takes no lock.
  if (options.launch.dataDirectory.empty()) options.launch.dataDirectory = FreeProfile(given.profile);
  options.launch.window.title = "Dunmere";
  // std::stoi stops at the first character that is no digit: "1280x720" gives 1280 here, and 720
  // from the text after the x.
  options.launch.window.width = std::stoi(given.size);
  options.launch.window.height = std::stoi(given.size.substr(given.size.find('x') + 1));
}

}  // namespace

ClientOptions ParseClientOptions(int argc, char** argv, const std::vector<ExtraOption>& extras) {
  CLI::App app("Dunmere, an online first-person shooter.");
  app.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return fmt::format("dunmere: {}\n", error.what()); });
  ClientOptions options;
  Shorthands given;
  Declare(app, options, given);
  // The values are pointers to the caller's variables, which must live until parsing ends. What
  // they hold beforehand stays if the option is not given.
  for (const auto& [name, value, help] : extras) {
    if (auto* flag = std::get_if<bool*>(&value)) app.add_flag(name, **flag, help);
    if (auto* number = std::get_if<float*>(&value))
      app.add_option(name, **number, help)->check(CLI::PositiveNumber);
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11's exit prints the help or the error and returns the matching code, which is 0 for
    // --help.
    std::exit(app.exit(error));
  }
  Expand(given, options);
  return options;
}

}  // namespace apps
