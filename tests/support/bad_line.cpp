/*
 * Relays UDP datagrams between clients and one server on loopback, dropping some and holding the
 * rest back for a time. A single thread does the work: it waits on the sockets, gives each
 * datagram that survives a time to leave, and sends those whose time has come. Each client gets a
 * socket of its own towards the server, so that answers can be told apart. The loss is atomic
 * because it may change while the thread runs; the other faults are fixed at the start.
 */
#include "support/bad_line.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <random>
#include <stdexcept>
#include <vector>

#include "support/process.h"

namespace support {
namespace {

using Clock = std::chrono::steady_clock;

// `socket` is the one it leaves from, which decides the port that the receiver sees as its sender.
struct Datagram {
  int socket;
  int toPort;
  std::string bytes;
};

sockaddr_in Loopback(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// Port 0 lets the kernel choose. The socket must not block, since ReadAll reads until nothing is
// left.
int OpenSocket(int port) {
  const int opened = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const sockaddr_in address = Loopback(port);
  if (bind(opened, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("cannot open a socket for the relay");
  }
  return opened;
}

// Calls take(port it came from, bytes) for each datagram that waits.
void ReadAll(int socket, const auto& take) {
  char buffer[4096];
  sockaddr_in from{};
  socklen_t length = sizeof from;
  ssize_t size = 0;
  // An empty datagram has size 0 and is still passed on; only an error, such as nothing waiting,
  // ends the loop.
  while ((size = recvfrom(socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length)) >=
         0) {
    take(ntohs(from.sin_port), std::string(buffer, size));
  }
}

void Send(const Datagram& datagram) {
  const sockaddr_in to = Loopback(datagram.toPort);
  sendto(datagram.socket, datagram.bytes.data(), datagram.bytes.size(), 0,
         reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

}  // namespace

// The thread comes last, as Relay uses socket_ and loss_ from its first pass.
BadLine::BadLine(int serverPort, const LineFaults& faults)
    : port_(ReservePort()),
      socket_(OpenSocket(port_)),
      loss_(faults.loss),
      thread_([=, this](const std::stop_token& stop) { Relay(stop, serverPort, faults); }) {}

BadLine::~BadLine() {
  // Assigning an empty jthread stops and joins the old one, so Relay is done with socket_ before
  // it closes.
  thread_ = {};
  close(socket_);
}

void BadLine::Relay(const std::stop_token& stop, int serverPort, LineFaults faults) {
  std::mt19937 random(1);
  std::uniform_real_distribution<double> chance;
  // Ordered by the time to leave, so a later datagram with less jitter overtakes an earlier one.
  std::multimap<Clock::time_point, Datagram> underWay;
  const auto carry = [&](Datagram datagram) {
    // The draw lies from 0 up to but not including 1: a loss of 1 drops each datagram, and 0 drops
    // none.
    if (chance(random) < loss_) return;
    // With a delay of 50 ms, a jitter of 10 ms and a draw of 0.25, the datagram leaves after 52.5
    // ms.
    const auto extra = std::chrono::duration_cast<Clock::duration>(faults.jitter * chance(random));
    underWay.emplace(Clock::now() + faults.delay + extra, std::move(datagram));
  };

  // Each client has its own socket towards the server, by which the answers find their way back.
  std::map<int, int> socketOfClient;
  std::vector<pollfd> sockets{{socket_, POLLIN, 0}};
  while (!stop.stop_requested()) {
    // The wait is at most 1 ms, so that datagrams under way leave on time and a stop is noticed on
    // a quiet line.
    poll(sockets.data(), sockets.size(), 1);
    ReadAll(socket_, [&](int client, std::string bytes) {
      // Clients are known by their port alone, which is enough as the answers go to loopback.
      if (!socketOfClient.contains(client))
        sockets.push_back({socketOfClient[client] = OpenSocket(0), POLLIN, 0});
      carry({socketOfClient[client], serverPort, std::move(bytes)});
    });
    for (const auto& own : socketOfClient) {
      // Answers leave from socket_, so the client sees them come from the port it sent to.
      ReadAll(own.second, [&](int, std::string bytes) { carry({socket_, own.first, std::move(bytes)}); });
    }
    while (!underWay.empty() && underWay.begin()->first <= Clock::now()) {
      Send(underWay.extract(underWay.begin()).mapped());
    }
  }
  // Datagrams still under way at a stop are dropped unsent.
  for (const auto& own : socketOfClient) close(own.second);
}

}  // namespace support
