#include "prestige/ChooseChallenge.h"

#include <cmath>
#include <string_view>

#include "achievements/AchievementBattle.h"
#include "achievements/GathCraftAchievement.h"
#include "battle/Dungeon.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/Timer.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "economy/PowerMana.h"
#include "economy/TrainingManager.h"
#include "game/registry/GameSceneManagers.h"
#include "panels/Tooltip.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "prestige/ChallengePanel.h"
#include "prestige/ReincarnationBonus.h"
#include "shops/ExpShopSpecial.h"
#include "shops/TrophyMain.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"
#include "ui/Button.h"

namespace vork {
namespace {

// A regular challenge's details text: title, count, suffix and lead, goal, tail, notice, the four amounts,
// closing, time. Challenges 2 and 5 change their goal's skill (and 5 its closing) once OPM has turned
// their spell into its stronger form.
struct RegularTexts {
  std::string_view title, lead, tail, strongerTail, notice, closing, strongerClosing;
};
// An infinite challenge's: title, count, suffix and lead, goal, penalty, factor, factor tail, bonus, closing.
struct InfiniteTexts {
  std::string_view title, lead, penalty, closing;
};

constexpr std::string_view kNoticeA =
    "\n\nIn this challenge you will reincarnate and lose your mana cap, spirit cap, generator bonuses, and "
    "reincarnation bonus. (Do not fret for everything but reincarnation bonus will return to you upon completion). "
    "Your saved mana cap will continue to increase at the same rate as before the challenge. (You can reincarnate in "
    "this challenge).\n\nReward:\n";
constexpr std::string_view kNoticeB =
    "\n\nIn this challenge you will reincarnate and lose your mana cap, spirit cap, generator bonuses, and "
    "reincarnation bonus. (Do not fret for everything but reincarnation bonus will return to you upon completion). "
    "Your saved mana cap will continue to increase at the same rate as before the challenge.\n\nReward:\n";
constexpr std::string_view kNoticeC =
    "\n\nIn this challenge you will reincarnate and lose your mana cap, spirit cap, generator bonuses, and "
    "reincarnation bonus. (Do not fret for everything but reincarnation bonus and town will return to you upon "
    "completion). Your saved mana cap will continue to increase at the same rate as before the challenge. (You can "
    "reincarnate in this challenge).\n\nReward:\n";
constexpr std::string_view kNoticeD =
    "\n\nIn this challenge you will reincarnate and lose your mana cap, spirit cap, generator bonuses, reincarnation "
    "bonus, dungeon bonuses, exp purchases, plaza bonuses (except adventure & dwarven building), slimes bonuses, perk "
    "v2 and classes bonuses. (Do not fret for everything but reincarnation bonus return to you upon completion). Your "
    "saved mana cap will continue to increase at the same rate as before the challenge. (You can reincarnate in this "
    "challenge).\n\nReward:\n";
constexpr RegularTexts kRegular[] = {
    // 1
    {"First Step Challenge (",
     "/5) (can scroll down)\n\nTasks: We need to test you, so as a first step\nreincarnate and beat stage ", "", "",
     kNoticeA,
     " Soul\n\n1st completion unlocks a new Dungeon\n\n2nd completion unlocks a Loadout in Adventure\n\n3rd completion "
     "makes mana refill from challenge rewards available while in challenges\n\n4th completion unlock a purchase in "
     "the exp shop (misc)\n\nLast completion adds a Minion Lab Pet Point Slot\n\nThis is a pretty easy task. Don't "
     "wait. Let's start\n\nLast Completion Time: ",
     ""},
    // 2
    {"Inferno Challenge (", "/3)\n\nTasks: You need to gain ", " levels in Firewall", " levels in Blazing Invocation",
     kNoticeA,
     " Soul\n\n1st completion unlocks Animated Blades & Animated Shields spells + Blade Storm Challenge\n\n2nd "
     "completion unlocks a Loadout in Adventure\n\nEach completion increase the base spell output by 50% of the base "
     "(Magic Missile give 2 then 3 then 4 then 5)\n\nLet the world burn\n\nLast Completion Time: ",
     ""},
    // 3
    {"Demons Master Challenge (",
     "/2)\n\nTasks: You do love your demons, in this life you gonna start over and gather ", " demons", "", kNoticeA,
     " Soul\n\n1st completion unlocks a new Dungeon & Auto Spirit in gathering\n\nEach completion increase the base "
     "Demon reward from conjuring by 1\n\nI know you love them this life will be full of happiness\n\nLast Completion "
     "Time: ",
     ""},
    // 4
    {"No Conjuring Challenge (",
     "/3)\n\nTasks: Can you manage a life without Conjuring ? Well you can't choose you have to beat stage ",
     " to make you stronger", "", kNoticeA,
     " Soul\n\n1st completion unlocks a new Dungeon\n\nEach completion decrease the Conjuring Mana cost by 5%\n\nLast "
     "completion unlocks a fishing rod\n\nWhat we didn't tell you is that you won't get any Demons (oh maybe your "
     "gears can help you with that)\n\nLast Completion Time: ",
     ""},
    // 5
    {"Blade Storm Challenge (",
     "/5)\n\nTasks: You need to train harder to spread your power. In this life focus on enchanting blades to "
     "automatically attack your enemies. Gain ",
     " levels in Animated Blades", " levels in Blade Fury", kNoticeA,
     " Soul\n\n1st completion unlocks Suffocation spell\n\n2nd & 3rd completion add a bed slot for the Slimes\n\n4th "
     "completion add a mixing vat in the Alchemy Lab\n\n5th completion add a party slot in the Slimes "
     "Adventure\n\nEach completion increase the base spell output by 100% of the base (Magic Missile give 2 then 4 "
     "then 6 etC...)\n\nThis is not a easy task but we know you can do it\n\nLast Completion Time: ",
     " Soul\n\n1st completion unlocks Suffocation & Paralysis spells\n\n2nd & 3rd completion add a bed slot for the "
     "Slimes\n\n4th completion add a mixing vat in the Alchemy Lab\n\n5th completion add a party slot in the Slimes "
     "Adventure</b>\n\nEach completion increase the base spell output by 100% of the base (Magic Missile give 2 then 4 "
     "then 6 etC...)\n\nThis is not a easy task but we know you can do it\n\nLast Completion Time: "},
    // 6
    {"Time Loop Challenge (",
     "/3) (can scroll down)\n\nTasks: As you like your reincarnation bonus we want to see if you can get a bonus of ",
     "% while being forced to reincarnate every 30 min (if the new bonus is smaller than the current one it won't be "
     "replaced)",
     "", kNoticeA,
     " Soul\n\n1st completion unlocks a new dungeon\n\n2nd completion +12h time warp (limit) for adventure (this is a "
     "cross platform reward, it has no use on mobile, but can be used on PC)\n\nEach completion increases the "
     "reincarnation bonus by 10%\n\nLast completion make the reincarnation bonus not replaced by a smaller one\n\nDoes "
     "it sound evil ? It's only the beginning\n\nLast Completion Time: ",
     ""},
    // 7
    {"Farmer Life Challenge (", "/3)\n\nTasks: The Farmer inside you want some challenge, you must gather ",
     " times with a maximum of 100 demons in each gathering", "", kNoticeA,
     " Soul\n\n1st completion unlocks a new dungeon\n\n2nd completion +5% Ore chance & +1% Gem chance\n\n3rd "
     "completion +10% Ore chance & +2% Gem chance\n\nEach completion increases the gathering base exp by 100%\n\nIf "
     "you had a truck it would be faster\n\nLast Completion Time: ",
     ""},
    // 8
    {"In Spiritus Challenge (", "/2)\n\nTasks: If you want to reach a state of ultimate spiritus you must reach ",
     " next life's spirit cap in this challenge", "", kNoticeA,
     " Soul\n\n1st completion unlocks a new dungeon\n\n2nd completion remove the halving refill on "
     "reicarnation\n\nWisdom is a virtue that not everyone has\n\nLast Completion Time: ",
     ""},
    // 9
    {"Air Elemental Challenge (", "/3)\n\nTasks: You think you are strong ? Prove yourself and gain ",
     " levels in Suffocation in this challenge", "", kNoticeA,
     " Soul\n\n1st completion unlocks Summon Dragon spell\n\nEach completion increase the base spell output by 150% of "
     "the base (Magic Missile give 2 then 5 then 8 etC...)\n\nIf it wasn't hard it wouldn't be worth it\n\nLast "
     "Completion Time: ",
     ""},
    // 10
    {"OPM Challenge (", "/4)\n\nTasks: Try to show us how strong you are in your inner depth by reaching stage ",
     " without being able to use any spell", "", kNoticeA,
     " Soul\n\n1st completion turn Magic Missile, Fire Bolt, Lightning Bolt & Poison Cloud into more powerful spell "
     "(Massive increase of bonus & exp required)\n\n2nd completion turn Ice Lance, Sleep & Firewall into more powerful "
     "spell\n\n3rd completion turn Phantom Soldiers & Animated Blades into more powerful spell\n\n4th completion turn "
     "Suffocation & Summon Dragon into more powerful spell\n\nEach completion reduce the stage respawn by 0.1s\n\nOne "
     "true hero did this in the past\n\nLast Completion Time: ",
     ""},
    // 11
    {"No Reincarnation Challenge (", "/4)\n\nTasks: We need to see you reach stage ", " without reincarnation", "",
     kNoticeB,
     " Soul\n\n1st completion make a fraction of the Reincarnation Bonus apply to Battlefield Damage\n\n2nd completion "
     "make Reincarnation Bonus gets a 4th bonus: Demonic Essence made this life\n\nEach completion reduce the stage "
     "respawn by 0.1s\n\nWisdom never come easily to those who seek it\n\nLast Completion Time: ",
     ""},
    // 12
    {"Real Estate Challenge (",
     "/6)\n\nTasks: With a HIGHER PRICE IN TOWN (increase each completion) you need to reach a total building level "
     "of ",
     "", "", kNoticeC,
     " Soul\n\n1st completion unlock Auto Plaza\n\nEach completion increase House, School, Brothel, Enchanter, Tailor, "
     "Pagoda & Altar bonuses by 100% (additive)\n\nReal Life Monopoly\n\nLast Completion Time: ",
     ""},
    // 13
    {"Learn To Walk Again Challenge (",
     "/3)\n\nTasks: Things has been too easy for you recently, we need you to reach stage ",
     " without being able to use Plaza, Slimes, Gen v2, Classes. You can only use Spell tier 1 (not the OPM reward "
     "one).",
     "", kNoticeD,
     " Soul\n\n1st completion unlock Synergy feature\n\n2nd completion unlock 2nd page in Synergy\n\n3rd completion "
     "unlock 3rd page in Synergy\n\nTake example on Baby demons for advice\n\nLast Completion Time: ",
     ""},
    // 14
    {"Hardest Challenge Ever (",
     "/2)\n\nTasks: With a lot of feature restricted (Demons, Adventure, Crafting, Cooking, Plaza, Slimes, Gen v2, "
     "Classes & more), an expensive town price (equivalent to Real Estate 2) and more stuff nerfed, beat stage ",
     "", "", kNoticeD,
     " Soul\n\n1st completion unlock a new boss\n\n2nd completion unlock a new feature (coming soon)\n\nEach "
     "completion reduce Arena Nuke cost by 7.5%\n\nIf you made it that far, you can do it!\n\nLast Completion Time: ",
     ""},
};
constexpr InfiniteTexts kInfinite[] = {
    // 15
    {"Infinite First Step (",
     "/?\?)\n\nTasks: This Challenge was found by an old Farmer... unlike regular Challenge nothing are reset or "
     "locked "
     "upon entering this one, but i do feel like i'm weak, and getting weaker & weaker as i complete more of this "
     "Challenge, i need to beat stage ",
     "\n\nIn this challenge you will reincarnate and see your Offense & Defense ^ (0.99 ^ completion), which over time "
     "make you really weak.\n\nReward:\nOffense & Defense * (",
     "%\n\nHow far can i go?"},
    // 16
    {"The Hangover (",
     "/?\?)\n\nTasks: So... you ended up at the bar drinking the whole night again? this is the main reason why you're "
     "poor! Your income is drastically reduced day by day, get yourself a House level ",
     "\n\nIn this challenge you will reincarnate and see your Gold earning ^ (0.99 ^ completion), which over time make "
     "you really poor.\n\nReward:\nGold * (",
     "%\n\nHow poor can i be?"},
    // 17
    {"Am I Potter (",
     "/?\?)\n\nTasks: Casting spell day and night made you go a little bit crazy, to the point of wondering if you "
     "were "
     "him? or are you you? no one know but a good way to figure out is to know if you can cast Abraca ",
     "\n\nIn this challenge you will reincarnate and see your Abraca Cost ^ (1.01 ^ completion), which over time might "
     "give us the answer.\n\nReward:\nMana Refill * (",
     "%\n\nWingardium Leviosa!"},
    // 18
    {"Unstable Experience (",
     "/?\?)\n\nTasks: After years creating Essence from Spirit, inhaling this substance vapor maybe you a little "
     "dizzy, "
     "you should try to keep creating at least ",
     " Essence\n\nIn this challenge you will reincarnate and see your Essence created ^ (0.99 ^ completion), which "
     "over time might make you less dizzy.\n\nReward:\nEssence * (",
     "%\n\nGet Up, Stand Up"},
    // 19
    {"Deep And Dark (",
     "/?\?)\n\nTasks: I went too far, it's getting so Dark that my torch is useless... But i want to keep going and "
     "reach a Floor of ",
     " in the 1st Dungeon (Off/Def)\n\nIn this challenge you will reincarnate and see your Dungeon Damage ^ (0.99 ^ "
     "completion), which over time might turn you into a N00B.\n\nReward:\nDungeon Damage * (",
     "%\n\nTo infinity... and beyond!!! (wait that's not it...)"},
    // 20
    {"Army General (",
     "/?\?)\n\nTasks: Leading this Army of strange creatures has been a Honor, but the Wave of Evil creatures are "
     "getting stronger, i need to beat Wave  ",
     " (while in this challenge no demonic essence can be earned from beating Wave)\n\nIn this challenge you will "
     "reincarnate and see Wave HP ^ (1.01 ^ completion), which over time might turn you into a "
     "N00B.\n\nReward:\nDemonic Essence * (",
     "%\n\nA pint of sweat will save a gallon of blood"},
};

constexpr NetString ChooseChallenge::*kTimeTexts[14] = {
    &ChooseChallenge::FirstStepTime,        &ChooseChallenge::TrainingFieldTime,
    &ChooseChallenge::SlavesMasterTime,     &ChooseChallenge::NoConjuringTime,
    &ChooseChallenge::GuisarmeTime,         &ChooseChallenge::TimeLoopTime,
    &ChooseChallenge::ShadowlandTime,       &ChooseChallenge::InSpiritusTime,
    &ChooseChallenge::AirElementalTime,     &ChooseChallenge::OPMTime,
    &ChooseChallenge::NoReincTime,          &ChooseChallenge::RealEstateTime,
    &ChooseChallenge::LearnToWalkAgainTime, &ChooseChallenge::HardestChallengeEverTime};

// The stage that opens each infinite challenge, 15 to 20.
constexpr double kInfiniteGates[6] = {650, 675, 700, 725, 750, 775};

const BigValue kMillion(1000000);

}  // namespace

ChooseChallenge::ChooseChallenge() = default;
ChooseChallenge::~ChooseChallenge() = default;

void ChooseChallenge::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  AC = m.Get<AcceptChallenge>();
  DG = m.Get<Dungeon>();
  AB = m.Get<AchievementBattle>();
  ESS = m.Get<ExpShopSpecial>();
  RB = m.Get<ReincarnationBonus>();
  GCA = m.Get<GathCraftAchievement>();
  POM = m.Get<PowerMana>();
  PTO = m.Get<PlazaTown>();
  PP = m.Get<PlazaPrestige>();
  TM = m.Get<TrophyMain>();
  TRM = m.Get<TrainingManager>();
  TR = m.Get<Timer>();
  CancelButton.Dialog = &Dialog;
  if (AC == nullptr) return;
  // A completion moves a shown details text on to the next goal.
  AC->Calls.DetailsRefresh = platform::WeakCall(this, &ChooseChallenge::MouseOver);
}

