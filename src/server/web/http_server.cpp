#include "server/web/http_server.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

#include "server/log.h"
#include "server/web/address.h"
#include "server/web/service.h"

namespace server {
namespace {

constexpr std::size_t kLargestBody = 512 * 1024;
constexpr unsigned kMostConnections = 16384;
constexpr unsigned kMostConnectionsPerAddress = 2048;  // a proxy brings many players from one address
constexpr unsigned kIdleSeconds = 60;

int Listen(const std::string& address, int port) {
  const auto failure = [&](const char* why) {
    return std::runtime_error(fmt::format("cannot listen on {}, web port {}: {}", address, port, why));
  };
  const addrinfo hints{.ai_flags = AI_PASSIVE, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (const int error = getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found)) {
    throw failure(gai_strerror(error));
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, freeaddrinfo);
  const int listener = socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  const int on = 1;
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (bind(listener, found->ai_addr, found->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0) {
    const int error = errno;
    close(listener);
    throw failure(std::strerror(error));
  }
  return listener;
}

std::string_view Header(MHD_Connection* connection, const char* name) {
  const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
  return value ? value : "";
}

// Every hop of every X-Forwarded-For, in order: each proxy appends the address that it was reached from.
std::vector<std::string> ForwardedHops(MHD_Connection* connection) {
  const MHD_KeyValueIterator append = [](void* hops, MHD_ValueKind, const char* name, const char* value) {
    if (strcasecmp(name, "X-Forwarded-For") != 0) return MHD_YES;
    for (std::string_view rest = value;;) {
      const std::size_t comma = std::min(rest.find(','), rest.size());
      std::string_view hop = rest.substr(0, comma);
      hop.remove_prefix(std::min(hop.find_first_not_of(" \t"), hop.size()));
      static_cast<std::vector<std::string>*>(hops)->emplace_back(
          hop.substr(0, hop.find_last_not_of(" \t") + 1));
      if (comma == rest.size()) break;
      rest.remove_prefix(comma + 1);
    }
    return MHD_YES;
  };
  std::vector<std::string> hops;
  MHD_get_connection_values(connection, MHD_HEADER_KIND, append, &hops);
  return hops;
}

// The client's address: the connection's, or where that is a trusted proxy, the last hop that none of them
// is.
std::string Peer(MHD_Connection* connection, const std::vector<std::string>& trustedProxies) {
  const sockaddr* address =
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
  char text[NI_MAXHOST] = "";
  const socklen_t size = address->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
  getnameinfo(address, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
  // Read whole, as a hop is, so that only a mapped IPv4 address loses its ::ffff:. A scoped link-local
  // address is no numeric address to it, and stays as the system wrote it.
  std::string peer = NumericAddress(text);
  if (peer.empty()) peer = text;

  const auto isTrusted = [&](const std::string& hop) { return std::ranges::count(trustedProxies, hop) > 0; };
  if (!isTrusted(peer)) return peer;
  const auto hops = ForwardedHops(connection);
  // Each proxy writes the hop on its left, so the search ends at the first that is no trusted proxy, as one
  // that names no address never is.
  for (auto hop = hops.rbegin(); hop != hops.rend() && isTrusted(peer); ++hop) peer = ForwardedAddress(*hop);
  return peer;
}

std::string Origin(MHD_Connection* connection) {
  const char* scheme = Header(connection, "X-Forwarded-Proto") == "https" ? "https" : "http";
  return fmt::format("{}://{}", scheme, Header(connection, "Host"));
}

WebReply Empty(int status) { return {status, std::make_shared<std::string>()}; }

MHD_Result Send(MHD_Connection* connection, const WebReply& reply) {
  // Not copied: the exchange keeps the body until it has been sent.
  MHD_Response* response = MHD_create_response_from_buffer(
      reply.body->size(), const_cast<char*>(reply.body->data()), MHD_RESPMEM_PERSISTENT);
  if (!response) return MHD_NO;
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType);
  if (reply.retryAfter > 0)
    MHD_add_response_header(response, MHD_HTTP_HEADER_RETRY_AFTER, std::to_string(reply.retryAfter).c_str());
  const MHD_Result result = MHD_queue_response(connection, reply.status, response);
  MHD_destroy_response(response);
  return result;
}

// A request, from its headers until its reply has gone.
struct Exchange {
  WebRequest request;
  std::optional<WebReply> reply;
};

}  // namespace

class HttpServer::Implementation {
 public:
  Implementation(WebService& service, int listener, std::vector<std::string> trustedProxies)
      : service_(service), trustedProxies_(std::move(trustedProxies)) {
    daemon_ = MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr, nullptr,
                               &OnRequest, this,                                                //
                               MHD_OPTION_LISTEN_SOCKET, listener,                              //
                               MHD_OPTION_NOTIFY_COMPLETED, &OnCompleted, nullptr,              //
                               MHD_OPTION_CONNECTION_LIMIT, kMostConnections,                   //
                               MHD_OPTION_PER_IP_CONNECTION_LIMIT, kMostConnectionsPerAddress,  //
                               MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds, MHD_OPTION_END);
    if (!daemon_) throw std::runtime_error("cannot start the HTTP server");
  }

