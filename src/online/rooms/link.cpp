#include "online/rooms/link.h"

#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace online {
namespace {

using protocol::SteadySeconds;

constexpr std::chrono::milliseconds kStandInInterval{100};
constexpr std::size_t kMaxUnpolledBytes = 8 * 1024 * 1024;

class UdpLink final : public Link, private protocol::Transport::Receiver {
 public:
  UdpLink(const protocol::Address& address, const std::string& from) {
    try {
      transport_ = protocol::Transport::Connect(address, from);
    } catch (const std::runtime_error&) {
      // The transport stays null here, and this status is what keeps Serve, Send and Flush from
      // using it.
      news_.status = Status::Closed;
    }
  }

  void StartStandIn() {
    standIn_ = std::jthread([this](std::stop_token stop) {
      std::condition_variable_any wakeUp;
      std::unique_lock lock(mutex_);
      // Waiting releases the mutex, so the owner can get in, and a stop request ends the wait at
      // once.
      while (!wakeUp.wait_for(lock, stop, kStandInInterval, [&] { return stop.stop_requested(); })) {
        // A poll since the last turn excuses this one, so the thread steps in some 100 to 200 ms
        // after the owner's last poll.
        if (!std::exchange(polled_, false)) Serve();
      }
    });
  }

  News Poll() override {
    const std::lock_guard lock(mutex_);
    Serve();
    polled_ = true;
    unpolledBytes_ = 0;
    if (transport_) {
      // The transport counts totals and the news wants differences: 5000 bytes at one poll and
      // 5600 at the next are reported as 600.
      const Traffic before = std::exchange(counted_, {transport_->BytesIn(), transport_->BytesOut()});
      news_.traffic = {counted_.bytesIn - before.bytesIn, counted_.bytesOut - before.bytesOut};
    }
    // Packets and traffic are handed over once, but the status carries on into the next news.
    return std::exchange(news_, {.status = news_.status});
  }

  void Send(std::string_view bytes, protocol::Delivery delivery) override {
    const std::lock_guard lock(mutex_);
    if (news_.status == Status::Open) transport_->Send(0, bytes, delivery);
  }

  void Flush() override {
    const std::lock_guard lock(mutex_);
    if (news_.status == Status::Open) transport_->Flush();
  }

  void CloseAt(double time) override {
    const std::lock_guard lock(mutex_);
    // A process that was frozen past the old time must not escape it by setting a new one.
    if (SteadySeconds() < closeAt_) closeAt_ = time;
  }

 private:
  void Serve() {
    if (news_.status == Status::Closed) return;
    transport_->Receive(*this);
    // The thread also comes through here, so an owner that has stopped polling can neither outstay
    // its time nor let packets pile up without limit.
    if (SteadySeconds() < closeAt_ && unpolledBytes_ < kMaxUnpolledBytes) return;
    transport_->Close(0);
    news_.status = Status::Closed;
  }

  void OnOpened(int) override { news_.status = Status::Open; }
  void OnClosed(int) override { news_.status = Status::Closed; }
  void OnPacket(int, std::string_view bytes, protocol::Delivery) override {
    unpolledBytes_ += sizeof(Packet) + bytes.size();
    // Stamped on leaving the transport, so that waiting for a poll does not lengthen the clock's
    // round trips.
    news_.packets.push_back({std::string(bytes), SteadySeconds()});
  }

  std::mutex mutex_;
  std::unique_ptr<protocol::Transport> transport_;
  News news_;
  Traffic counted_;
  bool polled_ = false;
  std::size_t unpolledBytes_ = 0;
  double closeAt_ = std::numeric_limits<double>::infinity();
  std::jthread standIn_;  // last, so that it ends first
};

}  // namespace

std::unique_ptr<Link> Dial(const protocol::Address& address) {
  auto link = std::make_unique<UdpLink>(address, "");
  link->StartStandIn();
  return link;
}

std::unique_ptr<Link> DialWithoutThread(const protocol::Address& address, const std::string& from) {
  return std::make_unique<UdpLink>(address, from);
}

}  // namespace online