void ChooseChallenge::Start() {
  CancelButton.Start();
  ChalClick = 0;
  InfiniteLocks.fill(true);
  BindTab();
}

void ChooseChallenge::Update(float /*deltaTime*/) {
  if (GM == nullptr || AC == nullptr) return;
  UpdateLatches();
  if (!WindowShown()) return;
  WindowStep();
  WriteTab();
}

void ChooseChallenge::UpdateLatches() {
  if (SlavesMasterCondition == 0 && GM->PermaSlaves >= 160) SlavesMasterCondition = 1;
  if (InSpiritusCondition == 0 && GM->NextLifePowerLimit() >= 200000) InSpiritusCondition = 1;
  if (OPMCondition == 0 && TRM != nullptr) {
    const TrainingObject* hammer = TRM->GetModule("Hammer");
    if (hammer != nullptr && hammer->currentLevel() >= 250000) OPMCondition = 1;
  }
  if (NoReincCondition == 0 && RB != nullptr && RB->NextLifeBonusBD >= kMillion) NoReincCondition = 1;
  if (RealEstateCondition == 0 && GM->PetStage >= 250) RealEstateCondition = 1;
}

bool ChooseChallenge::WindowShown() const {
  return GM != nullptr && GM->OCF != nullptr && GM->OCF->Opacity(TabObject::ChallengeFeature) > 0.2f;
}

