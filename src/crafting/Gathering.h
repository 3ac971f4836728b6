// Gathering (gathering and gem crafting): three gathering nodes, the Void, Astral and Divine realms. Demons
// assigned to a node fill its progress while the spirit bank covers the node's cost; every 300,000 points a
// gather pays the cost from the bank and yields logs, by chance ore and gems, and experience that raises the
// node's level (and with it yields and cost). The spirit bank is filled by hand or, once unlocked, after every
// spirit tick up to the typed auto-spirit amount, the rest going into the generator. The nodes are one shape
// over a row of member pointers per node (Node order); the resources are plain fields that crafting, the plaza
// and the companions spend.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "crafting/GatheringDisplay.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class SoulShop;
class ExpShopSpecial;
class BobbidiSpell;
class BarnTown;
class GathCraftAchievement;
class PlazaTown;
class PowerMana;
class FarmTown;
class Dungeon;
class AcceptChallenge;
class BattlefieldUpgrade;
class CookingMain;
class ManaInput;
class PowerUse;
class ReclaimMana;
class MasterBaitQuest;
class OpenCloseFeature;
namespace platform {
class IRandom;
}
namespace GatheringPanel {
class Binding;
enum class Action : std::uint8_t;
}  // namespace GatheringPanel

enum class Node : std::uint8_t { Void, Astral, Divine };
inline constexpr int kNodeCount = 3;
inline constexpr std::array<std::string_view, kNodeCount> kNodeNames{"Void", "Astral", "Divine"};

// Every factor of the three derived products, each a number of its own, so the offline pass can reuse the ones
// it shares and put its averaged or offline values in place of the others. Each is read live by Factors().
struct GatheringFactors {
  // the resource bonus
  double trainingSave = 1, generator = 1, soulTime = 1, pullRes = 1, moodRes = 1, alchRes = 1, line12 = 1, row4 = 1,
         perkRes = 1, perkResTriangle = 1, arena = 1, trophyRes = 1, pomos = 1;
  // the speed (soulTime and row4 as above)
  double soulExp = 1, dungeon = 1, demonicSpeed = 1, pullSpeed = 1, moodSpeed = 1, alchSpeed = 1, line11 = 1,
         perkSpeed = 1, trophySpeed = 1;
  // the experience of one gather: a base, then factors (soulTime and row4 as above)
  double expBase = 0, expSpecial = 1, challenge7 = 1, scoutSave = 1, pullExp = 1, moodExp = 1, alchExp = 1, line10 = 1,
         perkExp = 1, romos = 1, trophyExp = 1;
};

class Gathering : public platform::Component {
 public:
  // Gathering opens from pet stage 140, and gem crafting with it: both tabs' openings, the tutorial's covers,
  // the world map's two places and the guide's step ask this.
  static constexpr double kUnlockPetStage = 140;
  static bool Unlocked(double petStage) { return petStage >= kUnlockPetStage; }
  static constexpr double kGatherPoints = 300'000;  // a node's progress per gather

  Gathering();
  ~Gathering() override;
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  // The new-game values, the two timers, the tab's binding, then RessourceCount.
  void Start() override;
  // The free demons and spirit, the markers and the node bars while the tab shows.
  void Update(float deltaTime) override;

  // ---- the run ----
  void GatheringRun();    // the 0.1 s tick of the three nodes
  void GatheringLevel();  // the 1 s levelling of nodes without demons
  void VoidLevel() { LevelStep(Node::Void); }
  void AstralLevel() { LevelStep(Node::Astral); }
  void DivineLevel() { LevelStep(Node::Divine); }
  void LevelStep(Node node);
  // The three derived products from the live fields of the other features, in the game's order.
  void DeriveBonuses();
  GatheringFactors Factors() const;
  // The time away's factors: the averaged gathering pot and cooking buffs, the companions' and the alchemy
  // lab's offline forms; the others as Factors() has them.
  GatheringFactors OfflineFactors() const;
  static double ResourceProduct(const GatheringFactors& f);
  static double SpeedProduct(const GatheringFactors& f);
  static double ExpProduct(const GatheringFactors& f);
  // Experience a node needs at `level` for the next one, and its spirit cost per gather there.
  static double NeedAt(double level);
  double CostAt(double level) const;

