/*
 * Keeps the player's place among the adventure locations and drives the world map that changes it.
 * A hover checks the place against a fresh Gather() snapshot and sets the text and the join
 * candidate; a click resolves that candidate and goes through SelectLocation, which tests the join
 * rule again before it moves CurrentMap. The panel's handlers change the fields first and then
 * push them through WriteDisplay, while Update keeps pushing as long as the tab is visible enough.
 * SetSceneReferences has to run before Start, because Start registers callbacks on the features
 * found there.
 */
#include "adventure/StageMap.h"

#include "achievements/AchievementBattle.h"
#include "adventure/AdventureMapPanel.h"
#include "adventure/DropChance.h"
#include "adventure/MinionMain.h"
#include "adventure/MonsterPop.h"
#include "adventure/PetFighting.h"
#include "classes/ClassesMain.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "crafting/Gathering.h"
#include "fishing/FishingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"
#include "prestige/AcceptChallenge.h"
#include "synergy/SynergyMain.h"
#include "synergy/TributeMain.h"
#include "towns/PlazaPrestige.h"

namespace vork {

void StageMap::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  AB = m.Get<AchievementBattle>();
  MP = m.Get<MonsterPop>();
  PP = m.Get<PlazaPrestige>();
  AC = m.Get<AcceptChallenge>();
  PTF = m.Get<PetFighting>();
  PM = m.Get<MinionMain>();
  CLM = m.Get<ClassesMain>();
  SYM = m.Get<SynergyMain>();
  TRM = m.Get<TributeMain>();
  OCF = m.Get<OpenCloseFeature>();
  DR = m.Get<DropRarity>();
}

void StageMap::Start() {
  if (OCF != nullptr) OCF->Calls.StageMap.CloseMiniMap = platform::WeakCall(this, &StageMap::CloseMiniMap);
  // A broken portal retitles its zone at once.
  if (PTF != nullptr) PTF->Calls.CurrentLocation = platform::WeakCall(this, &StageMap::CurrentLocation);
  CurrentLocation();
  TryBind();
}

// Without a screen binding_ stays empty and no handler is installed, so Update's test of binding_
// is what keeps WriteDisplay from running unbound.
void StageMap::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  binding_ = std::make_shared<AdventureMapPanel::Binding>(s->TabBinder("AdventureFeature"));
  // The screen outlives the scene.
  // Each control shows its effect at once: a hover or a click right after the map opens must find the map
  // shown and its text written, not wait for the next frame.
  const auto thenShow = [this](void (StageMap::*action)()) {
    return platform::WeakCall(this, [action](StageMap& sm) {
      (sm.*action)();
      sm.WriteDisplay();
    });
  };
  AdventureMapPanel::Binding::Handlers h;
  h.hover = platform::WeakCall(this, [](StageMap& sm, std::string_view hover) {
    sm.MouseOver(hover);
    sm.WriteDisplay();
  });
  h.join = thenShow(&StageMap::ClickJoin);
  h.open = thenShow(&StageMap::OpenMiniMap);
  h.close = thenShow(&StageMap::CloseMiniMap);
  h.previous = thenShow(&StageMap::ArrowPrevious);
  h.next = thenShow(&StageMap::ArrowNext);
  binding_->SetHandlers(h);
}

// Needs binding_ set: the handlers exist only once it is, and Update tests it. Without DR the tier
// texts keep the Display defaults.
void StageMap::WriteDisplay() const {
  AdventureMapPanel::Display d;
  d.mapName = MapNameText;
  if (DR != nullptr) d.tierTexts = {DR->LegendaryText, DR->EpicText, DR->RareText, DR->CommonText};
  d.mainMapShown = MainMapShown;
  d.page = SelectArea;
  d.description = ZoneDescription;
  binding_->Write(d);
}