void ChooseChallenge::WindowStep() {
  Page1Lock = Page2Lock = GM->PetStage < 650;
  for (int id = 1; id <= challenges::kRegularCount; ++id) {
    Marker& marker = Markers[static_cast<std::size_t>(id - 1)];
    if (!GateHolds(id)) {
      marker = Marker::NotReady;
    } else {
      marker = AC->Completions(id) < Maximum(id) ? Marker::Ready : Marker::Maxed;
    }
  }
  for (std::size_t k = 0; k < InfiniteLocks.size(); ++k) InfiniteLocks[k] = GM->PetStage < kInfiniteGates[k + 1];
}

bool ChooseChallenge::GateHolds(int id) const {
  switch (id) {
    case challenges::kFirstStep: return GM->PetStage >= 75;
    case challenges::kKeepGoing: return ESS->ExpSpecialChallenge1 >= 1;
    case challenges::kSlavesMaster: return SlavesMasterCondition >= 1;
    case challenges::kNoConjuring: return GM->ConjuringTotalLevel >= 4000;
    case challenges::kKatana: return AC->SecondChallengeCompletion >= 1;
    case challenges::kTimeLoop: return RB->TimeLoopCondition >= 1;
    case challenges::kFarmerLife: return GCA->GatheringTotalLevelCurrent + 3 >= 150;
    case challenges::kInSpiritus: return InSpiritusCondition >= 1;
    case challenges::kAirElemental: return PP->ChaPerkI >= 1;
    case challenges::kOPM: return OPMCondition >= 1;
    case challenges::kNoReincarnation: return NoReincCondition >= 1;
    case challenges::kRealEstate: return RealEstateCondition >= 1;
    case challenges::kLearnToWalkAgain: return GM->PetStage >= 415;
    case challenges::kHardestChallengeEver: return GM->PetStage >= 670;
    default: return challenges::IsInfinite(id) && GM->PetStage >= kInfiniteGates[id - challenges::kRegularCount - 1];
  }
}

