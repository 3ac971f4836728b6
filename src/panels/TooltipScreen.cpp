/*
 * Puts the detail panels on the game screen and turns clicks into calls on Tooltip. Bind finds or
 * builds the elements, keeps references to them and then wires the handlers. A click runs a
 * Tooltip method, which changes Tooltip's own state, and the next Write copies that state to the
 * elements. Whether a tab's card is open is the one display choice kept on this side, in shown_,
 * and Write reads it from there. Overlays, targets and flags are matched by index, so their orders
 * must stay in step.
 */
#include "panels/TooltipScreen.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/screen/GameScreen.h"
#include "core/screen/LockReason.h"
#include "core/screen/ScreenStyle.h"
#include "panels/Tooltip.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"

namespace vork {
namespace {

using DetailPanel::Tab;

// A bottom-menu overlay on its button: it only shows the lock, the tab's opening decides whether it opens.
void BuildMenuLock(ui::Element& button, const char* name) {
  screen::LockCover(button, name, ui::Rect::Fill()).active = true;  // until the first frame's gates run
}

// The first element of each wanted name, depth first as ui::Element::Find answers: one walk of the whole screen
// in place of one per name.
void FindFirsts(ui::Element& e, std::unordered_map<std::string_view, ui::Element*>& wanted) {
  // An element is tested before its children and an entry is filled only while it is null, so the
  // first match in depth-first order stays. The keys are views and do not own their text; the
  // names put in by Bind are string constants, which outlive the map.
  if (const auto it = wanted.find(e.Name()); it != wanted.end() && it->second == nullptr) it->second = &e;
  for (const auto& child : e.Children()) FindFirsts(*child, wanted);
}

// The label grows with its text inside the scroll view, so a long info text scrolls and the window
// keeps its size. The box is built closed, and Write opens it once Display.InfoBox is true.
void BuildInfoBox(ui::Element& parent) {
  auto& box = parent.Add<ui::Panel>("InfoBox", ui::Rect::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0, 620, 470),
                                    ui::PanelStyle::Window, "Info");
  auto& view = box.Add<ui::ScrollView>("InfoScroll", ui::Rect::Fill(18, 46, 18, 62));
  auto& text = view.Content().Add<ui::Label>("InfoText", ui::Rect::Sized(0, 20), "", 14);
  text.autoHeight = true;
  text.vAlign = ui::VAlign::Top;
  box.Add<ui::Button>("CloseInfoBoxButton", screen::BottomStrip(14, 36, 230), "Close");
  box.Group().Close();
}

// The texts of one tab's card: title, names, levels and body.
struct CardTexts {
  // These point into the TooltipDisplay passed to TextsOf and copy nothing, so they must not
  // outlive it. A null title marks a tab that has a body text alone; names and levels are then
  // null too.
  const std::string *title, *names, *levels, *body;
};
// Each Tab value needs a case here: the fallback at the end returns null pointers, and Write
// dereferences body without a test.
CardTexts TextsOf(const TooltipDisplay& d, Tab t) {
  switch (t) {
    case Tab::Spell: return {&d.SpellTitleText, &d.SpellNameText, &d.SpellLevelText, &d.SpellDescriptionText};
    case Tab::Conjuring:
      return {&d.ConjuringTitleText, &d.ConjuringNameText, &d.ConjuringLevelText, &d.ConjuringDescriptionText};
    case Tab::Demons: return {&d.DemonsTitleText, &d.DemonsNameText, &d.DemonsLevelText, &d.DemonsDescriptionText};
    case Tab::Dungeon: return {&d.DungeonTitleText, &d.DungeonNameText, &d.DungeonLevelText, &d.DungeonDescriptionText};
    case Tab::Baby: return {nullptr, nullptr, nullptr, &d.BabyDescriptionText};
    case Tab::Generator: return {nullptr, nullptr, nullptr, &d.GeneratorDescriptionText};
    case Tab::GeneratorV2: return {nullptr, nullptr, nullptr, &d.GeneratorV2DescriptionText};
    case Tab::MinionLab: return {nullptr, nullptr, nullptr, &d.MinionLabDescriptionText};
  }
  return {};
}

// Stops at the shorter of the two lists, so a tab that binds fewer overlays than there are flags
// is fine. Overlay k takes flag k, which makes the binding's order matter.
template <std::size_t N>
void ShowLocks(const std::vector<ui::ElementRef>& locks, const std::array<bool, N>& shown) {
  for (std::size_t k = 0; k < locks.size() && k < N; ++k) ui::Show(locks[k], shown[k]);
}

}  // namespace

