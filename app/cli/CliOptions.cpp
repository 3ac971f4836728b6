/*
 * Turns the text of command-line options into values and prints the runner's help and usage
 * errors. Each reader checks the form of the text itself before any conversion and answers nullopt
 * when it does not fit, so a caller can tell a bad value from a zero. ParseDuration strips its
 * unit and leaves the number to ParseDecimal, while ParseWhole and ParseClock build their integers
 * digit by digit. The functions keep no state between calls and can be used in any order.
 */
#include "CliOptions.h"

#include <cmath>
#include <cstdlib>

#include "platform/BuildInfo.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"

namespace vork::cli {
namespace {

// Plain ASCII comparison, so neither the locale nor a negative char value affects the answer, as
// they could with std::isdigit.
bool Digit(char c) { return c >= '0' && c <= '9'; }

// Shared by the full help and by each usage error, so a changed option shows in both.
constexpr const char* kUsage =
    "usage: vork-cli run --seconds S [--fps F] [--load FILE] [--save FILE] [--clock TIME] [--seed N] [--log]\n"
    "                    [--play] [--server URL [--server-ca FILE]]\n"
    "       vork-cli run --load FILE --away TIME [--seconds S] [--fps F] [--save FILE] [--seed N] [--log]\n"
    "       vork-cli playthrough [--out DIR] [--only NAME [--from DIR]]\n"
    "       vork-cli decode FILE\n"
    "       vork-cli -h\n";

}  // namespace

void PrintHelp(std::FILE* out) {
  // The text is a printf format: its two %s take BuildName() and kUsage in that order, and a
  // literal percent sign added here must be doubled.
  std::fprintf(
      out,
      "%s headless runner\n\n%s\n"
      "run      starts the game as a player does: FILE given with --load is the local save the start-up\n"
      "         finds and loads (without it, a new game); then S seconds of game time run at F frames\n"
      "         a second (30; 1 to 1000), and --save writes the game's save string to FILE at the end\n"
      "         (a link is written through; a pipe, a device or a folder is refused before the run).\n"
      "         --clock TIME  the local time at the start (yyyy-MM-ddTHH:mm:ss), moving with game time;\n"
      "                       without it the machine's clock. Same clock and seed: the same save bytes.\n"
      "         --seed N      the random source's seed (1).\n"
      "         --away TIME   the save is loaded TIME after it was written (\"3d\", \"5h\", \"90m\", \"45s\",\n"
      "                       seconds without a unit, at most 30 days count) and the offline report\n"
      "                       is printed; --seconds may then be left out (0).\n"
      "         --log         the game's own log lines on stderr too (without it: only the run's\n"
      "                       progress, its result and refusals).\n"
      "         --play        a scripted player uses the game's buttons once a game second (spells,\n"
      "                       mage tower, demons, generator, dungeons, adventure, reincarnation).\n"
      "         --server URL  the game server (ws://host:port, or wss:// with its certificate checked);\n"
      "                       the pre-loader waits for its online save in real time, and why the server\n"
      "                       cannot be reached is printed. Without it: offline.\n"
      "         --server-ca FILE  the CAs trusted for wss (PEM); without it the system's.\n"
      "         On a terminal a run longer than a second shows its progress. Ctrl-C stops it, in the\n"
      "         start-up too, and the --save file is not written (exit code 130); with --server, what\n"
      "         the game had already sent the server stays sent.\n"
      "playthrough  plays the benchmark fixtures again from a new game and writes DIR/early.txt, mid.txt,\n"
      "         late25.txt ... late.txt (see bench/fixtures/README.md).\n"
      "decode   prints a save string's metadata and record as JSON, or why the game refuses it.\n\n"
      "exit codes:\n"
      "  0  done\n"
      "  1  save refused: the file is not a save the game loads (the reason is printed)\n"
      "  2  usage error, or a file that cannot be read or written\n"
      "  130 interrupted (Ctrl-C): the --save file was not written\n",
      BuildName(), kUsage);
}

int UsageError(std::string_view command, std::string_view problem) {
  // A string_view need not end in a null character, so each is printed with its length as the
  // precision, which printf takes as an int.
  std::fprintf(stderr, "vork-cli %.*s: %.*s\n%s(vork-cli -h for help)\n", static_cast<int>(command.size()),
               command.data(), static_cast<int>(problem.size()), problem.data(), kUsage);
  return kExitUsageOrFile;
}

// The scan enforces the grammar because strtod alone would also take hex, "inf", leading spaces or
// a number followed by other text. Digits are required on both sides of a point: "0.5" passes,
// ".5", "5." and "+5" do not.
std::optional<double> ParseDecimal(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  const std::size_t intStart = i;
  while (i < text.size() && Digit(text[i])) ++i;
  if (i == intStart) return std::nullopt;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fracStart = ++i;
    while (i < text.size() && Digit(text[i])) ++i;
    if (i == fracStart) return std::nullopt;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t expStart = i;
    while (i < text.size() && Digit(text[i])) ++i;
    if (i == expStart) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  // strtod needs a null-terminated string, which the view does not promise.
  const std::string copy(text);
  const double value = std::strtod(copy.c_str(), nullptr);
  // Well-formed text can still be too large: "1e999" passes the scan, but strtod returns infinity.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// "1.5h" becomes 1.5 * 3600 = 5400 seconds. A minus sign is accepted, so "-3d" gives -259200, and
// a unit alone, such as "h", is refused because the remaining text is empty.
std::optional<double> ParseDuration(std::string_view text) {
  double unit = 1;
  if (!text.empty()) {
    switch (text.back()) {
      case 's': unit = 1; break;
      case 'm': unit = 60; break;
      case 'h': unit = 3600; break;
      case 'd': unit = 86400; break;
      // Zero marks a last character that is no unit; it then stays in the text, for ParseDecimal
      // to accept as a digit or refuse.
      default: unit = 0; break;
    }
    if (unit != 0)
      text.remove_suffix(1);
    else
      unit = 1;
  }
  const auto value = ParseDecimal(text);
  if (!value) return std::nullopt;
  return *value * unit;
}

std::optional<std::uint64_t> ParseWhole(std::string_view text) {
  // Nineteen digits reach at most 9999999999999999999, below the 64-bit limit of about 1.8e19, so
  // the loop cannot overflow. Leading zeros count towards the length.
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (!Digit(c)) return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value;
}

std::optional<platform::DateTime> ParseClock(std::string_view text) {
  // yyyy-MM-ddTHH:mm:ss
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
      text[13] != ':' || text[16] != ':')
    return std::nullopt;
  // Reads n digits from position at, or gives -1 at the first non-digit. The length check above
  // keeps these reads inside the text.
  const auto field = [&](std::size_t at, std::size_t n) -> int {
    int v = 0;
    for (std::size_t k = at; k < at + n; ++k) {
      if (!Digit(text[k])) return -1;
      v = v * 10 + (text[k] - '0');
    }
    return v;
  };
  const int year = field(0, 4), month = field(5, 2), day = field(8, 2), hour = field(11, 2), minute = field(14, 2),
            second = field(17, 2);
  // Only non-digits are caught here; a month of 13 goes on to TryFromParts.
  if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
  return platform::DateTime::TryFromParts(year, month, day, hour, minute, second, 0, platform::DateTimeKind::Local);
}

std::string Quote(std::string_view text) {
  // A pasted save string as an option value must not fill the terminal: a few hundred characters say enough.
  return "\"" + platform::SafeText(text) + "\"";
}

std::string FormatCount(double value) {
  // Doubles this large have no fraction and would pass the floor test, so the size test is what
  // sends 1e18 and above to the "R" form. NaN and infinity fail it too.
  if (std::fabs(value) < 1e18 && value == std::floor(value)) return vork::FormatDouble(value, "N0");
  return vork::FormatDouble(value, "R");
}

}  // namespace vork::cli
