#include "support/web_client.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

#include "support/process.h"

namespace support {

using nlohmann::json;

std::string ScrambledForm(const FormFields& fields, std::uint8_t key) {
  std::string body;
  for (const auto& [name, value] : fields) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, protocol::Scramble(value, key).c_str(), 0), curl_free);
    body += (body.empty() ? "" : "&") + name + "=" + escaped.get();
  }
  return body;
}

HttpReply Fetch(const std::string& url, const std::string& body, const Sender& sender) {
  const curl_write_callback append = [](char* bytes, std::size_t, std::size_t size, void* text) {
    static_cast<std::string*>(text)->append(bytes, size);
    return size;
  };
  HttpReply reply;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, static_cast<long>(kPatience.count()));
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, append);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply.body);
  if (!body.empty()) curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
  if (!sender.address.empty())
    curl_easy_setopt(curl.get(), CURLOPT_INTERFACE, ("host!" + sender.address).c_str());
  curl_slist* headers = nullptr;
  for (const std::string& header : sender.headers) headers = curl_slist_append(headers, header.c_str());
  const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerOwner(headers, curl_slist_free_all);
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers);
  if (curl_easy_perform(curl.get()) != CURLE_OK) return {};
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  reply.status = static_cast<int>(status);
  return reply;
}

json WebClient::Post(const std::string& path, const FormFields& fields) const {
  const HttpReply reply = Fetch(base_ + "/api/v1/" + path, ScrambledForm(fields), sender_);
  if (reply.status == 0) throw std::runtime_error(path + ": no answer");
  return json::parse(protocol::Unscramble(reply.body, protocol::kDefaultScrambleKey).value());
}

json WebClient::Profile(const std::string& account) const { return Record(account, "player_profile"); }

json WebClient::Data(const std::string& account) const { return Record(account, "player_data"); }

int WebClient::Energy(const std::string& account) const {
  Succeed("player/register", {{"email", account}});
  return Succeed("player/energy/get", {{"email", account}})["data"]["energy"];
}

void WebClient::ChangeProfile(const std::string& account, const json& changes) const {
  json profile = Profile(account);
  profile.merge_patch(changes);
  // Two names of one number.
  profile["TotalExperiance"] = profile["TotalScore"];
  Succeed("player/profile/set", {{"email", account}, {"data", profile.dump()}});
}

void WebClient::ChangeData(const std::string& account, const json& changes) const {
  json data = Data(account);
  data.merge_patch(changes);
  Succeed("player/data/set", {{"email", account}, {"data", data.dump()}});
}

json WebClient::Succeed(const std::string& path, const FormFields& fields) const {
  json reply = Post(path, fields);
  // NOLINTNEXTLINE(readability-container-size-empty): a JSON "" is not empty(), and a null is not "".
  if (reply["error"] != "") throw std::runtime_error(path + ": " + reply["error"].dump());
  return reply;
}

json WebClient::Record(const std::string& account, const char* name) const {
  return json::parse(Succeed("player/register", {{"email", account}})["data"][name].get<std::string>());
}

}  // namespace support
