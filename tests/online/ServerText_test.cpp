// What the client reads from the wire without a server: the frame decoder's edges, the server time's
// formats, the ping timing an open packet may set, server text made safe for a line and shown exactly as
// written in rich-text labels.
#include <gtest/gtest.h>

#include "game/StartUpRun.h"
#include "online/ServerRecords.h"
#include "platform/Log.h"
#include "platform/SocketIoClient.h"
#include "platform/SocketIoCodec.h"
#include "ui/RichText.h"

namespace vork {
namespace {

using platform::sio::Decode;
using K = platform::sio::Packet::Kind;

// The first digit is the Engine.IO packet type; after a 4 (message) the second digit is the
// Socket.IO type. So "3" is a pong, "40" a connect and "42" an event, whose body must be an array
// that starts with a name. The default namespace may be left out or written as "/,".
TEST(FrameDecoder, TakesTheEngineIo3AndSocketIoPacketsOfItsGeneration) {
  const struct {
    const char* frame;
    K kind;
  } kCases[] = {
      {R"(0{"sid":"x","upgrades":[],"pingInterval":25000,"pingTimeout":5000})", K::Open},
      {"3", K::Pong},
      {"1", K::Close},
      {"6", K::Noop},
      {"40", K::Connect},
      {"40/,", K::Connect},
      {"41", K::Disconnect},
      {R"(42["nosave"])", K::Event},
      {R"(42/,["nosave"])", K::Event},
      {R"(44"not allowed")", K::Refused},
      {"", K::Dropped},
      {"0[]", K::Dropped},
      {"40/chat,", K::Dropped},           // another namespace
      {R"(421["Auth",{}])", K::Dropped},  // asks for an acknowledgement
      {R"(42[1,2])", K::Dropped},         // no name
      {R"(42[])", K::Dropped},
      {R"(42{"a":1})", K::Dropped},
      {"45[\"x\"]", K::Dropped},  // binary events are not ours
      {"b4AAAA", K::Dropped},
      {"42[\"CM\",\"\xff\xfe\"]", K::Dropped},  // not UTF-8
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.frame);
    const auto p = Decode(c.frame);
    EXPECT_EQ(p.kind, c.kind) << p.why;
    // A dropped frame must say why, since the kind alone does not tell a wrong namespace from bad
    // JSON.
    if (c.kind == K::Dropped) {
      EXPECT_FALSE(p.why.empty());
    }
  }
  // The wire carries milliseconds and the packet holds seconds, so 25000 is read as 25.
  const auto open = Decode(R"(0{"pingInterval":25000,"pingTimeout":5000})");
  EXPECT_DOUBLE_EQ(open.pingIntervalSeconds, 25);
  EXPECT_DOUBLE_EQ(open.pingTimeoutSeconds, 5);
  // The array's first element becomes the name, the second the argument, already unquoted.
  const auto event = Decode(R"(42["savefile","a_b"])");
  EXPECT_EQ(event.name, "savefile");
  ASSERT_TRUE(event.hasArg);
  EXPECT_EQ(event.arg, "a_b");
}

TEST(FrameDecoder, HoldsFramesToTheSizeAndDepthLimits) {
  platform::sio::Limits limits;
  limits.maxFrameBytes = 100;
  limits.maxDepth = 4;
  // The frame is valid JSON of 8 + 100 + 2 = 110 bytes, so nothing but the 100-byte limit can drop
  // it.
  EXPECT_EQ(Decode("42[\"RL\"," + std::string(100, ' ') + "1]", limits).kind, K::Dropped);
  EXPECT_EQ(Decode(R"(42["RL",[[[1]]]])", limits).kind, K::Event);  // depth 4 with the event's own array
  // One bracket more than above: the event's array plus four nested ones make depth 5, over the
  // limit of 4.
  EXPECT_EQ(Decode(R"(42["RL",[[[[1]]]]])", limits).kind, K::Dropped);
  // Brackets inside strings are text, escaped quotes included.
  EXPECT_EQ(Decode(R"(42["RL","[[[[[\"[[[["])", limits).kind, K::Event);
}

TEST(ServerTime, ReadsIso8601Only) {
  const struct {
    const char* text;
    bool ok;
    int hour, millisecond;
    // Seconds east of UTC: "+01:30" gives 5400, "-02:00" gives -7200, and a text with "Z" or no
    // zone gives 0.
    std::int64_t offset;
  } kCases[] = {
      {"2026-12-28T10:30:00", true, 10, 0, 0},
      {"2026-12-28T10:30:00Z", true, 10, 0, 0},
      {"2026-12-28T10:30:00.5Z", true, 10, 500, 0},
      {"2026-12-28T10:30:00.1239+01:30", true, 10, 123, 5400},
      {"2026-12-28t10:30:00-02:00", true, 10, 0, -7200},
      {"2026-12-28 10:30:00", false, 0, 0, 0},
      {"28/12/2026 10:30", false, 0, 0, 0},
      {"2026-12-28T10:30:00+0100", false, 0, 0, 0},
      {"2026-12-28T10:30:00.Z", false, 0, 0, 0},
      {"2026-12-28T1a:30:00", false, 0, 0, 0},
      {"", false, 0, 0, 0},
  };
  // The hour stays as written, not shifted by the offset. Fraction digits past the third are cut,
  // not rounded (.1239 is 123 ms), and a short fraction is scaled (.5 is 500 ms).
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto t = online::ParseIsoTime(c.text);
    ASSERT_EQ(t.has_value(), c.ok);
    // A refused text has no fields to compare.
    if (!t) continue;
    EXPECT_EQ(t->hour, c.hour);
    EXPECT_EQ(t->millisecond, c.millisecond);
    EXPECT_EQ(t->offsetSeconds, c.offset);
  }
}

TEST(ServerText, ShowsInRichTextLabelsExactlyAsWritten) {
  for (const std::string text : {"<color=#ff0000>red</color>", "a < b > c", "<b>", "</noparse><size=300>big",
                                 "<<noparse>>", "plain", "line\nbreak <i>x"}) {
    SCOPED_TRACE(text);
    // 20 is the label's base size. A run with another size, a colour or a style would mean that a
    // tag in the text had taken effect.
    const ui::RichText shown = ui::ParseRichText(ui::EscapeRichText(text), 20);
    EXPECT_EQ(shown.PlainText(), text);
    // Equal plain text is not enough: the styles are checked too, run by run, as the text may be
    // split into several.
    for (const auto& run : shown.runs) {
      EXPECT_FALSE(run.color.has_value());
      EXPECT_FALSE(run.bold || run.italic);
      EXPECT_EQ(run.size, 20);
    }
  }
}

TEST(SafeText, ShowsControlsAsEscapesKeepsOneLineAndCuts) {
  const struct {
    // std::string rather than const char*, because one case contains a NUL byte that would end a C
    // string early.
    std::string text, shown;
  } kCases[] = {
      {"plain words, <b> and \\ kept", "plain words, <b> and \\ kept"},
      {"two\nlines\r\n\ttab", "two\\nlines\\r\\n\\ttab"},
      {"bell\x07 esc\x1b[2J del\x7f nul" + std::string(1, '\0'), "bell\\x07 esc\\x1B[2J del\\x7F nul\\x00"},
      {"c1 \xc2\x85 \xc2\x9b", "c1 \\u0085 \\u009B"},  // NEL, CSI
      {"\xe2\x80\xae"
       "evil \xe2\x81\xa6x\xe2\x81\xa9",
       "\\u202Eevil \\u2066x\\u2069"},  // bidi controls
      {"ls\xe2\x80\xa8ps\xe2\x80\xa9", "ls\\u2028ps\\u2029"},
      {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"},  // printable UTF-8 kept
      {"bad \xff \xc0\xaf \xed\xa0\x80 \xe2\x82", "bad \\xFF \\xC0\\xAF \\xED\\xA0\\x80 \\xE2\\x82"},
  };
  for (const auto& c : kCases) EXPECT_EQ(platform::SafeText(c.text), c.shown) << c.text;
  // The default limit is 200 characters: of 205, 200 stay and the note counts the other 5.
  EXPECT_EQ(platform::SafeText(std::string(205, 'x')), std::string(200, 'x') + "... (5 more characters)");
  // Each letter here takes two bytes, so a limit of 2 keeps four bytes and leaves one character to
  // count.
  EXPECT_EQ(platform::SafeText("\xc3\xa9\xc3\xa9\xc3\xa9", 2), "\xc3\xa9\xc3\xa9... (1 more characters)")
      << "counts characters and cuts none in half";
}

// What the runner prints of a label (the pre-loader's message box): the game's tags go, the server's text
// comes out as the server wrote it (made safe), its "<" included.
TEST(SafeText, AnEscapedLabelPrintsAsTheServerWroteIt) {
  for (const std::string text : {"<b>bold</b> 1 < 2", "a <noparse> b", "</noparse><color=red>x", "<"}) {
    SCOPED_TRACE(text);
    // The colour tag around the message is the game's own and must vanish in print, while tags
    // inside the escaped part must survive. The texts hold no control characters, so SafeText
    // leaves them as they are and the result can be compared with the original.
    const std::string label = "<color=#ff0000>Error: " + ui::EscapeRichText(platform::SafeText(text)) + "</color>";
    EXPECT_EQ(PlainText(label), "Error: " + text);
  }
  EXPECT_EQ(PlainText("<color=#fff>Online:\n Stage: 3</color>"), "Online:\n Stage: 3");
}

TEST(PingTiming, TheServersTimingIsHeldToSaneBoundsAndTheSettingsWin) {
  // Stands in for a decoded open packet; the timings are the only fields that matter here.
  const auto open = [](double interval, double timeout) {
    platform::sio::Packet p;
    p.pingIntervalSeconds = interval;
    p.pingTimeoutSeconds = timeout;
    return p;
  };
  platform::SocketIoSettings settings;
  // The server's values are held between 1 and 300 seconds. Zero is not raised to 1 but replaced
  // by the defaults, 25 for the interval and 20 for the time-out.
  const struct {
    double interval, timeout, wantInterval, wantTimeout;
  } kCases[] = {
      {25, 5, 25, 5},
      {0.001, 0.001, 1, 1},  // a server cannot make the client flood it or give up at once
      {0, 0, 25, 20},
      {86'000, 86'000, 300, 300},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.interval);
    EXPECT_EQ(platform::PingTiming(settings, open(c.interval, c.timeout)),
              std::make_pair(c.wantInterval, c.wantTimeout));
  }
  // Values set by the game replace the server's 25 and 5 and are not held to the bounds: 0.1 stays
  // 0.1, although the same value from a server would become 1.
  settings.pingIntervalSeconds = 0.1;
  settings.pingTimeoutSeconds = 0.3;
  EXPECT_EQ(platform::PingTiming(settings, open(25, 5)), std::make_pair(0.1, 0.3)) << "the game's own settings";
  EXPECT_EQ(platform::SecondsText(3), "3 s");
  EXPECT_EQ(platform::SecondsText(0.3), "0.3 s");
}

}  // namespace
}  // namespace vork