std::int32_t ChooseChallenge::Maximum(int id) const {
  const AcceptChallenge& a = *AC;
  switch (id) {
    case challenges::kFirstStep: return a.FirstStepMax;
    case challenges::kKeepGoing: return a.SecondChallengeMax;
    case challenges::kSlavesMaster: return a.Challenge3Max;
    case challenges::kNoConjuring: return a.Challenge4Max;
    case challenges::kKatana: return a.Challenge5Max;
    case challenges::kTimeLoop: return a.Challenge6Max;
    case challenges::kFarmerLife: return a.Challenge7Max;
    case challenges::kInSpiritus: return a.Challenge8Max;
    case challenges::kAirElemental: return a.Challenge9Max;
    case challenges::kOPM: return a.Challenge10Max;
    case challenges::kNoReincarnation: return a.Challenge11Max;
    case challenges::kRealEstate: return a.Challenge12Max;
    case challenges::kLearnToWalkAgain: return a.Challenge13Max;
    case challenges::kHardestChallengeEver: return a.Challenge14Max;
    default: return 0;
  }
}

void ChooseChallenge::Select(int id) {
  const challenges::Row* row = challenges::Find(id);
  if (row == nullptr || AC->CurrentChallenge != challenges::kNone || !GateHolds(id)) return;
  if (challenges::IsRegular(id) && AC->Completions(id) >= Maximum(id)) return;
  Dialog.shown = true;
  AC->ChallengeNumber = id;
  ChallengeName = std::string(row->name);
}

