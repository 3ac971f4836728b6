// The challenges' texts apart from their rules: every challenge has each of its texts in the content file and
// fills every placeholder, and the reward boxes read as the completion's amounts.
#include "prestige/ChallengeTexts.h"

#include <gtest/gtest.h>

#include <string>

#include "core/base/StringUtils.h"
#include "prestige/ChallengeCatalogue.h"

namespace vork {
namespace {

AcceptChallenge::RewardAmounts Amounts() {
  AcceptChallenge::RewardAmounts r;
  r.refill = 250;
  r.cap = BigValue(1.5e6);
  r.exp = BigValue(2e5);
  r.souls = 5000;
  return r;
}

TEST(ChallengeTexts, EveryChallengeHasItsTextsAndFillsThem) {
  for (const challenges::Row& row : challenges::Rows()) {
    SCOPED_TRACE(row.id);
    std::string texts;
    if (row.infinite) {
      texts = ChallengeTexts::Completed(row.id) + ChallengeTexts::InfiniteDetails(row.id, {}, StringUtils::NF_SHORT);
    } else {
      ChallengeTexts::RegularFigures f;
      texts = ChallengeTexts::RewardBox(row.id, Amounts(), StringUtils::NF_SHORT) +
              ChallengeTexts::RegularDetails(row.id, f, StringUtils::NF_SHORT);
      // Only Inferno and Blade Storm have a task in OPM's stronger spell.
      f.stronger = true;
      if (row.id == challenges::kKeepGoing || row.id == challenges::kKatana)
        texts += ChallengeTexts::RegularDetails(row.id, f, StringUtils::NF_SHORT);
    }
    EXPECT_FALSE(texts.empty());
    EXPECT_EQ(texts.find('{'), std::string::npos) << texts;
  }
}

TEST(ChallengeTexts, TheRewardBoxesReadTheCompletionsAmounts) {
  EXPECT_EQ(ChallengeTexts::RewardBox(challenges::kKeepGoing, Amounts(), StringUtils::NF_SHORT),
            "\nInferno reward:\n\n+250 Mana refill.\n+1,500,000 Mana cap.\n+200,000 Experience.\n+5,000 Soul.\n ");
  EXPECT_EQ(ChallengeTexts::RewardBox(challenges::kRealEstate, Amounts(), StringUtils::NF_SCIENTIFIC),
            "\nReal Estate reward:\n\n+250 Mana refill.\n+1,500,000 Mana cap.\n+200,000 Experience.\n+5,000 "
            "Soul.\n\n<b>TOWN HAS BEEN RESET &\nDEMONS IN REPRODUCTION REMOVED</b>\n ");
  EXPECT_EQ(ChallengeTexts::Completed(challenges::kAmIPotter),
            "\nAm I Potter? completed!!!!\n\nYour Mana Refill increased by 10%\n\n ");
}

}  // namespace
}  // namespace vork
