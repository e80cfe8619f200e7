#pragma once

#include <optional>

#include "game/data/currency.h"
#include "game/data/player_settings.h"
#include "game/data/service_status.h"
#include "game/data/social_account.h"
#include "game/data/web.h"

namespace Tamrick::inline Dunmere {

struct CatalogueSet;
class DataManager;

// The reply of the register call.
struct DefaultPlayerDataFromServer {
  struct Data {
    std::string player_profile, player_data;  // JSON texts

    void Members(JsonMembers& json);
  };

  bool isExists = false;  // the account has progress
  std::optional<Data> data;

  bool IsComplete() const { return data.has_value(); }
  void Members(JsonMembers& json);
};

// A link of the guest to a social account that may have happened at the service without the device knowing,
// kept in the stored settings until it is settled.
struct UnsettledLink {
  std::string guestId;
  SocialAccount account;
  bool keepsDevice = false;  // the device's records replace the account's, where otherwise the guest's move
  // Keeping the device's records: the outbox's names of its two deliveries, whose outcomes settle the link.
  std::vector<std::string> deliveries;
  // Keeping the device's records: the id of the guest's energy move, so that however often the link is
  // settled the service moves it once. Empty for a link remembered by an older build.
  std::string energyMove;

  void Members(JsonMembers& json);
};

// The screen that is told directly when nobody listens to the events.
class RegistrationListener {
 public:
  virtual void Init() = 0;
  virtual void OnPlayerDataLoadFail() = 0;

 protected:
  ~RegistrationListener() = default;
};

// Keeps the data hub, beside which it lives, in step with the web service.
class ServerDataManager : public Component {
 public:
  // Keys of stored settings.
  static constexpr char PLAYER_EMAIL_ID[] = "email_ID";
  static constexpr char PLAYER_REGISTERED[] = "register";
  static constexpr char GUEST_USER[] = "guestUser";
  static constexpr char PLAYER_NAME[] = "name";
  static constexpr char PLAYER_FB_FIRST_NAME[] = "fbFirstName";
  static constexpr char PLAYER_FB_LAST_NAME[] = "fbLastName";
  static constexpr char PLAYER_FB_USER_ID[] = "fbUserID";
  static constexpr char VERSION_DATA[] = "versionDataLoaded";
  static constexpr char UNSETTLED_LINK[] = "unsettledLink";

  static constexpr int MAX_COUNT = 15;  // the catalogue sets

  static inline Event<const std::string&> SetDataText;
  static inline Event<const GameVersionSettings&> SendNewGameVersionMsg;
  static inline Event<> SendPlayerDataLoadFailMsg;
  // The synchronisation is over: the account has been fetched, or the device has none.
  static inline Event<> SendInitRegistrationMsg;
  static inline bool playLoadingAnimation = false;

  Ref<RegistrationListener> registerScreen;

  // Starts the synchronisation, or starts it afresh: versions, catalogue sets, then the account.
  void GetDataFromServer();
  bool HasBegun() const { return begun_; }
  // Fetches the account of the stored id, which the service creates if it is new.
  void RegisterPlayer();
  void LoadMissionData();

  // Each sends the whole record as it is now, after the posts before it, and again until the service has it.
  // The reply is that of the first attempt; nobody has to wait for it.
  Pending<WebResult<Acknowledgement>> PostPlayerProfile();
  Pending<WebResult<Acknowledgement>> PostPlayerData();
  // False when the player data, with room for one more purchase, is more than the service takes: the
  // purchase's charge would reach it without the goods.
  static bool HasRoomForAPurchase();
  // The order field of a record's copy posted now: this device's and later than any that it posted before.
  static WebField NextRecordOrder();

  // Links the guest to a social account: the guest's records move there or, with `keepsDevice`, the
  // device's replace the account's. True once the device is on that account with its records, false once it
  // is back on the guest's. A lost answer leaves the link to be settled before anything else is posted, in
  // this run or the next.
  Pending<bool> Link(SocialAccount account, bool keepsDevice);
  // Makes a social account the device's identity, and saves the stored settings.
  static void AdoptIdentity(const SocialAccount& account);

  // Makes fetched records the player's, under the identity in the stored settings, saves them and derives
  // ownership from them. Where either cannot be read, the device's own copies of both, from its last fetch
  // or post, take their place; false, with nothing changed, when it has none.
  bool SetAccount(const DefaultPlayerDataFromServer::Data& records);

  // What an operation charged, for RecordOutbox::Perform to keep with it.
  static std::string RefundOf(CostType currency, int amount);

  void Created() override;
  void Started() override;

 private:
  Sequence LoadData();
  Sequence LoadVersionDataFromServerNew();
  void LoadVersionDependableDataFromServer(const VersionScriptableData& oldVersionData);
  Sequence LoadSetFromServer(const CatalogueSet* set);
  Sequence RegisterPlayerToServer();
  Sequence LoadMissionsFromServer();
  void KeepSignUpLanguage();
  // True once no link is left open.
  Pending<bool> SettleLink();
  Sequence SettlingLink(Pending<bool> settled);
  void LoadingError();
  // At once while the account is the device's, and otherwise once it is.
  void GiveBack(const std::string& refund);
  void GiveBackWhatIsDue();

  bool begun_ = false;
  int count_ = 0;  // of the sets that have reported
  // A sequence that is stopped runs on to its next wait, so the steps ask this before they go on.
  bool stopped_ = false;
  bool hasAccount_ = false;  // the records in the hub are the account's, fetched in this run
  VersionScriptableData newVersionData_;
  std::optional<Language> signUpLanguage_;
};

}  // namespace Tamrick::inline Dunmere
