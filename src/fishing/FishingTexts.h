// The fishing and bait-master texts (content/data/fishing: fish.txt, log.txt, window.txt, hovers.txt,
// quests.txt) and the one placeholder filler they share: "{name}" in a text is replaced by its value. A missing
// file or key is a fault of the build: it throws content::ContentError, which the content tests find.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace vork::FishingTexts {

const std::string& Log(std::string_view key);
const std::string& Window(std::string_view key);
const std::string& Hover(std::string_view key);
bool HasHover(std::string_view key);
const std::string& Quest(std::string_view key);

// The name of kind 1 to 40 (the log's, the bait lists'); "Mystery Meat" for any other number.
const std::string& FishName(int kind);
// The fishing window's spelling of kind 1 to 40 (the eat text and the hovers).
const std::string& WindowFishName(int kind);

// The titles by total weight, highest threshold first.
struct Title {
  double atLeast;
  std::string text;
};
std::span<const Title> Titles();

using Value = std::pair<std::string_view, std::string_view>;
// `text` with every "{key}" of `values` replaced.
std::string Fill(std::string_view text, std::initializer_list<Value> values);

}  // namespace vork::FishingTexts
