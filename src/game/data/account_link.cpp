// Linking a guest to a social account. The service may carry out a move whose answer never comes, so until
// the device knows which account holds its records, that is kept in the stored settings and asked before
// anything else is posted.
#include <random>

#include "engine/core/stored_settings.h"
#include "game/data/data_manager.h"
#include "game/data/outbox_copies.h"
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

// Energy is the account's own at the service, apart from the records, so a link that keeps the device's
// records carries the guest's along: its count and any pack.
void MoveEnergy(const UnsettledLink& link) {
  std::vector<WebField> fields{{Constants::EMAIL_PARAM, link.account.accountId},
                               {Constants::GUEST_PARAM, link.guestId}};
  if (!link.energyMove.empty()) fields.emplace_back(Constants::OPERATION_PARAM, link.energyMove);
  DataManager::instance()->outbox->Perform(Constants::ENERGY_MOVE_URL, std::move(fields));
}

// A failed link that kept the device's records leaves what was posted meanwhile to the guest, whose account
// the device keeps. The outbox is written before the stored settings, so a kill never leaves its copies
// addressed to an account that the device does not hold.
void EndLink(const UnsettledLink& link, bool linked) {
  DataManager& hub = *DataManager::instance();
  RecordOutbox& outbox = *hub.outbox;
  StoredSettings::Remove(ServerDataManager::UNSETTLED_LINK);
  if (linked) {
    if (!link.keepsDevice) outbox.Readdress(link.guestId, link.account.accountId);
    // In the outbox's file before the link's end is in the stored settings, or at the next launch's end.
    if (link.keepsDevice) MoveEnergy(link);
    outbox.StoreNow();
    ServerDataManager::AdoptIdentity(link.account);
  } else {
    if (link.keepsDevice) {
      outbox.Readdress(link.account.accountId, link.guestId);
      hub.playerProfile.PlayerId = link.guestId;
      hub.playerData.IsGuestUser = true;
    }
    outbox.StoreNow();
    StoredSettings::SaveNow();
  }
  // Only after the link's end, which the stored settings now hold: the outbox's next write comes after
  // theirs.
  for (const std::string& name : link.deliveries) outbox.Forget(name);
  outbox.Release();
}

// Names of the two deliveries that this link alone uses, so that no outcome of an earlier link is taken for
// one of this link's.
std::vector<std::string> NewDeliveries() {
  std::random_device random;
  const std::string link = fmt::format("link {:08x}{:08x}", random(), random());
  return {link + " profile", link + " player data"};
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

// The device's records replace the account's, and the link holds once the service has accepted both.
Sequence OverwriteWithDevice(UnsettledLink link, Pending<bool> linked) {
  DataManager& hub = *DataManager::instance();
  // Whatever the player changes meanwhile goes to the linked account as well.
  hub.playerProfile.PlayerId = link.account.accountId;
  hub.playerData.IsGuestUser = false;
  hub.outbox->Hold();
  // First, so that none of its copies goes out before the link is on the disk. A launch that finds the link
  // without an outcome for each of its deliveries takes it as failed: the copies never went out.
  link.deliveries = NewDeliveries();
  link.energyMove = outbox::NewOperationId();
  auto remember = Remember(link);
  [[maybe_unused]] const bool remembered = co_await remember;
  const std::vector<WebField> profileFields{{Constants::EMAIL_PARAM, link.account.accountId},
                                            {Constants::DATA_PARAM, ToJson(hub.playerProfile)},
                                            ServerDataManager::NextRecordOrder()};
  const std::vector<WebField> dataFields{{Constants::EMAIL_PARAM, link.account.accountId},
                                         {Constants::DATA_PARAM, ToJson(hub.playerData)},
                                         ServerDataManager::NextRecordOrder()};
  // The service takes both or neither, but for one too large, which must not go out without its partner.
  bool delivered = std::max(PostedBytes(profileFields), PostedBytes(dataFields)) <= kMostPostedBytes;
  if (delivered) {
    auto profile = hub.outbox->Deliver(Constants::PLAYER_PROFILE_POST_URL, profileFields, link.deliveries[0]);
    auto data = hub.outbox->Deliver(Constants::PLAYER_DATA_POST_URL, dataFields, link.deliveries[1]);
    hub.outbox->StoreNow();
    hub.outbox->Release();
    const bool hasProfile = co_await profile;
    const bool hasData = co_await data;
    delivered = hasProfile && hasData;
  } else {
    LogError("This device's records are more than the service takes, so the account keeps its own");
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
  json("deliveries", deliveries);
  json("energyMove", energyMove);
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
    // The device's copies for the account are in the outbox, or the outbox holds what became of them: the
    // link holds only when the service accepted both, whenever that was. A refused one would leave the
    // account with one of them and not its partner, as a refusal does in the run that linked.
    RecordOutbox& outbox = *DataManager::instance()->outbox;
    auto flush = outbox.Flush();
    const bool flushed = co_await flush;
    if (flushed) {
      linked = !link->deliveries.empty() &&
               std::ranges::all_of(link->deliveries,
                                   [&](const std::string& name) { return outbox.Outcome(name) == true; });
      if (!*linked)
        LogWarning(
            "The service does not hold both of this device's records, so it keeps the guest's account");
    }
  } else {
    auto ask = AskWhetherMoved(*link);
    linked = co_await ask;
  }
  if (linked) EndLink(*link, *linked);
  settled.Fulfil(linked.has_value());
}

}  // namespace Tamrick::inline Dunmere
