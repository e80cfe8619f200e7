#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/pending.h"
#include "game/data/constants.h"

namespace Tamrick::inline Dunmere {

// Calls of the web service, each one attempt:
//
//   auto request = Post<LocalEnergy>(Constants::LOCAL_ENERGY_GET_URL, {{Constants::EMAIL_PARAM, id}});
//   const auto reply = co_await request;
//   if (reply) SetData(*reply->data);
//
// Whole records go through RecordOutbox instead. A reply record lists its members except `error`, which is
// judged here. One that has `bool IsComplete() const` counts as unreadable when the service accepted the call
// and that says no.

// Set before the first scene.
struct WebSettings {
  static inline std::string base, secondBase;  // scheme and host
  static inline uint8_t scrambleKey = 90;
  static inline std::string probeUrl;  // any page that shows the device is on line
  static inline std::string guestDomain = "@guest.dunmere.invalid";
  static inline std::string socialDomain = "@social.dunmere.invalid";
};

enum class WebOutcome {
  Accepted,       // `error` is present and empty
  Refused,        // any other `error`, or none; the rest of the reply has been read
  Unreadable,     // not scrambled JSON of the expected form
  TransportError  // no connection, a time-out, or a status of 400 or more
};

template <class Reply>
struct WebResult {
  WebOutcome outcome = WebOutcome::TransportError;
  Reply reply{};   // of a text, after a status of 400 or more too: the unscrambled body, if it is scrambled
  int status = 0;  // of HTTP, 0 when nothing answered

  explicit operator bool() const { return outcome == WebOutcome::Accepted; }
  bool IsRefused() const { return outcome == WebOutcome::Refused; }
  bool IsTransportError() const { return outcome == WebOutcome::TransportError; }
  const Reply* operator->() const { return &reply; }
  const Reply& operator*() const { return reply; }
};

// For a call whose reply says no more than yes or no.
struct Acknowledgement {
  void Members(JsonMembers&) {}
};

// A reply whose payload is a second JSON text.
struct ServerData {
  int version = 0;
  std::string data;

  void Members(JsonMembers& json);
};

struct WebField {
  WebField(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
  WebField(std::string name, int value) : name(std::move(name)), value(std::to_string(value)) {}

  std::string name, value;
};

// A post, or a get when there are no fields. The reply is the unscrambled text.
Pending<WebResult<std::string>> CallService(const Endpoint& url, const std::vector<WebField>& fields);

// The service takes no longer body.
inline constexpr size_t kMostPostedBytes = 512 << 10;
// Seconds between attempts while the service does not answer: doubling from the first to the longest.
inline constexpr double kFirstRetryPause = 0.5, kLongestRetryPause = 8;
// Of the body that CallService posts.
size_t PostedBytes(const std::vector<WebField>& fields);

// The service's own refusal, whatever the status: its scrambled JSON object with a non-empty `error`. Not
// what answers in its place, such as a captive portal, a proxy or a firewall.
bool IsRefusedByTheService(const WebResult<std::string>& result);

// Reads the unscrambled text of a reply as a record.
template <class Reply = Acknowledgement>
Pending<WebResult<Reply>> ReadReply(const Pending<WebResult<std::string>>& call) {
  return call.Then([](const WebResult<std::string>& text) -> WebResult<Reply> {
    if (!text && !text.IsRefused()) return {text.outcome, {}, text.status};
    auto reply = FromJson<Reply>(*text);
    if constexpr (requires { reply->IsComplete(); }) {
      if (text && reply && !reply->IsComplete()) reply.reset();
    }
    if (!reply) return {text ? WebOutcome::Unreadable : WebOutcome::Refused, {}, text.status};
    return {text.outcome, std::move(*reply), text.status};
  });
}

template <class Reply = Acknowledgement>
Pending<WebResult<Reply>> Post(const Endpoint& url, const std::vector<WebField>& fields) {
  return ReadReply<Reply>(CallService(url, fields));
}

template <class Reply>
Pending<WebResult<Reply>> Get(const Endpoint& url) {
  return Post<Reply>(url, {});
}

}  // namespace Tamrick::inline Dunmere