// Entry k belongs to the overlay at k in Tooltip::kBottomLockNames and to flag k in
// Display.BottomLocks. A new overlay needs its place in both lists, in the array built by
// BottomMenuMainUnlock and in the numbered cases of BottomLockReason.
const std::array<const char*, kBottomLocks> TooltipScreen::kBottomLockTargets{
    "TownFeatureButton",        "ConjuringFeatureButton",      "DemonFeatureButton",
    "PlazaFeatureButton",       "BabyDemonFeatureButton",      "",
    "ArenaFeatureButton",       "WorldBossEntryFeatureButton", "DungeonFeatureButton",
    "BattlefieldFeatureButton", "ClassesFeatureButton",        "",
    "GeneratorFeatureButton",   "GeneratorV2FeatureButton",    "CookingFeatureButton",
    "FishingFeatureButton",     "TributeFeatureButton",        "TrophyFeatureButton",
    "DarknessFeatureButton"};

// The order of the steps matters: look up what exists, build what is absent, bind references by
// name, then wire. Binding any earlier would look for overlays and a box that are not built yet.
std::shared_ptr<TooltipScreen> TooltipScreen::Bind(screen::GameScreen& screen, Tooltip& tooltip) {
  auto s = std::make_shared<TooltipScreen>();
  s->tooltip_ = &tooltip;
  ui::Canvas& canvas = screen.GetCanvas();
  // Found before anything is built: what is built here (the covers and their texts) holds none of these names.
  std::unordered_map<std::string_view, ui::Element*> found{{"InfoBox", nullptr}, {"InfoBoxLayer", nullptr}};
  // The wanted names are gathered first so that a single walk of the canvas answers them together.
  // Entries without a target button are left out here and in the loops below.
  for (std::size_t k = 0; k < kBottomLocks; ++k) {
    if (*kBottomLockTargets[k] == '\0') continue;
    found.emplace(Tooltip::kBottomLockNames[k], nullptr);
    found.emplace(kBottomLockTargets[k], nullptr);
  }
  FindFirsts(canvas, found);
  for (std::size_t k = 0; k < kBottomLocks; ++k) {
    if (*kBottomLockTargets[k] == '\0') continue;
    // Passing data() as a C string works because the names are string literals and so end in a
    // null character.
    const char* name = Tooltip::kBottomLockNames[k].data();
    // An overlay left by an earlier scene is found here and used again, so covers do not pile up
    // on a button. If the button itself is not on the canvas, no overlay is built.
    if (found[Tooltip::kBottomLockNames[k]] == nullptr) {
      if (ui::Element* button = found[kBottomLockTargets[k]]) BuildMenuLock(*button, name);
    }
  }
  // In the frame's layer for it: over the tabs, under the frame's own windows (the exit box, the settings).
  if (found["InfoBox"] == nullptr) {
    // Without the layer the box goes straight onto the canvas.
    ui::Element* layer = found["InfoBoxLayer"];
    BuildInfoBox(layer != nullptr ? *layer : canvas);
  }
  const ui::Binder frame = screen.FrameBinder("Tooltip");
  for (std::size_t k = 0; k < kBottomLocks; ++k)
    if (*kBottomLockTargets[k] != '\0')
      s->bottomLocks_[k] = frame.Bind<ui::Panel>(std::string(Tooltip::kBottomLockNames[k])).Ref();
  s->infoBox_ = frame.Bind<ui::Panel>("InfoBox").Ref();
  s->infoText_ = frame.Bind<ui::Label>("InfoText").Ref();
  s->infoClose_ = frame.Bind<ui::Button>("CloseInfoBoxButton").Ref();
  // Relies on the Tab values running from 0 to kTabs - 1, the same numbering that indexes shown_.
  for (int t = 0; t < DetailPanel::kTabs; ++t) {
    const auto tab = static_cast<Tab>(t);
    const ui::Binder binder = screen.TabBinder(DetailPanel::Feature(tab));
    s->tabs_.push_back(std::make_unique<DetailPanel::Binding>(binder, tab));
  }
  s->monsterInfo_ = std::make_unique<DetailPanel::MonsterInfoBinding>(screen.TabBinder("AdventureFeature"));
  // Comes last because it reads the bindings made above. It also calls shared_from_this, which
  // needs the shared_ptr to exist already and so could not be done in a constructor.
  s->Wire();
  return s;
}

