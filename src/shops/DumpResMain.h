// DumpResMain (shops, trophies, daily reset and events): the Dump Bump. From pet stage 600 the player dumps
// ten resources of other features for dump tokens and spends the tokens on ten bonuses of x1.02 a level (and
// the offense-and-defense bonus that follows their total). A reset, at most once a cycle, banks a share of
// every bonus in its ascend factor and starts the rest over. The tables are DumpTable.h.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "shops/DumpTable.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class OpenCloseFeature;
class FoodProd;
class Gathering;
class SynergyMain;
class PlazaPrestige;
class MinionMain;
class ArenaShop;
class TributeShop;
class TrophyMain;
class WorldRaidReward;
namespace DumpPanel {
class Binding;
}

// What the Dump Bump windows show (texts under the labels' names).
struct DumpDisplay {
  std::string DumpTokenText, MainTitleText, DescriptionText, ResetTimerText, ResetBonusText, CurrentBonusText,
      PermanentBonusText;
  bool BonusListShown = false, ResetShown = false;
};

class DumpResMain : public platform::Component {
 public:
  // The Dump Bump opens from pet stage 600: its tab's opening and the tutorial's cover ask this.
  static constexpr double kUnlockPetStage = 600;
  static bool Unlocked(double petStage) { return petStage >= kUnlockPetStage; }
  static constexpr double kResetCycle = 518400;  // six days
  static constexpr double kLittleResetShare = 0.001;
  static constexpr std::int32_t kMaxTokens = 2147483647;

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the new game
  void Update(float deltaTime) override;                // the window texts, while the tab shows

  // The twenty selectors: CurrentPurchase = `purchase` (1 to 10 a resource, 11 to 20 a bonus) and its texts.
  void Select(int purchase);
  void ClickDRPetFood() { Select(1); }
  void ClickDRPetPoint() { Select(2); }
  void ClickDRHellMana() { Select(3); }
  void ClickDRHellSpirit() { Select(4); }
  void ClickDRLog() { Select(5); }
  void ClickDROre() { Select(6); }
  void ClickDRGem() { Select(7); }
  void ClickDRSin() { Select(8); }
  void ClickDRCos() { Select(9); }
  void ClickDRTan() { Select(10); }
  void ClickDRManaRefill() { Select(11); }
  void ClickDRManaPower() { Select(12); }
  void ClickDRGold() { Select(13); }
  void ClickDRExp() { Select(14); }
  void ClickDRDungeon() { Select(15); }
  void ClickDREssence() { Select(16); }
  void ClickDRPerks() { Select(17); }
  void ClickDRDE() { Select(18); }
  void ClickDRClassesExp() { Select(19); }
  void ClickDRSynergyExp() { Select(20); }

  // One dump or one bonus purchase of QtyInputAmount levels of the selection; false when it was refused
  // (nothing selected, not covered, or a count that would not fit in 32 bits), which also stops the max buy.
  bool ClickDRPurchase();
  void ClickDRBuyMax();  // ClickDRPurchase every 0.02 s until one is refused
  void GetCost();        // the ten resource prices for the current quantity, then the selection's texts again

  // The quantity field.
  static char ValidateInput(std::string_view text, int charIndex, char addedChar);
  void ChangeInput(std::string_view text, bool editing);  // a plain whole number in the 32-bit range, or nothing
  void ExitInput();                                       // the quantity back into the field ("N0")
  void InputUpdated();                                    // the same, while the field is not being edited

  void OpenCloseInfo();  // no selection
  void OpenDumpDump();
  void OpenBonusList();
  void OpenReset();
  void AcceptReset();  // only once DumpResetTimer has run out
  void CloseReset();
  void GetBonusesFormat();  // the twenty-two strings of the bonus list
  void BossLittleReset();   // the world boss's reward: a thousandth of a reset's share banked
  // The offline pass: the reset countdown loses the whole seconds away (halves to even), never below 0.
  void TakeTimeAway(double seconds);

  // The rules, for the texts, the tests and the readers.
  static double ResourcePrice(const DumpResourceRow& row, std::int32_t level, std::int32_t q);
  // Tokens per level of resource k: its yield times the plaza perk and the minion's equipment, unrounded.
  double Yield(int k) const;
  // The token price of q levels of bonus k from its cost field, in 64 bits.
  std::int64_t BonusPrice(int k, std::int32_t q) const;
  double ResetShare() const;
  double ResetCycle() const;  // the cycle less the bought reductions
  static std::string BonusString(double factor, int numberFormat);
  static std::string TimeText(double seconds);

