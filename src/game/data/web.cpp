/*
 * Sends calls to the web service and sorts the replies. CallService scrambles the field values,
 * picks the host and hands the reply to Judge, which unscrambles it and decides the outcome from
 * the status and the `error` member. PostedBytes repeats the form's encoding to measure it, so the
 * two must change together.
 */
#include "game/data/web.h"

#include <string_view>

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
    // Only a status of 400 or more can carry a body worth reading here; with no answer the text
    // stays empty.
    const auto text = reply.status >= 400 ? EngineUtility::DecryptData(reply.body) : std::nullopt;
    return {WebOutcome::TransportError, text.value_or(""), reply.status};
  }
  auto text = EngineUtility::DecryptData(reply.body);
  const auto verdict = text ? FromJson<Verdict>(*text) : std::nullopt;
  if (!verdict) {
    LogWarning("{} answered with something unreadable", path);
    return {WebOutcome::Unreadable, {}, reply.status};
  }
  // An absent `error` is an empty optional, which does not equal "", so it counts as refused.
  const bool accepted = verdict->error == "";
  if (!accepted) LogWarning("{} was refused", path);
  return {accepted ? WebOutcome::Accepted : WebOutcome::Refused, std::move(*text), reply.status};
}

// As curl escapes a form: all but letters, digits and "-._~" take three bytes.
size_t EscapedBytes(std::string_view text) {
  // For example "a b&" takes 8 bytes: one for each letter, three each for the space and the "&".
  size_t bytes = 0;
  for (const char c : text) {
    const bool isKept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        std::string_view("-._~").find(c) != std::string_view::npos;
    bytes += isKept ? 1 : 3;
  }
  return bytes;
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
  // Only the values are scrambled; the names go out as they are.
  for (const WebField& field : fields) form.emplace_back(field.name, EngineUtility::EncryptData(field.value));
  const auto request =
      form.empty() ? Http::Get(address) : Http::Post(address, form, {.inOrder = url.inOrder});
  // The callback runs later, when `url` may be gone, so it keeps its own copy of the path.
  return request.Then(
      [path = std::string(url.path)](const HttpReply& reply) { return Judge(path.c_str(), reply); });
}

size_t PostedBytes(const std::vector<WebField>& fields) {
  // With no fields, size() - 1 would wrap round to a huge number.
  size_t bytes = fields.empty() ? 0 : fields.size() - 1;  // the "&" between them
  // The 1 stands for the "=" between name and value.
  for (const WebField& field : fields)
    bytes += EscapedBytes(field.name) + 1 + EscapedBytes(EngineUtility::EncryptData(field.value));
  return bytes;
}

bool IsRefusedByTheService(const WebResult<std::string>& result) {
  if (!result.IsRefused() && !(result.IsTransportError() && result.status >= 400)) return false;
  const auto verdict = FromJson<Verdict>(*result);
  // Stricter than Judge: a reply without `error` is refused there, but here it does not prove that
  // the service itself said no.
  return verdict && verdict->error && !verdict->error->empty();
}

}  // namespace Tamrick::inline Dunmere
