// The game scene with its inventory, headless: the bags are built (the scene has started), keys reach the
// engine's input, and small catalogues can stand in for the game's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../support/SaveString.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "items/InventoryScript.h"
#include "platform/Runtime.h"
#include "save/GameDataManager.h"
#include "save/format/GameData.h"
#include "save/format/SaveLog.h"

namespace vork::test {

struct InventoryScene {
  platform::Runtime runtime;
  GameSceneManagers m;
  InventoryScript* inv = nullptr;

  InventoryScene() {
    GameScene::Register(runtime);
    runtime.LoadScene(GameScene::kGameSceneName);
    m = GameScene::Find(runtime);
    m.Get<GameDataManager>()->SetManagers(m);
    inv = m.Get<InventoryScript>();
    runtime.Step(0);  // every Start: the bags are built
  }
  template <class T>
  T& Get() const {
    return *m.Get<T>();
  }
  void Frames(int n = 1, float dt = 1.0f / 30) {
    for (int k = 0; k < n; ++k) runtime.Step(dt);
  }
  platform::Input& Input() { return *runtime.services().input; }
  // A key pressed in one frame and let go in the next.
  void Tap(platform::Key key, bool shift = false) {
    if (shift) Input().PressKey(platform::Key::LeftShift);
    Input().PressKey(key);
    Frames();
    Input().ReleaseKey(key);
    Frames();
    if (shift) Input().ReleaseKey(platform::Key::LeftShift);
  }

  Armor& ItemAt(std::size_t position) const { return *inv->ItemAt(position)->AsArmor(); }
  SlotScript& Gear(std::size_t cell) const { return *inv->GearBag()->slots.at(cell); }
  SlotScript& Gem(std::size_t cell) const { return *inv->GemBag()->slots.at(cell); }
  CharButton& Worn(ArmorType type) const { return *inv->characterPanel.CellOf(static_cast<std::int32_t>(type)); }

  std::string SaveString() { return SaveStringOf(*this); }
  bool Load(const GameData& record) { return m.Get<GameDataManager>()->LoadDataFromSnapshot(record); }
};

// Gear and gem records for small catalogues.
inline std::unique_ptr<Armor> MakeArmor(std::int32_t id, ArmorType type, std::int32_t zone, std::int32_t stack = 10,
                                        Quality quality = Quality::Common) {
  auto a = std::make_unique<Armor>();
  a->itemID = id;
  a->armorType = type;
  a->ZoneFound = zone;
  a->stackSize = stack;
  a->quality = quality;
  a->MyTitle = "Item " + std::to_string(id);
  a->type = std::string(ArmorTypeName(type));
  a->icon = a->type;
  return a;
}

inline Catalogue WithBag(std::vector<std::unique_ptr<Armor>> armors) {
  Catalogue c;
  auto bag = std::make_unique<Bag>();
  bag->itemID = 1;
  bag->MyTitle = "Bag";
  c.push_back(std::move(bag));
  for (auto& a : armors) c.push_back(std::move(a));
  return c;
}

// Collects the save system's log lines while it lives.
struct SaveLogLines {
  std::vector<std::string> lines;
  SaveLog::Sink previous;
  SaveLogLines() {
    previous = SaveLog::SetSink([this](SaveLog::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~SaveLogLines() { SaveLog::SetSink(std::move(previous)); }
  bool Has(std::string_view part) const {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

}  // namespace vork::test
