// The scene of the synergy tests: the shared headless game scene with the synergy tab open to `completions`
// of challenge 13 (0 leaves it shut), and shorthands for a layer's fields.
#pragma once

#include "../support/HeadlessScene.h"

namespace vork::test {

struct SynergyScene : HeadlessScene {
  explicit SynergyScene(int completions = 1, bool withScreen = false) : HeadlessScene(withScreen) {
    sym = m.Get<SynergyMain>();
    Get<AcceptChallenge>().Challenge13Completion = completions;
  }
  double& Level(int n) const { return sym->*SynergyMain::FieldsOf(n).level; }
  double& Exp(int n) const { return sym->*SynergyMain::FieldsOf(n).expCurrent; }
  double& ExpTarget(int n) const { return sym->*SynergyMain::FieldsOf(n).expTarget; }
  double& Babies(int n) const { return sym->*SynergyMain::FieldsOf(n).babyCurrent; }
  double& Progress(int n) const { return sym->*SynergyMain::FieldsOf(n).progressCurrent; }
  double& ProgressTarget(int n) const { return sym->*SynergyMain::FieldsOf(n).progressTarget; }
  double& Pow(int n) const { return sym->*SynergyMain::FieldsOf(n).powCurrent; }
  double& Bonus(int n) const { return sym->*SynergyMain::FieldsOf(n).bonus; }
  double& Saved(int n) const { return sym->*SynergyMain::FieldsOf(n).savedBaby; }
  std::int32_t& Unlock(int n) const { return sym->*SynergyMain::FieldsOf(n).unlock; }
  // Baby demons working in layer n, placed as an add would (the count and the total alike).
  void Place(int n, double babies) const {
    Babies(n) += babies;
    sym->BabyWorking += babies;
  }
  void Amount(double amount) const { gm->SetManaInputBD(BigValue(amount)); }
  void OpenTab() const { Get<OpenCloseFeature>().SynergyOpening(); }
  SynergyMain* sym = nullptr;
};

}  // namespace vork::test
