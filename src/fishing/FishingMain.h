// FishingMain (fishing and cooking): the fishing manager. It keeps the stock of forty fish kinds and the
// mastery level (up to 1000) with its experience; from minion stage 175 an idle fisherman casts and catches on
// his own, and the player fishes actively in the fishing window by answering timed key prompts, with three
// bulk modes and the nuke. Ten rods set the speeds and the mastery gain, twenty-four baits the fish each cast
// draws (the kind from the seeded fish stream, so a reload repeats the kinds). Endurance pays for active
// fishing and comes back with time and by eating fish. The offline pass lands the catches of the time away
// in one batch (BulkFishing).
// The rules live in FishingMastery.cpp (stock, mastery, log), FishingIdle.cpp (casts, idle catches, the
// batch), FishingActive.cpp (the active round), FishingModes.cpp (bulk modes, nuke), FishingGear.cpp (rods,
// baits, the master bait), FishingWindow.cpp (covers, eating, the display refresh, the boxes).
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/Hook.h"
#include "fishing/FishingDisplay.h"
#include "fishing/FishingTables.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class SaveManager;
class GathCraftAchievement;
namespace FishingPanel {
class Binding;
}
namespace platform {
class IRandom;
}

class FishingMain : public platform::Component {
 public:
  static constexpr int MaxFishingLevel = fishing::kMaxLevel;
  static constexpr int MaxFishType = fishing::kPlainKinds;
  // Fishing and cooking open at this minion stage; below it the tabs do not open and the timers idle.
  static constexpr double kUnlockStage = 175;
  static bool Unlocked(double petStage) { return petStage >= kUnlockStage; }

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // start values, the four timers, the tab
  void Update(float deltaTime) override;                // the per-frame step: stop, label, lost catch, level, keys

  // ---- stock, mastery and log (FishingMastery.cpp) ----
  static std::span<const double> XpRequired();
  // What level `targetLevel` needs for the next; 0 above the table.
  static double XpRequiredFor(int targetLevel);
  // Banked experience at or above the level's need gives one level (never from the top level on).
  void MasteryLevelCheck();
  void FishingLevelUp();
  // The offence and defence bonus of mastery level `skill`: from 351 on, with the arena shop's item.
  double OffDefBonusAt(double skill) const;
  // The stock of plain kind 1 to 32 as an int (saturated); 0 and a warning for any other kind.
  std::int32_t FishOfType(int fishType);
  void UseFishOfType(int fishType, double amount);
  static const std::string& GetFishName(int localFishLevel);
  void FishList();
  // The stock field of kind 1 to 40; nullptr for any other number.
  double* Stock(int kind);
  // The mastery product P of a catch of the fish on the line, with the bonuses of now.
  double MasteryProduct() const;
  // P is the rod's gain × (kind × weight + 1) × these factors, multiplied left to right; none of them changes
  // during a batch of catches, which takes them once.
  static constexpr int kMasteryFactors = 9;  // MasteryOf names each one
  using MasteryFactorList = std::array<double, kMasteryFactors>;
  MasteryFactorList MasteryFactors() const;
  static double MasteryOf(double rodGain, double kind, double weight, const MasteryFactorList& f) {
    // Written out: the batch runs it millions of times and a loop here is not unrolled.
    return rodGain * (kind * weight + 1) * f[0] * f[1] * f[2] * f[3] * f[4] * f[5] * f[6] * f[7] * f[8];
  }
  // Credits a catch: the gained line, `weight` and `count` to the totals, the mastery (or the capped line) and
  // the active counters cleared.
  void CreditCatch(double gained, double count, double weight);
  void Log(std::string_view text);

  // ---- casts, idle fishing and the offline batch (FishingIdle.cpp) ----
  void IdleFishing();
  void ClickButtonCatch();
  std::int32_t FishingReward(std::int32_t amount);
  // A catch of `amount` fish with the trophies' extra fish and the extra-fish rod's draw.
  std::int32_t CatchAmount(std::int32_t amount);
  bool SFishingReward();  // true when a special fish was caught
  // How many special kinds (33 on) a mastery level opens: the live special catch draws among them, the
  // offline pass shares its special fish over them.
  static int SpecialKindsOpen(double skill);
  std::int32_t NextFish(std::int32_t curBait);
  std::int32_t maxFish() const;
  void Cast();  // the fish on the line: kind, weight, stamina and name
  // The weight bounds of kind `level` at mastery `skill`, in single precision.
  struct WeightBounds {
    float low, high;
  };
  static WeightBounds WeightRange(double level, double skill);
  // Idle catches per minute (the progress an idle tick adds, 600 a catch at 10 ticks a second).
  double IdleSpeed() const;
  double ActiveSpeed() const;  // the progress an active tick adds
  // The catches of the time away, in order: per catch the kind and then the weight from the fish stream, the
  // stock with the catch bonuses, the totals and the mastery with at most one level. No log, no display.
  // Returns the catches per plain kind; `expGained` and `levelGains` receive the mastery and levels gained.
  std::array<double, MaxFishType> BulkFishing(std::int32_t timesToFish, double& expGained, std::int32_t& levelGains);

