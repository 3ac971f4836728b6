// Crafting (gathering and gem crafting): turns the gathering resources into the 89 gems of the gem catalogue.
// The player hovers a gem (its details, what a craft costs, and the gem the select button acts on), selects
// it and queues the transfer amount of crafts; every second the run advances the craft under way and a
// finished craft pays the family's resources, adds one level of the gem to the gem bag and, for the single
// families, rolls for a rise of the family's crafting skill, which opens the higher gems. The time away is
// crafted ten ticks a frame after a load. The seven families are one shape over one table (Family order); the
// selections and hovers of the 89 gems are one operation each taking the gem number.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "crafting/GemCatalogue.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class Gathering;
class CookingMain;
class GathCraftAchievement;
class InventoryScript;
class OpenCloseFeature;
class Item;
namespace platform {
class IRandom;
}
namespace CraftingPanel {
class Binding;
}

// The five requirement labels, in the order the game names them.
enum class Requirement : std::uint8_t { Void, Astral, Divine, Voas, Asdi };
inline constexpr int kRequirementCount = 5;

class Crafting : public platform::Component {
 public:
  Crafting();
  ~Crafting() override;
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  // CraftOnOff on, the one-second crafting timer, the gem items, the opening's calls and the tab.
  void Start() override;
  // The skill labels while the tab shows, then up to ten ticks of the time away.
  void Update(float deltaTime) override;

  // ---- the run ----
  void CraftItem();  // one crafting tick: the family of the gem being crafted acts
  void CraftItemVoid() { CraftFamily(gems::Family::Void); }
  void CraftItemAstral() { CraftFamily(gems::Family::Astral); }
  void CraftItemDivine() { CraftFamily(gems::Family::Divine); }
  void CraftItemEldrich() { CraftFamily(gems::Family::Eldrich); }
  void CraftItemCelestial() { CraftFamily(gems::Family::Celestial); }
  void CraftItemAbyssal() { CraftFamily(gems::Family::Abyssal); }
  void CraftItemCosmic() { CraftFamily(gems::Family::Cosmic); }
  void CraftFamily(gems::Family family);
  void SkillUpVoid() { SkillUp(gems::Family::Void); }
  void SkillUpAstral() { SkillUp(gems::Family::Astral); }
  void SkillUpDivine() { SkillUp(gems::Family::Divine); }
  void SkillUp(gems::Family family);  // the skill roll of a single family's finished craft
  // Seconds a craft of `gem` takes with the cooking buffs of now.
  double CraftTime(const gems::Gem& gem) const;
  void CraftOnOffB();
  void TurnGemMaxOnOff();

  // ---- gates, locks and maxed gems ----
  // The gem's gate: every skill of its family at least its threshold (a skill that is not a number fails)
  // and every gem it needs at its maximum level.
  bool GateHolds(int gem) const;
  // A gem's level: its item's count in the gem bag; 0 for an item the catalogue lacks.
  int Level(int gem) const;
  void CraftUnlock();
  void GemMaxOrNot();

  // ---- selection and hovers ----
  // Whether a selection of `gem` acts: a gem number whose gate holds. The select button asks it of the gem
  // pointed at last, a gem's own button of its gem; both are drawn disabled while it is false.
  bool Selects(int gem) const;
  void ClickSelect();
  void Select(int gem);     // SelectItemVoid1 ... SelectItemCosmic11: nothing unless Selects(gem)
  void MouseOver(int gem);  // MouseOverVoid1 ... MouseOverCosmic11
  void MouseExit();
  void MouseOverGemMaxOnOff();
  void MouseOverCraftOnOff();
  void ClickItemRequierement();
  void CloseToolTip() { CraftingTooltipShown = false; }

  bool WindowShown() const;                   // CraftingWindow: the crafting tab is open
  double& Skill(gems::Family family, int k);  // the k-th skill of the family's gate (k < SkillCount)
  double Skill(gems::Family family, int k) const;
  static int SkillCount(gems::Family family);

  // Set in the scene.
  GameManager* GM = nullptr;
  Gathering* GT = nullptr;
  CookingMain* CM = nullptr;
  GathCraftAchievement* GCA = nullptr;
  InventoryScript* INV = nullptr;
  OpenCloseFeature* OCF = nullptr;
  platform::IRandom* Rand = nullptr;  // the skill rolls' draws: the platform's, set at Start (tests may replace it)

  // Not saved: ticks of the time away still to replay (the offline pass sets it), the hover state, and what
  // the panel shows (locks and buttons are shown when the scene begins).
  double OfflineCraft = 0;
  std::int32_t Ressource = 0;                 // 1 from the first gem hover whose gate held
  std::int32_t CurrentSelect = 0;             // the gem the select button acts on; 0 none
  std::string VoidLog, AstralLog, DivineLog;  // the requirement lines of the last hover whose gate held
  std::string ItemDescription;
  std::array<std::string, kRequirementCount> ItemRequierement;
  std::string CurrentCraftText;
  float CraftingSlider = 0;
  bool CraftingTooltipShown = false;
  std::string CraftingTooltipText;
  bool CraftOnOffLockShown = false;
  bool GemMaxOnOffLockShown = false;
  std::array<bool, gems::kGemCount> LockShown{};    // by gem number - 1; false for gems without a lock
  std::array<bool, gems::kGemCount> ButtonShown{};  // by gem number - 1

  // Saved.
  double VoidCraftingSkill = 0;
  double AstralCraftingSkill = 0;
  double DivineCraftingSkill = 0;
  double CraftingItem = 0;
  double CraftingQueue = 0;
  double CraftingTime = 0;
  double CraftingSkill = 0;
  std::int32_t CraftOnOff = 0;
  std::int32_t GemMaxOnOff = 0;

 private:
  struct FamilyCols;
  static const FamilyCols& ColsOf(gems::Family family);
  Item* GemItem(int gem) const;
  void ResolveGems() const;
  bool ResourcesCover(const gems::Gem& gem) const;
  void FinishCraft(const gems::Gem& gem);
  void WriteLocks();
  void BindTab();
  void WriteTab();

  // Where each gem's item sits in the inventory's catalogue (resolved once, again when the catalogue is
  // replaced); kMissing for a gem the catalogue lacks.
  static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);
  mutable std::array<std::size_t, gems::kGemCount> itemAt_{};
  mutable std::array<std::int32_t, gems::kGemCount> itemId_{};
  mutable bool resolved_ = false;
  mutable const void* resolvedFor_ = nullptr;
  mutable std::size_t resolvedSize_ = 0;
  std::unique_ptr<CraftingPanel::Binding> binding_;
  bool wired_ = false;
};

}  // namespace vork