void ChooseChallenge::MouseOver(int id) {
  const challenges::Row* row = challenges::Find(id);
  if (row == nullptr) return;
  if (challenges::IsRegular(id)) {
    if (GateHolds(id) && AC->Completions(id) < static_cast<double>(Maximum(id)) + 1) {
      ChalClick = id;
      ChallengeText = DetailsText(id);
    } else {
      ChallengeText = std::string(row->gateHint);
    }
    return;
  }
  ChalClick = id;
  const bool open = id == challenges::kRegularCount + 1 || GateHolds(id);
  ChallengeText = open ? DetailsText(id) : std::string(row->gateHint);
}

void ChooseChallenge::MouseOverComingSoon() { ChallengeText = "Coming soon"; }

void ChooseChallenge::OpenPage1() {
  Page1 = true;
  Page2 = false;
}

void ChooseChallenge::OpenPage2() {
  Page1 = false;
  Page2 = true;
}

void ChooseChallenge::ClickStart() {
  if (ChalClick >= 1 && ChalClick <= challenges::kCount) Select(ChalClick);
  ChalClick = 0;
}

int ChooseChallenge::NumberFormat() const { return GM->NumberFormat; }

double ChooseChallenge::InfiniteFactor() const {
  return 1.1 + 0.015 * TM->IFChallenge15Bonus + 0.035 * TM->IFChallenge35Bonus;
}

