/*
 * Runs the gem crafting: a one-second timer and the replay of the time away both feed CraftItem,
 * which advances the selected gem one tick through CraftFamily until FinishCraft pays the
 * resources, gives the item and refreshes the locks and maxed buttons. Select fills the queue this
 * run empties, and the hovers set the gem ClickSelect acts on. The panel's handlers change fields,
 * which WriteTab copies to the panel once a frame while the tab shows. SetSceneReferences must
 * come before Start, which does nothing while unwired. Gem numbers begin at 1, so arrays are
 * indexed by number minus 1.
 */
#include "crafting/Crafting.h"

#include <unordered_map>

#include "achievements/GathCraftAchievement.h"
#include "core/DebugWindowManager.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "crafting/CraftingPanel.h"
#include "crafting/CraftingTexts.h"
#include "crafting/Gathering.h"
#include "fishing/CookingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "items/InventoryScript.h"
#include "items/Item.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/UniformDraw.h"
#include "platform/WeakCall.h"

namespace vork {

// What the seven families differ in besides their gem numbers: the skills of their gates, the resources a
// craft tests and pays (in the order of the hover's lines, with their words and labels), the lock text's
// words and the skill a finished craft rolls for (single families only).
struct Crafting::FamilyCols {
  // Only the first skillCount entries are set; the rest are null member pointers, so a loop must
  // stop at the count.
  std::array<double Crafting::*, 3> skills;
  int skillCount;
  // Entry k of resources, words and labels describes the same resource; the skills may stand in
  // another order.
  std::array<double Gathering::*, 3> resources;
  std::array<std::string_view, 3> words;
  std::array<Requirement, 3> labels;
  int resourceCount;
  std::string_view lockWords;
  // Null for the families gated by two or three skills: their crafts roll nothing and their hover
  // shows a chance of 0%.
  double Crafting::*rolled;
};

namespace {

using C = Crafting;
using G = Gathering;
using R = Requirement;
using gems::Family;

// Spreads a long absence over many frames: 3600 ticks take 360 of them.
constexpr int kOfflineTicksPerFrame = 10;

}  // namespace

const Crafting::FamilyCols& Crafting::ColsOf(Family family) {
  // Indexed by the Family value, so the rows must stand in the enum's order. The single families
  // all write their one line to the Astral label.
  static const FamilyCols kCols[gems::kFamilyCount] = {
      {{&C::VoidCraftingSkill}, 1, {&G::VoidRessource1}, {"Void Log"}, {R::Astral}, 1, "Void", &C::VoidCraftingSkill},
      {{&C::AstralCraftingSkill},
       1,
       {&G::AstralRessource1},
       {"Astral Log"},
       {R::Astral},
       1,
       "Astral",
       &C::AstralCraftingSkill},
      {{&C::DivineCraftingSkill},
       1,
       {&G::DivineRessource1},
       {"Divine Log"},
       {R::Astral},
       1,
       "Divine",
       &C::DivineCraftingSkill},
      {{&C::VoidCraftingSkill, &C::AstralCraftingSkill},
       2,
       {&G::VoidRessource2, &G::AstralRessource2},
       {"Void Ore", "Astral Ore"},
       {R::Voas, R::Asdi},
       2,
       "Void & Astral",
       nullptr},
      {{&C::AstralCraftingSkill, &C::DivineCraftingSkill},
       2,
       {&G::DivineRessource2, &G::AstralRessource2},
       {"Divine Ore", "Astral Ore"},
       {R::Voas, R::Asdi},
       2,
       "Astral & Divine",
       nullptr},
      {{&C::VoidCraftingSkill, &C::DivineCraftingSkill},
       2,
       {&G::DivineRessource2, &G::VoidRessource2},
       {"Divine Ore", "Void Ore"},
       {R::Voas, R::Asdi},
       2,
       "Void & Divine",
       nullptr},
      {{&C::VoidCraftingSkill, &C::AstralCraftingSkill, &C::DivineCraftingSkill},
       3,
       {&G::VoidRessource3, &G::AstralRessource3, &G::DivineRessource3},
       {"Void Gem", "Astral Gem", "Divine Gem"},
       {R::Void, R::Astral, R::Divine},
       3,
       "Void, Divine & Astral",
       nullptr},
  };
  return kCols[static_cast<std::size_t>(family)];
}

Crafting::Crafting() {
  itemAt_.fill(kMissing);
  for (int g = 1; g <= gems::kGemCount; ++g) LockShown[static_cast<std::size_t>(g - 1)] = !gems::LockName(g).empty();
  ButtonShown.fill(true);
}

Crafting::~Crafting() = default;

void Crafting::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  GT = m.Get<Gathering>();
  CM = m.Get<CookingMain>();
  GCA = m.Get<GathCraftAchievement>();
  INV = m.Get<InventoryScript>();
  OCF = m.Get<OpenCloseFeature>();
  wired_ = true;
}

