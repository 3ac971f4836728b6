/*
 * Turns the log lines of a failed load into a LoadRefusal and a refusal into words for the player,
 * both from one table. RefusalWatch puts itself in SaveLog's sink for as long as it lives, notes
 * the first refusal it recognises and passes lines on to the earlier sink. Nested watches must end
 * in reverse order, since each puts back the sink it found.
 */
#include "save/LoadRefusal.h"

#include <array>
#include <memory>
#include <utility>

namespace vork {
namespace {

struct Row {
  LoadRefusal refusal;
  std::string_view logPrefix;  // how the reader's line for it begins
  std::string_view text;
};

// Prefixes are compared letter for letter, so their odd spellings must stay in step with the
// logged lines. An empty prefix marks a refusal that no log line announces.
constexpr std::array<Row, 9> kRows{{
    {LoadRefusal::NotTwoParts, "Combined Failure: ", "not a save string: expected two parts joined by _"},
    {LoadRefusal::EmptyPart, "metaDataString isNullOrEmtpy", "not a save string: one of its two parts is empty"},
    {LoadRefusal::BadMetaData, "metaData == null after process", "not a save string: its first part is no save header"},
    {LoadRefusal::TestSave, "Test Build Save not allowed", "a test build's save, which this game does not load"},
    {LoadRefusal::BadRecordText, "exception converting mainSaveBytes",
     "the save is damaged: its second part is not Base64"},
    {LoadRefusal::ChecksumMismatch, "Checksum fail", "the save is damaged: its checksum does not match"},
    {LoadRefusal::BadRecord, "Deserialize fail", "the save is damaged: its game record cannot be read"},
    {LoadRefusal::TimesDiffer, "data save times do not match", "the save is damaged: its two save times differ"},
    {LoadRefusal::Unreadable, "", "the file cannot be read"},
}};

}  // namespace

std::string_view RefusalText(LoadRefusal refusal) {
  for (const Row& row : kRows)
    if (row.refusal == refusal) return row.text;
  return "no reason";
}

LoadRefusal RefusalOfLogLine(std::string_view line) {
  // Empty prefixes must be skipped, because every line starts with an empty string.
  for (const Row& row : kRows)
    if (!row.logPrefix.empty() && line.starts_with(row.logPrefix)) return row.refusal;
  return LoadRefusal::None;
}

RefusalWatch::RefusalWatch() {
  // The previous sink is only known once replaced: forward through a shared slot filled right after.
  auto forward = std::make_shared<SaveLog::Sink>();
  // The sink holds this object's address, so the watch must stay in place while installed.
  previous_ = SaveLog::SetSink([this, forward](SaveLog::LogLevel level, std::string_view line) {
    // Once set, the refusal is kept, so later lines cannot replace the first cause.
    if (refusal_ == LoadRefusal::None) refusal_ = RefusalOfLogLine(line);
    if (*forward) (*forward)(level, line);
  });
  *forward = previous_;
}

RefusalWatch::~RefusalWatch() { SaveLog::SetSink(std::move(previous_)); }

}  // namespace vork