// Built anew on each call, so a rule sees the other features as they are at that moment. A feature
// that is null leaves its inputs at their defaults instead of stopping the rest.
Zones::Inputs StageMap::Gather() const {
  Zones::Inputs in;
  if (GM != nullptr) {
    in.petStage = GM->PetStage;
    in.numberFormat = GM->NumberFormat;
  }
  if (MP != nullptr)
    in.portalDead = {MP->DimensionalDead, MP->DimensionalDead2, MP->DimensionalDead3, MP->DimensionalDead4};
  if (AB != nullptr) {
    in.legendKills = AB->BattleLegendMobCurrent;
    in.totalKills = AB->BattleTotalKillCurrent;
  }
  if (PM != nullptr) in.petLevel = PM->PetLevel();
  if (PTF != nullptr) in.unlockSpecial4 = PTF->UnlockSpecial4;
  if (PP != nullptr) in.plazaPrestigeCount = PP->PlazaPrestigeCount;
  if (AC != nullptr) in.challenge9Completion = AC->Challenge9Completion;
  if (CLM != nullptr) {
    in.beastmaster = CLM->BeastmasterLevel;
    in.animist = CLM->AnimistLevel;
    in.machinist = CLM->MachinistLevel;
  }
  if (SYM != nullptr) {
    in.sinEnergy = SYM->SinEnergyCurrent;
    in.cosEnergy = SYM->CosEnergyCurrent;
    in.tanEnergy = SYM->TanEnergyCurrent;
  }
  if (TRM != nullptr) {
    in.pureRomos = TRM->PureRomosTotal;
    in.pureAtomos = TRM->PureAtomosTotal;
    in.purePomos = TRM->PurePomosTotal;
  }
  in.oldPlayerSZ7 = OldPlayerSZ7;
  // Position is the flag number minus 10, so SZ12Unlock sits at index 2; keep this order in step
  // with UnlockFlag.
  in.szUnlock = {SZ10Unlock, SZ11Unlock, SZ12Unlock, SZ13Unlock, SZ14Unlock, SZ15Unlock};
  return in;
}

// Null means the location has no flag to set, and callers must test for it.
std::int32_t* StageMap::UnlockFlag(int flag) {
  switch (flag) {
    case 10: return &SZ10Unlock;
    case 11: return &SZ11Unlock;
    case 12: return &SZ12Unlock;
    case 13: return &SZ13Unlock;
    case 14: return &SZ14Unlock;
    case 15: return &SZ15Unlock;
    default: return nullptr;
  }
}

void StageMap::CurrentLocation() {
  if (CurrentMap < 0 || CurrentMap >= Zones::kLocations) return;
  const Zones::Location& l = Zones::At(CurrentMap);
  MapNameText = std::string(Zones::LocationName(l, Gather()));
  for (int g = 0; g < 3; ++g) {
    // Groups count from 1 and the array from 0: group 2 turns on Map[1] and switches Map[0] and
    // Map[2] off.
    const bool shown = g + 1 == l.group;
    Map[static_cast<std::size_t>(g)] = {shown ? 1.0f : 0.0f, shown, shown};
  }
}

void StageMap::Update(float /*deltaTime*/) {
  if (CurrentMap >= 0 && CurrentMap < Zones::kLocations && MP != nullptr) {
    const Zones::Location& l = Zones::At(CurrentMap);
    // Zero marks a map without a portal of its own; its title changes only through
    // CurrentLocation.
    if (l.ownPortal != 0) {
      const std::string_view name = MP->PortalDead(l.ownPortal) != 0 ? l.frameName : l.standingName;
      // Comparing first avoids building a new string on each frame when the title already matches.
      if (MapNameText != name) MapNameText = std::string(name);
    }
  }
  // Only this periodic write waits for the tab to be visible; the title above is kept current even
  // when the tab is hidden, and the handlers write without this test.
  if (binding_ && OCF != nullptr && OCF->Opacity(TabObject::AdventureFeature) > 0.2f) WriteDisplay();
}

void StageMap::ClickJoin() {
  if (PTF != nullptr) {
    const float pending = cs::Round(cs::Single(PTF->OfflineMobKilled));
    // Tested after rounding, so a remainder such as 0.3 counts as 0 and does not hold the player
    // back.
    if (pending > 0) {
      // With 3 kills banked, a click on an ordinary map stops here. On a map whose portal still
      // stands it goes on, and SelectLocation then drops the 3 if the target is another map.
      const bool standingPortal = CurrentMap >= 0 && CurrentMap < Zones::kLocations &&
                                  Zones::At(CurrentMap).ownPortal != 0 && MP != nullptr &&
                                  MP->PortalDead(Zones::At(CurrentMap).ownPortal) == 0;
      if (!standingPortal) return;
    }
  }
  const int map = Zones::MapOfJoinIndex(SelectMap);
  if (map < 0) return;
  SelectLocation(map);
}

// Nothing changes until the range and the join rule have passed, so a false return leaves the
// location as it was. The banked-kill test is in ClickJoin alone; a direct call skips it.
bool StageMap::SelectLocation(int map) {
  if (map < 0 || map >= Zones::kLocations) return false;
  const Zones::Location& l = Zones::At(map);
  if (!Zones::JoinOpen(l, Gather())) return false;
  if (PTF != nullptr) {
    PTF->FightLost = true;
    // Kills banked on the map being left belong to it: moving on must not pay them out on the new map.
    if (map != CurrentMap) PTF->OfflineMobKilled = 0;
  }
  // Must come after the comparison with the old CurrentMap above, or the banked kills would never
  // be cleared, and before CurrentLocation, which reads it for the title and group.
  CurrentMap = map;
  CurrentLocation();
  CloseMiniMap();
  // Recorded only after a successful join; Gather passes the flag back to the rules from then on.
  if (std::int32_t* flag = UnlockFlag(l.gate.unlockFlag)) *flag = 1;
  return true;
}

