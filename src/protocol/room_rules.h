#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Numbers on which the room service and its clients must agree.
namespace protocol {

inline constexpr std::uint32_t kRoomProtocolVersion = 1;

inline constexpr std::array<std::string_view, 8> kRegions = {"eu", "us",  "asia", "jp",
                                                             "au", "cae", "sa",   "usw"};

// A view's id tells its owner, so that no message has to. Ids below kViewsPerPlayer are scene objects.
inline constexpr std::uint32_t kViewsPerPlayer = 64;
inline constexpr int kSceneOwner = 0;
constexpr int OwnerOfView(std::uint32_t view) { return static_cast<int>(view / kViewsPerPlayer); }

inline constexpr std::uint32_t kMaxPlayerId = 1 << 24;
inline constexpr std::size_t kMaxPlayersInRoom = 32;
inline constexpr std::size_t kChatHistory = 30;

// In bytes.
inline constexpr std::size_t kMaxName = 128;
inline constexpr std::size_t kMaxState = 512;
inline constexpr std::size_t kMaxCall = 1024;
inline constexpr std::size_t kMaxObject = 1024;
inline constexpr std::size_t kMaxChatLine = 2048;
inline constexpr std::size_t kMaxProperties = 16 * 1024;
// Every member is shown each joiner's table; the game's own player properties take some 2 kB.
inline constexpr std::size_t kMaxPlayerProperties = 4 * 1024;
inline constexpr std::size_t kMaxClientPacket = 64 * 1024;
inline constexpr std::size_t kMaxServerPacket = 1024 * 1024;

enum class Delivery { Reliable, Unreliable };

// The master alone writes a room's properties, but for these: any member may raise a side's score by
// `step`, as an integer over its value (0 when absent). The game's keys are these same strings.
inline constexpr char kGoodSideScore[] = "GTS";
inline constexpr char kBadSideScore[] = "BTS";
struct MemberRaise {
  std::string_view key;
  int step;
};
inline constexpr std::array<MemberRaise, 2> kMemberRaises = {{{kGoodSideScore, 1}, {kBadSideScore, 1}}};

}  // namespace protocol
