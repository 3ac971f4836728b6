#include "core/GameManager.h"

#include <vector>

#include "core/ManagerLookup.h"

namespace vork {

GameManager* GameManager::i() {
  static platform::Ref<GameManager> cache;
  return ManagerLookup::GetManager(cache, "GameManager");
}

GameManager* GameManager::MyInstance() {
  static platform::Ref<GameManager> instance;
  return ManagerLookup::MyInstance(instance);
}

GameManager::GameManager()
    : OffenseGoalBD(MakeNetArray<BigValue>(std::vector<BigValue>(11))),
      DefenseGoalBD(MakeNetArray<BigValue>(std::vector<BigValue>(11))),
      WarriorSkills(MakeNetArray<BigValue>(std::vector<BigValue>(5))),
      ShadowSkills(MakeNetArray<BigValue>(std::vector<BigValue>(5))),
      HeightRatio(1),
      currentSoul(kSoulOffset) {}

void GameManager::SetManaInputBD(const BigValue& value) {
  if (!(manaInputBD_ != value)) return;
  manaInputBD_ = value;
  ManaInputChanged.Raise();
}

void GameManager::SetPreset(int index, const BigValue& value) {
  BigValue& preset = soulManaInputBD_[index];
  if (preset != value) preset = value;
}

}  // namespace vork