NetString* ChooseChallenge::TimeText(int id) {
  return challenges::IsRegular(id) ? &(this->*kTimeTexts[id - 1]) : nullptr;
}

const NetString* ChooseChallenge::TimeText(int id) const {
  return challenges::IsRegular(id) ? &(this->*kTimeTexts[id - 1]) : nullptr;
}

std::string ChooseChallenge::DetailsText(int id) const {
  if (challenges::IsRegular(id)) return RegularText(id);
  if (challenges::IsInfinite(id)) return InfiniteText(id);
  return {};
}

std::string ChooseChallenge::RegularText(int id) const {
  const RegularTexts& t = kRegular[id - 1];
  const int nf = NumberFormat();
  const AcceptChallenge& a = *AC;
  // OPM's second completion turns Firewall into Blazing Invocation, its third Animated Blades into Blade Fury:
  // the goal is then a fifth, in the stronger spell's levels.
  const bool stronger = (id == challenges::kKeepGoing && a.Challenge10Completion >= 2) ||
                        (id == challenges::kKatana && a.Challenge10Completion >= 3);
  std::int32_t goal = 0;
  switch (id) {
    case challenges::kFirstStep: goal = a.FirstStepGoal; break;
    case challenges::kKeepGoing: goal = a.SecondChallengeGoal; break;
    case challenges::kSlavesMaster: goal = a.Challenge3Goal; break;
    case challenges::kNoConjuring: goal = a.Challenge4Goal; break;
    case challenges::kKatana: goal = a.Challenge5Goal; break;
    case challenges::kTimeLoop: goal = a.Challenge6Goal; break;
    case challenges::kFarmerLife: goal = a.Challenge7Goal; break;
    case challenges::kInSpiritus: goal = a.Challenge8Goal; break;
    case challenges::kAirElemental: goal = a.Challenge9Goal; break;
    case challenges::kOPM: goal = a.Challenge10Goal; break;
    case challenges::kNoReincarnation: goal = a.Challenge11Goal; break;
    case challenges::kRealEstate: goal = a.Challenge12Goal; break;
    case challenges::kLearnToWalkAgain: goal = a.Challenge13Goal; break;
    default: goal = a.Challenge14Goal; break;
  }
  if (stronger) goal /= 5;
  // Inferno's double count is shown rounded, halves to even, like an integer.
  const std::string count = id == challenges::kKeepGoing
                                ? FormatDouble(cs::Round(a.SecondChallengeCompletion), "F0")
                                : std::to_string(static_cast<std::int32_t>(AC->Completions(id)));
  const NetString* time = TimeText(id);
  std::string text;
  text.reserve(1024);
  text.append(t.title).append(count).append(t.lead);
  text += StringUtils::ToShortString(static_cast<double>(goal), 9, 3, nf);
  text.append(stronger ? t.strongerTail : t.tail).append(t.notice);
  const AcceptChallenge::RewardAmounts reward = a.NextReward(id);
  text += StringUtils::ToShortString(reward.refill, 9, 3, nf) + " Mana Refill\n";
  text += StringUtils::ToShortString(reward.cap, 9, 3, nf) + " Mana Cap\n";
  text += StringUtils::ToShortString(reward.exp, 9, 3, nf) + " EXP\n";
  text += StringUtils::ToShortString(reward.souls, 9, 3, nf);
  text.append(stronger && !t.strongerClosing.empty() ? t.strongerClosing : t.closing);
  if (time != nullptr && time->has_value()) text += **time;
  return text;
}

