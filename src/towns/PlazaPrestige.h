// PlazaPrestige (towns and plaza): the plaza prestige and the perk balance it pays. A prestige, confirmed by
// three clicks in a warning box (or at once by the automatic plaza), sets the first ten plaza buildings back to
// level 0 and pays the weighted sum of their levels times the perk-gain bonus, a product of fifteen factors
// of other features. It also holds the 146 perk fields of the perk shop that other features read.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "towns/PerkTable.h"
#include "towns/PlazaTable.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class PlazaTown;
class BattlefieldHellSpiritShop;
class CookingMain;
class OpenCloseFeature;
class Town2Tooltip;
class BattlefieldAchievements;
class BattlefieldMain;
namespace PlazaPanel {
class PrestigePart;
}
namespace PerkShopPanel {
class PagesPart;
}

// The covers over one perk's button (those its family has; the others stay hidden).
struct PerkCovers {
  bool bought = false, lock = false, maxxed = false, notBought = false;
  bool operator==(const PerkCovers&) const = default;
};

// A chance skill's law: the chance in percent, the multiplier of a lucky gain, and the average factor of the
// readers that estimate instead of drawing.
struct PerkChance {
  double chance = 0;
  double multiplier = 1;
  bool Hits(double draw) const { return chance >= draw; }  // a draw from 0.01 to 100
  double Factor(double draw) const { return Hits(draw) ? multiplier : 1; }
  double Average() const { return 1 + chance / 100 * multiplier; }
};

class PlazaPrestige : public platform::Component {
 public:
  static constexpr int kPerkBonusId = 35;  // the companions' and the alchemy lab's perk-gain bonus

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the openings' calls, the screen
  void Update(float deltaTime) override;                // the gain, each frame; the box while the tab shows

  // The perks of a prestige at the levels of buildings 1 to 10 (table order): the weighted sum, halves to
  // even. The offline prestige prices its cycles with it.
  static double GainAt(const std::array<double, kPlazaSaveCount>& levels);
  // The perk-gain bonus: the product of the fifteen factors, in their order.
  double PerksBonus() const;
  void RecomputeGain();  // PerksGain at the current levels and PerkGainTotal

  void ClickPrestige();        // opens the warning box, the count back to 0
  void ClickYes();             // one confirmation; the third prestiges
  void ClickNo();              // hides the box; the count stays until the box opens again
  void PlazaPrestigeStates();  // hides the three lock covers
  // The perk shop's window: opening it hides the warning box, and the box hides the shop.
  void OpenPlazaShop();
  void ClosePlazaShop();
  bool TabShown() const;

  // ---- the perk shop (towns/PerkShop.cpp) ----
  void OpenPlazaShopPage(PerkPage page);  // the page's tab: the shop info, the page, its covers
  void OpenPlazaShopPage1() { OpenPlazaShopPage(PerkPage::P1); }
  void OpenPlazaShopPage1a() { OpenPlazaShopPage(PerkPage::P1a); }
  void OpenPlazaShopPage2() { OpenPlazaShopPage(PerkPage::P2); }
  void OpenPlazaShopPage3() { OpenPlazaShopPage(PerkPage::P3); }
  void OpenPlazaShopPage4() { OpenPlazaShopPage(PerkPage::P4); }
  void PlazaShopStates();  // the covers of k 1-103 (pages 1, 1a and 2)
  void Page3States();      // k 104-132
  void Page4States();      // k 133-146
  // Buys one step of perk k when the balance, the cap and the requirement allow; false changes nothing.
  bool BuyPerk(int k);
  double PerkLevel(int k) const { return PerkOf(k).value.Get(*this); }
  // The next step's price as the buy compares it (rounded where the family rounds), and as it is paid.
  double PerkPrice(int k) const;
  double PerkPaid(int k) const;
  bool PerkBelowCap(int k) const;
  bool PerkRequirementHolds(int k) const;

  // The unit skills' factors for n units of a type alive; they act only while more than 10 are alive.
  static bool UnitSkillActive(double n) { return n > 10; }
  static double UnitSkillReduction(double n);  // s(n) = 1 - 0.1 log10(0.1 n + 0.0001 n^2)
  static double UnitSkillGain(double n);       // g(n) = 1 + 0.6 log10(0.01 n + 0.9 + 0.00015 n^2)
  // A chance triple at tiers I, II and III with base multiplier b: 10 I + 0.4 II percent of b × 2^III. The
  // tiers' caps hold it to 50 %; it is not clamped, so a reader gives exactly what its own law gave.
  static PerkChance ChanceTriple(double tierI, double tierII, double tierIII, double base);
  PerkChance ChanceOf(ChanceSkill skill) const;

  Town2Tooltip* TOT = nullptr;
  BattlefieldAchievements* BFA = nullptr;
  BattlefieldMain* BFM = nullptr;
  // Not saved: the page on show (page 1 until the first switch) and the covers of the last refreshes.
  PerkPage ShopPage = PerkPage::P1;
  std::array<PerkCovers, kPerkCount> Covers{};

