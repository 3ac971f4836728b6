// Town2Tooltip (towns and plaza): the plaza window's description area. Its entry is a building's panel (level,
// bonus, prices, in a longer form once the save perk is owned), a lock text or a help text; the build button
// buys a level of the selected building; the prestige and perk-shop buttons show their lock texts until they
// open. The building entries follow levels and prices each frame while the plaza tab shows. Nothing is saved.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Component.h"
#include "towns/PerkShopPanel.h"
#include "towns/PlazaPanel.h"
#include "towns/PlazaTable.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class PlazaTown;
class PlazaPrestige;
class OpenCloseFeature;
class MonsterPop;

class Town2Tooltip : public platform::Component {
 public:
  static constexpr std::int32_t kNone = 0;  // help, info and lock texts

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the openings' calls, the screen
  void Update(float deltaTime) override;                // a building entry re-run while the plaza tab shows

  void ClickHellWell() { ClickBuilding(PlazaId::HellWell); }
  void ClickAqueduct() { ClickBuilding(PlazaId::Aqueduct); }
  void ClickArena() { ClickBuilding(PlazaId::Arena); }
  void ClickCommandoPost() { ClickBuilding(PlazaId::CommandoPost); }
  void ClickMagicCircle() { ClickBuilding(PlazaId::MagicCircle); }
  void ClickGeneticLaboratory() { ClickBuilding(PlazaId::GeneticLaboratory); }
  void ClickDwarvenWorkshop() { ClickBuilding(PlazaId::DwarvenWorkshop); }
  void ClickAdventuresGuild() { ClickBuilding(PlazaId::AdventuresGuild); }
  void ClickTrainingsDummy() { ClickBuilding(PlazaId::BlazingFields); }
  void ClickScoutCamp() { ClickBuilding(PlazaId::UnderworldAcademy); }
  void ClickAncientLibrary() { ClickBuilding(PlazaId::AncientLibrary); }
  void ClickDemonMarket() { ClickBuilding(PlazaId::DemonMarket); }
  // A building's entry; a locked one shows its lock text, selects nothing and hides the build button.
  void ClickBuilding(PlazaId id);
  void ClickPlazaBuild();  // buys a level of the selected building, then its entry again
  void ClickPrestige();    // the prestige's box, once Blazing Fields and Underworld Academy are at level 2
  void ClickPlazaShop();   // the perk shop, from the same levels or after the first prestige
  void ClickPlazaInfo();
  void ClickManaCapUI();
  void ClickGatheringResUI();
  void ClickPerksQtyUI();
  void MouseOverPlazaLock();  // the pointer over the plaza tab's lock: why it is locked
  void CloseTown2TT();
  void EmptyPlazaDescription();
  void EmptyPlazaNameLevel();
  void GatheringLog() { Display.resourceBox = 1; }
  void GatheringOre() { Display.resourceBox = 2; }
  void GatheringGem() { Display.resourceBox = 3; }

  // ---- the perk shop's panel ----
  void ClickPerk(int k);  // perk k's panel (the Click operation of every perk)
  void ClickBuyPerks();   // the buy button: the selected perk's buy, then its panel again
  void ClickShopInfo();   // no perk selected, the shop info shown
  void EmptyShopDescription();
  void EmptyShopDescription2();
  void ClosePlazaShopTT();
  // The shop tooltip after a buy that writes it (the reincarnation perks, pages 3 and 4): the box shows with
  // its text, since nothing else would open it, until its close button.
  void PerkBoughtTip(int k);

  static std::int32_t EntryOf(PlazaId id) { return static_cast<std::int32_t>(id) + 1; }
  bool TabShown() const;
  void Write() const;  // the entry, and the perk panel while the shop shows

  GameManager* GM = nullptr;
  PlazaTown* PT = nullptr;
  PlazaPrestige* PP = nullptr;
  OpenCloseFeature* OCF = nullptr;
  MonsterPop* MP = nullptr;

  // Not saved: the selected entry (1 to 12 a building, 0 none) and what the area shows.
  std::int32_t CurrentPlaza = kNone;
  PlazaPanel::EntryDisplay Display;
  // Not saved: the perk whose panel shows (0 none) and the shop's panel and tooltip.
  std::int32_t CurrentShop = kNone;
  PerkShopPanel::PanelDisplay Shop;

 private:
  void HelpEntry(const char* key);
  void LockEntry(std::string text);  // the entry becomes a lock text; nothing selected, no build button
  void TryBind();

  bool wired_ = false;
  std::shared_ptr<PlazaPanel::EntryPart> part_;
  std::shared_ptr<PerkShopPanel::PanelPart> shopPart_;
};

}  // namespace vork