  // ---- demons ----
  void AddSlavesVoid() { AddSlaves(Node::Void); }
  void AddSlavesAstral() { AddSlaves(Node::Astral); }
  void AddSlavesDivine() { AddSlaves(Node::Divine); }
  void LowerSlavesVoid() { LowerSlaves(Node::Void); }
  void LowerSlavesAstral() { LowerSlaves(Node::Astral); }
  void LowerSlavesDivine() { LowerSlaves(Node::Divine); }
  void AddSlaves(Node node);
  void LowerSlaves(Node node);
  // Whether a press of each move button changes anything: demons or spirit that move, or the window's texts
  // its refresh would rewrite. The buttons' look asks the same, and shows why not.
  bool CanAddSlaves(Node node) const;
  bool CanLowerSlaves(Node node) const;
  std::string_view WhyNotSlaves(Node node, bool add) const;
  // Spreads every demon evenly over the three nodes: the fewest per node that finish a gather in the fewest
  // ticks the demons allow, or an equal split of the pool when even 99 ticks are out of reach.
  void CapSlaves();

  // ---- the spirit bank and the automatic spirit ----
  void AddPower();
  void LowerPower();
  bool CanAddPower() const;
  bool CanLowerPower() const;
  std::string_view WhyNotPower(bool add) const;
  void AutoPower();  // after every payment of the hub's spirit tick
  void AutoPowerInputChanged();
  void AutoPowerOnOffChanged();
  void AutoTurnOnOff();
  std::int32_t AutoMode() const;  // ExpShopSpecial.ExpSpecialAutoPowerInGenerator: 0 locked, 1 on, 2 off

  // ---- the window ----
  bool WindowShown() const;  // GatheringWindow: the gathering tab is open
  void RessourceCount();     // the window's texts, while it shows
  bool WindowDue() const;    // whether RessourceCount would change a text now
  // The yield of `kind` (1 logs, 2 ore, 3 gems) of one gather at `level` with the resource multiplier
  // `multi`, and what the window's yield line shows for a node: its level's yields without the multiplier.
  double Yield(int kind, double level, double multi) const;
  // The yield's base before the multipliers: kind 1 logs, 2 ore, 3 gems at `level`, with the equipment's and
  // the companions' additions.
  static double YieldBase(int kind, double level, double pull, double moodAdd) {
    switch (kind) {
      case 1: return 0.5 * level + 1 + pull + moodAdd;
      case 2: return level / 5 + 1 + pull + moodAdd;
      default: return level / 10 + 1 + pull + moodAdd;
    }
  }
  double WindowYield(Node node, int kind) const;
  std::int32_t OreChance() const;  // percent
  std::int32_t GemChance() const;  // percent
  // Info handlers: each writes GatheringInfoText.
  void ClickSpiritIcon();
  void ClickSpiritBank();
  void ClickDemonsIcon();
  void ClickVoidInfo() { ClickNodeInfo(Node::Void); }
  void ClickAstralInfo() { ClickNodeInfo(Node::Astral); }
  void ClickDivineInfo() { ClickNodeInfo(Node::Divine); }
  void ClickNodeInfo(Node node);
  void ClickGatheringChance();
  void ClickGatheringCost();
  void CloseMouseOver() { AutoTooltipShown = false; }
  void MouseOverAutoPower();
  void CloseAutoPowerTT() { AutoSettingTTShown = false; }
  void MouseOverAuto();
  const GatheringDisplay& Display() const { return display_; }
  // A control of the tab: the panel's buttons and pointer events call the operation they stand for.
  void Act(GatheringPanel::Action action, Node node);

  // ---- the node family ----
  double& Level(Node n);
  double Level(Node n) const;
  double& Slaves(Node n);
  double Slaves(Node n) const;
  double& CurrentExp(Node n);
  double CurrentExp(Node n) const;
  double& ExpToLevel(Node n);
  double ExpToLevel(Node n) const;
  double& Ressource(Node n, int kind);  // kind 1 logs, 2 ore, 3 gems
  double Ressource(Node n, int kind) const;
  double& Timer(Node n);
  double Timer(Node n) const;
  double& Cost(Node n);
  double Cost(Node n) const;
  double& ExpMulti(Node n);
  float TimerSlider(Node n) const { return timerSliders_[static_cast<std::size_t>(n)]; }
  float ExpSlider(Node n) const { return expSliders_[static_cast<std::size_t>(n)]; }

