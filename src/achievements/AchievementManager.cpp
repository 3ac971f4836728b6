/*
 * Feeds the achievements tab and routes its input. Start binds the tab's elements, which needs
 * SetSceneReferences to have run first; Update then writes the tab on each frame that it shows.
 * Presses come back through Act, which changes the page, hands a statistic's number to its page
 * object or passes a release to AB. Levels and texts are read from the page objects at write time,
 * so no copy of them is kept here.
 */
#include "achievements/AchievementManager.h"

#include "achievements/AchievementBattle.h"
#include "achievements/AchievementsPanel.h"
#include "achievements/AchievementsWaifu.h"
#include "achievements/BattlefieldAchievements.h"
#include "achievements/CSTAchievements.h"
#include "achievements/GathCraftAchievement.h"
#include "achievements/OtherAchievements.h"
#include "achievements/RCAchievements.h"
#include "achievements/TrainingAchievement.h"
#include "core/OpenCloseFeature.h"
#include "core/base/ManagerLookup.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/WeakCall.h"

namespace vork {

AchievementManager::AchievementManager() = default;
AchievementManager::~AchievementManager() = default;

void AchievementManager::SetSceneReferences(const GameSceneManagers& m) {
  AB = m.Get<AchievementBattle>();
  BA = m.Get<BattlefieldAchievements>();
  CST = m.Get<CSTAchievements>();
  GCA = m.Get<GathCraftAchievement>();
  OA = m.Get<OtherAchievements>();
  RC = m.Get<RCAchievements>();
  TA = m.Get<TrainingAchievement>();
  AW = m.Get<AchievementsWaifu>();
  OCF = m.Get<OpenCloseFeature>();
  wired_ = true;
}

AchievementManager* AchievementManager::i() {
  static platform::Ref<AchievementManager> cache;
  return ManagerLookup::GetManager(cache, "AchievementManager");
}

void AchievementManager::Start() {
  if (!wired_) return;
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // With no screen, binding_ stays null, and Update, ShowPage and RewriteLabels test for that
  // before they touch the tab.
  if (s == nullptr) return;
  binding_ = std::make_unique<AchievementsPanel::Binding>(s->TabBinder(AchievementsPanel::kFeature));
  binding_->SetHandlers(platform::WeakCall(
      this, [](AchievementManager& am, AchievementsPanel::Action action, int value) { am.Act(action, value); }));
}

void AchievementManager::Update(float /*deltaTime*/) {
  if (!binding_) return;
  if (!OCF->Shown(TabObject::AchievementsFeature)) {
    open_ = false;
    return;
  }
  // Only the first frame of an opening resets the page; open_ then holds until a frame finds the
  // tab hidden.
  if (!open_) {
    open_ = true;
    ShownPage = 1;
  }
  WriteTab();
}

void AchievementManager::Act(AchievementsPanel::Action action, int value) {
  using A = AchievementsPanel::Action;
  switch (action) {
    case A::Page: ShowPage(value); break;
    case A::Stat: Select(value); break;
    case A::Release: AB->PointerReleased(); break;
  }
  WriteTab();
}

void AchievementManager::ShowPage(int item) {
  if (item < 1 || item > AchievementsPanel::kPageCount) return;
  ShownPage = item;
  if (!binding_ || !OCF->Shown(TabObject::AchievementsFeature)) return;
  open_ = true;  // a page chosen in the frame the tab opened stays chosen
  WriteTab();
}

// The pages by their statistics' numbers (1–15, 21–34, 41–50, 61–68, 81–97, 100–114, 120–127, 140–148).
void AchievementManager::Select(int number) {
  // Only upper bounds are tested, so the order of the lines matters: 45 fails 15 and 34, then
  // matches 50 and goes to CST. A number in a gap, such as 16, falls to the next page.
  if (number <= 15) return AB->Display(number);
  if (number <= 34) return TA->Display(number);
  if (number <= 50) return CST->Display(number);
  if (number <= 68) return RC->Display(number);
  if (number <= 97) return OA->Display(number);
  if (number <= 114) return GCA->Display(number);
  if (number <= 127) return BA->Display(number);
  AW->Display(number);
}

// Uses the same bounds as Select; change both together, or an entry would show one page's level
// and open another's text.
double AchievementManager::LevelOf(int number) const {
  if (number <= 15) return AB->LevelOf(number);
  if (number <= 34) return TA->LevelOf(number);
  if (number <= 50) return CST->LevelOf(number);
  if (number <= 68) return RC->LevelOf(number);
  if (number <= 97) return OA->LevelOf(number);
  if (number <= 114) return GCA->LevelOf(number);
  if (number <= 127) return BA->LevelOf(number);
  return AW->LevelOf(number);
}

void AchievementManager::RewriteLabels() {
  if (binding_) binding_->Forget();
}

// Callers must make sure binding_ is set. The views in d and the lambda's this are used only
// during Write, which keeps neither.
void AchievementManager::WriteTab() {
  AchievementsPanel::Display d;
  d.page = ShownPage;
  d.trophies = AB->TrophyCount;
  d.progress = AB->ProgressText;
  d.tasks = AB->TasksText;
  d.level = [this](int number) { return LevelOf(number); };
  binding_->Write(d);
}

}  // namespace vork
