// InventoryScript (items and inventory): the inventory service of the game scene. It holds the item
// catalogue, builds the gear bag and the gem bag, keeps the character cells, and is the one way any feature
// gives the player an item (AddItem): an owned item gains levels, a new one takes the first free cell of its
// bag. It lays the bags out (Sort, InventoryLayout.cpp), keeps the ten loadouts (InventoryLoadouts.cpp),
// runs the B and loadout keys, and hands its contents to the save (InventoryStrings.h).
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Hook.h"
#include "core/base/Persisted.h"
#include "items/Armor.h"
#include "items/BagScript.h"
#include "items/CharacterPanel.h"
#include "items/InventoryDisplay.h"
#include "items/ItemCatalogue.h"
#include "platform/Component.h"
#include "save/format/SaveRecords.h"

namespace vork {

class GameManager;
class LoadoutUnlocked;
class NotificationManager;
class PetFighting;
class SaveManager;
class Tutorial;
struct GameSceneManagers;
namespace InventoryPanel {
class Binding;
}

class InventoryScript : public platform::Component {
 public:
  static constexpr std::int32_t MAX_GEAR = kGearColumns, MAX_GEMS = kGemColumns;
  static constexpr float EquipAlpha = 0.25f;           // opacity of a worn item's ghost in the bags
  static constexpr float kInventoryWidth = 663.0f;     // every bag window's InventoryWidth
  static constexpr std::int32_t kLegacyBagSlots = 42;  // NewBag
  static constexpr std::size_t kMaxBags = 4;

  InventoryScript();
  ~InventoryScript() override;
  static InventoryScript* MyInstance();                 // the scene's InventoryScript, or none; never makes one
  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder

  // Awake: the catalogue. Start: the two bags, the sort selector, the panel. Update: the scroll area, one
  // layout for all requests of the frame, then the keys unless the player types in a field.
  void Awake() override;
  void Start() override;
  void Update(float deltaTime) override;

  // ---- the catalogue ----
  Catalogue items;  // entry 0 the bag template, entry 9 the tutorial gift
  // Replaces the catalogue (tests use small ones); once started, the bags are built again, empty.
  void UseCatalogue(Catalogue catalogue);
  Item* ItemAt(std::size_t position) const { return position < items.size() ? items[position].get() : nullptr; }
  Item* GetByID(std::int32_t itemID) const;  // the last entry with that id, or none
  Armor* GetByZoneAndType(std::int32_t zoneFound, std::int32_t armorType) const;  // the first such, or none
  std::int32_t GetMaxLevelByQuality(std::int32_t quality) const;
  static std::int32_t ArmorTypeToInventoryIndex(std::int32_t armorType) { return InventoryIndexOf(armorType); }
  std::int32_t GetMaxGearItemsByType() const { return gearRows_; }  // rows of the gear bag
  std::int32_t GetMaxGemItemsByType() const { return gemRows_; }    // rows of the gem bag
  const std::array<std::int32_t, MAX_GEAR>& GetMaxGearItemsList() const { return gearColumnCounts_; }
  static std::int32_t XYtoGearPos(std::int32_t x, std::int32_t y) { return x + MAX_GEAR * y; }
  static std::int32_t XYtoGemPos(std::int32_t x, std::int32_t y) { return x + MAX_GEMS * y - MAX_GEAR; }

  // ---- cells and bags ----
  CharacterPanel characterPanel;
  CraftCharacterPanel CCP;
  std::vector<CharButton*> characterSlots;  // kCharacterSlotOrder
  std::vector<Bag*> bags;                   // 0 the gear bag, 1 the gem bag
  std::array<BagButton, kMaxBags> bagButtons;
  BagScript* latestOpened = nullptr;  // the bag window B opens and closes
  Armor* selectedItem = nullptr;      // the last clicked item; not saved
  bool UserInteraction = false;       // a click on a cell is being handled
  bool SortNeeded = false;            // the next frame lays the bags out
  bool ScrollViewShown = false;       // the scroll area around the bags (ScrollViewCG)
  BagScript* GearBag() const { return BagWindow(0); }
  BagScript* GemBag() const { return BagWindow(1); }
  BagScript* BagWindow(std::size_t index) const;

  // Gives `item` with `itemCount` levels: onto the cell that holds it, else into the first free cell of its
  // bag. False when nothing was placed (no item, not gear, no free cell, or fewer than 1 level: that refusal
  // is a warning in the log window).
  bool AddItem(Item* item, std::int32_t itemCount);
  bool PlaceInStack(Item* item, std::int32_t count);
  bool PlaceInEmpty(Item* item, std::int32_t itemCount);
  void TutorialFinish();  // catalogue entry 9, one level
  void OpenClose();       // the B key: the last opened bag window
  bool CanAddBag() const { return bags.size() < kMaxBags; }
  void AddBag(Bag* bag);
  void AddBag(Bag* bag, BagButton* bagButton);
  void RemoveBag(Bag* bag);
  void NewBag();  // a 42-cell copy of the bag template (the old inventory's import)
  BagScript& CreateBagWindow(Bag& bag);
  void DestroyBagWindow(BagScript& window);