  // The spirit cost of one gathering of each node: 500 per ten node levels, divided by the farm and the
  // battlefield's demonic upgrade.
  void RecomputeGatheringCosts(double farmLevel, double demonicCostLevel) {
    auto cost = [&](double level) {
      return std::floor(std::floor(level / 10 + 1) * 500 / (farmLevel / 100 + 1) / (demonicCostLevel / 50 + 1));
    };
    VoidGatheringCost = cost(VoidGatheringLevel);
    AstralGatheringCost = cost(AstralGatheringLevel);
    DivineGatheringCost = cost(DivineGatheringLevel);
  }
  // Reincarnation: the demons leave the nodes and the banked spirit goes.
  void ClearDemons() { VoidSlaves = AstralSlaves = DivineSlaves = PowerBank = 0; }

  // Set in the scene.
  GameManager* GM = nullptr;
  SoulShop* SS = nullptr;
  ExpShopSpecial* ESS = nullptr;
  BobbidiSpell* BBD = nullptr;
  BarnTown* BAT = nullptr;
  GathCraftAchievement* GCA = nullptr;
  PlazaTown* PTO = nullptr;
  PowerMana* POM = nullptr;
  FarmTown* FAT = nullptr;
  Dungeon* DG = nullptr;
  AcceptChallenge* AC = nullptr;
  BattlefieldUpgrade* BFU = nullptr;
  CookingMain* CM = nullptr;
  ManaInput* MI = nullptr;
  PowerUse* PU = nullptr;
  ReclaimMana* RM = nullptr;
  MasterBaitQuest* MBQ = nullptr;
  OpenCloseFeature* OCF = nullptr;
  platform::IRandom* Rand = nullptr;  // the gathers' draws: the platform's, set at Start (tests may replace it)

  // Not saved: derived at every tick (TotalExp is the experience of one gather before its multiplier), the
  // multipliers of the last gather, and what the window's boxes show.
  double RessourceBonus = 0;
  double SpeedBonus = 0;
  double TotalExp = 0;
  double VoidExpMulti = 0;
  double AstralExpMulti = 0;
  double DivineExpMulti = 0;
  double ResourceMulti = 0;
  std::string GatheringInfoText;
  bool AutoOnOffShown = false;    // the automatic bank's switch: shown once the automatic spirit is unlocked
  bool AutoOffShown = false;      // its "off" marker
  bool AutoTooltipShown = false;  // no operation here shows it; CloseMouseOver hides it
  bool AutoSettingTTShown = false;
  std::string AutoSettingTTText;

  // Saved.
  double VoidGatheringLevel = 0;
  double VoidSlaves = 0;
  double VoidGatheringCurrentExp = 0;
  double VoidGatheringExpToLevel = 0;
  double VoidRessource1 = 0;
  double VoidRessource2 = 0;
  double VoidRessource3 = 0;
  double AstralGatheringLevel = 0;
  double AstralSlaves = 0;
  double AstralGatheringCurrentExp = 0;
  double AstralGatheringExpToLevel = 0;
  double AstralRessource1 = 0;
  double AstralRessource2 = 0;
  double AstralRessource3 = 0;
  double DivineGatheringLevel = 0;
  double DivineSlaves = 0;
  double DivineGatheringCurrentExp = 0;
  double DivineGatheringExpToLevel = 0;
  double DivineRessource1 = 0;
  double DivineRessource2 = 0;
  double DivineRessource3 = 0;
  double VoidTimer = 0;
  double AstralTimer = 0;
  double DivineTimer = 0;
  double PowerBank = 0;
  double VoidGatheringCost = 0;
  double AstralGatheringCost = 0;
  double DivineGatheringCost = 0;
  std::int32_t GatheringExp = 0;
  std::int32_t GatheringOreChance = 0;

 private:
  // What an add moves onto the node: the transfer amount's move, within the 100 of challenge 7.
  double AddedSlaves(Node node) const;
  // The four Can... questions with WindowDue() kept in `due` once worked out (the tab asks for every button).
  bool SlavesMoveActs(Node node, bool add, std::optional<bool>& due) const;
  bool PowerMoveActs(bool add, std::optional<bool>& due) const;
  struct Row;
  static const Row& RowOf(Node node);
  void RunNode(Node node);
  void FinishGather(Node node);
  void IdleLevel(Node node);
  void SetLevelNeeds(Node node);  // the requirement and the cost of the node's new level
  void InvestRest();              // the free spirit into the generator
  void SetMarkers();
  void BindTab();
  void WriteTab();
  double Draw(float lo, float hi) const;

  std::array<float, kNodeCount> timerSliders_{}, expSliders_{};
  GatheringDisplay display_;
  std::unique_ptr<GatheringPanel::Binding> binding_;
  bool shownBefore_ = false;
  bool wired_ = false;
};

}  // namespace vork