  GameManager* GM = nullptr;
  PlazaTown* PT = nullptr;
  BattlefieldHellSpiritShop* BFHS = nullptr;
  CookingMain* CM = nullptr;
  OpenCloseFeature* OCF = nullptr;

  // Not saved: the gain at the current levels (whole) and with the bonus (as shown, not floored), the
  // confirmations since the box opened, the box, the shop window and the three lock covers.
  double PerksGain = 0;
  double PerkGainTotal = 0;
  std::int32_t PrestigeConfirmationCount = 0;
  bool PrestigeBoxShown = false;
  std::string PrestigeText;
  bool PlazaShopShown = false;
  std::array<bool, 3> PrestigeLocks{true, true, true};  // PlazaPrestigeLock, PlazaPrestigeLock2, PlazaPrestigeShopLock

  // The twelve gold, experience, mana-refill and spirit-refill perks (I to III each) challenges 13 and 14 set
  // aside at 0, and challenge 14's reincarnation perks (SReincBonus back to 1, ReincarnationPerk to 0); both
  // copied back after the run.
  std::array<double, 12> TakeChallengePerks() {
    std::array<double, 12> kept;
    std::array<double*, 12> p = ChallengePerks();
    for (std::size_t i = 0; i < p.size(); ++i) {
      kept[i] = *p[i];
      *p[i] = 0;
    }
    return kept;
  }
  void RestoreChallengePerks(const std::array<double, 12>& kept) {
    std::array<double*, 12> p = ChallengePerks();
    for (std::size_t i = 0; i < p.size(); ++i) *p[i] = kept[i];
  }
  std::array<double*, 12> ChallengePerks() {
    return {&Goldx10PerkI,      &Goldx10PerkII,     &Goldx10PerkIII,     &Expx5PerkI,
            &Expx5PerkII,       &Expx5PerkIII,      &ManaRefx10PerkI,    &ManaRefx10PerkII,
            &ManaRefx10PerkIII, &SpiritRefx10PerkI, &SpiritRefx10PerkII, &SpiritRefx10PerkIII};
  }
  std::array<double, 2> TakeReincarnationPerks() {
    std::array<double, 2> kept{SReincBonus, ReincarnationPerk};
    SReincBonus = 1;
    ReincarnationPerk = 0;
    return kept;
  }
  void RestoreReincarnationPerks(const std::array<double, 2>& kept) {
    SReincBonus = kept[0];
    ReincarnationPerk = kept[1];
  }