void Crafting::Start() {
  if (!wired_) return;
  CraftOnOff = 1;
  Rand = services().random;
  ResolveGems();
  InvokeRepeating("CraftItem", 0.1f, 1.0f, [this] { CraftItem(); });
  // CraftUnlock leaves the locks alone while the tab is hidden, so OCF gets both refreshes to
  // call.
  OCF->Calls.Crafting.CraftUnlock = platform::WeakCall(this, &Crafting::CraftUnlock);
  OCF->Calls.Crafting.GemMaxOrNot = platform::WeakCall(this, &Crafting::GemMaxOrNot);
  BindTab();
}

double& Crafting::Skill(Family family, int k) { return this->*ColsOf(family).skills[static_cast<std::size_t>(k)]; }
double Crafting::Skill(Family family, int k) const { return this->*ColsOf(family).skills[static_cast<std::size_t>(k)]; }
int Crafting::SkillCount(Family family) { return ColsOf(family).skillCount; }

// ---- the gem items ---------------------------------------------------------------------------------------------

void Crafting::ResolveGems() const {
  resolved_ = true;
  resolvedFor_ = INV->items.data();
  resolvedSize_ = INV->items.size();
  std::unordered_map<std::int32_t, int> gemOfId;
  for (const gems::Gem& gem : gems::All()) {
    gemOfId.emplace(gem.itemId, gem.number);
    itemId_[static_cast<std::size_t>(gem.number - 1)] = gem.itemId;
  }
  // Without this a gem the new catalogue lacks would keep its position in the old one.
  itemAt_.fill(kMissing);
  for (std::size_t pos = 0; pos < INV->items.size(); ++pos) {
    const auto it = gemOfId.find(INV->items[pos]->itemID);
    if (it != gemOfId.end()) itemAt_[static_cast<std::size_t>(it->second - 1)] = pos;  // the last entry wins
  }
  for (const gems::Gem& gem : gems::All()) {
    if (itemAt_[static_cast<std::size_t>(gem.number - 1)] != kMissing) continue;
    DebugWindowManager::i()->LogWarning("Crafting: the item catalogue has no item " + std::to_string(gem.itemId) +
                                        " for " + gem.name + "; it counts as level 0 and is not crafted");
  }
}

Item* Crafting::GemItem(int gem) const {
  if (!resolved_ || INV->items.data() != resolvedFor_ || INV->items.size() != resolvedSize_) ResolveGems();
  const std::size_t pos = itemAt_[static_cast<std::size_t>(gem - 1)];
  if (pos == kMissing) return nullptr;
  Item* item = INV->ItemAt(pos);
  // An entry replaced in place changes neither address nor size, so the id is compared too; a
  // mismatch counts as a missing item.
  return item != nullptr && item->itemID == itemId_[static_cast<std::size_t>(gem - 1)] ? item : nullptr;
}

int Crafting::Level(int gem) const {
  const Item* item = GemItem(gem);
  return item != nullptr ? item->Count() : 0;
}

// ---- the run ---------------------------------------------------------------------------------------------------

void Crafting::CraftItem() {
  if (!wired_) return;
  const int g = gems::NumberOf(CraftingItem);
  if (g == 0) return;
  CraftFamily(gems::Of(g).family);  // only the family of the gem being crafted acts
}

// Each buff has a divisor of its own, so they multiply: 60 seconds with Line22Buff 0.5 and
// Row8Perma 1 become 60 / 1.5 / 2 = 20.
double Crafting::CraftTime(const gems::Gem& gem) const { return gem.time / (CM->Line22Buff + 1) / (CM->Row8Perma + 1); }

bool Crafting::ResourcesCover(const gems::Gem& gem) const {
  const FamilyCols& c = ColsOf(gem.family);
  for (int k = 0; k < c.resourceCount; ++k)
    if (!(GT->*c.resources[static_cast<std::size_t>(k)] >= gem.cost)) return false;
  return true;
}