  // ---- active fishing (FishingActive.cpp) ----
  void StartFishing();  // the start/stop button and the F key
  void StopFishing();
  void FishingActive();  // every 0.02 s while the active box shows
  void RandomActionBoxPop();
  void FishingActionTime();  // the pause between prompts, every 0.02 s
  void SuccessHit();
  void ClickActionButton();  // the shown prompt's button
  void MissedHit();
  void ClickButtonCatchActive();
  std::int32_t FishingRewardActive(std::int32_t amount);
  bool PromptShown() const;

  // ---- bulk modes and the nuke (FishingModes.cpp) ----
  void ChooseBulk0();
  void ChooseBulk1();
  void ChooseBulk2();
  void ChooseBulk(int mode);
  void BulkStates();
  void NukeFishing();
  std::int32_t FishingRewardNuke(std::int32_t amount = 0);
  // The fish a nuke brings with the endurance, rod and trophies of now (the popup shows the same count).
  std::int32_t NukeCatchCount() const;
  static constexpr double kNukeLevel = 100;

  // ---- rods, baits and the master bait (FishingGear.cpp) ----
  void EquipFishingRodOne();
  void EquipFishingRodTwo();
  void EquipFishingRodThree();
  void EquipFishingRodFour();
  void EquipFishingRodFive();
  void EquipFishingRodSix();
  void EquipFishingRodSeven();
  void EquipFishingRodEight();
  void EquipFishingRodNine();
  void EquipFishingRodTen();
  void EquipFishingRod(int rod);  // rod 1 to 10
  // Whether rod 1 to 10 can be equipped: its unlock flag, asked by its press and its button's look alike (the
  // lock cover shows the flag as its box last refreshed it).
  bool RodOwned(int rod) const;
  void SetBait(std::int32_t bait);
  bool BaitUsable(std::int32_t bait) const;  // its flag and its mastery
  void FishingRodBaitStates();
  void FishingRodBaitText();
  void FishRodEquipCancel();
  void UpdateBait();
  void OnValueChanged1();
  void OnValueChanged2();
  void OnValueChanged3();
  std::span<const std::int32_t> BaitList(std::int32_t bait) const;  // the list a cast with `bait` draws from
  static std::string FishIcon(int kind);                            // fishIcons: the sprite of kind 1 to 40
  static std::string RodIcon(int rod);                              // the picture of pole 1 to 10
  static std::string BaitIcon(int bait);                            // the picture of bait 1 to 24

  // ---- covers, eating, the display refresh and the boxes (FishingWindow.cpp) ----
  void FishingUnlock();
  void SelectFish(int kind);  // the fish slots of kinds 1 to 32
  void SelectSpecialFish();   // the slots of the special kinds
  void ClickEatButton();
  void EatFish(int kind);
  void EnduranceRecovery();  // the last step of every display refresh
  void ResetDailyEating();   // the daily reset: the allowance back to 100
  void FishingDisplayRefresh();
  void FishingTitleRefresh();
  void DrawLog();
  void OpenFishInventory();
  void OpenCookInventory();
  void OpenFishInventoryBox();
  void OpenFishInventoryBox2();
  void OpenRodInventoryBox();
  void OpenRodInventory2Box();
  void OpenBaitInventoryBox();
  void OpenBaitInventoryBox2();
  void OpenBaitInventoryBox3();
  void OpenBaitInventoryBox4();
  void OpenMasterBaitInventory();
  void OpenBox(FishingBox box);
  bool FishingWindowShown() const;
  static const std::string& TitleFor(double weightTotal);  // empty below 0

  // ---- loading ----
  void BaitDropdownsLoaded();  // the dropdowns in 0..31, then their three handlers
  void ResetFishingTimers();   // the idle progress and the recovery count to 0, the log emptied
  void ClampLoadedSkill();     // the mastery level in 1..1000 (its offence bonus follows)

  // A call into the cooking window, set by CookingMain at its start (a no-op in a scene without it).
  struct {
    Hook<void()> FirstCookingPage;  // the cooking window's first page shown, its other five hidden
  } Calls;