  DumpDisplay Display;
  std::int32_t CurrentPurchase = 0;
  std::int32_t BuyMax = 0;
  std::array<std::string, kDumpBonusLines> BonusStrings, AscendStrings;  // ManaRefillBonus ... OffDefBonusAscend
  std::string ResetTimerString;
  std::string QtyFieldText = "1";

  GameManager* GM = nullptr;
  OpenCloseFeature* OCF = nullptr;
  FoodProd* FP = nullptr;
  Gathering* GA = nullptr;
  SynergyMain* SYM = nullptr;
  PlazaPrestige* PP = nullptr;
  MinionMain* MM = nullptr;
  ArenaShop* AS = nullptr;
  TributeShop* TRS = nullptr;
  TrophyMain* TM = nullptr;
  WorldRaidReward* WRR = nullptr;

  // Saved.
  std::int32_t DumpToken = 0;
  std::int32_t PetFoodLevelDump = 0;
  double PetFoodCost = 0;
  std::int32_t PetPointLevel = 0;
  double PetPointCost = 0;
  std::int32_t HellManaLevel = 0;
  double HellManaCost = 0;
  std::int32_t HellSpiritLevel = 0;
  double HellSpiritCost = 0;
  std::int32_t LogLevel = 0;
  double LogCost = 0;
  std::int32_t OreLevel = 0;
  double OreCost = 0;
  std::int32_t GemLevel = 0;
  double GemCost = 0;
  std::int32_t SinLevel = 0;
  double SinCost = 0;
  std::int32_t CosLevel = 0;
  double CosCost = 0;
  std::int32_t TanLevel = 0;
  double TanCost = 0;
  std::int32_t ManaRefillDumpLevel = 0;
  std::int32_t ManaRefillDumpCost = 0;
  double ManaRefillDumpBonus = 1;
  double ManaRefillDumpBonusAscend = 1;
  std::int32_t ManaPowerDumpLevel = 0;
  std::int32_t ManaPowerDumpCost = 0;
  double ManaPowerDumpBonus = 1;
  double ManaPowerDumpBonusAscend = 1;
  std::int32_t GoldDumpLevel = 0;
  std::int32_t GoldDumpCost = 0;
  double GoldDumpBonus = 1;
  double GoldDumpBonusAscend = 1;
  std::int32_t ExpDumpLevel = 0;
  std::int32_t ExpDumpCost = 0;
  double ExpDumpBonus = 1;
  double ExpDumpBonusAscend = 1;
  std::int32_t EssenceDumpLevel = 0;
  std::int32_t EssenceDumpCost = 0;
  double EssenceDumpBonus = 1;
  double EssenceDumpBonusAscend = 1;
  std::int32_t DungeonDamageDumpLevel = 0;
  std::int32_t DungeonDamageDumpCost = 0;
  double DungeonDamageDumpBonus = 1;
  double DungeonDamageDumpBonusAscend = 1;
  std::int32_t PerksDumpLevel = 0;
  std::int32_t PerksDumpCost = 0;
  double PerksDumpBonus = 1;  // multipliers of the plaza's perk gain; 1 until dumped into
  double PerksDumpBonusAscend = 1;
  std::int32_t DEDumpLevel = 0;
  std::int32_t DEDumpCost = 0;
  double DEDumpBonus = 1;  // plain multipliers of the battlefield's Demonic Essence
  double DEDumpBonusAscend = 1;
  std::int32_t ClassesExpDumpLevel = 0;
  std::int32_t ClassesExpDumpCost = 0;
  double ClassesExpDumpBonus = 1;
  double ClassesExpDumpBonusAscend = 1;
  std::int32_t SynergyExpDumpLevel = 0;
  std::int32_t SynergyExpDumpCost = 0;
  double SynergyExpDumpBonus = 1;  // multipliers of the synergy experience; 1 until dumped into
  double SynergyExpDumpBonusAscend = 1;
  double OffDefDumpBonus = 1;
  double OffDefDumpBonusAscend = 1;
  std::int32_t TotalDumpLevel = 0;
  double DumpResetTimer = kResetCycle;
  std::int32_t QtyInputAmount = 1;

 private:
  bool WindowShown() const;
  bool DumpResource(int k, std::int32_t q);
  bool BuyBonus(int k, std::int32_t q);
  bool Covers(int k, double price) const;
  double Stock(int k) const;  // the smallest of the three nodes for the gathering kinds
  void Take(int k, double price);
  void Describe();
  void BankShare(double share);
  void StopBuyMax();
  void TryBind();
  bool wired_ = false;
  bool describeOwed_ = false;
  std::shared_ptr<DumpPanel::Binding> binding_;
};

}  // namespace vork
