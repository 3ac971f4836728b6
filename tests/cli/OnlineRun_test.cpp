// vork-cli against a game server, as a user runs it: the save it plays is named and summed up (the online one
// when it is newer), why the server could not be reached is printed without --log, and Ctrl-C ends the start-up's
// wait for a server that does not answer. Each server listens on
// an address of its own in 127.0.0.0/8 so that the fixed reachability port (3007) is the test's alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#define VORK_ONLINE_SERVER_DIR VORK_FIXTURES_DIR "/../../tests/online/server"
#include "../online/TestPeer.h"
#include "../support/CliRun.h"
#include "../support/Fixture.h"

namespace {

// A loopback address of this test's own (not 127.0.0.1, where other programs may hold port 3007).
std::string OwnLoopback() {
  const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
  return "127.66." + std::to_string(getpid() % 250 + 2) + "." + std::to_string(tick % 250 + 2);
}

using Result = vork::test::CliResult;

struct OnlineRun : vork::test::CliFolder {
  OnlineRun() : CliFolder("vork-cli-online-") {}
};

TEST_F(OnlineRun, TheRunNamesAndSumsUpTheOnlineSaveItPlays) {
  if (!vork::test::PeerInstalled()) GTEST_SKIP() << "the test server's packages could not be installed (npm ci)";
  const std::string host = OwnLoopback();
  vork::test::TestPeer peer({"--host", host, "--port", "3007"});
  ASSERT_TRUE(peer.Running()) << "no server on " << host;
  peer.Command(R"({"greet":{"emit":"Auth","args":[{"username":"Tester"}]}})");
  ASSERT_TRUE(peer.WaitFor("OK", 5));
  const std::string online = vork::test::FixtureSaveString("mid.txt");
  peer.Command(nlohmann::json{{"reply", {{"GetSave", {{"emit", "savefile"}, {"args", {online}}}}}}}.dump());
  ASSERT_TRUE(peer.WaitFor("OK", 5));
  std::ofstream(dir / "early.txt") << vork::test::FixtureText("early.txt");

  for (const std::string local : {" --load early.txt", ""}) {
    SCOPED_TRACE(local);
    const Result r = Run("run --seconds 0 --server ws://" + host + ":3007" + local);
    ASSERT_EQ(r.code, 0) << r.out;
    const std::size_t at = r.out.find("Playing the online save\nOnline:\n ");
    ASSERT_NE(at, std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Offline:"), std::string::npos) << "the local save's summary for the online one\n" << r.out;
    EXPECT_EQ(r.out.find("Save not found"), std::string::npos) << r.out;
    // The summary's stage is the highest stage of the save the run plays.
    const std::size_t stageAt = r.out.find("\nStage: ", at);
    ASSERT_NE(stageAt, std::string::npos) << r.out;
    const std::string stage = r.out.substr(stageAt + 8, r.out.find('\n', stageAt + 8) - stageAt - 8);
    EXPECT_NE(r.out.find("(max " + stage + ")"), std::string::npos) << r.out;
    EXPECT_TRUE(peer.WaitFor(R"(RECV "2[\"GetSave\")", 5).has_value());
  }
}

TEST_F(OnlineRun, WhyTheServerCouldNotBeReachedIsPrintedWithoutTheLog) {
  const std::string host = OwnLoopback();
  const Result r = Run("run --seconds 0 --server ws://" + host + ":" + vork::test::ClosedPort());
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("Could not connect to the game server: no connection: Connection refused\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("The online save was not fetched: the game server did not answer on port 3007 (no "
                       "connection: Connection refused)."),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("No save: a new game"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Auto load triggered."), std::string::npos) << "the game's own lines only with --log";
}

TEST_F(OnlineRun, CtrlCEndsTheStartUpWhileItWaitsForTheServer) {
  if (!vork::test::PeerInstalled()) GTEST_SKIP() << "the test server's packages could not be installed (npm ci)";
  const std::string host = OwnLoopback();
  // The server takes the connection and never opens the session: the start-up would wait 20 s for it.
  vork::test::TestPeer peer({"--host", host, "--port", "3007", "--stall"});
  ASSERT_TRUE(peer.Running()) << "no server on " << host;
  const std::string url = "ws://" + host + ":3007", log = (dir / "err.txt").string();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    std::freopen(log.c_str(), "w", stderr);
    std::freopen("/dev/null", "w", stdout);
    ::execl(VORK_CLI, VORK_CLI, "run", "--seconds", "3000000", "--server", url.c_str(), "--save", "out.txt",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const bool connected = peer.WaitFor("CONNECT", 10).has_value();
  ::kill(child, SIGINT);
  int status = 0;
  bool ended = false;
  // Well inside the server's 10 s session time-out and the start-up's 20 s wait.
  for (int k = 0; k < 100 && !(ended = ::waitpid(child, &status, WNOHANG) == child); ++k)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (!ended) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  ASSERT_TRUE(connected);
  ASSERT_TRUE(ended) << "Ctrl-C did not stop the start-up";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 130);
  EXPECT_NE(Read("err.txt").find("interrupted during the start-up: nothing was saved"), std::string::npos)
      << Read("err.txt");
  EXPECT_FALSE(std::filesystem::exists(dir / "out.txt"));
}

}  // namespace
