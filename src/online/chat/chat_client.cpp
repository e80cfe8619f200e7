/*
 * Runs the chat over a single Connection, which Connect makes afresh and Service drives. Each
 * Service takes in packets, hands the waiting messages to the handlers and then sends what
 * Subscribe and Publish have queued. The service's welcome sets connected_; until then those two
 * drop their message instead of keeping it for later.
 */
#include "online/chat/chat_client.h"

#include "online/rooms/connection.h"

namespace online {

ChatClient::ChatClient() = default;
ChatClient::~ChatClient() = default;

void ChatClient::Connect(const protocol::Address& address, std::string_view application,
                         std::string_view version) {
  Disconnect();
  std::vector<Connection::Candidate> candidates(1);
  candidates[0].link = Dial(address);
  candidates[0].hello.set_chat_application(std::string(application));
  candidates[0].hello.set_version(std::string(version));
  connection_ = std::make_unique<Connection>(std::move(candidates));
}

void ChatClient::Disconnect() {
  // The Connection flushes as it is destroyed, so a line published just before still goes to an
  // open link.
  connection_.reset();
  connected_ = false;
}

void ChatClient::Service() {
  if (!connection_) return;
  Link::Traffic uncounted;
  connection_->Receive(uncounted);
  if (connection_->IsClosed()) return Disconnect();

  // A handler may call Disconnect or Connect, which destroys this inbox. So connection_ is tested
  // again on every round, and the message is moved out before its handler runs.
  while (connection_ && !connection_->inbox.empty()) {
    const wire::ServerMessage message = std::move(connection_->inbox.front());
    connection_->inbox.pop_front();
    if (message.has_welcome_time_ms()) {
      connected_ = true;
      if (onConnected) onConnected();
    } else if (message.has_lines() && onLines) {
      onLines(message.lines().channel(), {message.lines().lines().begin(), message.lines().lines().end()});
    }
  }
  if (connection_) connection_->Flush();
}

void ChatClient::Subscribe(std::string_view channel, int history) {
  wire::ClientMessage message;
  message.mutable_subscribe()->set_channel(std::string(channel));
  message.mutable_subscribe()->set_history(std::max(history, 0));
  if (connected_) connection_->Send(message);
}

void ChatClient::Publish(std::string_view channel, std::string_view line) {
  wire::ClientMessage message;
  message.mutable_publish()->set_channel(std::string(channel));
  message.mutable_publish()->add_lines(std::string(line));
  if (connected_) connection_->Send(message);
}

}  // namespace online