  GameManager* GM = nullptr;
  SaveManager* Saves = nullptr;
  GathCraftAchievement* GCA = nullptr;
  platform::IRandom* Rand = nullptr;         // live weights, extra fish, the special fish, the prompts: the platform's
  void AddBulkTier() { ++FishingBulkTier; }  // the soul shop's and the experience shop's Fishing Bulk Tier

  // Saved.
  double MasteryCurrent = 0;
  double FishingSkill = 0;
  double FatigueCurrent = 0;
  double FatigueMax = 0;
  double WeightTotal = 0;
  double FishTotalQty = 0;
  double Fish1 = 0;
  double Fish2 = 0;
  double Fish3 = 0;
  double Fish4 = 0;
  double Fish5 = 0;
  double Fish6 = 0;
  double Fish7 = 0;
  double Fish8 = 0;
  double Fish9 = 0;
  double Fish10 = 0;
  double Fish11 = 0;
  double Fish12 = 0;
  double Fish13 = 0;
  double Fish14 = 0;
  double Fish15 = 0;
  double Fish16 = 0;
  double Fish17 = 0;
  double Fish18 = 0;
  double Fish19 = 0;
  double Fish20 = 0;
  double Fish21 = 0;
  double Fish22 = 0;
  double Fish23 = 0;
  double Fish24 = 0;
  double Fish25 = 0;
  double Fish26 = 0;
  double Fish27 = 0;
  double Fish28 = 0;
  double Fish29 = 0;
  double Fish30 = 0;
  double Fish31 = 0;
  double Fish32 = 0;
  double Fish33 = 0;
  double Fish34 = 0;
  double Fish35 = 0;
  double Fish36 = 0;
  double Fish37 = 0;
  double Fish38 = 0;
  double Fish39 = 0;
  double Fish40 = 0;
  double FishEatCurrent = 0;
  double FishEatTimer = 0;
  std::int32_t FatigueRecoveryTimer = 0;
  double IdleFishSpeed = 0;
  double ActiveFishSpeed = 0;
  double RodMasteryGain = 0;
  std::int32_t FishingRod = 0;
  std::int32_t CurrentBait = 0;
  std::int32_t FishingBulkTier = 0;
  double FishBulk = 0;
  double EnduranceCost = 0;
  double BulkAmount = 0;
  double FishingOffDefBonuses = 0;
  std::int32_t MasterBaitDropdown1 = 0;  // selected index of the bait dropdown
  std::int32_t MasterBaitDropdown2 = 0;  // selected index of the bait dropdown
  std::int32_t MasterBaitDropdown3 = 0;  // selected index of the bait dropdown

  // Not saved (the record has members of these names that the game never writes).
  double MasteryTarget = 0;

  // Not saved: the idle round (0 waiting, 1 cast, 2 approach, 3 bite, 4 fight) and its progress to 600.
  double IdleFishingTimer = 0;
  std::int32_t IdleRound = 0;
  // The fish on the line (kind 0 until the first cast) and the last special fish caught.
  double FishLevel = 0;
  std::string FishName;
  double FishWeight = 0;
  double FishStamina = 0;
  std::string SFishName;
  // The active round: progress, stage, the marks of approach, bite and first prompt, the pause before the
  // next prompt, the ticks since the last prompt (or start, stop or catch) and the next prompt's arrow.
  double ActionTimer = 0;
  std::int32_t FishingRound = 0;
  double RandomAction = 0;
  double RandomAction2 = 0;
  double RandomAction3 = 0;
  double RandomAction4 = 0;
  double FishingActionRoundTimer = 0;
  std::int32_t FishingActionTimer = 0;
  std::int32_t RandomActionBox = 0;
  // The fish slot selected for eating (1 to 32; 0 none or a special kind).
  std::int32_t FishSelect = 0;
  // The master bait's list: the kinds of its three slots.
  std::array<std::int32_t, 3> bait23 = {1, 1, 1};
  // The fishing log, oldest first, and whether a line came since the last redraw.
  std::deque<std::string> LogList;
  std::int32_t MaxLogFishingCount = 50;
  bool updatedLog = false;
  FishingDisplay Display;

 private:
  void TryBind();
  void KeyStep();  // F and the prompt keys
  void CastMarks();
  void RefreshStatusTexts();  // the kept texts, then the log when a line came
  // The status texts and the shown box's columns, each built again only when a figure it shows moved.
  void RefreshKeptTexts();
  bool RefreshStockTexts();    // the columns of the fish box shown; true when one was built again
  bool KeptTextsLive() const;  // the window shows and the stage opens fishing: the kept texts follow the figures
  std::int32_t& Dropdown(int slot);

  bool wired_ = false;
  std::string fishlog_;  // the log's reused buffer
  std::shared_ptr<FishingPanel::Binding> binding_;
};

}  // namespace vork