  // The library must not be stopped while a connection is suspended.
  ~Implementation() {
    std::unique_lock lock(mutex_);
    closing_ = true;
    resumed_.wait(lock, [this] { return suspended_ == 0; });
    lock.unlock();
    MHD_stop_daemon(daemon_);
  }

 private:
  // Called for the headers, for each piece of the body, at its end, and again after a suspension.
  static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* path, const char* method,
                              const char*, const char* piece, std::size_t* pieceSize, void** state) try {
    if (!*state) {
      *state = new Exchange{{.method = method, .path = path}};
      return MHD_YES;
    }
    Exchange& exchange = *static_cast<Exchange*>(*state);
    if (*pieceSize > 0) {
      // No reply can be sent before the body has ended, so the rest of one that is too long is dropped.
      if (exchange.request.body.size() + *pieceSize > kLargestBody) exchange.reply = Empty(413);
      if (!exchange.reply) exchange.request.body.append(piece, *pieceSize);
      *pieceSize = 0;
      return MHD_YES;
    }
    if (!exchange.reply && !static_cast<Implementation*>(self)->AnswerOrSuspend(connection, exchange))
      return MHD_YES;
    return Send(connection, *exchange.reply);
  } catch (const std::exception& error) {
    LogError("web: {}", error.what());
    return MHD_NO;
  }

  static void OnCompleted(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
    delete static_cast<Exchange*>(*state);
    *state = nullptr;
  }

  // True when the exchange has its reply.
  bool AnswerOrSuspend(MHD_Connection* connection, Exchange& exchange) {
    exchange.request.peer = Peer(connection, trustedProxies_);
    exchange.request.origin = Origin(connection);
    // Held until the connection is suspended, so a quick reply cannot resume it first.
    const std::lock_guard lock(mutex_);
    const auto later = [this, connection, &exchange](const WebReply& reply) {
      Resume(connection, exchange, reply);
    };
    exchange.reply = closing_ ? Empty(503) : service_.Handle(std::move(exchange.request), later);
    if (exchange.reply) return true;
    MHD_suspend_connection(connection);
    ++suspended_;
    return false;
  }

  void Resume(MHD_Connection* connection, Exchange& exchange, const WebReply& reply) {
    const std::lock_guard lock(mutex_);
    exchange.reply = reply;
    MHD_resume_connection(connection);
    --suspended_;
    resumed_.notify_one();
  }

  WebService& service_;
  const std::vector<std::string> trustedProxies_;
  std::mutex mutex_;
  std::condition_variable resumed_;
  int suspended_ = 0;
  bool closing_ = false;
  MHD_Daemon* daemon_ = nullptr;
};

HttpServer::HttpServer(WebService& service, const std::string& bindAddress, int port,
                       std::vector<std::string> trustedProxies)
    : implementation_(
          std::make_unique<Implementation>(service, Listen(bindAddress, port), std::move(trustedProxies))) {}

HttpServer::~HttpServer() = default;

}  // namespace server
