// The desktop game's command line: -h prints the help, and every refusal names the option and what is wrong
// with it, before a window opens (a missing value, a size out of the window's limits, a screenshot that is
// not a PNG or has no folder to go to, a folder for pictures that is not there, a save to start from that cannot
// be read).
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/TempFolder.h"

namespace vork::desktop {
namespace {

// Puts a program name in front of args, as main's argv has, so Parse({"--size", "abc"}) hands the
// parser three arguments with the first option at index 1. Taking args by value lets the insert
// leave a caller's vector, such as a case's args, as it was.
CommandLine Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "vork");
  // These pointers borrow from args, so args must not change once they are taken. Both vectors are
  // gone when Parse returns, so the result must not point into them. No null pointer ends the
  // array: the count alone bounds it.
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// Spells a size as the option takes it: Size(1750, 900) gives "1750x900". Built from the limits'
// constants, most expectations follow when a limit changes.
std::string Size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

TEST(DesktopCommandLine, HelpPrintsTheUsageWithTheWindowsLimitsAndStartsNothing) {
  for (const char* asked : {"-h", "--help"}) {
    SCOPED_TRACE(asked);
    // The help option comes last, behind a complete option and value, so it has to win over what
    // was parsed before it.
    const CommandLine line = Parse({"--tab", "SpellFeature", asked});
    // Help and a real start both exit with 0; only the empty options tell a caller not to open a
    // window.
    EXPECT_FALSE(line.options);
    EXPECT_EQ(line.exitCode, 0);
    EXPECT_TRUE(line.error.empty()) << line.error;
    EXPECT_NE(line.out.find(Usage()), std::string::npos) << line.out;
    // The search for Usage() holds whatever that text says, so these parts pin some of its
    // content.
    for (const std::string& part : {"--size WxH, from " + Size(kMinWindowWidth, kMinWindowHeight) + " to " +
                                        Size(kMaxWindowWidth, kMaxWindowHeight),
                                    std::string("--screenshot FILE.png"), std::string("exit codes:")})
      EXPECT_NE(line.out.find(part), std::string::npos) << part << "\n" << line.out;
  }
}

TEST(DesktopCommandLine, EveryUsageErrorSaysWhatIsWrongAndExitsWithTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // Sizes step over one limit on one axis at a time, so a check missing for either axis shows.
  // 99999999999999 does not fit a 32-bit int, yet must be called too large, not malformed. The row
  // for 16384x16384 spells out 7680x4320 and needs an edit if the largest window changes.
  // "--draw-every 5" has a good value and fails only for want of --screenshot. A vector, since the
  // loop below appends to it.
  std::vector<Case> cases = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--size", "abc"}, "--size: \"abc\" is not WIDTHxHEIGHT"},
      {{"--size", "1400"}, "is not WIDTHxHEIGHT"},
      {{"--size", "1400x"}, "is not WIDTHxHEIGHT"},
      {{"--size", "+1400x720"}, "is not WIDTHxHEIGHT"},
      {{"--size", " 1400x720"}, "is not WIDTHxHEIGHT"},
      {{"--size", Size(kMinWindowWidth - 1, kMinWindowHeight)}, "is smaller than the smallest window"},
      {{"--size", Size(kMinWindowWidth, kMinWindowHeight - 1)}, "is smaller than the smallest window"},
      {{"--size", "16384x16384"}, "--size: 16384x16384 is larger than the largest window, 7680x4320"},
      {{"--size", Size(kMaxWindowWidth + 1, kMaxWindowHeight)}, "is larger than the largest window"},
      {{"--size", Size(kMaxWindowWidth, kMaxWindowHeight + 1)}, "is larger than the largest window"},
      {{"--size", "99999999999999x720"}, "is larger than the largest window"},
      {{"--screenshot", "shot.jpg"}, "--screenshot: \"shot.jpg\" does not end in .png"},
      {{"--screenshot", "shot.bmp"}, "does not end in .png"},
      {{"--screenshot", "shot.png.txt"}, "does not end in .png"},
      {{"--screenshot", ".png"}, "does not end in .png"},
      {{"--frames", "0"}, "--frames: \"0\" is not a whole number from 1 to 1000000"},
      {{"--frames", "-5"}, "is not a whole number"},
      {{"--frames", "1000001"}, "is not a whole number"},
      {{"--draw-every", "x"}, "--draw-every: \"x\" is not a whole number"},
      {{"--draw-every", "5"}, "--draw-every works only with --screenshot"},
      {{"--load", ""}, "--load: the file name is empty"},
      {{"--server", "http://127.0.0.1:3000"}, "--server: \"http://127.0.0.1:3000\" is not a game server address"},
      {{"--server-ca", "ca.pem"}, "--server-ca needs the game server"},
  };
  // Each option that takes a value, given none.
  for (const char* option : {"--load", "--tab", "--click", "--type", "--hover", "--size", "--screenshot", "--frames",
                             "--draw-every", "--shots", "--guide", "--server", "--server-ca"})
    cases.push_back({{"--timing", option}, std::string(option) + ": the value is missing"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const CommandLine line = Parse(c.args);
    EXPECT_FALSE(line.options);
    EXPECT_EQ(line.exitCode, 2);
    EXPECT_TRUE(line.out.empty());
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(line.error.rfind("vork: ", 0), 0u) << line.error;
    // A missing phrase gives npos, the largest value, which is never less than the newline's
    // position, so absence fails here too.
    EXPECT_LT(line.error.find(c.says), line.error.find('\n')) << line.error;  // said on the first line
    EXPECT_NE(line.error.find(Usage()), std::string::npos) << line.error;
  }
}

