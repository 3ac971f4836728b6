/*
 * Builds two texts of fourteen rows with an empty line between rows, so that labels and values
 * line up side by side. Start binds both labels and writes the fixed names once; Update rewrites
 * the values each frame while the tab has any opacity. ValueColumn reads the managers unchecked,
 * so SetSceneReferences has to run before the tab can show.
 */
#include "core/AllStats.h"

#include <cmath>

#include "achievements/AchievementBattle.h"
#include "achievements/OtherAchievements.h"
#include "achievements/RCAchievements.h"
#include "achievements/TrainingAchievement.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/NumberFormat.h"
#include "platform/Runtime.h"
#include "ui/Binder.h"
#include "ui/ElementWrites.h"
#include "ui/Label.h"

namespace vork {

std::string AllStats::LabelColumn() {
  // The initializer runs on the first call only; later calls copy the finished string.
  static const std::string column = [] {
    const auto labels = content::LoadKeyedTexts("stats/labels.txt");
    std::string out;
    for (int line = 1; line <= 14; ++line) {
      if (line > 1) out += "\n\n";
      out += labels.at(std::to_string(line));
    }
    return out;
  }();
  return column;
}

// Hours and minutes are first counted over the whole time, then reduced by the larger unit. For t
// = 97509, days is 1 and hours is 27, shown as 3; minutes are 1625 - 1620 = 5 and seconds 97509 -
// 97500 = 9.
std::string AllStats::DurationText(double t) {
  const double days = std::floor(t / 86400);
  const double hours = std::floor(t / 3600);
  return FormatDouble(days, "F0") + " Days " + FormatDouble(hours - 24 * days, "F0") + ":" +
         FormatDouble(std::floor(t / 60 - 60 * hours), "0#") + ":" +
         FormatDouble(std::floor(t - 60 * std::floor(t / 60)), "0#");
}

void AllStats::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  OCF = m.Get<OpenCloseFeature>();
  RCA = m.Get<RCAchievements>();
  OA = m.Get<OtherAchievements>();
  TA = m.Get<TrainingAchievement>();
  AB = m.Get<AchievementBattle>();
}

void AllStats::Start() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  if (s == nullptr) return;
  const ui::Binder tab = s->TabBinder("StatsFeature");
  column_ = tab.Bind<ui::Label>("AllStat").Ref();
  tab.Bind<ui::Label>("StatsLabels").SetText(LabelColumn());
}

// Row order is the contract with the label keys 1 to 14: a row added or moved here needs the same
// change there.
std::string AllStats::ValueColumn() const {
  const int nf = GM->NumberFormat;
  auto shortForm = [nf](const auto& v) { return StringUtils::ToShortString(v, 9, 3, nf); };
  std::string s = DurationText(GM->LifeTime);
  s += "\n\n" + DurationText(GM->Second);
  s += "\n\n" + shortForm(RCA->RCRebirthCountCurrent);
  s += "\n\n" + shortForm(OA->ManaCreatedCurrentBD);
  s += "\n\n" + FormatDouble(GM->PetStage);
  s += "\n\n" + shortForm(TA->TrainingTotalKillCurrent);
  s += "\n\n" + shortForm(TA->TrainingTotalExpCurrentBD);
  s += "\n\n" + shortForm(TA->TrainingTotalGoldCurrentBD);
  s += "\n\n" + shortForm(GM->TotalSoul);
  s += "\n\n" + shortForm(static_cast<double>(GM->TotalQuestDone));
  s += "\n\n" + shortForm(AB->BattlePetPointCurrent);
  s += "\n\n" + shortForm(AB->BattleItemDropCurrent);
  s += "\n\n" + shortForm(AB->BattleTotalKillCurrent);
  s += "\n\n" + shortForm(TA->TrainingTotalEssenceCurrentBD);
  return s;
}

void AllStats::Update(float /*deltaTime*/) {
  // A null OCF means the references are not set yet. While the tab is hidden, AllStat keeps its
  // last text.
  if (OCF == nullptr || !(OCF->Opacity(TabObject::StatsFeature) > 0)) return;
  AllStat = ValueColumn();
  ui::SetText(column_, AllStat);
}

}  // namespace vork
