#pragma once

#include <filesystem>
#include <list>

#include "game/data/web.h"

namespace Tamrick::inline Dunmere {

// The posts of whole records (profile, player data, missions, region) that the service has not yet
// acknowledged: the newest copy of each kind, kept in a file, sent one at a time in the order of the posts
// and again after a pause while the service does not answer, in this run or the next. A copy that the
// service refuses outright is dropped, because the same bytes would be refused again.
class RecordOutbox : public Component {
 public:
  // Where the copies outlast the run; empty keeps them in memory. A damaged file is set aside.
  std::filesystem::path file;

  // A post of anything else goes out once, beside the copies. A newer copy replaces one of the same kind
  // that has not gone out yet. The reply is that of the first attempt with this copy or a newer one.
  Pending<WebResult<std::string>> Send(const Endpoint& url, std::vector<WebField> fields);
  // True once the service has answered every copy; false when an attempt fails. Tries at once.
  Pending<bool> Flush();
  bool IsEmpty() const { return copies_.empty(); }

  // For a whole record: true once the service has accepted this copy or a newer one of its kind, false once
  // it has refused it, however many attempts that takes.
  Pending<bool> Deliver(const Endpoint& url, std::vector<WebField> fields);
  // While held nothing goes out and Flush waits, as while it is in doubt which account holds the records.
  void Hold() { isHeld_ = true; }
  void Release();
  // The copies that name one account name another, to which the service has moved its records.
  void Readdress(const std::string& from, const std::string& to);
  // True once after a damaged file was set aside: the copies that it held are lost.
  bool TakeDamaged() { return std::exchange(wasDamaged_, false); }

  void Created() override;
  void Started() override;

 private:
  struct Copy {
    std::string path;
    std::vector<WebField> fields;
    std::vector<Pending<WebResult<std::string>>> waiters;
    bool isSent = false;
  };

  void Load();
  void Store() const;
  void SendInTurn();
  Sequence SendAll();
  void EndFlushes(bool sent);
  void Follow(const Pending<WebResult<std::string>>& attempt, std::string path,
              const Pending<bool>& delivered);

  std::list<Copy> copies_;  // a list, since a copy in flight lends its path to the request
  std::vector<Pending<bool>> flushes_;
  bool isSending_ = false, isPausing_ = false, isHeld_ = false, wasDamaged_ = false;
  double pause_ = 0;
};

}  // namespace Tamrick::inline Dunmere
