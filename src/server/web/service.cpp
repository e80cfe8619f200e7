#include "server/web/service.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <future>
#include <map>
#include <mutex>
#include <unordered_map>

#include "server/storage/commit_queue.h"
#include "server/web/address.h"
#include "server/web/banner_pictures.h"
#include "server/web/endpoints.h"
#include "server/web/pacer.h"

namespace server {
namespace {

using nlohmann::json;

constexpr std::string_view kApiPath = "/api/v1/";

struct Endpoint {
  std::string_view path;
  std::string_view method;
  json (*answer)(const Call&);
  bool usesStore = true;
  // Changes what it is asked to change each time, so a repeat of the same `operation` gets the first answer.
  bool isOperation = false;
  // Needs no account, and is answered from what was read lately.
  bool isOpenRead = false;
};

// The id that the game gives an operation when the player asks for it.
constexpr std::size_t kLongestOperationId = 64;

constexpr Endpoint kEndpoints[] = {
    {"gamedata/status", "POST", endpoints::Status, false},
    {"player/register", "POST", endpoints::Register},
    {"player/profile/set", "POST", endpoints::SetProfile},
    {"player/data/set", "POST", endpoints::SetPlayerData},
    {"player/email/replace", "POST", endpoints::ReplaceAccount},
    {"player/energy/get", "POST", endpoints::GetEnergy},
    {"player/energy/add", "POST", endpoints::AddEnergy, true, true},
    {"player/energy/spent", "POST", endpoints::SpendEnergy, true, true},
    {"player/energy/pack", "POST", endpoints::BuyEnergyPack, true, true},
    {"player/energy/move", "POST", endpoints::MoveEnergy, true, true},
    {"player/top/get", "GET", endpoints::GetRanking},
    {"player/feedback", "POST", endpoints::AddFeedback, true, true},
    {"mission/get", "POST", endpoints::GetMissions},
    {"mission/set/", "POST", endpoints::SetMissions},
    {"mission/skip/", "POST", endpoints::SkipMission, true, true},
    {"daily_activity", "POST", endpoints::GetBanners},
    {"blackmarket/get", "POST", endpoints::GetOffers},
    {"blackmarket/set", "POST", endpoints::SetOfferBought, true, true},
    {"region/get", "GET", endpoints::GetRegions, true, false, true},
    {"region/connected", "POST", endpoints::EnterRegion},
    {"region/disconnected", "POST", endpoints::LeaveRegion},
    {"roomlist/get", "GET", endpoints::GetRoomLists, true, false, true},
    {"roomlist/set", "POST", endpoints::SetRoomList},
};

const std::string* OperationOf(const Endpoint& endpoint, const Form& form) {
  if (!endpoint.isOperation || !form.Has("operation")) return nullptr;
  const std::string& id = form.Text("operation");
  const bool isWellFormed = !id.empty() && id.size() <= kLongestOperationId &&
                            std::ranges::all_of(id, [](char c) { return std::isalnum(c) || c == '-'; });
  if (!isWellFormed) throw Refusal{"malformed operation"};
  return &id;
}

// What an operation asks for, apart from whose it is: the account that it names may have been moved, and the
// repeat readdressed.
std::string RequestDigest(const Endpoint& endpoint, const Form& form) {
  std::string asked(endpoint.path);
  for (const auto& [name, value] : form.Fields()) {
    if (name != "email" && name != "operation") asked += fmt::format("&{}={}:{}", name.size(), name, value);
  }
  std::array<unsigned char, 16> hash;
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(asked.data()),
                     asked.size(), nullptr, 0);
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

// Open reads are read again at most this often, and each read is paid by the service itself.
constexpr std::chrono::seconds kOpenReadsFresh{5};
const std::string kOpenReadsPayer = "open reads";  // no address
// Each address may ask them this often; beyond, its calls wait their turn, and past the longest wait get 429
// then. Waiting, they cost the HTTP thread nothing.
constexpr double kOpenReadsPerSecond = 50;
constexpr double kOpenReadsBurst = 100;
constexpr std::chrono::seconds kLongestOpenReadWait{10};
// How long a call that its address's share of the database turned away waits for its 429.
constexpr std::chrono::seconds kRefusalHeld{5};

// A busy service, or one that cannot tell, may answer otherwise next time.
bool IsFinal(int status) { return status != 429 && status < 500; }

const Endpoint& FindEndpoint(const WebRequest& request) {
  if (request.path.starts_with(kApiPath)) {
    const auto path = std::string_view(request.path).substr(kApiPath.size());
    for (const Endpoint& endpoint : kEndpoints) {
      if (endpoint.path != path) continue;
      if (endpoint.method != request.method) throw Refusal{"wrong method", 405};
      return endpoint;
    }
  }
  throw Refusal{"not found", 404};
}

}  // namespace

class WebService::Implementation {
 public:
  explicit Implementation(WebServiceOptions options)
      : options_(std::move(options)), tables_(options_.assets), database_(options_.database) {
    for (const CatalogueSet& set : tables_.sets) {
      // The bundles' version alone is read as a text.
      const bool isBundles = set.versionMember == std::string_view("bundles");
      const json version = isBundles ? json(std::to_string(set.version)) : json(set.version);
      sets_[std::string(kApiPath) + set.path] =
          Scrambled({{"error", ""}, {"version", version}, {"data", set.payload}});
    }
  }