void StageMap::MouseOverLocation(int map) {
  if (map < 0 || map >= Zones::kLocations) return;
  const Zones::Location& l = Zones::At(map);
  const Zones::Inputs in = Gather();
  if (Zones::HoverOpen(l, in)) {
    SelectMap = l.joinIndex;
    ZoneDescription = Zones::OpenText(l, in);
  } else {
    // Drops the candidate of an earlier hover, so a click on a locked place cannot join the one
    // hovered before it.
    SelectMap = -1;
    ZoneDescription = Zones::LockedText(l, in);
  }
}

// The places that are not locations are matched by name first, and the rest goes to the zone
// table. An unknown name returns false and leaves the text and candidate untouched.
bool StageMap::MouseOver(std::string_view hover) {
  if (hover == "MouseOverGatheringZone")
    MouseOverGatheringZone();
  else if (hover == "MouseOverCraftingZone")
    MouseOverCraftingZone();
  else if (hover == "MouseOverCooking")
    MouseOverCooking();
  else if (hover == "MouseOverFishing")
    MouseOverFishing();
  else if (hover == "MouseOverComingSoon")
    MouseOverComingSoon();
  else {
    const int map = Zones::MapOfHover(hover);
    if (map < 0) return false;
    MouseOverLocation(map);
  }
  return true;
}

namespace {
// A missing manager counts as stage 0.
double Stage(const GameManager* gm) { return gm != nullptr ? gm->PetStage : 0; }
// The skills menu's places: open by their tabs' own rules, a locked one naming its tab's stage where it says one.
std::string BeatStage(double stage) { return "(Beat Stage " + FormatDouble(stage) + ")"; }
}  // namespace

void StageMap::MouseOverGatheringZone() {
  ZoneDescription = Gathering::Unlocked(Stage(GM))
                        ? "Mysterious Gathering\nYou found this place where it seems you could extract some "
                          "mysterious\nresources with the help of some of your demons and some spirit"
                        : "You need to work hard to get here " + BeatStage(Gathering::kUnlockPetStage);
}

// Opens by the same rule and stage as the gathering zone, so both change text together.
void StageMap::MouseOverCraftingZone() {
  ZoneDescription = Gathering::Unlocked(Stage(GM))
                        ? "Crafting Lab\nYou could try to mix some of the ingredients you found in the "
                          "adventure\nwith some ressources from this mysterious gathering place"
                        : "If you can get here, your life is going to change " + BeatStage(Gathering::kUnlockPetStage);
}

void StageMap::MouseOverCooking() {
  ZoneDescription = FishingMain::Unlocked(Stage(GM)) ? "King Kitchen\nI know you aren't really good at cooking, in "
                                                       "the worst scenario\nif you burn everything there is a lake "
                                                       "not too far"
                                                     : "This is a Kitchen Nightmares";
}

void StageMap::MouseOverFishing() {
  ZoneDescription = FishingMain::Unlocked(Stage(GM)) ? "The Lake\nLearn to be patient, relaxation is the key\nDon't "
                                                       "cast spell on this lake to speed thing!!!"
                                                     : "Want to swim?";
}

void StageMap::MouseOverComingSoon() {
  SelectMap = -1;
  ZoneDescription = "Coming Soon";
}

void StageMap::OpenMiniMap() {
  CurrentArea();
  if (OCF != nullptr) OCF->SetMinionMenuHidden(true);
  MainMapShown = true;
}

// Also runs after each successful join and when OCF calls it, so it must stay harmless on a map
// already closed. SelectArea is kept, and the map reopens on the same page.
void StageMap::CloseMiniMap() {
  if (OCF != nullptr) OCF->SetMinionMenuHidden(false);
  MainMapShown = false;
}

// Clears both arrays before setting one entry, so at most one page shows; a SelectArea outside
// 0..2 leaves them all hidden.
void StageMap::CurrentArea() {
  BMapShown = {};
  IMapShown = {};
  if (SelectArea < 0 || SelectArea > 2) return;
  BMapShown[static_cast<std::size_t>(SelectArea)] = true;
  IMapShown[static_cast<std::size_t>(SelectArea)] = true;
}

void StageMap::ArrowPrevious() {
  if (SelectArea > 0) {
    --SelectArea;
    CurrentArea();
  }
}

void StageMap::ArrowNext() {
  // Stops at the last page: 1 goes to 2, and at 2 nothing happens.
  if (SelectArea <= 1) {
    ++SelectArea;
    CurrentArea();
  }
}

}  // namespace vork
