// The challenges' texts, formatted from the numbers the rules give: the selection window's details
// (ChooseChallenge) and the reward box of a completion (AcceptChallenge). The prose is content,
// challenges/texts.txt, as whole texts with placeholders; a missing text throws content::ContentError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "prestige/AcceptChallenge.h"

namespace vork::ChallengeTexts {

// What a regular challenge's details show.
struct RegularFigures {
  double count = 0;                       // the completions (Inferno's is a double, shown rounded)
  std::int32_t goal = 0;                  // as the task states it
  bool stronger = false;                  // the task in OPM's stronger spell
  AcceptChallenge::RewardAmounts reward;  // what the next completion pays
  std::string_view time;                  // the last completion's time, empty before the first
};
std::string RegularDetails(int id, const RegularFigures& f, int numberFormat);

// What an infinite challenge's details show.
struct InfiniteFigures {
  std::int32_t count = 0;
  double goal = 0;
  double factor = 0;  // the reward factor per completion
  double bonus = 0;   // the reward so far, in percent
};
std::string InfiniteDetails(int id, const InfiniteFigures& f, int numberFormat);

// The reward box of regular challenge `id`'s completion, and of an infinite one's.
std::string RewardBox(int id, const AcceptChallenge::RewardAmounts& r, int numberFormat);
const std::string& Completed(int id);

}  // namespace vork::ChallengeTexts