  // ---- layout (InventoryLayout.cpp) ----
  // Saved. The selected position of the sort selector.
  std::int32_t SortFilter = 0;
  std::vector<std::string> SortFilterOptions;  // the selector's entries
  std::string SortCaption() const;             // the shown entry: the position, held to the entries
  void SelectSortFilter(std::int32_t position);
  void Sort();
  void UpdateFilter();
  void DebugInventory();
  // Whether an owned item has a positive base value of the stat.
  bool HasTraining() const, HasGathering() const, HasPerkBonus() const, HasHellMana() const, HasManaCapRate() const,
      HasBattlefieldSummon() const, HasBattlefieldDmg() const, HasSpiritRefill() const, HasExp() const, HasGold() const,
      HasFishingMastery() const, HasSlimeAttack() const, HasSlimeExp() const, HasMeditation() const, HasEssence() const,
      HasDungeonDamage() const, HasPetFood() const, HasPetPoints() const, HasClassExp() const, HasGatherRes() const,
      HasSynergyEssence() const, HasSynergyPow() const, HasSynergyExp() const;

  // ---- loadouts (InventoryLoadouts.cpp) ----
  // The ten loadouts (saved in the wrapper as loadouts); null until first made.
  NetArray<std::shared_ptr<LoadoutData>> _LoadOuts;
  NetArray<std::shared_ptr<LoadoutData>>& LoadOuts();  // made on first read: "Loadout 1" .. "Loadout 10"
  std::optional<std::string> LoadoutName;              // the loadout-name field's text; none without one
  bool savingScreenResult = false;                     // the save-result display exists: loadout notices
  bool LoadoutSaveShown = false;                       // the loadout message
  std::string LoadoutSaveText;
  void SaveLoadout(std::int32_t LoadOut);
  void EquipLoadout(std::int32_t LoadOut);
  void CloseLoadoutSave();
  // The name of the last loadout whose ids equal the worn items' ids, cell by cell.
  std::optional<std::string> MatchingLoadoutName();

  // ---- the description panel and refreshes ----
  std::string DescriptionText;  // what the last hover wrote; stays when the pointer leaves
  void ShowTooltip(std::string description) { DescriptionText = std::move(description); }
  void SlotChanged();  // every cell refresh: the equipment sums, unless a large offline batch is pending
  // While one lives, cell refreshes only note that the sums are due; the last one out recomputes them once
  // if any was (a load clears and refills every cell: one recomputation instead of one a cell).
  class SlotChangeBatch {
   public:
    explicit SlotChangeBatch(InventoryScript& inv);
    ~SlotChangeBatch();
    SlotChangeBatch(const SlotChangeBatch&) = delete;
    SlotChangeBatch& operator=(const SlotChangeBatch&) = delete;

   private:
    InventoryScript& inv_;
  };
  double PetStage() const;
  bool CurrentlyLoading() const;
  // How many cells (worn and in any bag window) hold an item of this id at a level other than 0.
  std::int32_t CellsHolding(std::int32_t itemID) const;

  // What the equipment sums count: each worn item with its level in characterSlots order, then each gear
  // piece or gem in the bags with its level, in bag and cell order.
  template <class F>
  void ForEachCountedItem(F&& f) const;

  // A call into the minion, set by MinionMain at its start: the equipment sums after a slot changed.
  struct {
    Hook<void()> UpdateStats;  // MinionMain.UpdateStats: the equipment sums
  } Calls;

  GameManager* GM = nullptr;
  PetFighting* PTF = nullptr;
  SaveManager* SM = nullptr;
  NotificationManager* NM = nullptr;
  LoadoutUnlocked* LL = nullptr;
  Tutorial* TU = nullptr;

 private:
  friend class SlotScript;
  void CountHeld(std::int32_t itemID, std::int32_t change);  // SlotScript::Recount
  // Whether the scan of PlaceInStack looks at `cell`: a character cell, or a cell of a listed bag's window.
  bool Scanned(const SlotScript& cell) const;
  std::unordered_map<std::int32_t, std::int32_t> held_;  // id -> cells holding it; drives PlaceInStack

  int batchDepth_ = 0;    // live SlotChangeBatches
  bool sumsDue_ = false;  // a cell refreshed under one
  void BuildLookups();
  void BuildBags();
  void DropBags();
  void Keys();
  void BindScreen();
  void WriteScreen();
  void PostFound(const Item& item, std::string_view title);

  std::vector<std::unique_ptr<Bag>> bagCopies_;
  std::vector<std::unique_ptr<BagScript>> windows_;
  std::unordered_map<std::int32_t, Item*> byID_;
  std::vector<Armor*> byZoneAndType_;  // zone × 17 + type
  std::int32_t zones_ = 0;
  std::int32_t gearRows_ = 0, gemRows_ = 0;
  std::array<std::int32_t, MAX_GEAR> gearColumnCounts_{};
  bool started_ = false;
  std::shared_ptr<InventoryPanel::Binding> screen_;
  InventoryDisplay display_;  // reused frame to frame
};

template <class F>
void InventoryScript::ForEachCountedItem(F&& f) const {
  for (const CharButton* cell : characterSlots)
    if (cell->equippedArmor != nullptr) f(*cell->equippedArmor, cell->itemCount, true);
  for (const Bag* bag : bags) {
    if (bag->MyBagScript == nullptr) continue;
    for (const auto& cell : bag->MyBagScript->slots) {
      const Item* item = cell->SlotItem();
      if (const Armor* armor = item != nullptr ? item->AsArmor() : nullptr) f(*armor, cell->itemCount, false);
    }
  }
}

}  // namespace vork