  std::optional<WebReply> Handle(WebRequest request, std::function<void(WebReply)> later) {
    if (auto reply = FixedReply(request)) return reply;
    try {
      const Endpoint& endpoint = FindEndpoint(request);
      Form form(request.body, options_.scrambleKey);
      if (!endpoint.usesStore) return Answer(endpoint, request, form);
      if (endpoint.isOpenRead) return PacedOpenRead(endpoint, request, std::move(later));
      return Queue(endpoint, std::move(request), std::move(form), std::move(later));
    } catch (const Refusal& refusal) {
      return Refuse(refusal);
    }
  }

 private:
  std::optional<WebReply> FixedReply(const WebRequest& request) {
    if (request.method != "GET") return {};
    if (const auto set = sets_.find(request.path); set != sets_.end()) return set->second;
    if (!request.path.starts_with(kPicturesPath)) return {};
    auto png = BannerPng(request.path.substr(kPicturesPath.size()));
    if (!png) return {};
    return WebReply{.body = std::move(png), .contentType = "image/png"};
  }

  // Turns the call away when its address has used more than its share of the database's time.
  std::optional<WebReply> Queue(const Endpoint& endpoint, WebRequest request, Form form,
                                std::function<void(WebReply)> later) {
    const auto reply = std::make_shared<WebReply>();
    std::string lockKey = form.Has("email") ? AccountKey(form.Text("email")).Text() : "";
    std::string payer = Subscriber(request.peer);
    const std::size_t bytes = request.body.size();
    auto work = [this, &endpoint, request = std::move(request), form = std::move(form), reply] {
      *reply = Answer(endpoint, request, form);
    };
    // Shared with the refusal, as a job that is turned away is never done.
    const auto answer = std::make_shared<std::function<void(WebReply)>>(std::move(later));
    auto done = [this, answer, reply](bool committed) {
      (*answer)(committed ? *reply : Refuse({"the database is not available", 503}));
    };
    const auto wait =
        queue_.Submit({std::move(lockKey), std::move(payer), bytes, std::move(work), std::move(done)});
    if (!wait) return {};
    // Held a while before it is told, so that an address that asks too much does not keep the HTTP thread
    // busy with the bodies of calls that are turned away.
    pacer_.At(Pacer::Clock::now() + kRefusalHeld, [this, answer, wait = *wait] { (*answer)(Busy(wait)); });
    return {};
  }

  WebReply Busy(std::chrono::seconds wait) const {
    WebReply reply = Refuse({fmt::format("too many calls, wait {} s", wait.count()), 429});
    reply.retryAfter = static_cast<int>(wait.count());
    return reply;
  }

  std::optional<WebReply> PacedOpenRead(const Endpoint& endpoint, const WebRequest& request,
                                        std::function<void(WebReply)> later) {
    const auto now = Pacer::Clock::now();
    const auto wait = openCalls_.Wait(Subscriber(request.peer), now, kLongestOpenReadWait);
    if (wait && *wait <= Pacer::Clock::duration::zero()) return OpenRead(endpoint, request, std::move(later));
    pacer_.At(now + wait.value_or(kLongestOpenReadWait), [this, &endpoint, request, later, wait] {
      if (!wait) return later(Busy(kLongestOpenReadWait));
      if (auto reply = OpenRead(endpoint, request, later)) later(*reply);
    });
    return {};
  }

  // One read answers every open call that comes while it is made, and those for a while after.
  std::optional<WebReply> OpenRead(const Endpoint& endpoint, const WebRequest& request,
                                   std::function<void(WebReply)> later) {
    const auto now = options_.steadyClock();
    {
      const std::lock_guard lock(open_.mutex);
      if (open_.readAt && now - *open_.readAt < kOpenReadsFresh) return open_.replies.at(&endpoint);
      open_.waiting.emplace_back(&endpoint, std::move(later));
      if (std::exchange(open_.reading, true)) return {};
    }
    const auto replies = std::make_shared<std::map<const Endpoint*, WebReply>>();
    auto work = [this, request, replies] {
      for (const Endpoint& open : kEndpoints) {
        if (open.isOpenRead) (*replies)[&open] = Answer(open, request, Form());
      }
    };
    auto done = [this, now, replies](bool committed) {
      OpenReadDone(committed ? replies.get() : nullptr, now);
    };
    if (queue_.Submit({"", kOpenReadsPayer, 0, std::move(work), std::move(done)})) OpenReadDone(nullptr, now);
    return {};
  }

