/*
 * Exercises the platform services, in-memory and desktop ones, and the Runtime that holds and uses
 * them. Clocks, random numbers, preferences and paths are checked against worked values; the input
 * test drives a Runtime frame by frame, because Step is what ends a key's down and up marks. The
 * disk tests share a fixture that gives each test its own directory and removes it afterwards.
 * They look at the directory as well as at the returned status, so a refused write that leaves
 * something behind is noticed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "platform/DesktopPaths.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace vork::platform {
namespace {

// ---- clocks ----

TEST(Clock, FakeClockMovesMonotonicAndWallClocksTogether) {
  FakeClock clock;
  EXPECT_EQ(clock.UtcNow().ToDateTimeText(), "2000-01-01 00:00:00");
  EXPECT_EQ(clock.UtcNow().kind, DateTimeKind::Utc);
  // The second argument is the local offset from UTC in seconds. With 7200, local 01:01:10 on the
  // 6th is 23:01:10 UTC on the 5th, so the date changes too. Setting the wall clock leaves the
  // monotonic one at 0, as the 90.5 below shows.
  clock.SetLocalNow(DateTime::FromParts(2000, 6, 6, 1, 1, 10, DateTimeKind::Local), 2 * 3600.0);
  EXPECT_EQ(clock.LocalNow().ToDateTimeText(), "2000-06-06 01:01:10");
  EXPECT_EQ(clock.LocalNow().kind, DateTimeKind::Local);
  EXPECT_EQ(clock.UtcNow().ToDateTimeText(), "2000-06-05 23:01:10");
  // 01:01:10 plus 90.5 s is 01:02:40.5; the text drops the fraction, so the half second is checked
  // through Millisecond.
  clock.Advance(90.5);
  EXPECT_DOUBLE_EQ(clock.MonotonicSeconds(), 90.5);
  EXPECT_EQ(clock.LocalNow().ToDateTimeText(), "2000-06-06 01:02:40");
  EXPECT_EQ(clock.LocalNow().Millisecond(), 500);
  clock.Advance(-3600.0);  // the wall clock may be set back; the monotonic one never goes back
  EXPECT_DOUBLE_EQ(clock.MonotonicSeconds(), 90.5);
  EXPECT_EQ(clock.LocalNow().ToDateTimeText(), "2000-06-06 00:02:40");
}

TEST(Clock, DesktopClockAgreesWithTheCLibrary) {
  DesktopClock clock;
  const DateTime utc = clock.UtcNow();
  const DateTime local = clock.LocalNow();
  EXPECT_EQ(utc.kind, DateTimeKind::Utc);
  EXPECT_EQ(local.kind, DateTimeKind::Local);
  EXPECT_GE(utc.Year(), 2024);
  const time_t now = time(nullptr);
  tm parts{};
  localtime_r(&now, &parts);
  // The two DateTime values hold wall-clock figures, so their difference is the zone's offset.
  // They and the C library's time are read one after another, hence the 2 s of tolerance.
  EXPECT_NEAR(SecondsBetween(local, utc), static_cast<double>(parts.tm_gmtoff), 2.0);
  const double a = clock.MonotonicSeconds();
  EXPECT_LE(a, clock.MonotonicSeconds());
  // Ticks are 100 ns counted from the start of year 1, as in .NET; the Unix epoch lies 62135596800
  // s after that.
  EXPECT_EQ(FromUnixTime(0, 0, DateTimeKind::Utc).ticks, 621355968000000000);
  EXPECT_EQ(FromUnixTime(960253270, 0, DateTimeKind::Utc).ToDateTimeText(), "2000-06-06 01:01:10");
}

// ---- random ----

TEST(Random, XoshiroMatchesTheReferenceSequence) {
  auto random = XoshiroRandom::FromState({1, 2, 3, 4});
  // xoshiro128** returns rotl(s1 * 5, 7) * 9. With s1 = 2 that is 10 shifted left by 7 = 1280,
  // times 9 = 11520. The step then leaves s1 at 2 ^ (3 ^ 1) = 0, which makes the second output 0.
  EXPECT_EQ(random.NextUInt32(), 11520u);
  EXPECT_EQ(random.NextUInt32(), 0u);
  EXPECT_EQ(random.NextUInt32(), 5927040u);
}

TEST(Random, SameSeedSameDraws) {
  XoshiroRandom a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const float x = a.Range(0.0f, 1.0f);
    EXPECT_EQ(x, b.Range(0.0f, 1.0f));
    // Gathered over all the draws, since two seeds may agree on a single one by chance. c has to
    // be drawn on each turn to stay at the same place in its stream as a and b.
    differs |= x != c.Range(0.0f, 1.0f);
  }
  EXPECT_TRUE(differs);
}

TEST(Random, FloatRangeIsClosedAndIntRangeHalfOpen) {
  XoshiroRandom random(7);
  double sum = 0;
  for (int i = 0; i < 100000; ++i) {
    const float r = random.Range(0.01f, 100.0f);  // the refill-critical roll
    ASSERT_GE(r, 0.01f);
    ASSERT_LE(r, 100.0f);
    sum += r;
  }
  // The exact mean is 50.005. The mean of 100000 uniform draws over this range strays by about
  // 0.09, so 0.5 leaves ample room while a skewed distribution still fails.
  EXPECT_NEAR(sum / 100000, 50.0, 0.5);
  EXPECT_EQ(random.Range(3.5f, 3.5f), 3.5f);
  // Float bounds may come in either order. The int overload differs: a range that is empty or
  // reversed gives back its first argument, so (5, 2) yields 5 below.
  const float swapped = random.Range(2.0f, 1.0f);
  EXPECT_TRUE(swapped >= 1.0f && swapped <= 2.0f);

  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(random.Range(0, 3));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
  for (int i = 0; i < 1000; ++i) {
    // INT_MAX - INT_MIN is 4294967295 and overflows int, so the width has to be computed in a
    // wider or unsigned type.
    const int wide = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
}

// ---- input ----

TEST(Input, PressesAndReleasesLastOneFrame) {
  Runtime rt;
  Input& input = *rt.services().input;
  // A press takes effect at once, without waiting for a frame. Step then clears the down mark but
  // leaves the key held until ReleaseKey.
  input.PressKey(Key::LeftBracket);
  EXPECT_TRUE(input.GetKeyDown(Key::LeftBracket));
  EXPECT_TRUE(input.GetKey(Key::LeftBracket));
  EXPECT_TRUE(input.AnyKeyDown());
  rt.Step(0.1f);
  EXPECT_FALSE(input.GetKeyDown(Key::LeftBracket));
  EXPECT_TRUE(input.GetKey(Key::LeftBracket));
  input.PressKey(Key::LeftBracket);  // key repeat
  EXPECT_FALSE(input.GetKeyDown(Key::LeftBracket));
  input.ReleaseKey(Key::LeftBracket);
  EXPECT_TRUE(input.GetKeyUp(Key::LeftBracket));
  EXPECT_FALSE(input.GetKey(Key::LeftBracket));
  rt.Step(0.1f);
  EXPECT_FALSE(input.GetKeyUp(Key::LeftBracket));

  input.PressKey(Key::Digit1);  // pressed and let go between two frames: both show
  input.ReleaseKey(Key::Digit1);
  EXPECT_TRUE(input.GetKeyDown(Key::Digit1));
  EXPECT_TRUE(input.GetKeyUp(Key::Digit1));
  EXPECT_FALSE(input.GetKey(Key::Digit1));

  input.PressButton(PointerButton::Left);
  input.SetPointer({120, 45});
  input.SetTextFieldFocused(true);
  rt.Step(0.1f);
  // Acts as a release of what is held, so the button gets its up mark. The pointer's position and
  // the text field's focus are no presses and stay. The Step before it puts the press in an
  // earlier frame.
  input.ReleaseAll();
  EXPECT_TRUE(input.GetButtonUp(PointerButton::Left));
  EXPECT_FALSE(input.GetButton(PointerButton::Left));
  EXPECT_EQ(input.pointer().x, 120);
  EXPECT_TRUE(input.textFieldFocused());
  EXPECT_EQ(KeyName(Key::F12), "F12");
  EXPECT_EQ(KeyName(Key::RightBracket), "RightBracket");
  EXPECT_EQ(KeyName(Key::Escape), "Escape");
}

// ---- files ----

struct TempDir : ::testing::Test {
  // Has no trailing slash, so whatever is appended must start with one, the argument of Listing
  // included.
  std::string dir;
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/vork-platform-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::vector<std::string> Listing(const std::string& sub = "") const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir + sub)) names.push_back(e.path().filename());
    // A directory is iterated in no promised order, so the names are sorted before they are
    // compared. Hidden entries are listed too, so a temporary left behind would show up whatever
    // its name.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(TempDir, DiskWritesWholeFilesAndLeavesNoTemporaries) {
  // Neither this directory nor exports below it exists yet; the writes succeed because missing
  // folders are made on the way.
  DiskFileSystem files(dir + "/data");
  EXPECT_EQ(files.DataDirectory(), dir + "/data");
  ASSERT_TRUE(files.WriteText("VORKSave.txt", "first"));
  ASSERT_TRUE(files.WriteText("VORKSave.txt", "second, longer text"));
  EXPECT_EQ(files.ReadText("VORKSave.txt").text, "second, longer text");
  // A relative name is taken from the data directory, an absolute one as it stands, so both reach
  // the same file.
  EXPECT_EQ(files.ReadText(dir + "/data/VORKSave.txt").text, "second, longer text");
  EXPECT_TRUE(files.Exists("VORKSave.txt"));
  EXPECT_EQ(Listing("/data"), (std::vector<std::string>{"VORKSave.txt"}));
  ASSERT_TRUE(files.WriteText("exports/VORKSave-2000-06-06.txt", std::string(100000, 'x')));
  EXPECT_EQ(files.ReadText("exports/VORKSave-2000-06-06.txt").text.size(), 100000u);
  ASSERT_TRUE(files.Remove("VORKSave.txt"));
  EXPECT_FALSE(files.Exists("VORKSave.txt"));
  EXPECT_TRUE(files.Remove("VORKSave.txt")) << "removing a missing file is not an error";
}

TEST_F(TempDir, DiskErrorsAreReportedAndChangeNothing) {
  DiskFileSystem files(dir);
  const FileText missing = files.ReadText("nothing.txt");
  EXPECT_FALSE(missing.status);
  EXPECT_NE(missing.status.error.find(dir + "/nothing.txt"), std::string::npos);

  std::filesystem::create_directory(dir + "/taken");
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before anything else looks at it.
  std::ofstream(dir + "/taken/keep.txt") << "kept";
  const FileStatus failed = files.WriteText("taken", "text");  // a directory is in the way of the rename
  EXPECT_FALSE(failed);
  EXPECT_NE(failed.error.find("Cannot write"), std::string::npos);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"taken"})) << "the temporary file is removed";
  EXPECT_EQ(files.ReadText("taken/keep.txt").text, "kept");

  std::ofstream(dir + "/file") << "x";
  EXPECT_FALSE(files.WriteText("file/inside.txt", "text")) << "a parent that is a file";
  EXPECT_FALSE(files.ReadText("taken").status) << "a directory is not a text file";
  // Opening a pipe for reading waits until somebody opens it for writing, so a reader that did not
  // look at the file type first would hang here rather than fail.
  ASSERT_EQ(mkfifo((dir + "/pipe").c_str(), 0600), 0);
  EXPECT_FALSE(files.ReadText("pipe").status) << "a named pipe is refused, not waited on";

  // A file past the read limit is refused without reading it (sparse, so the test stays cheap).
  const std::string huge = dir + "/huge.txt";
  // Created empty because truncate works on an existing file; it is then stretched to one byte
  // past the limit.
  std::ofstream(huge).close();
  ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(IFileSystem::kMaxReadBytes) + 1), 0);
  const FileText tooBig = files.ReadText(huge);
  EXPECT_FALSE(tooBig.status);
  EXPECT_TRUE(tooBig.text.empty());
}

TEST_F(TempDir, DiskWritesGoThroughALinkAndNeverReplaceWhatIsNoFile) {
  namespace fs = std::filesystem;
  DiskFileSystem files(dir);
  // The player keeps the save elsewhere behind a link: the link stays, its target takes the save.
  ASSERT_TRUE(files.WriteText("elsewhere.txt", "old"));
  // A relative link target is resolved from the folder of the link, not from the working directory
  // of the test.
  fs::create_symlink("elsewhere.txt", dir + "/VORKSave.txt");
  ASSERT_TRUE(files.WriteText("VORKSave.txt", "new"));
  EXPECT_TRUE(fs::is_symlink(dir + "/VORKSave.txt"));
  EXPECT_EQ(files.ReadText("elsewhere.txt").text, "new");
  std::string target;
  EXPECT_TRUE(files.CheckReplaceable("VORKSave.txt", &target));
  // The reported target is the resolved path. It is compared with the canonical one because the
  // temporary directory may itself be reached through a link.
  EXPECT_EQ(target, fs::canonical(dir + "/elsewhere.txt").string());

  ASSERT_EQ(mkfifo((dir + "/pipe").c_str(), 0600), 0);
  fs::create_symlink("pipe", dir + "/to-pipe");
  // Nothing named gone is ever made. The check further down that it still does not exist shows
  // that the write did not create a file through the dangling link.
  fs::create_symlink("gone", dir + "/to-nothing");
  fs::create_symlink("loop-b", dir + "/loop-a");
  fs::create_symlink("loop-a", dir + "/loop-b");
  struct Refused {
    const char* name;
    const char* says;
  };
  for (const Refused& r :
       {Refused{"pipe", "it is a named pipe (FIFO)"}, Refused{"to-pipe", "it is a link to a named pipe (FIFO)"},
        Refused{"to-nothing", "it is a link to nothing (gone does not exist)"},
        Refused{"loop-a", "it is a link in a loop (to loop-b, which leads back round)"},
        Refused{"/dev/null", "it is a character device"}}) {
    SCOPED_TRACE(r.name);
    EXPECT_FALSE(files.CheckReplaceable(r.name));
    // The check and the write must agree on each name, and the write's error must give both the
    // failure and its reason.
    const FileStatus refused = files.WriteText(r.name, "text");
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find("Cannot write"), std::string::npos) << refused.error;
    EXPECT_NE(refused.error.find(r.says), std::string::npos) << refused.error;
  }
  // Where nothing stands, or a file or a link to one, a write could go; a link that leads nowhere is said.
  for (const char* name : {"missing.txt", "elsewhere.txt", "VORKSave.txt"})
    EXPECT_TRUE(files.CheckTarget(name)) << name;
  for (const char* name : {"to-nothing", "loop-a"}) EXPECT_FALSE(files.CheckTarget(name)) << name;
  EXPECT_NE(files.ReadText("loop-a").status.error.find("a link in a loop"), std::string::npos);
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir + "/pipe")));
  EXPECT_TRUE(fs::is_symlink(dir + "/to-pipe"));
  EXPECT_FALSE(fs::exists(dir + "/gone"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  // A name whose temporary would not fit is refused before anything is written.
  EXPECT_FALSE(files.CheckReplaceable(std::string(250, 'n')));
  // Linux file systems commonly allow 255 bytes in a name. 250 fits by itself but leaves just five
  // for what the temporary's name adds.
  EXPECT_FALSE(files.WriteText(std::string(250, 'n'), "text"));
  EXPECT_FALSE(files.CheckReplaceable("missing/VORKSave.txt")) << "the folder must exist";
  // The complete listing shows that none of the refused writes added, removed or renamed an entry.
  // Sorting is by byte, so the capital V comes first.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"VORKSave.txt", "elsewhere.txt", "loop-a", "loop-b", "pipe",
                                                 "to-nothing", "to-pipe"}));
}

TEST_F(TempDir, DiskReplacingAFileKeepsItsPermissionsAndACopyTakesItsOriginals) {
  DiskFileSystem files(dir);
  // The mask can be read only by setting it, so it is set and put straight back. A new file gets
  // 0644 less the masked bits: 0644 under 022, 0600 under 077.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  ASSERT_TRUE(files.WriteText("new.txt", "text"));
  struct stat info {};
  ASSERT_EQ(::stat((dir + "/new.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644 & ~mask) << "a new file";
  std::filesystem::create_symlink("kept.txt", dir + "/link.txt");
  // 0444 matters most: a write that opened the old file in place would be denied for an ordinary
  // user, while a rename over it needs write permission on the directory alone. The next turn's
  // write of the old text also meets that read-only file.
  for (const mode_t mode : {0600, 0640, 0444}) {
    for (const char* name : {"kept.txt", "link.txt"}) {  // a link's target keeps its own
      SCOPED_TRACE(std::string(name) + " " + std::to_string(mode));
      ASSERT_TRUE(files.WriteText("kept.txt", "old"));
      // chmod ignores the umask, so the file has exactly this mode before it is replaced.
      ASSERT_EQ(::chmod((dir + "/kept.txt").c_str(), mode), 0);
      ASSERT_TRUE(files.WriteText(name, "new"));
      ASSERT_EQ(::stat((dir + "/kept.txt").c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 07777, mode);
      EXPECT_EQ(files.ReadText("kept.txt").text, "new");
    }
    // A copy takes its original's bits, over those of the file it replaces; without the original, the usual ones.
    ASSERT_TRUE(files.WriteCopy("copy.txt", "copy", "link.txt"));
    // The original was named through the link, so these are the bits of kept.txt. From the second
    // turn on, copy.txt still has the previous turn's mode, so bits that were not updated would
    // show.
    ASSERT_EQ(::stat((dir + "/copy.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode);
  }
  ASSERT_TRUE(files.WriteCopy("copy.txt", "copy", "missing.txt"));
  ASSERT_EQ(::stat((dir + "/copy.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0444) << "the replaced file's, as without an original";
  ASSERT_TRUE(files.WriteCopy("new-copy.txt", "copy", "missing.txt"));
  ASSERT_EQ(::stat((dir + "/new-copy.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644 & ~mask) << "a new file's";
}

TEST_F(TempDir, APathThatIsNotUtf8IsShownEscaped) {
  DiskFileSystem files(dir);
  std::ofstream(dir + "/file") << "x";
  // 0xE9 opens a three-byte UTF-8 sequence but a hyphen follows, and 0xFF occurs nowhere in UTF-8,
  // so both must be escaped.
  const std::string odd = "caf\xE9-\xFF\n.txt";  // Latin-1 bytes and a line end in a name
  // The read fails because the name does not exist, the write because its parent is a plain file;
  // both messages quote the odd name.
  for (const std::string& error : {files.ReadText(odd).status.error, files.WriteText("file/" + odd, "x").error}) {
    EXPECT_NE(error.find("caf\\xE9-\\xFF\\n.txt"), std::string::npos) << error;
    EXPECT_EQ(error.find('\xFF'), std::string::npos);
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  EXPECT_EQ(PathText("/home/j\xC3\xB6rg/VORKSave.txt"), "/home/j\xC3\xB6rg/VORKSave.txt");  // UTF-8 as it is
}

TEST(MemoryFileSystem, BehavesLikeTheDiskOne) {
  MemoryFileSystem files;
  EXPECT_FALSE(files.ReadText("VORKSave.txt").status);
  ASSERT_TRUE(files.WriteText("VORKSave.txt", "abc"));
  // The in-memory data directory is /data, so this absolute path and the bare name are one file.
  EXPECT_EQ(files.ReadText("/data/VORKSave.txt").text, "abc");
  // Failing writes leave the old text in place and do not affect Remove, which still succeeds
  // below with the switch on.
  files.FailWrites(true);
  EXPECT_FALSE(files.WriteText("VORKSave.txt", "new"));
  EXPECT_EQ(files.ReadText("VORKSave.txt").text, "abc");
  ASSERT_TRUE(files.Remove("VORKSave.txt"));
  EXPECT_FALSE(files.Exists("VORKSave.txt"));
}

// ---- preferences ----

TEST(Preferences, TypedValuesWithFallbacks) {
  MemoryPreferences prefs;
  prefs.SetInt("Resolution", 3);
  prefs.SetFloat("Volume", 0.1f);
  prefs.SetString("Account", "steam|00ff");
  EXPECT_EQ(prefs.GetInt("Resolution"), 3);
  EXPECT_EQ(prefs.GetFloat("Volume"), 0.1f);
  EXPECT_EQ(prefs.GetString("Account"), "steam|00ff");
  EXPECT_EQ(prefs.GetInt("Volume", -1), -1) << "another type reads as the fallback";
  EXPECT_EQ(prefs.GetString("Missing", "none"), "none");
  // A key holds one value of one type. Storing a string replaces the 3, so reading an int gives
  // the fallback of 7.
  prefs.SetString("Resolution", "text");
  EXPECT_EQ(prefs.GetInt("Resolution", 7), 7);
  prefs.DeleteKey("Resolution");
  EXPECT_FALSE(prefs.HasKey("Resolution"));
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("Volume"));
}

TEST_F(TempDir, FilePreferencesSurviveARestart) {
  MemoryLog log;
  DiskFileSystem files(dir);
  {
    // The inner scope ends the first object, so the second one can get its values only from the
    // file.
    FilePreferences prefs(files, dir + "/config/prefs.json", log);
    // Written as a subtraction because 2147483648 does not fit in an int and so cannot simply be
    // negated.
    prefs.SetInt("Resolution", -2147483647 - 1);
    // Compared exactly after the reload, so the file must hold enough digits to give back the same
    // float; nine significant ones are enough for any float.
    prefs.SetFloat("Volume", 0.1f);
    prefs.SetString("Name", "Zoë \"the\" mage");
    prefs.Save();
  }
  FilePreferences again(files, dir + "/config/prefs.json", log);
  EXPECT_EQ(again.GetInt("Resolution"), INT32_MIN);
  EXPECT_EQ(again.GetFloat("Volume"), 0.1f);
  EXPECT_EQ(again.GetString("Name"), "Zoë \"the\" mage");
  // Both objects share this log, so it also shows that starting without a file is not reported as
  // damage.
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(TempDir, DamagedPreferencesAreLoggedReadAsEmptyAndKeptAside) {
  MemoryLog log;
  DiskFileSystem files(dir);
  const std::string path = dir + "/prefs.json";
  ASSERT_TRUE(files.WriteText(path, "{\"Resolution\": {\"int\": 3"));
  FilePreferences prefs(files, path, log);
  EXPECT_FALSE(prefs.HasKey("Resolution"));
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].level, LogLevel::Error);
  prefs.Save();
  EXPECT_EQ(files.ReadText(path).text, "{\"Resolution\": {\"int\": 3") << "nothing changed, nothing written";
  prefs.SetInt("Resolution", 1);
  // The first save after a change puts the damaged text aside before the new file takes its place,
  // so the old content can still be recovered by hand.
  prefs.Save();
  EXPECT_EQ(files.ReadText(path + ".damaged").text, "{\"Resolution\": {\"int\": 3");
  EXPECT_EQ(FilePreferences(files, path, log).GetInt("Resolution"), 1);

  log.Clear();
  // 9999999999 is above the int limit of 2147483647. A bad entry costs only itself: it is dropped
  // and named in the log while the good one is kept. The log was cleared first so that the message
  // must come from this load.
  ASSERT_TRUE(files.WriteText(path, R"({"Big": {"int": 9999999999}, "Odd": [1], "Good": {"string": "x"}})"));
  FilePreferences partial(files, path, log);
  EXPECT_EQ(partial.GetString("Good"), "x");
  EXPECT_FALSE(partial.HasKey("Big"));
  EXPECT_TRUE(log.Contains("\"Big\""));
}

// ---- shell, share sheet, paths ----

TEST(Shell, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool openable;
  };
  // An address needs http or https in any letter case, something after the slashes, and no space
  // or line end anywhere.
  constexpr Case kCases[] = {
      {"https://discord.gg/invite", true},
      {"http://wiki.example.org/Main_Page", true},
      {"HTTPS://X.ORG", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"--help", false},
      {"javascript:alert(1)", false},
      {"https://a.org/x y", false},
      {"https://a.org/\n", false},
  };
  for (const Case& c : kCases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;

  MemoryLog log;
  DesktopUrlOpener desktop(log);
  // A refused address is used on purpose: an accepted one would start a real browser during the
  // test.
  EXPECT_FALSE(desktop.OpenUrl("file:///etc/passwd"));
  EXPECT_EQ(log.entries().at(0).level, LogLevel::Error);
  RecordingUrlOpener recorder;
  EXPECT_TRUE(recorder.OpenUrl("https://discord.gg/invite"));
  EXPECT_FALSE(recorder.OpenUrl("ftp://x"));
  // The recorder applies the same rule as the desktop opener and keeps just what it accepted.
  EXPECT_EQ(recorder.opened(), (std::vector<std::string>{"https://discord.gg/invite"}));
}

TEST(Shell, ShareSheetStandInCopiesAndSaysSo) {
  MemoryLog log;
  MemoryClipboard clipboard;
  ClipboardShareSheet share(clipboard, log);
  share.ShareText("VORK Save", "H4sI_H4sI");
  EXPECT_EQ(clipboard.GetText(), "H4sI_H4sI");
  EXPECT_TRUE(log.Contains("copied to the clipboard"));
}

TEST(DesktopPaths, FollowTheXdgRules) {
  const auto env = [](std::map<std::string, std::string> vars) -> EnvLookup {
    // The map is captured by value because the lookup outlives the argument it was built from. A
    // missing name gives nullopt and one set to nothing gives an empty string, so the tests can
    // tell the two apart.
    return [vars](const char* name) -> std::optional<std::string> {
      const auto it = vars.find(name);
      if (it == vars.end()) return std::nullopt;
      return it->second;
    };
  };
  EXPECT_EQ(ConfigDirectory(env({{"XDG_CONFIG_HOME", "/x/cfg"}, {"HOME", "/home/p"}})), "/x/cfg/vork");
  EXPECT_EQ(ConfigDirectory(env({{"HOME", "/home/p"}})), "/home/p/.config/vork");
  // The XDG rules call for absolute paths, so a relative value is passed over in favour of HOME;
  // an empty one counts as unset, as the data directory shows below.
  EXPECT_EQ(ConfigDirectory(env({{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/home/p"}})), "/home/p/.config/vork");
  EXPECT_EQ(DataDirectory(env({{"XDG_DATA_HOME", "/x/data"}})), "/x/data/vork");
  EXPECT_EQ(DataDirectory(env({{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}})), "/home/p/.local/share/vork");
  // With neither variable set there is no base to build on, so the result is a folder relative to
  // the working directory.
  EXPECT_EQ(DataDirectory(env({})), "vork-data");
}

// ---- the runtime's use of its services ----

TEST(Services, RuntimeSavesPreferencesOnShutdownAndServicesAreReplaceable) {
  struct CountingPrefs : MemoryPreferences {
    // Points at a counter outside, because the runtime owns this object and has destroyed it by
    // the time the count is read.
    int* saves;
    explicit CountingPrefs(int* s) : saves(s) {}
    void Save() override { ++*saves; }
  };
  int saves = 0;
  FakeClock myClock;
  {
    ServiceBundle bundle = MakeHeadlessServices(5);
    bundle.prefs = std::make_unique<CountingPrefs>(&saves);
    Runtime rt(std::move(bundle));
    // The services are plain pointers that can be swapped after construction. The runtime does not
    // own this clock, so it is declared outside the scope and outlives rt.
    rt.services().clock = &myClock;
    myClock.Advance(0.2);
    // Without an argument, Step takes the frame's length from the clock, here the 0.2 s just added
    // to the replacement.
    rt.Step();
    EXPECT_NEAR(rt.DeltaTime(), 0.2f, 1e-6f);
    rt.services().share->ShareText("VORK Save", "abc");
    EXPECT_EQ(rt.services().clipboard->GetText(), "abc");
    EXPECT_FALSE(rt.QuitRequested());
    rt.RequestQuit();
    EXPECT_TRUE(rt.QuitRequested());
  }
  // Read after the scope closes, so the count covers the runtime's whole life, its destruction
  // included: exactly one save.
  EXPECT_EQ(saves, 1);

  ServiceBundle partial;
  partial.log = std::make_unique<MemoryLog>();
  Runtime withGaps(std::move(partial));
  EXPECT_NE(withGaps.services().clock, nullptr) << "what the bundle leaves out comes from the in-memory set";
  EXPECT_NE(withGaps.services().files, nullptr);
  // Runs a frame to show that the filled-in services work together and are not merely present.
  withGaps.Step();
}

}  // namespace
}  // namespace vork::platform

namespace vork::platform {
namespace {

TEST(Display, WindowRequestsAreTakenOnceAndDeviceFiguresAreSane) {
  Display display;
  EXPECT_FALSE(display.TakeWindowRequest().has_value());
  // The request stays pending until it is taken, and taking it empties the slot, so one request
  // cannot resize the window twice.
  display.RequestWindowSize({1330, 684});
  EXPECT_EQ(display.TakeWindowRequest(), (PixelSize{1330, 684}));
  EXPECT_FALSE(display.TakeWindowRequest().has_value());
  display.SetTargetFrameRate(60);
  EXPECT_EQ(display.targetFrameRate(), 60);
  EXPECT_GT(SystemMemoryMegabytes(), 0);
  (void)HeapBytesInUse();  // 0 under a sanitizer's allocator, which malloc statistics do not see
}

}  // namespace
}  // namespace vork::platform