TEST(DesktopCommandLine, TheSizesWithinTheLimitsAreTakenAsGiven) {
  // Both limits are themselves allowed; the cases one pixel beyond them are refused in the test
  // above.
  for (const auto& [w, h] : {std::pair{kMinWindowWidth, kMinWindowHeight}, std::pair{1750, 900},
                             std::pair{kMaxWindowWidth, kMaxWindowHeight}}) {
    const CommandLine line = Parse({"--size", Size(w, h)});
    // ASSERT stops here on a refusal, as the lines below dereference options.
    ASSERT_TRUE(line.options) << line.error;
    EXPECT_EQ(line.options->width, w);
    EXPECT_EQ(line.options->height, h);
  }
}

// The files an option names are looked at before the window opens: what cannot be read or written is said, with
// exit code 2 and no usage (the command line itself is right).
struct DesktopFiles : ::testing::Test, vork::test::TempFolder {
  DesktopFiles() : TempFolder("vork-desktop-") {}
  // Only joins the path; nothing is created, so a test can name things that are not there.
  std::string At(const std::string& name) const { return (dir / name).string(); }
};

TEST_F(DesktopFiles, ASaveThatCannotBeReadOrPicturesWithoutTheirFolderAreRefused) {
  // One entry of each kind, so each can be given where the other is wanted: the folder to --load,
  // the file to --guide.
  std::filesystem::create_directory(dir / "folder");
  std::ofstream(dir / "file") << "x";
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // Texts that start with "vork: " and end in a newline pin the whole line. The folder given to
  // --screenshot is refused for its name's ending, so that row holds only a part of the message.
  const Case cases[] = {
      {{"--load", At("missing.txt")}, "vork: Cannot read " + At("missing.txt") + ": No such file or directory\n"},
      {{"--load", At("folder")}, "vork: Cannot read " + At("folder") + ": not a regular file\n"},
      {{"--screenshot", At("nowhere/shot.png")},
       "vork: Cannot write " + At("nowhere/shot.png") + ": the folder " + At("nowhere") + " does not exist\n"},
      {{"--screenshot", At("folder")}, "does not end in .png"},
      {{"--shots", At("nowhere")}, "vork: --shots: the folder " + At("nowhere") + " does not exist\n"},
      {{"--guide", At("file")}, "vork: --guide: " + At("file") + " is not a folder\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const CommandLine line = Parse(c.args);
    EXPECT_FALSE(line.options);
    EXPECT_EQ(line.exitCode, 2);
    EXPECT_NE(line.error.find(c.says), std::string::npos) << line.error;
  }
  // Refusing a path must not create the folder it lacks.
  EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
}

TEST_F(DesktopFiles, AReadableSaveAndAPngInAFolderThatExistsStartTheGame) {
  std::ofstream(dir / "save.txt") << "a save";
  std::filesystem::create_directory(dir / "shots");
  // Shot.PNG shows that the ending is matched in capitals too, and that the picture need not
  // exist, only its folder. --preloader takes no value, so the option after it must still be read
  // as an option.
  const CommandLine line =
      Parse({"--load", At("save.txt"), "--screenshot", At("Shot.PNG"), "--preloader", "--shots", At("shots")});
  ASSERT_TRUE(line.options) << line.error;
  EXPECT_EQ(line.exitCode, 0);
  EXPECT_TRUE(line.out.empty() && line.error.empty());
  EXPECT_EQ(line.options->load, At("save.txt"));
  EXPECT_EQ(line.options->screenshotPath, At("Shot.PNG"));
  // No --frames is given here, so 180 is the count the parser fills in itself.
  EXPECT_EQ(line.options->frames, 180);  // past the loading cover
  EXPECT_TRUE(line.options->stayInPreLoader);
  EXPECT_EQ(line.options->shots, At("shots"));
  EXPECT_FALSE(std::filesystem::exists(dir / "Shot.PNG"));  // nothing is written before the picture
}

}  // namespace
}  // namespace vork::desktop
