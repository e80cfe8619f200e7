#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Numbers on which the room service and its clients must agree.
namespace protocol {

inline constexpr std::uint32_t kRoomProtocolVersion = 2;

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

// The keys and values of the game's properties that the service looks into, the game's own. Each value is
// one byte.
inline constexpr char kMode[] = "GT";
inline constexpr std::uint32_t kTeamElimination = 2;
inline constexpr char kRoundState[] = "GS";
inline constexpr std::uint32_t kRoundRuns = 1;
inline constexpr char kSide[] = "PT";  // of a player
inline constexpr std::uint32_t kGoodSide = 1;
inline constexpr std::uint32_t kBadSide = 2;

// The master alone writes a room's properties, but for this: while a round of team elimination runs, a
// member may raise the score of the side opposite its own by one, as an integer over its value (0 when
// absent), as its own death does, and no more often than it can die and come back.
inline constexpr char kGoodSideScore[] = "GTS";
inline constexpr char kBadSideScore[] = "BTS";
struct MemberRaise {
  std::uint32_t side;
  std::string_view key;  // that a death on `side` raises
};
inline constexpr std::array<MemberRaise, 2> kMemberRaises = {
    {{kGoodSide, kBadSideScore}, {kBadSide, kGoodSideScore}}};
// Seconds: a dead player waits three before it may come back. A slow line may bring two raises together.
inline constexpr double kShortestLife = 3;
inline constexpr double kRaisesInHand = 2;

}  // namespace protocol