  // Saved.
  double PlazaPrestigeCount = 0;
  double PlazaPrestigePerks = 0;
  double PlazaPrestigeTotalPerks = 0;
  std::int32_t GobPerkI = 0;
  std::int32_t GobPerkII = 0;
  std::int32_t SucPerkI = 0;
  std::int32_t SucPerkII = 0;
  std::int32_t GolPerkI = 0;
  std::int32_t GolPerkII = 0;
  std::int32_t AngPerkI = 0;
  std::int32_t AngPerkII = 0;
  double BFAtkPerkI = 0;
  double BFSpdPerkI = 0;
  double BFCoDPerkI = 0;
  double PlazaPricePerkI = 0;
  double BFPricePerkI = 0;
  double BFGainPerkI = 0;
  double BFCounterPerkI = 0;
  double FSMastPerkI = 0;
  double FSIdleSpeedPerkI = 0;
  double FSActiveSpeedPerkI = 0;
  double ManaCapRatePerkI = 0;
  double HellManaPerkI = 0;
  double SpiritRefillPerkI = 0;
  double ShadowCostPerkI = 0;
  double PetFoodPerkI = 0;
  double PetPointPerkI = 0;
  double MinionAtkPerkI = 0;
  double MinionDefPerkI = 0;
  double DropPerkI = 0;
  double RarityPerkI = 0;
  double CritChancePerkI = 0;
  double DoubleChancePerkI = 0;
  double OffensePerkI = 0;
  double DefensePerkI = 0;
  double GathExpPerkI = 0;
  double GathResPerkI = 0;
  double GathSpdPerkI = 0;
  double FishMastPerkI = 0;
  double MeditPerkI = 0;
  double EssencePerkI = 0;
  double DungeonPerkI = 0;
  double PerkBonusI = 0;
  std::int32_t RodPerkI = 0;
  std::int32_t BaitPerkI = 0;
  std::int32_t BaitPerkII = 0;
  std::int32_t GenPerkI = 0;
  std::int32_t ConPerkI = 0;
  std::int32_t DunPerkI = 0;
  std::int32_t ChaPerkI = 0;
  std::int32_t RodPerk2 = 0;
  std::int32_t BaitPerk3 = 0;
  std::int32_t RodPerk3 = 0;
  std::int32_t BaitPerk15 = 0;
  std::int32_t BaitPerk16 = 0;
  std::int32_t BaitPerk18 = 0;
  std::int32_t BaitPerk22 = 0;
  std::int32_t BedPerkI = 0;
  std::int32_t PartyPerkI = 0;
  std::int32_t VatsPerkI = 0;
  std::int32_t VatsPerkII = 0;
  std::int32_t BedPerkII = 0;
  std::int32_t PartyPerkII = 0;
  std::int32_t VatsPerkIII = 0;
  std::int32_t VatsPerkIV = 0;
  std::int32_t VatsPerkV = 0;
  std::int32_t SlimesBedsPerk = 0;
  std::int32_t SlimesPartyPerk = 0;
  std::int32_t SlimesVatsPerk = 0;
  std::int32_t PlazaSavePerk = 0;
  std::int32_t SlimesMuseumSlotPerk = 0;
  std::int32_t SlimesMuseumBonusPerkI = 0;
  std::int32_t SlimesMuseumBonusPerkII = 0;
  std::int32_t SlimesMuseumBonusPerkIII = 0;
  std::int32_t SlimesMuseumBonusPerkIV = 0;
  std::int32_t SlimesMuseumBonusPerkV = 0;
  std::int32_t SlimesMuseumBonus = 0;
  std::int32_t SReincPerk = 0;
  std::int32_t SReincPerkII = 0;
  std::int32_t SReincPerkIII = 0;
  double SReincBonus = 1;  // the stage, meditation and essence terms' factor; 1 without its perks
  double Goldx10PerkI = 0;
  double Goldx10PerkII = 0;
  double Goldx10PerkIII = 0;
  double Expx5PerkI = 0;
  double Expx5PerkII = 0;
  double Expx5PerkIII = 0;
  double GatherExpx10PerkI = 0;
  double GatherExpx10PerkII = 0;
  double GatherExpx10PerkIII = 0;
  double GatherResx5PerkI = 0;
  double GatherResx5PerkII = 0;
  double GatherResx5PerkIII = 0;
  double PetFoodx5PerkI = 0;
  double PetFoodx5PerkII = 0;
  double PetFoodx5PerkIII = 0;
  double PetPointx10PerkI = 0;
  double PetPointx10PerkII = 0;
  double PetPointx10PerkIII = 0;
  double ManaRefx10PerkI = 0;
  double ManaRefx10PerkII = 0;
  double ManaRefx10PerkIII = 0;
  double HellManaRefx5PerkI = 0;
  double HellManaRefx5PerkII = 0;
  double HellManaRefx5PerkIII = 0;
  double SpiritRefx10PerkI = 0;
  double SpiritRefx10PerkII = 0;
  double SpiritRefx10PerkIII = 0;
  double HellSpiritRefx5PerkI = 0;
  double HellSpiritRefx5PerkII = 0;
  double HellSpiritRefx5PerkIII = 0;
  double ArenaPoint = 0;
  double ArenaToken = 0;  // saved as ArenaTokenb
  double ArenaNukePrice = 0;
  double ArenaSkill = 0;
  double DumpBumpBonus = 0;
  double DumpBumpToken = 0;
  double SynV2RefinedBonus = 0;
  double SynV2PureBonus = 0;
  double SynV2MechExp = 0;
  double SynV2PureComosBonus = 0;
  double ClassesExpBonus = 0;
  double BabyDemonsRate = 0;
  double GatherLevel = 0;
  double SpiritRefillBonus = 0;
  double OffDefPerk = 0;
  double ManaRefPerk = 0;
  double GoldPerk = 0;
  double MeditPerk = 0;
  double EssencePerk = 0;
  double DungeonPerk = 0;
  double PerkBonusPerk = 0;
  double GatheringResPerk = 0;
  double AdvCritPerk = 0;
  double AdvDoublePerk = 0;
  double ManaPowPerk = 0;
  double ExpPerk = 0;
  double AdvExpPerk = 0;
  double BFDmgPerk = 0;
  double DEPerk = 0;
  double BFSmnPerk = 0;
  double HManaRefPerk = 0;
  double HSpiritRefPerk = 0;
  double MCRPerk = 0;
  double FastMixPerk = 0;
  double FishMastPerk = 0;
  double SlimeExpPerk = 0;
  double SlimeAtkPerk = 0;
  double SlimeJuicePerk = 0;
  double SlimeEssencePerk = 0;
  double ReincarnationPerk = 0;
  double ClassesExpPerk = 0;
  double SynergyExpPerk = 0;
  double SynergyPowPerk = 0;

 private:
  void WriteWarning();
  void Write() const;
  void TryBind();
  void RefreshCovers(int first, int last);
  void PerkBought(const PerkRow& row);

  bool wired_ = false;
  std::shared_ptr<PlazaPanel::PrestigePart> part_;
  std::shared_ptr<PerkShopPanel::PagesPart> pages_;
};

}  // namespace vork
