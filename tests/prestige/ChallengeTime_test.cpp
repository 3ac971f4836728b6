// The challenge clock's texts: the three forms by length, the writer of each regular challenge into its own
// text of the selection window, and the texts emptied at start (all but two).
#include "prestige/ChallengeTime.h"

#include <gtest/gtest.h>

#include <string>

#include "PrestigeScene.h"

namespace vork {
namespace {

using test::PrestigeScene;

TEST(ChallengeTime, FormatsByLength) {
  struct Case {
    double seconds;
    const char* text;
  } const cases[] = {
      {0, "00:00"},
      {59, "00:59"},
      {125, "02:05"},
      {125.7, "02:05"},  // an offline pass leaves fractions: whole seconds show
      {3599, "59:59"},
      {3600, "1:00:00"},
      {3725, "1:02:05"},
      {36000, "10:00:00"},
      {86399, "23:59:59"},
      {86400, "1 Days 0:00:00"},
      {90061, "1 Days 1:01:01"},
      {1000000, "11 Days 13:46:40"},
      {8640000, "100 Days 0:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChallengeTime::Format(c.seconds), c.text) << c.seconds;
}

// Each regular challenge writes its own text; challenge 7's is ShadowlandTime, and FarmerLifeTime and
// TheFillerTime are never written.
TEST(ChallengeTime, EachWriterFillsItsOwnText) {
  PrestigeScene s;
  ChallengeTime& ct = s.Get<ChallengeTime>();
  ChooseChallenge& cc = s.Get<ChooseChallenge>();
  NetString ChooseChallenge::*const fields[] = {
      &ChooseChallenge::FirstStepTime,        &ChooseChallenge::TrainingFieldTime,
      &ChooseChallenge::SlavesMasterTime,     &ChooseChallenge::NoConjuringTime,
      &ChooseChallenge::GuisarmeTime,         &ChooseChallenge::TimeLoopTime,
      &ChooseChallenge::ShadowlandTime,       &ChooseChallenge::InSpiritusTime,
      &ChooseChallenge::AirElementalTime,     &ChooseChallenge::OPMTime,
      &ChooseChallenge::NoReincTime,          &ChooseChallenge::RealEstateTime,
      &ChooseChallenge::LearnToWalkAgainTime, &ChooseChallenge::HardestChallengeEverTime};
  for (int id = 1; id <= 14; ++id) {
    SCOPED_TRACE(id);
    for (auto f : fields) cc.*f = std::string("-");
    ct.C1Second = 3725;
    ct.ChallengeTimeFor(id);
    for (int other = 1; other <= 14; ++other) {
      EXPECT_EQ(cc.*fields[other - 1], other == id ? "1:02:05" : "-") << other;
    }
    EXPECT_EQ(cc.FarmerLifeTime, "");
    EXPECT_EQ(cc.TheFillerTime, "");
  }
  cc.FirstStepTime = std::string("-");
  ct.ChallengeTimeFor(0);
  ct.ChallengeTimeFor(15);
  EXPECT_EQ(cc.FirstStepTime, "-");
}

// The completion reaches the writer through the challenges' hook, and the details text ends with the time.
TEST(ChallengeTime, CompletionHookWritesTheShownTime) {
  PrestigeScene s;
  ChallengeTime& ct = s.Get<ChallengeTime>();
  ChooseChallenge& cc = s.Get<ChooseChallenge>();
  ct.C1Second = 150;
  s.Get<AcceptChallenge>().Calls.RecordTime(7);
  EXPECT_EQ(cc.ShadowlandTime, "02:30");
  const std::string text = cc.DetailsText(7);
  EXPECT_TRUE(text.ends_with("\n\nLast Completion Time: 02:30")) << text;
}

TEST(ChallengeTime, StartEmptiesAllButTwoTexts) {
  ChooseChallenge cc;
  ChallengeTime ct;
  ct.CC = &cc;
  NetString* const cleared[] = {&cc.FirstStepTime,  &cc.TrainingFieldTime,   &cc.SlavesMasterTime, &cc.NoConjuringTime,
                                &cc.GuisarmeTime,   &cc.InSpiritusTime,      &cc.TimeLoopTime,     &cc.ShadowlandTime,
                                &cc.FarmerLifeTime, &cc.AirElementalTime,    &cc.TheFillerTime,    &cc.OPMTime,
                                &cc.NoReincTime,    &cc.LearnToWalkAgainTime};
  for (NetString* text : cleared) *text = std::string("12:00");
  cc.RealEstateTime = cc.HardestChallengeEverTime = std::string("12:00");
  ct.C1Second = 99;
  ct.Start();
  EXPECT_EQ(ct.C1Second, 0);
  for (const NetString* text : cleared) EXPECT_EQ(*text, "");
  EXPECT_EQ(cc.RealEstateTime, "12:00");
  EXPECT_EQ(cc.HardestChallengeEverTime, "12:00");
}

}  // namespace
}  // namespace vork