std::string ChooseChallenge::InfiniteText(int id) const {
  const InfiniteTexts& t = kInfinite[id - challenges::kRegularCount - 1];
  const int nf = NumberFormat();
  const auto c = static_cast<std::int32_t>(AC->Completions(id));
  const double factor = InfiniteFactor();
  std::string text;
  text.reserve(640);
  text.append(t.title).append(std::to_string(c)).append(t.lead);
  text += StringUtils::ToShortString(AC->InfiniteGoal(id), 9, 3, nf);
  text.append(t.penalty);
  text += FormatDouble(factor, "N3");
  text +=
      id == challenges::kRegularCount + 1 ? " ^ completion)\nCurrent Bonus:\n" : " ^ completion)\n\nCurrent Bonus:\n";
  text += StringUtils::ToShortString((std::pow(factor, static_cast<double>(c)) - 1) * 100, 9, 3, nf);
  text.append(t.closing);
  return text;
}

// ---- the tab ------------------------------------------------------------------------------------------

void ChooseChallenge::BindTab() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  binding_ = std::make_unique<ChallengePanel::Binding>(s->TabBinder(ChallengePanel::kFeature));
  // Every control changes the window at once, not only at the next frame's write.
  auto on = [this](ui::Button& button, auto action) {
    button.SetOnClick(platform::WeakCall(this, [action](ChooseChallenge& cc) {
      action(cc);
      cc.WriteTab();
    }));
  };
  for (int id = 1; id <= challenges::kCount; ++id) {
    ui::Button& tile = *binding_->tiles[static_cast<std::size_t>(id - 1)];
    tile.On(ui::PointerEventType::Enter, platform::WeakCall(this, [id](ChooseChallenge& cc, const ui::PointerEvent&) {
              cc.MouseOver(id);
              cc.WriteTab();
            }));
    on(tile, [id](ChooseChallenge& c) { c.Select(id); });
  }
  on(binding_->page1, [](ChooseChallenge& c) { c.OpenPage1(); });
  on(binding_->page2, [](ChooseChallenge& c) { c.OpenPage2(); });
  on(binding_->start, [](ChooseChallenge& c) { c.ClickStart(); });
  on(binding_->cancel, [](ChooseChallenge& c) { c.CancelButton.ToggleVisibility(); });
  // The confirmation's start button enters the chosen challenge and closes the panel.
  on(binding_->confirm, [](ChooseChallenge& c) {
    c.AC->GoInChallenge();
    c.CancelButton.ToggleVisibility();
  });
  on(binding_->quit, [](ChooseChallenge& c) { c.AC->QuitChallenge(); });
  on(binding_->quitConfirm, [](ChooseChallenge& c) { c.AC->ConfirmQuitChallenge(); });
  on(binding_->quitCancel, [](ChooseChallenge& c) { c.AC->CancelQuitChallenge(); });
  on(binding_->rewardClose, [](ChooseChallenge& c) { c.AC->CloseChallengeBox(); });
  on(binding_->retry, [](ChooseChallenge& c) { c.AC->TurnIFRetryOnOff(); });
  on(binding_->info, [](ChooseChallenge& c) {
    if (c.GM->TLT != nullptr) c.GM->TLT->ClickChallengeInfo();
  });
}

void ChooseChallenge::WriteTab() {
  if (!binding_ || !WindowShown()) return;
  ChallengePanel::Display d;
  d.page1 = Page1;
  d.page2 = Page2;
  d.page1Lock = Page1Lock;
  d.page2Lock = Page2Lock;
  for (std::size_t k = 0; k < Markers.size(); ++k) d.markers[k] = static_cast<std::uint8_t>(Markers[k]);
  d.infiniteLocks = InfiniteLocks;
  d.dialogShown = Dialog.shown;
  d.challengeName = ChallengeName;
  d.details = ChallengeText;
  d.running = AC->CurrentChallenge != challenges::kNone;
  d.quitDialogShown = AC->QuitDialogShown;
  d.rewardBoxShown = AC->ChallengeBoxShown;
  d.rewardText = AC->ChallengeRewardText;
  d.retryShown = AC->IFRetryGoShown;
  d.retryOn = AC->IFRetryOnShown;
  if (TR != nullptr) d.current = TR->CurrentChallenge;
  binding_->Write(d);
}

}  // namespace vork
