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
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>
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
// A request's header must have come whole this long after the connection was opened or its last reply went,
// and its body at least this fast after that; a connection that is slower is closed, however it trickles.
constexpr std::chrono::seconds kHeaderTime{5};
constexpr double kLeastBodyBytesPerSecond = 4096;

using Clock = std::chrono::steady_clock;

// A connection, from when it is opened until it is closed.
struct Link {
  std::string subscriber;  // as Subscriber gives it
  int socket = -1;
  Clock::time_point since;  // of the header, or of the body once the header is in
  bool hasHeader = false;
  bool isServed = false;  // with the service, or its reply on its way: no limit runs
  std::size_t bodyBytes = 0;

  bool IsLate(Clock::time_point now) const {
    if (isServed) return false;
    const auto allowed =
        hasHeader ? kHeaderTime + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                      static_cast<double>(bodyBytes) / kLeastBodyBytesPerSecond))
                  : Clock::duration(kHeaderTime);
    return now - since > allowed;
  }
};

std::string NumericText(const sockaddr* address) {
  char text[NI_MAXHOST] = "";
  const socklen_t size = address->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
  getnameinfo(address, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
  return text;
}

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
  const std::string text =
      NumericText(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr);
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
    daemon_ = MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME, 0, &OnAccept, this,
                               &OnRequest, this,                                   //
                               MHD_OPTION_LISTEN_SOCKET, listener,                 //
                               MHD_OPTION_NOTIFY_COMPLETED, &OnCompleted, this,    //
                               MHD_OPTION_NOTIFY_CONNECTION, &OnConnection, this,  //
                               MHD_OPTION_CONNECTION_LIMIT, kMostConnections,      //
                               MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds, MHD_OPTION_END);
    if (!daemon_) throw std::runtime_error("cannot start the HTTP server");
    watchman_ = std::thread([this] { Watch(); });
  }

  // The library must not be stopped while a connection is suspended.
  ~Implementation() {
    std::unique_lock lock(mutex_);
    closing_ = true;
    resumed_.wait(lock, [this] { return suspended_ == 0; });
    lock.unlock();
    watched_.notify_one();
    watchman_.join();
    MHD_stop_daemon(daemon_);
  }

 private:
  // Called for the headers, for each piece of the body, at its end, and again after a suspension.
  static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* path, const char* method,
                              const char*, const char* piece, std::size_t* pieceSize, void** state) try {
    auto& server = *static_cast<Implementation*>(self);
    if (!*state) {
      *state = new Exchange{{.method = method, .path = path}};
      server.Update(connection, [](Link& link) {
        link.hasHeader = true;
        link.since = Clock::now();
      });
      return MHD_YES;
    }
    Exchange& exchange = *static_cast<Exchange*>(*state);
    if (*pieceSize > 0) {
      server.Update(connection, [&](Link& link) { link.bodyBytes += *pieceSize; });
      // No reply can be sent before the body has ended, so the rest of one that is too long is dropped.
      if (exchange.request.body.size() + *pieceSize > kLargestBody) exchange.reply = Empty(413);
      if (!exchange.reply) exchange.request.body.append(piece, *pieceSize);
      *pieceSize = 0;
      return MHD_YES;
    }
    server.Update(connection, [](Link& link) { link.isServed = true; });
    if (!exchange.reply && !server.AnswerOrSuspend(connection, exchange)) return MHD_YES;
    return Send(connection, *exchange.reply);
  } catch (const std::exception& error) {
    LogError("web: {}", error.what());
    return MHD_NO;
  }

  static void OnCompleted(void* self, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
    delete static_cast<Exchange*>(*state);
    *state = nullptr;
    // The next request's header is due.
    static_cast<Implementation*>(self)->Update(connection, [](Link& link) {
      link = {link.subscriber, link.socket, Clock::now()};
    });
  }

  // Counts an IPv6 /64 as one address, as the guess limit does.
  static MHD_Result OnAccept(void* self, const sockaddr* address, socklen_t) {
    auto& server = *static_cast<Implementation*>(self);
    const std::lock_guard lock(server.linksMutex_);
    const auto found = server.bySubscriber_.find(SubscriberOf(address));
    return found == server.bySubscriber_.end() || found->second < kMostConnectionsPerAddress ? MHD_YES
                                                                                             : MHD_NO;
  }

  static std::string SubscriberOf(const sockaddr* address) {
    const std::string text = NumericText(address);
    const std::string numeric = NumericAddress(text);
    return Subscriber(numeric.empty() ? text : numeric);
  }

  static void OnConnection(void* self, MHD_Connection* connection, void** context,
                           MHD_ConnectionNotificationCode code) {
    auto& server = *static_cast<Implementation*>(self);
    const std::lock_guard lock(server.linksMutex_);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
      const MHD_ConnectionInfo* address =
          MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
      const MHD_ConnectionInfo* socket =
          MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
      auto* link = new Link{SubscriberOf(address->client_addr), socket->connect_fd, Clock::now()};
      ++server.bySubscriber_[link->subscriber];
      server.links_.insert(link);
      *context = link;
      return;
    }
    // Before the socket is closed, so that the watchman cannot shut a socket of the same number.
    auto* link = static_cast<Link*>(*context);
    if (!link) return;
    if (--server.bySubscriber_[link->subscriber] == 0) server.bySubscriber_.erase(link->subscriber);
    server.links_.erase(link);
    delete link;
    *context = nullptr;
  }

  void Update(MHD_Connection* connection, const std::function<void(Link&)>& change) {
    const MHD_ConnectionInfo* context =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    if (!context || !context->socket_context) return;
    const std::lock_guard lock(linksMutex_);
    change(*static_cast<Link*>(context->socket_context));
  }

  // Ends the connections whose requests come too slowly: shut, the library sees them end and closes them.
  void Watch() {
    while (true) {
      {
        std::unique_lock lock(mutex_);
        if (watched_.wait_for(lock, std::chrono::milliseconds(250), [this] { return closing_; })) return;
      }
      const std::lock_guard lock(linksMutex_);
      const auto now = Clock::now();
      for (const Link* link : links_) {
        if (link->IsLate(now)) shutdown(link->socket, SHUT_RDWR);
      }
    }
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
  std::mutex linksMutex_;
  std::set<Link*> links_;
  std::unordered_map<std::string, unsigned> bySubscriber_;
  std::condition_variable watched_;
  std::thread watchman_;
  MHD_Daemon* daemon_ = nullptr;
};

HttpServer::HttpServer(WebService& service, const std::string& bindAddress, int port,
                       std::vector<std::string> trustedProxies)
    : implementation_(
          std::make_unique<Implementation>(service, Listen(bindAddress, port), std::move(trustedProxies))) {}

HttpServer::~HttpServer() = default;

}  // namespace server
