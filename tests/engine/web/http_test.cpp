/*
 * Sends requests to a scripted server and checks how forms are encoded, what counts as a failure,
 * the order of posts and which URLs are accepted. Replies come as Pending values, which Await
 * turns into plain ones by running the world until they are ready.
 */
#include "engine/web/http.h"

#include <gmock/gmock.h>

#include <mutex>

#include "engine/app/app.h"
#include "engine/world_test.h"
#include "support/scripted_web_server.h"

namespace engine {
namespace {

using support::ScriptedWebServer;

class Web : public WorldTest {
 protected:
  static HttpReply Await(const Pending<HttpReply>& pending) {
    EXPECT_TRUE(RunUntil([&] { return pending.IsReady(); }));
    return pending.Value();
  }
};

TEST_F(Web, AFormIsEncodedAndFailuresAreErrors) {
  const ScriptedWebServer server([](const ScriptedWebServer::Request& request) -> ScriptedWebServer::Reply {
    return {request.path == "/missing" ? 404 : 200, request.method + " " + request.body};
  });
  const HttpReply echo = Await(Http::Post(server.Base(), {{"a", "x+y=&"}, {"b", ""}}));
  EXPECT_TRUE(echo.Ok());
  EXPECT_EQ(echo.body, "POST a=x%2By%3D%26&b=");

  EXPECT_FALSE(Await(Http::Get(server.Base() + "/missing")).Ok());
  // The body is "GET " with its space, 4 bytes against the 2 allowed.
  EXPECT_FALSE(Await(Http::Get(server.Base(), {.mostBytes = 2})).Ok());
  EXPECT_FALSE(Await(Http::Get("http://127.0.0.1:" + std::to_string(support::ReservePort()))).Ok());
  EXPECT_FALSE(Await(Http::Get("file:///etc/passwd")).Ok());
  // Each plus sign becomes the three characters %2B, so 8 MiB would grow to 24.
  EXPECT_FALSE(Await(Http::Post(server.Base(), {{"a", std::string(8 << 20, '+')}})).Ok())
      << "too long to escape";
}

TEST_F(Web, OrderedPostsNeverOvertakeAndGoOutWithNobodyWaiting) {
  std::mutex lock;
  std::vector<std::string> stored;
  const ScriptedWebServer server([&](const ScriptedWebServer::Request& request) {
    // The first is the slowest, so that it would be overtaken.
    if (request.body == "n=1") std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::lock_guard held(lock);
    stored.push_back(request.body);
    // The failure of the second post must not keep back the third.
    return ScriptedWebServer::Reply{request.body == "n=2" ? 500 : 200};
  });
  for (const char* number : {"1", "2", "3"}) Http::Post(server.Base(), {{"n", number}}, {.inOrder = true});
  // The replies are dropped and no frame is run here, so this call has to see the posts out.
  Http::FinishOrdered(support::kPatience);
  const std::lock_guard held(lock);
  EXPECT_THAT(stored, testing::ElementsAre("n=1", "n=2", "n=3"));
}

TEST_F(Web, OnlyTrueLoopbackCountsAndOnlyWebPagesOpen) {
  for (const char* url : {"http://127.0.0.1:8750", "http://localhost/x", "https://[::1]"}) {
    EXPECT_TRUE(Http::IsLoopback(url)) << url;
  }
  // The first host merely begins with 127, and in the second the part before the @ is a user name,
  // not the host.
  for (const char* url : {"http://127.example.org", "http://localhost@example.org", ""}) {
    EXPECT_FALSE(Http::IsLoopback(url)) << url;
  }
  EXPECT_FALSE(App::OpenPage("file:///etc/passwd"));
}

}  // namespace
}  // namespace engine
