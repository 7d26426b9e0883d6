/*
 * Fetches remote values from a file in the data folder or from a local server, and checks them
 * against the defaults set beforehand. The fixture's helper provides a new service, sets its
 * defaults and waits for the fetch, so a test writes its file first and then reads the values or
 * the status.
 */
#include "platform/remote/local_remote_service.h"

#include "engine/resources/json.h"
#include "platform/provider.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace merivalo {
namespace {

class LocalRemoteServiceTest : public EngineTest {
 protected:
  RemoteService& Fetched(const std::string& address = {}) {
    RemoteService& service = Provide<RemoteService, LocalRemoteService>(address);
    service.SetDefaults({{"kept", "default"}, {"text", "default"}});
    bool done = false;
    service.FetchAndActivate([&] { done = true; });
    // The callback must not run inside the call that asks for it, but in a later step.
    EXPECT_FALSE(done);
    EXPECT_TRUE(StepUntil([&] { return done; }));
    return service;
  }
};

TEST_F(LocalRemoteServiceTest, ReadsTextsAndRecordsOverTheDefaults) {
  data.Write("remote.json", R"({"text": "a\nb", "record": {"n": 1}})");
  const RemoteService& service = Fetched();
  EXPECT_EQ(service.GetString("text"), "a\nb");
  // A record comes back as compact JSON text, without the spaces of the file.
  EXPECT_EQ(service.GetString("record"), R"({"n":1})");
  EXPECT_EQ(service.GetString("kept"), "default");
  EXPECT_EQ(service.GetString("unknown"), "");
}

TEST_F(LocalRemoteServiceTest, SucceedsWithoutAUsableFile) {
  EXPECT_EQ(Fetched().LastFetch().status, FetchInfo::Status::Success);
  const std::string bottomless =
      R"({"text":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  // In turn: broken JSON, sound JSON that is a list and not a record, and lists nested 200,000
  // deep, which at 400,000 bytes is also over the size limit for a file.
  for (const std::string& contents : {std::string("{oops"), std::string("[1]"), bottomless}) {
    data.Write("remote.json", contents);
    const RemoteService& service = Fetched();
    EXPECT_EQ(service.LastFetch().status, FetchInfo::Status::Success);
    EXPECT_EQ(service.GetString("text"), "default");
  }
  // One line for each bad file. The first fetch, with no file at all, logs nothing.
  EXPECT_EQ(log.Count("remote.json"), 3);
}

// Values are read and parsed on the main thread, so their size is bounded, and a file's too.
TEST_F(LocalRemoteServiceTest, AValueOrAFileTooLargeIsRefusedAndTheRestKept) {
  // 40,000 bytes are 39 KB, rounded down. The value is dropped alone, and its neighbour still
  // arrives.
  data.Write("remote.json", ToText(Json{{"text", std::string(40'000, 'x')}, {"small", "s"}}));
  const RemoteService& service = Fetched();
  EXPECT_EQ(service.GetString("text"), "default");
  EXPECT_EQ(service.GetString("small"), "s");
  EXPECT_EQ(log.Count("Ignoring the remote value \"text\": it holds 39 KB"), 1);

  // The record is tiny and valid; the spaces alone take the file past 256 KB.
  data.Write("remote.json", R"({"text": "x"})" + std::string(300'000, ' '));
  EXPECT_EQ(Fetched().GetString("text"), "default");
  EXPECT_EQ(log.Count("remote.json: it holds 292 KB, and no more than 256 KB is taken"), 1);
}

TEST_F(LocalRemoteServiceTest, DownloadsFromAnAddressAndReportsFailures) {
  const LoopbackServer server({{"/good", {R"({"text": "far"})"}}, {"/bad", {"<html>"}}});
  EXPECT_EQ(Fetched(server.Url("/good")).GetString("text"), "far");
  for (const char* path : {"/bad", "/missing"}) {
    // Bad contents from an address are a failure, while a bad local file above still counts as a
    // success.
    EXPECT_EQ(Fetched(server.Url(path)).LastFetch().status, FetchInfo::Status::Failure) << path;
  }
}

}  // namespace
}  // namespace merivalo
