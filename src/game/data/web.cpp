#include "game/data/web.h"

#include "engine/web/http.h"
#include "game/data/utilities.h"

namespace Tamrick::inline Dunmere {

namespace {

struct Verdict {
  std::optional<std::string> error;

  void Members(JsonMembers& json) { json("error", error); }
};

WebResult<std::string> Judge(const char* path, const HttpReply& reply) {
  if (!reply.Ok()) {
    LogWarning("{} failed: {}", path, reply.error);
    return {WebOutcome::TransportError, {}, reply.status};
  }
  auto text = EngineUtility::DecryptData(reply.body);
  const auto verdict = text ? FromJson<Verdict>(*text) : std::nullopt;
  if (!verdict) {
    LogWarning("{} answered with something unreadable", path);
    return {WebOutcome::Unreadable, {}, reply.status};
  }
  const bool accepted = verdict->error == "";
  if (!accepted) LogWarning("{} was refused", path);
  return {accepted ? WebOutcome::Accepted : WebOutcome::Refused, std::move(*text), reply.status};
}

}  // namespace

void ServerData::Members(JsonMembers& json) {
  json("version", version);
  json("data", data);
}

Pending<WebResult<std::string>> CallService(const Endpoint& url, const std::vector<WebField>& fields) {
  const bool second = url.onSecondHost && !WebSettings::secondBase.empty();
  const std::string address = (second ? WebSettings::secondBase : WebSettings::base) + url.path;
  HttpForm form;
  for (const WebField& field : fields) form.emplace_back(field.name, EngineUtility::EncryptData(field.value));
  const auto request =
      form.empty() ? Http::Get(address) : Http::Post(address, form, {.inOrder = url.inOrder});
  return request.Then(
      [path = std::string(url.path)](const HttpReply& reply) { return Judge(path.c_str(), reply); });
}

}  // namespace Tamrick::inline Dunmere