void TooltipScreen::Wire() {
  // The handlers are stored in elements that outlive a scene. A strong pointer in them would keep
  // this object alive with the elements, so they hold a weak one and do nothing once it has
  // expired.
  const std::weak_ptr<TooltipScreen> weak = shared_from_this();
  const platform::Ref<Tooltip> tip = tooltip_;
  auto onTooltip = [tip](void (Tooltip::*f)()) {
    return [tip, f] {
      if (tip) (tip.get()->*f)();
    };
  };
  ui::OnClick(infoClose_, onTooltip(&Tooltip::CloseInfoBox));
  for (const auto& b : tabs_) {
    const Tab tab = b->which;
    // Hides the card and leaves the selected page alone, so RunOpenTab goes on refreshing its
    // texts and the card is current when it is opened again.
    ui::OnClick(b->close, [weak, tab] {
      if (auto s = weak.lock()) s->ShowCard(tab, false);
    });
    ui::OnClick(b->details, [weak, tab] {
      if (auto s = weak.lock()) s->ShowCard(tab, !s->CardShown(tab));
    });
    for (const DetailPanel::Pick& p : b->picks) {
      // The page number is copied into the handler; capturing p would leave a reference to the
      // loop's variable behind.
      auto run = [weak, tab, page = p.page] {
        if (auto s = weak.lock()) s->Pick(tab, page);
      };
      // An ordinary button is wired through OnClick. Other elements, and buttons marked besideOwn,
      // get a click listener through On, which is called on the element directly and therefore
      // needs the null test.
      if (p.button && !p.besideOwn)
        ui::OnClick(p.element, run);
      else if (ui::Element* e = p.element.get())
        e->On(ui::PointerEventType::Click, [run](const ui::PointerEvent&) { run(); });
    }
    switch (tab) {
      case Tab::Spell:
        ui::OnClick(b->info, onTooltip(&Tooltip::ClickSpellInfo));
        ui::OnClick(b->autoSpell, [weak, tip] {
          if (!tip) return;
          // The setting changes first and the card opens after it. The auto-conjuring handler
          // below keeps the same order.
          tip->AutoSpellFunc();
          if (auto s = weak.lock()) s->ShowCard(Tab::Spell, true);  // its explanation is on the card
        });
        break;
      case Tab::Conjuring:
        ui::OnClick(b->info, onTooltip(&Tooltip::ClickConjuringInfo));
        ui::OnClick(b->autoConj, [weak, tip] {
          if (!tip) return;
          tip->AutoConjSettingFunc();
          if (auto s = weak.lock()) s->ShowCard(Tab::Conjuring, true);  // its explanation is on the card
        });
        break;
      case Tab::MinionLab: ui::OnClick(b->info, onTooltip(&Tooltip::ClickMinionLabInfo2)); break;
      case Tab::Demons:
        ui::OnClick(b->info, onTooltip(&Tooltip::ClickDemonsInfo));
        // A click runs the toggle, while entering and leaving the button show and hide its hover
        // text.
        ui::OnClick(b->demonTooltips, onTooltip(&Tooltip::DemonTTOnOff));
        if (ui::Element* e = b->demonTooltips.get()) {
          e->On(ui::PointerEventType::Enter, [tip](const ui::PointerEvent&) {
            if (tip) tip->TTDemonOnOff();
          });
          e->On(ui::PointerEventType::Exit, [tip](const ui::PointerEvent&) {
            if (tip) tip->HideToolTipSlavesWork();
          });
        }
        break;
      case Tab::Baby: ui::OnClick(b->info, onTooltip(&Tooltip::ClickBabyDemonsInfo)); break;
      case Tab::Dungeon: ui::OnClick(b->info, onTooltip(&Tooltip::ClickDungeonInfo)); break;
      case Tab::Generator:
        ui::OnClick(b->info, onTooltip(&Tooltip::ClickGeneratorInfo));
        ui::OnClick(b->spendCharge, onTooltip(&Tooltip::ClickGeneratorV1SpendCharge));
        break;
      case Tab::GeneratorV2:
        ui::OnClick(b->info, onTooltip(&Tooltip::ClickGeneratorV2Info));
        ui::OnClick(b->spendCharge, onTooltip(&Tooltip::ClickGeneratorV2SpendCharge));
        break;
    }
  }
  if (monsterInfo_ != nullptr) {
    // The switch fills the box at once; the frame keeps it live while it is open.
    ui::OnClick(monsterInfo_->toggle, [tip] {
      if (!tip) return;
      tip->ClickOpenMonsterInfo();
      // The first call may have closed the box, so the info is filled only if the adventure
      // selection is now 1.
      if (tip->CurrentAdventure == 1) tip->ClickMonsterInfo();
    });
    ui::OnClick(monsterInfo_->close, [tip] {
      // The close button uses the same switch as the toggle, so it acts only while the box is
      // showing; on a hidden box the switch would open it.
      if (tip && tip->Display.AdventureMonsterInfo) tip->ClickOpenMonsterInfo();
    });
  }
}