// The conditions are tested afresh on each tick, so a craft that is switched off or short of
// resources keeps its progress and goes on later.
void Crafting::CraftFamily(Family family) {
  const int g = gems::NumberOf(CraftingItem);
  if (g == 0 || gems::Of(g).family != family || CraftOnOff != 1) return;
  const gems::Gem& gem = gems::Of(g);
  if (!ResourcesCover(gem)) return;
  // Gems of the single families may be crafted past their maximum level and still roll for skill;
  // the others wait here with their queue kept.
  if (gem.Row().kind != gems::Kind::Single && Level(g) >= gem.maxLevel) return;
  // A gem whose item the catalogue lacks could be paid for but never given: it is not crafted.
  if (GemItem(g) == nullptr) return;
  CraftingTime += 1;
  const double time = CraftTime(gem);
  // At most one craft ends per tick and the surplus is dropped: a time of 2.5 ends on the third
  // tick, 0.4 on the first. FinishCraft sets CraftingTime to 0, so the slider then falls back to
  // 0.
  if (CraftingTime >= time) FinishCraft(gem);
  CraftingSlider = static_cast<float>(CraftingTime / time);
}

void Crafting::FinishCraft(const gems::Gem& gem) {
  const FamilyCols& c = ColsOf(gem.family);
  CraftingTime = 0;
  CraftingQueue -= 1;
  // The cost is paid only at the end; CraftFamily tested it in this same tick, so no resource
  // falls below zero.
  for (int k = 0; k < c.resourceCount; ++k) GT->*c.resources[static_cast<std::size_t>(k)] -= gem.cost;
  CurrentCraftText =
      StringUtils::ToShortString(CraftingQueue, 9, 3, GM->NumberFormat) + CraftingTexts::NameLiteral(gem);
  // Must come before the refreshes below: Level reads the bag, and the new level may complete
  // another gem's gate or hide this gem's button.
  INV->AddItem(GemItem(gem.number), 1);  // at its stack size the gem bag keeps the count
  GCA->CraftingTotalItemCurrent += 1;
  if (c.rolled != nullptr) {
    SkillUp(gem.family);  // ends with the locks and the maxed gems
  } else {
    CraftUnlock();
    GemMaxOrNot();
  }
  // An endless queue stays infinite after the subtraction and never gets here.
  if (CraftingQueue <= 0) {
    CraftingItem = 0;
    CurrentCraftText = "Empty";
  }
}

void Crafting::SkillUp(Family family) {
  const FamilyCols& c = ColsOf(family);
  if (c.rolled != nullptr) {
    double& skill = this->*c.rolled;
    // CraftingSkill is the base Select stored for the gem. With the skill at the base d is 1; 2
    // above it d is 3, and the first chance is 50 / 3 / 2500, about 0.67 %.
    const double d = skill - CraftingSkill + 1;
    // While the skill is less than about 5 above the gem's base: 2 % for 0.3, then 10 % for 0.2, then 50 %
    // for 0.1 at the base itself, each chance divided by d.
    if (40 / d > 6.67) {
      // A later draw is made only when the one before missed, so a craft gives at most one rise.
      // At d = 1 the real odds are 2 %, then 0.98 x 10 % = 9.8 %, then 0.98 x 0.9 x 50 % = 44.1 %.
      if (50 / d >= platform::UniformDraw(*Rand, 0.0f, 2500.0f))
        skill += 0.30;
      else if (50 / d >= platform::UniformDraw(*Rand, 0.0f, 500.0f))
        skill += 0.20;
      else if (50 / d >= platform::UniformDraw(*Rand, 0.0f, 100.0f))
        skill += 0.10;
    }
  }
  CraftUnlock();
  GemMaxOrNot();
}

void Crafting::CraftOnOffB() {
  if (CraftOnOff == 1) {
    CraftOnOff = 0;
    CraftOnOffLockShown = true;
  } else if (CraftOnOff == 0) {
    CraftOnOff = 1;
    CraftOnOffLockShown = false;
  }
}

void Crafting::TurnGemMaxOnOff() {
  if (GemMaxOnOff == 1) {
    GemMaxOnOff = 0;
    GemMaxOnOffLockShown = true;
  } else if (GemMaxOnOff == 0) {
    GemMaxOnOff = 1;
    GemMaxOnOffLockShown = false;
  }
  GemMaxOrNot();
}

// ---- gates, locks and maxed gems -------------------------------------------------------------------------------

