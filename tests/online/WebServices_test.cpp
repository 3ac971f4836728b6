// The web endpoints' holder and the picture loader: https only, against the TLS test server for the loader's
// answers, its size limit and its time-out.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "TestPeer.h"
#include "online/WebServices.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace vork {
namespace {

using online::LoadWWW;
using online::WebPicture;

// Keeps the messages of all levels in order, so a test can look at the first, the last or all of
// them.
struct LinesLog final : platform::ILog {
  std::vector<std::string> lines;
  // The view is copied into a string, as the text it points to need not outlive the call.
  void Write(platform::LogLevel, std::string_view message) override { lines.emplace_back(message); }
  std::string All() const {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
  }
};

TEST(PlatformUrl, UsesOnlyTheSecureBase) {
  platform::Runtime runtime;
  // The settings are changed through this reference between calls, and PlatformURL has to follow
  // them at once. A base that is not accepted leaves the bare path.
  online::APIManager& api = online::APIManager::Install(runtime, {});
  EXPECT_EQ(api.PlatformURL("/time"), "/time");  // the empty default
  api.settings.INSECURE_URI = "http://api.example.com";
  EXPECT_EQ(api.PlatformURL("/time"), "/time");  // the plain-http base is never used
  api.settings.SECURE_URI = "http://api.example.com";
  EXPECT_EQ(api.PlatformURL("/time"), "/time");  // nor a "secure" base that is not https
  api.settings.SECURE_URI = "https://api.example.com";
  EXPECT_EQ(api.PlatformURL("/time"), "https://api.example.com/time");
  EXPECT_EQ(online::APIManager::i(), &api);
}

TEST(HttpsAddress, ReadsOnlyHttpsAddresses) {
  // The query belongs to the target sent to the server; the fragment after "#" does not and is cut
  // off.
  const auto a = platform::HttpsAddress::Parse("https://127.0.0.1:8443/img/a.png?x=1#top");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->host, "127.0.0.1");
  EXPECT_EQ(a->port, "8443");
  EXPECT_EQ(a->target, "/img/a.png?x=1");
  // The brackets around an IPv6 address are URL syntax and not part of the host.
  EXPECT_EQ(platform::HttpsAddress::Parse("https://[::1]/")->host, "::1");
  EXPECT_EQ(platform::HttpsAddress::Parse("https://example.com")->port, "443");
  // Besides other schemes, this refuses an empty host, a user name before the host, and ports that
  // are out of range or not a number.
  for (const char* bad : {"http://example.com/a.png", "ftp://x", "https://", "https://user@example.com/",
                          "https://example.com:99999999/", "https://example.com:ab/", "example.com"})
    EXPECT_FALSE(platform::HttpsAddress::Parse(bad)) << bad;
}

TEST(Picture, ReadsAPngHeaderAndNothingElse) {
  // The length 29 is given because the bytes contain NULs. They are the 8-byte signature, the
  // chunk's length and type, width 00 00 01 00 (256), height 00 00 00 20 (32) and five more header
  // bytes.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\0\0\0\0\x20\x08\x06\0\0\0", 29);
  const auto p = online::ReadPicture(png);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->width, 256);
  EXPECT_EQ(p->height, 32);
  EXPECT_FALSE(online::ReadPicture("GIF89a....................."));
  // 20 bytes end right after the width, so the height is missing.
  EXPECT_FALSE(online::ReadPicture(png.substr(0, 20)));
}