// Page numbers above zero are the ones RunOpenTab keeps refreshing. Negative ones stand for picks
// such as icons, whose handler runs once per click. A number that matches nothing in its case
// still opens the card.
void TooltipScreen::Pick(Tab tab, int page) {
  if (!tooltip_) return;
  Tooltip& t = *tooltip_;
  switch (tab) {
    case Tab::Spell:
      if (page >= 1 && page <= 22) t.ClickTraining(page);
      if (page == 23) t.ClickManaInfo();
      if (page == 24) t.ClickSpellLevel();
      if (page == 25) t.ClickSpellLevel2();
      break;
    case Tab::Conjuring:
      if (page == 1) t.ClickConjuringLevel();
      if (page == 2) t.ClickConjuringLevel2();
      if (page >= 3 && page <= 22) t.ClickRitual(page);
      if (page == 23) t.ClickManaInfo2();
      break;
    // The page goes through without a range test here, as it does for the second generator, so the
    // binding must supply valid numbers.
    case Tab::Demons: t.ClickDemons(page); break;
    case Tab::Baby:
      if (page == -1)
        t.ClickBabyIcon();
      else
        t.ClickBaby(page);
      break;
    case Tab::Dungeon:
      if (page == -1) t.ClickShadowIcon();
      if (page == 1) t.ClickDungeonBonuses();
      // Page 1 is the bonuses page with a handler of its own, so the numbered dungeon pages start
      // at 2.
      if (page >= 2) t.ClickDungeon(page);
      break;
    case Tab::Generator:
      if (page == -2) t.ClickingSpiritInvest();
      if (page == -3) t.ClickingEssenceGenerated();
      if (page >= 1) t.ClickGeneratorV1(page);
      break;
    case Tab::GeneratorV2: t.ClickGeneratorV2(page); break;
    case Tab::MinionLab:
      if (page == -1) t.ClickMinionLabPetFood();
      if (page == -2) t.ClickMinionLabPetPoint();
      if (page >= 1) t.ClickMinionLab(page);
      break;
  }
  ShowCard(tab, true);
}