bool Crafting::GateHolds(int gem) const {
  const gems::Gem& g = gems::Of(gem);
  if (g.HasGate()) {
    for (int k = 0; k < SkillCount(g.family); ++k)
      if (!(Skill(g.family, k) >= g.threshold)) return false;  // a skill that is not a number fails too
  }
  // A needed gem whose item is missing counts as level 0, which keeps this gate shut while that
  // gem's maximum is above 0.
  for (int need : g.needs)
    if (Level(need) < gems::Of(need).maxLevel) return false;
  return true;
}

void Crafting::CraftUnlock() {
  // Written before the window test, so the achievement's total stays current when crafts finish
  // with the tab closed.
  GCA->CraftingTotalSkillCurrent = DivineCraftingSkill + (AstralCraftingSkill + VoidCraftingSkill);
  if (!WindowShown()) return;
  // Locks only open: once a gate has held its lock stays hidden.
  for (int g = 1; g <= gems::kGemCount; ++g) {
    bool& lock = LockShown[static_cast<std::size_t>(g - 1)];
    if (lock && GateHolds(g)) lock = false;
  }
  if (CraftOnOff == 0)
    CraftOnOffLockShown = true;
  else if (CraftOnOff == 1)
    CraftOnOffLockShown = false;
}

void Crafting::GemMaxOrNot() {
  if (GemMaxOnOff == 1) {
    GemMaxOnOffLockShown = false;
    const std::span<const gems::Gem> all = gems::All();
    for (const gems::Gem& gem : all) {
      bool& shown = ButtonShown[static_cast<std::size_t>(gem.number - 1)];
      if (shown && Level(gem.number) >= gem.maxLevel) shown = false;  // a hidden button stays hidden here
    }
  } else if (GemMaxOnOff == 0) {
    GemMaxOnOffLockShown = true;
    // Hidden buttons come back only here, so the setting has to be switched off to see a maxed gem
    // again.
    ButtonShown.fill(true);
  }
}

// ---- selection and hovers --------------------------------------------------------------------------------------

bool Crafting::Selects(int gem) const { return gem >= 1 && gem <= gems::kGemCount && GateHolds(gem); }

void Crafting::ClickSelect() { Select(CurrentSelect); }

void Crafting::Select(int gem) {
  if (!Selects(gem)) return;
  const gems::Gem& g = gems::Of(gem);
  // Selecting the gem under way again keeps its progress and adds to its queue: 5 left plus an
  // amount of 10 makes 15. Another gem drops the old queue and the unfinished craft, for which
  // nothing was paid yet.
  if (CraftingItem != gem) {
    CraftingQueue = 0;
    CraftingTime = 0;
    CraftingSlider = 0;
  }
  CraftingItem = gem;
  CraftingSkill = gems::SkillBase(g);
  // A plain sum: two of the largest amount make an endless queue, which the label calls "Infinity".
  CraftingQueue += Min(GM->ManaInputBD(), BigValue::MaxDouble()).ToDouble();
  CurrentCraftText = CraftingTexts::QueueText(CraftingQueue, g, GM->NumberFormat);
}

void Crafting::MouseOver(int gem) {
  const gems::Gem& g = gems::Of(gem);
  const FamilyCols& c = ColsOf(g.family);
  // A locked gem changes only the description. CurrentSelect keeps the gem hovered before, so the
  // select button still acts on that one.
  if (!GateHolds(gem)) {
    std::array<int, 4> levels{};
    for (std::size_t k = 0; k < g.needs.size() && k < levels.size(); ++k) levels[k] = Level(g.needs[k]);
    ItemDescription = CraftingTexts::LockText(c.lockWords, g, std::span<const int>(levels.data(), g.needs.size()));
    return;
  }
  // Families fill different labels, so all five are emptied before this gem's lines are written.
  MouseExit();
  Ressource = 1;
  CurrentSelect = gem;
  const std::string chance = c.rolled != nullptr ? CraftingTexts::ChanceText(this->*c.rolled, g.gate) : "0%";
  ItemDescription = CraftingTexts::Description(g, Level(gem), chance);
  // Filled by position, not by name: for a gem that costs Divine and Void Ore, VoidLog holds the
  // Divine Ore line.
  std::string* lines[3] = {&VoidLog, &AstralLog, &DivineLog};
  for (int k = 0; k < c.resourceCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    *lines[i] = CraftingTexts::RequirementLine(c.words[i], GT->*c.resources[i], g, GM->NumberFormat);
    ItemRequierement[static_cast<std::size_t>(c.labels[i])] = *lines[i];
  }
}