struct Loader : ::testing::Test {
  void SetUp() override {
    // Without the packages the tests are skipped, not failed; a failure to make the certificates
    // or start the server does fail them.
    if (!test::PeerInstalled()) GTEST_SKIP() << "the test server's packages could not be installed (npm ci)";
    ASSERT_TRUE(certs.made);
    peer =
        std::make_unique<test::TestPeer>(std::vector<std::string>{"--tls", certs / "server.pem", certs / "server.key"});
    ASSERT_TRUE(peer->Running());
  }
  // Steps the loader as frames would, for at most `seconds`.
  bool Load(LoadWWW& loader, double seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Step returns true once the load is over, with or without a picture. The deadline turns a
    // loader that never finishes into a failed test instead of a hang.
    while (!loader.Step()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  platform::HttpsGetSettings Settings(double timeout = 5, std::size_t limit = 4096) const {
    // ca.pem signed the test server's certificate, so the loader has to be given it to accept the
    // connection.
    return {timeout, limit, certs / "ca.pem"};
  }
  std::string Url(const std::string& path) const { return "https://127.0.0.1:" + peer->port() + path; }

  // Declared before the peer and so destroyed after it: the server has stopped by the time the
  // certificate folder is removed.
  test::Certificates certs;
  std::unique_ptr<test::TestPeer> peer;
  LinesLog log;
  // A recognisable starting value: if the bytes are still "before", the loader has not touched the
  // picture.
  WebPicture image{"before", 7, 7};
};

TEST_F(Loader, FetchesAPictureAndLogsTheRequest) {
  LoadWWW loader(image, Url("/picture.png?token=abc"), log, Settings());
  ASSERT_TRUE(Load(loader));
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 3);
  EXPECT_EQ(log.lines.front(), "Loading " + Url("/picture.png"));  // the query stays out of the log
  // Nothing follows "err:" when the load succeeded.
  EXPECT_EQ(log.lines.back(), "www.isDone: err:  tex: 2x3 PNG ");
}

TEST_F(Loader, AFailedAnswersPictureIsStillTakenAndNoPictureChangesNothing) {
  // The 404 answer carries a 1x1 picture. The loader takes it and still logs the error.
  LoadWWW gone(image, Url("/gone"), log, Settings());
  ASSERT_TRUE(Load(gone));
  EXPECT_EQ(image.width, 1);
  EXPECT_NE(log.All().find("err: the server answered 404 tex: 1x1 PNG"), std::string::npos);

  const struct {
    const char* path;
    double timeout;
    const char* why;
  } kCases[] = {
      {"/big", 5, "larger than allowed"},   // over the 4 KiB limit
      {"/hang", 0.5, "no answer in time"},  // never answered
      {"/", 5, "tex: none"},                // an answer that is no picture
  };
  for (const auto& c : kCases) {
    // Reset for each case, as the 404 above has already replaced the picture.
    image = {"before", 7, 7};
    // The 0.5 s time-out of the "/hang" case lies well below the 5 s Load waits, so the loader
    // itself must give up first.
    LoadWWW loader(image, Url(c.path), log, Settings(c.timeout));
    ASSERT_TRUE(Load(loader)) << c.path;
    EXPECT_EQ(image.bytes, "before") << c.path;
    EXPECT_NE(log.lines.back().find(c.why), std::string::npos) << c.path << ": " << log.lines.back();
  }
}

TEST_F(Loader, RefusesPlainHttpAndAServerItCannotTrust) {
  LoadWWW plain(image, "http://127.0.0.1:" + peer->port() + "/picture.png", log, Settings());
  ASSERT_TRUE(Load(plain));
  EXPECT_NE(log.lines.back().find("not an https:// address"), std::string::npos);
  // other.pem is a CA that did not sign the server's certificate, so the check fails during the
  // TLS handshake, before any request is sent.
  LoadWWW untrusted(image, Url("/picture.png"), log, {5, 4096, certs / "other.pem"});
  ASSERT_TRUE(Load(untrusted));
  EXPECT_NE(log.lines.back().find("secure connection was refused"), std::string::npos);
  EXPECT_EQ(image.bytes, "before");
  // Success here means that no such line came, so this check waits out its 0.2 s.
  EXPECT_FALSE(peer->WaitFor("REACH", 0.2));  // nothing was asked of the server
}

}  // namespace
}  // namespace vork
