// Linking a guest to a social account. The service may carry out a move whose answer never comes, so until
// the device knows which account holds its records, that is kept in the stored settings and asked before
// anything else is posted.
#include "engine/core/stored_settings.h"
#include "game/data/data_manager.h"
#include "game/data/record_outbox.h"
#include "game/data/server_data_manager.h"

namespace Tamrick::inline Dunmere {

namespace {

// The service's answer to any call on an account that it does not know.
constexpr int kUnknownAccount = 404;

// Tells once the link is on the disk, without keeping a frame waiting for it.
Pending<bool> Remember(const UnsettledLink& link) {
  StoredSettings::SetString(ServerDataManager::UNSETTLED_LINK, ToJson(link));
  return StoredSettings::SaveNow();
}

std::optional<UnsettledLink> Remembered() {
  return FromJson<UnsettledLink>(StoredSettings::GetString(ServerDataManager::UNSETTLED_LINK));
}

Pending<WebResult<Acknowledgement>> AskForEnergy(const std::string& account) {
  return Post(Constants::LOCAL_ENERGY_GET_URL, {{Constants::EMAIL_PARAM, account}});
}

// Energy is the account's own at the service, so the records that carry the device's purchases leave it
// behind: it goes with them, its count and any pack.
void MoveEnergy(const std::string& from, const std::string& to) {
  DataManager::instance()->outbox->Perform(Constants::ENERGY_MOVE_URL,
                                           {{Constants::EMAIL_PARAM, to}, {Constants::GUEST_PARAM, from}});
}

void EndLink(const UnsettledLink& link, bool linked) {
  RecordOutbox& outbox = *DataManager::instance()->outbox;
  StoredSettings::Remove(ServerDataManager::UNSETTLED_LINK);
  if (linked) {
    if (!link.keepsDevice) outbox.Readdress(link.guestId, link.account.accountId);
    outbox.StoreNow();  // before the identity, or a kill could leave its copies addressed to the guest
    ServerDataManager::AdoptIdentity(link.account);
  } else {
    StoredSettings::SaveNow();
  }
  outbox.Release();
}

// The guest's account is gone once the service has moved it. The linked one answering as well shows that
// the service said so, and not something on the way. Empty when that cannot be told.
Sequence AskingWhetherMoved(UnsettledLink link, Pending<std::optional<bool>> moved) {
  auto ofGuest = AskForEnergy(link.guestId);
  const auto guest = co_await ofGuest;
  if (guest || guest.status != kUnknownAccount) {
    moved.Fulfil(guest ? std::optional(false) : std::nullopt);
    co_return;
  }
  auto ofLinked = AskForEnergy(link.account.accountId);
  const auto linked = co_await ofLinked;
  moved.Fulfil(linked ? std::optional(true) : std::nullopt);
}

Pending<std::optional<bool>> AskWhetherMoved(const UnsettledLink& link) {
  Pending<std::optional<bool>> moved;
  DataManager::instance()->Run(AskingWhetherMoved(link, moved));
  return moved;
}

Sequence MoveGuest(UnsettledLink link, Pending<bool> linked) {
  DataManager::instance()->outbox->Hold();
  auto remember = Remember(link);
  [[maybe_unused]] const bool remembered = co_await remember;
  Endpoint afterEarlierPosts = Constants::EMAIL_REPLACE;
  afterEarlierPosts.inOrder = true;
  auto request = Post(afterEarlierPosts,
                      {{Constants::TO_PARAM, link.guestId}, {Constants::FROM_PARAM, link.account.accountId}});
  const auto reply = co_await request;
  std::optional<bool> moved;
  if (reply) moved = true;
  for (double pause = kFirstRetryPause; !moved; pause = std::min(pause * 2, kLongestRetryPause)) {
    auto ask = AskWhetherMoved(link);
    moved = co_await ask;
    if (!moved) co_await RealSeconds(pause);
  }
  EndLink(link, *moved);
  linked.Fulfil(*moved);
}

// The device's records replace the account's, and the link holds once the service has both.
Sequence OverwriteWithDevice(UnsettledLink link, Pending<bool> linked) {
  DataManager& hub = *DataManager::instance();
  // Whatever the player changes meanwhile goes to the linked account as well.
  hub.playerProfile.PlayerId = link.account.accountId;
  hub.playerData.IsGuestUser = false;
  const std::vector<WebField> profileFields{{Constants::EMAIL_PARAM, link.account.accountId},
                                            {Constants::DATA_PARAM, ToJson(hub.playerProfile)}};
  const std::vector<WebField> dataFields{{Constants::EMAIL_PARAM, link.account.accountId},
                                         {Constants::DATA_PARAM, ToJson(hub.playerData)}};
  // The service takes both or neither, but for one too large, which must not go out without its partner.
  bool delivered = std::max(PostedBytes(profileFields), PostedBytes(dataFields)) <= kMostPostedBytes;
  const bool isAttempted = delivered;
  if (delivered) {
    hub.outbox->Hold();
    auto profile = hub.outbox->Deliver(Constants::PLAYER_PROFILE_POST_URL, profileFields);
    auto data = hub.outbox->Deliver(Constants::PLAYER_DATA_POST_URL, dataFields);
    MoveEnergy(link.guestId, link.account.accountId);
    hub.outbox->StoreNow();
    // Only now, so that a launch that finds the link finds the copies in the outbox, or at the service; and
    // none goes out before the link is on the disk.
    auto remember = Remember(link);
    [[maybe_unused]] const bool remembered = co_await remember;
    hub.outbox->Release();
    const bool hasProfile = co_await profile;
    const bool hasData = co_await data;
    delivered = hasProfile && hasData;
  } else {
    LogError("This device's records are more than the service takes, so the account keeps its own");
  }
  if (!delivered) {
    if (isAttempted) MoveEnergy(link.account.accountId, link.guestId);
    hub.playerProfile.PlayerId = link.guestId;
    hub.playerData.IsGuestUser = true;
  }
  EndLink(link, delivered);
  linked.Fulfil(delivered);
}

// What the guest has posted must reach the guest's account first.
Sequence LinkTo(UnsettledLink link, Pending<bool> linked) {
  DataManager& hub = *DataManager::instance();
  auto flush = hub.outbox->Flush();
  const bool flushed = co_await flush;
  if (!flushed) {
    linked.Fulfil(false);
  } else if (link.keepsDevice) {
    hub.Run(OverwriteWithDevice(link, linked));
  } else {
    hub.Run(MoveGuest(link, linked));
  }
}

}  // namespace

void UnsettledLink::Members(JsonMembers& json) {
  json("guestId", guestId);
  json("account", account);
  json("keepsDevice", keepsDevice);
}

void ServerDataManager::AdoptIdentity(const SocialAccount& account) {
  account.StoreIdentity();
  StoredSettings::SetString(PLAYER_EMAIL_ID, account.accountId);
  StoredSettings::SetInt(PLAYER_REGISTERED, 1);
  StoredSettings::SetInt(GUEST_USER, 0);
  StoredSettings::SaveNow();
  DataManager& hub = *DataManager::instance();
  hub.playerProfile.PlayerId = account.accountId;
  hub.playerData.IsGuestUser = false;
}

// A move left open by the last run holds the copies that name the guest until it is settled.
void ServerDataManager::Created() {
  const auto link = Remembered();
  if (link && !link->keepsDevice) DataManager::instance()->outbox->Hold();
}

// On the hub, which outlives every scene and the synchronisation.
Pending<bool> ServerDataManager::Link(SocialAccount account, bool keepsDevice) {
  Pending<bool> linked;
  DataManager::instance()->Run(LinkTo({.guestId = StoredSettings::GetString(PLAYER_EMAIL_ID),
                                       .account = std::move(account),
                                       .keepsDevice = keepsDevice},
                                      linked));
  return linked;
}

Pending<bool> ServerDataManager::SettleLink() {
  Pending<bool> settled;
  Run(SettlingLink(settled));
  return settled;
}

// At a launch, one attempt, which leaves the link open when the service cannot be asked.
Sequence ServerDataManager::SettlingLink(Pending<bool> settled) {
  const auto link = Remembered();
  if (!link) {
    settled.Fulfil(true);
    co_return;
  }
  std::optional<bool> linked;
  if (link->keepsDevice) {
    // The device's copies for the account are in the outbox, or the service has them. A refused one would
    // leave the account with one of them and not its partner, as a refusal does in the run that linked.
    RecordOutbox& outbox = *DataManager::instance()->outbox;
    const int refusedBefore = outbox.Refusals();
    auto flush = outbox.Flush();
    const bool flushed = co_await flush;
    if (flushed) linked = outbox.Refusals() == refusedBefore;
    // The energy went with the records, in the same write.
    if (linked == false) MoveEnergy(link->account.accountId, link->guestId);
  } else {
    auto ask = AskWhetherMoved(*link);
    linked = co_await ask;
  }
  if (linked) EndLink(*link, *linked);
  settled.Fulfil(linked.has_value());
}

}  // namespace Tamrick::inline Dunmere