// Leaves the description and CurrentSelect alone, so the pointer can travel from the gem to the
// select button without losing the choice.
void Crafting::MouseExit() {
  for (std::string& label : ItemRequierement) label.clear();
}

void Crafting::MouseOverGemMaxOnOff() {
  // The description no longer shows a gem, so the choice goes too and the select button is dead
  // until an open gem is hovered.
  CurrentSelect = 0;
  ItemDescription = CraftingTexts::Fixed("MouseOverGemMaxOnOff");
}

void Crafting::MouseOverCraftOnOff() {
  CraftingTooltipShown = true;
  CraftingTooltipText = CraftingTexts::Fixed("MouseOverCraftOnOff");
}

void Crafting::ClickItemRequierement() {
  CurrentSelect = 0;
  ItemDescription = CraftingTexts::Fixed("ClickItemRequierement");
}

// ---- the frame and the tab -------------------------------------------------------------------------------------

bool Crafting::WindowShown() const { return wired_ && OCF->Shown(TabObject::CraftingFeature); }

void Crafting::Update(float /*deltaTime*/) {
  if (!wired_) return;
  const bool shown = WindowShown();
  if (shown && Ressource == 0) MouseExit();  // nothing hovered yet: the requirement labels stay empty
  // The time away: ten ticks a frame beside the live timer; a fractional rest still gets one tick.
  for (int k = 0; k < kOfflineTicksPerFrame && OfflineCraft > 0; ++k) {
    // A tick is used up even when CraftItem can do nothing. From 2.5, ticks run at 2.5, 1.5 and
    // 0.5, and the count ends at -0.5.
    CraftItem();
    OfflineCraft -= 1;
  }
  // Comes after the replay, so the panel shows this frame's crafts.
  if (shown) WriteTab();
}

void Crafting::BindTab() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen binding_ stays null: crafting still runs and WriteTab returns at once.
  if (s == nullptr) return;
  binding_ = std::make_unique<CraftingPanel::Binding>(s->TabBinder(CraftingPanel::kFeature));
  // Only GemEnter and SelectGem use the gem number; Select acts on CurrentSelect.
  binding_->SetHandlers(platform::WeakCall(this, [](Crafting& cr, CraftingPanel::Action action, int gem) {
    using A = CraftingPanel::Action;
    switch (action) {
      case A::GemEnter: cr.MouseOver(gem); break;
      case A::GemExit: cr.MouseExit(); break;
      case A::Select: cr.ClickSelect(); break;
      case A::SelectGem: cr.Select(gem); break;
      case A::CraftOnOff: cr.CraftOnOffB(); break;
      case A::CraftOnOffEnter: cr.MouseOverCraftOnOff(); break;
      case A::CraftOnOffExit: cr.CloseToolTip(); break;
      case A::GemMaxOnOff: cr.TurnGemMaxOnOff(); break;
      case A::GemMaxOnOffEnter: cr.MouseOverGemMaxOnOff(); break;
      case A::Requirement: cr.ClickItemRequierement(); break;
    }
  }));
}

void Crafting::WriteTab() {
  if (!binding_) return;
  CraftingPanel::Display d;
  d.skills = {"Void Skill: " + FormatDouble(VoidCraftingSkill, "N1"),
              "Astral Skill: " + FormatDouble(AstralCraftingSkill, "N1"),
              "Divine Skill: " + FormatDouble(DivineCraftingSkill, "N1")};
  d.description = ItemDescription;
  d.requirements = ItemRequierement;
  // Before the first craft of the scene the label keeps its own word, so the bar under it says what it is.
  d.currentCraft = CurrentCraftText.empty() ? "Empty" : CurrentCraftText;
  d.selectable = Selects(CurrentSelect);
  // Asked of each gem every frame instead of read from LockShown, which never closes again once a
  // gate has held.
  for (int g = 1; g <= gems::kGemCount; ++g) d.gemSelectable[static_cast<std::size_t>(g - 1)] = Selects(g);
  d.currentGem = gems::NumberOf(CraftingItem);
  d.slider = CraftingSlider;
  d.craftOn = CraftOnOff == 1;
  d.gemMaxOn = GemMaxOnOff == 1;
  d.craftOnOffLock = CraftOnOffLockShown;
  d.gemMaxOnOffLock = GemMaxOnOffLockShown;
  d.tooltipShown = CraftingTooltipShown;
  d.tooltipText = CraftingTooltipText;
  d.locks = LockShown;
  d.buttons = ButtonShown;
  binding_->Write(d);
}

}  // namespace vork