  void OpenReadDone(const std::map<const Endpoint*, WebReply>* replies,
                    std::chrono::steady_clock::time_point asked) {
    std::vector<std::pair<const Endpoint*, std::function<void(WebReply)>>> waiting;
    {
      const std::lock_guard lock(open_.mutex);
      if (replies) {
        open_.replies = *replies;
        open_.readAt = asked;
      }
      open_.reading = false;
      waiting = std::exchange(open_.waiting, {});
    }
    for (auto& [endpoint, later] : waiting) {
      later(replies ? replies->at(endpoint) : Refuse({"the database is not available", 503}));
    }
  }

  WebReply Answer(const Endpoint& endpoint, const WebRequest& request, const Form& form) {
    const Call call{request, form, options_, tables_, store_, guesses_, options_.clock()};
    try {
      if (const std::string* operation = OperationOf(endpoint, form))
        return AnswerOnce(endpoint, call, *operation);
      return Scrambled(Performed(endpoint, call));
    } catch (const Refusal& refusal) {
      return Refuse(refusal);
    } catch (const Throttled& throttled) {
      WebReply reply = Refuse({fmt::format("too many tries, wait {} s", throttled.wait.count()), 429});
      reply.retryAfter = static_cast<int>(throttled.wait.count());
      return reply;
    }
  }

  static json Performed(const Endpoint& endpoint, const Call& call) {
    json reply = endpoint.answer(call);
    reply["error"] = "";
    return reply;
  }

  // In the transaction of the operation itself, and after the account's row is locked, so that two servers
  // that get the same operation at once do it once. An id that comes again with another request is refused:
  // the first answer would say that this one was done.
  WebReply AnswerOnce(const Endpoint& endpoint, const Call& call, const std::string& operation) {
    auto locked = store_.LockForOperation(call.form.Key("email"), operation, call.now);
    if (!locked) return Scrambled(Performed(endpoint, call));  // refuses
    const std::string request = RequestDigest(endpoint, call.form);
    if (const auto& done = locked->done) {
      if (!done->request.empty() && done->request != request)
        return Refuse({"that operation was another", 409});
      return Scrambled(done->answer, done->status);
    }
    Call lockedCall = call;
    lockedCall.locked = locked->account;
    DoneOperation done{.request = request};
    try {
      done.answer = ToText(Performed(endpoint, lockedCall));
    } catch (const Refusal& refusal) {
      done.status = refusal.status;
      done.answer = ToText(json{{"error", refusal.reason}});
    }
    if (IsFinal(done.status)) store_.RememberOperation(*locked, operation, done, call.now);
    return Scrambled(done.answer, done.status);
  }

  WebReply Refuse(const Refusal& refusal) const {
    return Scrambled({{"error", refusal.reason}}, refusal.status);
  }

  WebReply Scrambled(const json& reply, int status = 200) const { return Scrambled(ToText(reply), status); }
  WebReply Scrambled(const std::string& text, int status = 200) const {
    return {status, std::make_shared<std::string>(protocol::Scramble(text, options_.scrambleKey))};
  }

  const WebServiceOptions options_;
  const Tables tables_;
  std::unordered_map<std::string, WebReply> sets_;
  Database database_;
  Store store_{database_};
  GuessLimit guesses_;
  struct {
    std::mutex mutex;
    std::map<const Endpoint*, WebReply> replies;
    std::optional<std::chrono::steady_clock::time_point> readAt;
    bool reading = false;
    std::vector<std::pair<const Endpoint*, std::function<void(WebReply)>>> waiting;
  } open_;
  CallRate openCalls_{kOpenReadsPerSecond, kOpenReadsBurst};
  // Near the last, so its jobs end before what they use.
  CommitQueue queue_{
      database_,
      {},
      {.opened = [this] { store_.DropOperations(); }, .closing = [this] { store_.WriteOperations(); }}};
  Pacer pacer_;  // last, so that what waits in it is answered before the rest ends
};

WebService::WebService(WebServiceOptions options) {
  if (sodium_init() < 0) throw std::runtime_error("there is no source of random numbers");
  try {
    implementation_ = std::make_unique<Implementation>(std::move(options));
  } catch (const DatabaseError& error) {
    throw std::runtime_error(fmt::format("cannot use the database: {}", error.what()));
  }
}

WebService::~WebService() = default;

std::optional<WebReply> WebService::Handle(WebRequest request, std::function<void(WebReply)> later) {
  return implementation_->Handle(std::move(request), std::move(later));
}

WebReply WebService::HandleAndWait(WebRequest request) {
  const auto promise = std::make_shared<std::promise<WebReply>>();
  const auto reply =
      Handle(std::move(request), [promise](WebReply later) { promise->set_value(std::move(later)); });
  return reply ? *reply : promise->get_future().get();
}

}  // namespace server
