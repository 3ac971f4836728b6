// The record as JSON text keyed by member names (the F7 copy and the decode tool). A reading aid only:
// nothing reads this form back.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace vork {

class GameData;
struct SaveMetaData;

// Every member by name in stream order. Big values are {"mantissa", "exponent"}, date-times
// {"ticks", "kind", "text"}, generators their state, lists their items up to the count; null stays null.
// Non-finite numbers, which JSON lacks, come out as null.
nlohmann::ordered_json ToJson(const GameData& record);
nlohmann::ordered_json ToJson(const SaveMetaData& meta);

// The JSON text of save data (`indent` as nlohmann's dump). A save's strings are outside input and may hold bytes
// that are not UTF-8: each such byte comes out as U+FFFD instead of stopping the dump.
std::string JsonText(const nlohmann::ordered_json& value, int indent = -1);

}  // namespace vork
