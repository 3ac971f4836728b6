// The scene of the gathering and crafting tests: the shared headless game scene with the two managers' draws
// scripted (an empty script draws each range's lower end) and, unless a test runs the clock, their timers
// stopped so the tests call the ticks themselves.
#pragma once

#include "../support/HeadlessScene.h"
#include "platform/UniformDraw.h"

namespace vork::test {

struct CraftingScene : HeadlessScene {
  explicit CraftingScene(bool withScreen = false, bool timers = false) : HeadlessScene(withScreen) {
    gt = m.Get<Gathering>();
    cr = m.Get<Crafting>();
    inv = m.Get<InventoryScript>();
    gt->Rand = &rand;
    cr->Rand = &rand;
    if (!timers) {
      gt->CancelInvoke();
      cr->CancelInvoke();
    }
  }
  void Amount(double a) { gm->SetManaInputBD(BigValue(a)); }
  // Gem `gem` at `level` levels in the gem bag.
  void SetLevel(int gem, int level) {
    Item* item = inv->GetByID(gems::Of(gem).itemId);
    while (item->Count() > level) item->Remove();
    if (item->Count() < level) inv->AddItem(item, level - item->Count());
  }
  void OpenCrafting() {
    gm->PetStage = 140;
    Get<OpenCloseFeature>().CraftingOpening();
  }
  void OpenGathering() {
    gm->PetStage = 140;
    Get<OpenCloseFeature>().GatheringOpening();
  }

  platform::ScriptedRandom rand;
  Gathering* gt = nullptr;
  Crafting* cr = nullptr;
  InventoryScript* inv = nullptr;
};

}  // namespace vork::test