// Changes nothing in Tooltip, which is taken as const; it may run each frame whatever tab is open,
// since it goes through the bindings of all tabs.
void TooltipScreen::Write(const Tooltip& tooltip) {
  const TooltipDisplay& d = tooltip.Display;
  for (std::size_t k = 0; k < bottomLocks_.size(); ++k) {
    ui::Show(bottomLocks_[k], d.BottomLocks[k]);
    // A shown lock's hover says what lifts it; the reason may change with the stage or the challenge.
    if (ui::Element* lock = bottomLocks_[k].get(); lock != nullptr && d.BottomLocks[k])
      screen::LockReason(*lock, tooltip.BottomLockReason(k));
  }
  // The group is touched only when its state differs from the flag, so an open box is not opened
  // again on each frame.
  if (ui::Element* box = infoBox_.get(); box != nullptr && box->Group().IsOpen() != d.InfoBox)
    box->Group().SetOpen(d.InfoBox);
  ui::SetText(infoText_, d.InfoText);
  if (monsterInfo_ != nullptr) {
    ui::Show(monsterInfo_->box, d.AdventureMonsterInfo);
    ui::SetText(monsterInfo_->text, d.AdventureMonsterInfoText);
  }
  for (const auto& b : tabs_) {
    const Tab tab = b->which;
    ui::Show(b->card, CardShown(tab));
    const CardTexts texts = TextsOf(d, tab);
    // TextsOf sets title, names and levels together or not at all, so one test covers the three.
    if (texts.title != nullptr) {
      ui::SetText(b->title, *texts.title);
      ui::SetText(b->names, *texts.names);
      ui::SetText(b->levels, *texts.levels);
    }
    ui::SetText(b->body, *texts.body);
    switch (tab) {
      case Tab::Spell:
        // Overlay k covers spell page k + 1, the same shift SpellLockUI uses when it fills the
        // flags: flag 0 is page 1. The reason goes into the cover's own text element, found by the
        // cover's name with "Text" added.
        ShowLocks(b->locks, d.SpellLocks);
        // A cover says what lifts it.
        for (std::size_t k = 0; k < b->locks.size() && k < d.SpellLocks.size(); ++k)
          if (ui::Element* lock = b->locks[k].get(); lock != nullptr && d.SpellLocks[k])
            if (ui::Element* text = lock->Find(lock->Name() + "Text"))
              ui::SetText(text->Ref(), tooltip.SpellLockReason(static_cast<int>(k) + 1));
        ui::Show(b->autoSpellOn, d.AutoSpellOn);
        ui::SetText(b->autoSpellText, d.AutoSpellText);
        break;
      case Tab::Conjuring:
        ShowLocks(b->locks, d.ConjuringLocks);
        // The conjuring overlays do not follow page order, so kConjuringLockPages gives the page
        // for each. When a lock is lifted the reason is empty, which replaces the earlier hover
        // text.
        for (std::size_t k = 0; k < b->lockHovers.size() && k < d.ConjuringLocks.size(); ++k) {
          const std::string why =
              d.ConjuringLocks[k] ? tooltip.RitualLockReason(Tooltip::kConjuringLockPages[k]) : std::string();
          for (const ui::ElementRef& label : b->lockHovers[k]) ui::SetTooltip(label, why);
        }
        ui::Show(b->autoConjOn, d.AutoConjOn);
        break;
      case Tab::Demons:
        // The flag runs the other way round from what its name suggests: 0 means the tooltips are
        // on.
        ui::SetCaption(b->demonTooltips, tooltip.DemonToolTipOnOff == 0 ? "Boost tooltips: On" : "Boost tooltips: Off");
        ui::Show(b->slavesWork, d.SlavesWorkTooltip);
        ui::SetText(b->boostDefense, d.BoostDefenseText);
        break;
      case Tab::MinionLab: break;
      case Tab::Baby:
        // The loop is bounded by the bound labels alone, so the binding must not hold more than
        // the kBabyTimers texts in Display.
        for (std::size_t k = 0; k < b->timers.size(); ++k) ui::SetText(b->timers[k], d.BabyTimers[k]);
        // This overlay lies on the tab and not on a menu button, but its flag is filled with the
        // bottom-menu locks and is read from there.
        ui::Show(b->setTwoLock, d.BottomLocks[kBabyDemonsSetTwoLock]);
        break;
      case Tab::Dungeon: ShowLocks(b->locks, d.DungeonLocks); break;
      case Tab::Generator:
        ShowLocks(b->locks, d.GenV1Locks);
        ui::Show(b->spendCharge, d.GenV1SpendCharge);
        break;
      case Tab::GeneratorV2:
        ShowLocks(b->locks, d.GenV2Locks);
        ui::Show(b->spendCharge, d.GenV2SpendCharge);
        break;
    }
  }
}

}  // namespace vork
