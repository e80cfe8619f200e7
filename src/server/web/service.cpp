#include "server/web/service.h"

#include <fmt/format.h>
#include <sodium.h>

#include <future>
#include <unordered_map>

#include "server/storage/commit_queue.h"
#include "server/web/banner_pictures.h"
#include "server/web/endpoints.h"

namespace server {
namespace {

using nlohmann::json;

constexpr std::string_view kApiPath = "/api/v1/";

struct Endpoint {
  std::string_view path;
  std::string_view method;
  json (*answer)(const Call&);
  bool usesStore = true;
};

constexpr Endpoint kEndpoints[] = {
    {"gamedata/status", "POST", endpoints::Status, false},
    {"player/register", "POST", endpoints::Register},
    {"player/profile/set", "POST", endpoints::SetProfile},
    {"player/data/set", "POST", endpoints::SetPlayerData},
    {"player/email/replace", "POST", endpoints::ReplaceAccount},
    {"player/energy/get", "POST", endpoints::GetEnergy},
    {"player/energy/add", "POST", endpoints::AddEnergy},
    {"player/energy/spent", "POST", endpoints::SpendEnergy},
    {"player/energy/pack", "POST", endpoints::BuyEnergyPack},
    {"player/top/get", "GET", endpoints::GetRanking},
    {"player/feedback", "POST", endpoints::AddFeedback},
    {"mission/get", "POST", endpoints::GetMissions},
    {"mission/set/", "POST", endpoints::SetMissions},
    {"mission/skip/", "POST", endpoints::SkipMission},
    {"daily_activity", "POST", endpoints::GetBanners},
    {"blackmarket/get", "POST", endpoints::GetOffers},
    {"blackmarket/set", "POST", endpoints::SetOfferBought},
    {"region/get", "GET", endpoints::GetRegions},
    {"region/connected", "POST", endpoints::EnterRegion},
    {"region/disconnected", "POST", endpoints::LeaveRegion},
    {"roomlist/get", "GET", endpoints::GetRoomLists},
    {"roomlist/set", "POST", endpoints::SetRoomList},
};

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
      Queue(endpoint, std::move(request), std::move(form), std::move(later));
      return {};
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

  void Queue(const Endpoint& endpoint, WebRequest request, Form form, std::function<void(WebReply)> later) {
    const auto reply = std::make_shared<WebReply>();
    std::string lockKey = form.Has("email") ? AccountKey(form.Text("email")).Text() : "";
    auto work = [this, &endpoint, request = std::move(request), form = std::move(form), reply] {
      *reply = Answer(endpoint, request, form);
    };
    auto done = [this, later = std::move(later), reply](bool committed) {
      later(committed ? *reply : Refuse({"the database is not available", 503}));
    };
    queue_.Submit({std::move(lockKey), std::move(work), std::move(done)});
  }

  WebReply Answer(const Endpoint& endpoint, const WebRequest& request, const Form& form) {
    try {
      json reply = endpoint.answer({request, form, options_, tables_, store_, guesses_, options_.clock()});
      reply["error"] = "";
      return Scrambled(reply);
    } catch (const Refusal& refusal) {
      return Refuse(refusal);
    } catch (const Throttled& throttled) {
      WebReply reply = Refuse({fmt::format("too many tries, wait {} s", throttled.wait.count()), 429});
      reply.retryAfter = static_cast<int>(throttled.wait.count());
      return reply;
    }
  }

  WebReply Refuse(const Refusal& refusal) const {
    return Scrambled({{"error", refusal.reason}}, refusal.status);
  }

  WebReply Scrambled(const json& reply, int status = 200) const {
    return {status, std::make_shared<std::string>(protocol::Scramble(ToText(reply), options_.scrambleKey))};
  }

  const WebServiceOptions options_;
  const Tables tables_;
  std::unordered_map<std::string, WebReply> sets_;
  Database database_;
  Store store_{database_};
  GuessLimit guesses_;
  CommitQueue queue_{database_};  // last, so its jobs end before what they use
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
