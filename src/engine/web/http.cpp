/*
 * Runs web requests through one curl multi handle, without blocking the frame loop except in
 * FinishOrdered. Get and Post only queue a prepared request and return its Pending. Poll then
 * starts the requests that are due, lets curl move data, and hands finished ones to Finish, which
 * fulfils the Pending. Everything shares the one Client, with no locking, so all calls belong on
 * one thread.
 */
#include "engine/web/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <climits>
#include <list>
#include <optional>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr long kTimeoutSeconds = 15;

struct Request {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
  HttpOptions options;
  bool started = false;
  HttpReply reply;
  Pending<HttpReply> pending;
};

struct Client {
  // The comma makes the global set-up run before the first handle is made.
  CURLM* multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
  std::list<Request> requests;
};

Client& TheClient() {
  // Never deleted, so it outlives every static object that might still use it at exit.
  static Client& client = *new Client;
  return client;
}

// curl calls this for each piece of a body; the unnamed size argument is always 1. Returning less
// than size makes curl abort the transfer, which then ends with an error. A body of exactly
// mostBytes still passes.
size_t Receive(char* data, size_t, size_t size, void* target) {
  auto& request = *static_cast<Request*>(target);
  if (request.reply.body.size() + size > request.options.mostBytes) return 0;
  request.reply.body.append(data, size);
  return size;
}

// Empty when curl cannot escape it, as for a text of 8 MB or more.
std::optional<std::string> Escaped(const std::string& text) {
  // curl takes the length as an int, so a longer text must be refused before the cast.
  if (text.size() > INT_MAX) return std::nullopt;
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
  if (!escaped) return std::nullopt;
  return escaped.get();
}

std::optional<std::string> FormBody(const HttpForm& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    const auto escapedName = Escaped(name), escapedValue = Escaped(value);
    if (!escapedName || !escapedValue) return std::nullopt;
    body += (body.empty() ? "" : "&") + *escapedName + "=" + *escapedValue;
  }
  return body;
}

Request& Prepare(const std::string& url, HttpOptions options) {
  // curl keeps the address of this request as its write target. A std::list never moves its
  // elements, so the address holds while other requests come and go.
  Request& request = TheClient().requests.emplace_back();
  request.options = options;
  CURL* easy = request.easy.get();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
  // A proxy would resolve a loopback address to its own machine, so none is used for these.
  if (Http::IsLoopback(url)) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
  return request;
}

// Of the ordered requests only the first in the list may run; the others wait until it is erased.
// With A ordered, B not and C ordered, A and B start at once, and C in the first Poll after A has
// finished.
void StartThoseDue(Client& client) {
  bool orderedAhead = false;
  for (Request& request : client.requests) {
    const bool waits = request.options.inOrder && std::exchange(orderedAhead, true);
    if (!waits && !std::exchange(request.started, true))
      curl_multi_add_handle(client.multi, request.easy.get());
  }
}

// Takes its arguments by value because curl's message is no longer valid once the handle is
// removed.
void Finish(Client& client, CURL* easy, CURLcode result) {
  const auto request =
      std::ranges::find(client.requests, easy, [](const Request& r) { return r.easy.get(); });
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  HttpReply reply = std::move(request->reply);
  reply.status = static_cast<int>(status);
  if (status >= 400) reply.error = fmt::format("HTTP {}", status);
  // Comes second so that a transfer error, such as a time-out, replaces the text made from the
  // status.
  if (result != CURLE_OK) reply.error = curl_easy_strerror(result);

  // The Pending is copied out and the request erased before it is fulfilled. Code that runs on the
  // reply may thus queue new requests without meeting this one in the list.
  const auto pending = request->pending;
  curl_multi_remove_handle(client.multi, easy);
  client.requests.erase(request);
  try {
    pending.Fulfil(std::move(reply));
  } catch (const std::exception& error) {
    LogError("Handling a web reply failed: {}", error.what());
  }
}

}  // namespace

Pending<HttpReply> Http::Get(const std::string& url, HttpOptions options) {
  Request& request = Prepare(url, options);
  curl_easy_setopt(request.easy.get(), CURLOPT_FOLLOWLOCATION, 1L);
  return request.pending;
}

Pending<HttpReply> Http::Post(const std::string& url, const HttpForm& form, HttpOptions options) {
  const auto body = FormBody(form);
  if (!body) {
    LogWarning("Cannot encode a form for {}", url);
    // A Pending that is already fulfilled lets the caller treat this like any other failed
    // request.
    Pending<HttpReply> failed;
    failed.Fulfil({.error = "the form cannot be encoded"});
    return failed;
  }
  Request& request = Prepare(url, options);
  // curl copies the body here, since the local string is gone when this returns. Redirects are not
  // followed for a post, so a 302 comes back as a reply with that status and no error.
  curl_easy_setopt(request.easy.get(), CURLOPT_COPYPOSTFIELDS, body->c_str());
  return request.pending;
}

bool Http::IsLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* found = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) {
    return false;
  }
  const std::string host = found;
  curl_free(found);
  // curl gives an IPv6 host with its brackets. The digits-and-dots test keeps out names that
  // merely begin like an address, such as 127.example.com.
  return host == "localhost" || host == "[::1]" ||
         (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
}

void Http::Poll() {
  Client& client = TheClient();
  if (client.requests.empty()) return;
  StartThoseDue(client);
  int count = 0;
  curl_multi_perform(client.multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(client.multi, &count)) {
    if (message->msg == CURLMSG_DONE) Finish(client, message->easy_handle, message->data.result);
  }
}

void Http::FinishOrdered(std::chrono::milliseconds patience) {
  Client& client = TheClient();
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // Polls at least once, even with no patience, so that ordered requests just queued get started.
  // Each round waits up to 5 ms for network activity instead of spinning.
  do {
    Poll();
    curl_multi_poll(client.multi, nullptr, 0, 5, nullptr);
  } while (std::ranges::any_of(client.requests, [](const Request& r) { return r.options.inOrder; }) &&
           std::chrono::steady_clock::now() < deadline);
}

}  // namespace engine
