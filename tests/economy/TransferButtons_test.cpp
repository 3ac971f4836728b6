// Every family of add buttons answers one state with one look: an amount of 1 beside 1e17 in the source
// fills the empty destination (the source keeps its value by rounding), and an amount of 0 changes nothing,
// so the button is drawn disabled saying so. Each family's question is the one its handler asks.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "EconomyScene.h"
#include "economy/DemonBoosts.h"

namespace vork {
namespace {

using test::EconomyScene;

struct Family {
  const char* name;
  std::function<void(EconomyScene&, double)> source;  // the pool the add takes from, set to this
  std::function<bool(EconomyScene&)> canAdd;
  std::function<std::string_view(EconomyScene&)> whyNot;
  std::function<void(EconomyScene&)> press;
  std::function<double(EconomyScene&)> placed;  // the destination, empty at the start
};

std::vector<Family> Families() {
  using S = EconomyScene;
  return {
      {"training", [](S& s, double v) { s.gm->CurrentManaBD = BigValue(v); },
       [](S& s) { return s.Get<TrainingManager>().CanAdd("Sword"); },
       [](S& s) { return s.Get<TrainingManager>().WhyNot("Sword", true); },
       [](S& s) { s.Get<TrainingManager>().ClickAdd("Sword"); },
       [](S& s) { return s.Get<TrainingManager>().GetModule("Sword")->currentManaBD().ToDouble(); }},
      {"demon boost", [](S& s, double v) { s.gm->CurrentSlaves = v; },
       [](S& s) { return DemonBoosts::CanAdd(*s.gm, s.Get<BoostIncome>().BoostGoldCurrentSlaves); },
       [](S& s) { return DemonBoosts::WhyNot(*s.gm, s.Get<BoostIncome>().BoostGoldCurrentSlaves, true); },
       [](S& s) { s.Get<BoostIncome>().ClickBoostGoldAdd(); },
       [](S& s) { return s.Get<BoostIncome>().BoostGoldCurrentSlaves; }},
      {"reproduction", [](S& s, double v) { s.gm->CurrentSlaves = v; },
       [](S& s) { return s.Get<Reproduction>().CanAdd(); }, [](S& s) { return s.Get<Reproduction>().WhyNotAdd(); },
       [](S& s) { s.Get<Reproduction>().ReproductionAdd(); },
       [](S& s) { return s.Get<Reproduction>().ReproductionCurrentSlaves; }},
      {"generator", [](S& s, double v) { s.gm->CurrentPower = v; }, [](S& s) { return s.Get<PowerUse>().CanAdd(); },
       [](S& s) { return s.Get<PowerUse>().WhyNot(true); }, [](S& s) { s.Get<PowerUse>().AddPower(); },
       [](S& s) { return s.Get<PowerUse>().PowerInvestedCurrent; }},
      {"baby demons", [](S& s, double v) { s.gm->CurrentBabySlaves = v; },
       [](S& s) { return s.Get<BabySlavesBoost>().CanAdd(BabySlavesBoost::HellSpirit); },
       [](S& s) { return s.Get<BabySlavesBoost>().WhyNot(BabySlavesBoost::HellSpirit, true); },
       [](S& s) { s.Get<BabySlavesBoost>().HellSpiritBoostAdd(); },
       [](S& s) { return s.Get<BabySlavesBoost>().HellSpiritCurrentBaby; }},
      {"minion lab", [](S& s, double v) { s.Get<FoodProd>().CurrentPetFood = v; },
       [](S& s) { return s.Get<MinionLab>().CanAdd(LabId::Attack); },
       [](S& s) { return s.Get<MinionLab>().WhyNot(LabId::Attack, true); },
       [](S& s) { s.Get<MinionLab>().AttackAdd(); }, [](S& s) { return s.Get<MinionLab>().AttackCurrentFood; }},
      {"gathering", [](S& s, double v) { s.gm->CurrentSlaves = v; },
       [](S& s) { return s.Get<Gathering>().CanAddSlaves(Node::Void); },
       [](S& s) { return s.Get<Gathering>().WhyNotSlaves(Node::Void, true); },
       [](S& s) { s.Get<Gathering>().AddSlavesVoid(); }, [](S& s) { return s.Get<Gathering>().VoidSlaves; }},
      {"dungeon", [](S& s, double v) { s.gm->CurrentShadow = v; },
       [](S& s) { return s.Get<Dungeon>().CanAdd(Dungeon::ATTACKDG); },
       [](S& s) { return s.Get<Dungeon>().WhyNot(Dungeon::ATTACKDG, true); },
       [](S& s) { s.Get<Dungeon>().AttackAdd(); }, [](S& s) { return s.Get<Dungeon>().AttackShadow; }},
      {"synergy", [](S& s, double v) { s.gm->CurrentBabySlaves = v; },
       [](S& s) { return s.Get<SynergyMain>().CanAdd(1); }, [](S& s) { return s.Get<SynergyMain>().WhyNot(1, true); },
       [](S& s) { s.Get<SynergyMain>().Layer1AddBaby(); }, [](S& s) { return s.Get<SynergyMain>().Layer1BabyCurrent; }},
  };
}

TEST(TransferButtons, OneBeside1e17FillsTheDestinationAndAnAmountOf0ChangesNothing) {
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    EconomyScene s;
    s.gm->MaxStageLife = 50;  // reproduction's first stage open
    f.source(s, 1e17);
    s.gm->SetManaInputBD(BigValue(1));
    ASSERT_TRUE(f.canAdd(s));
    f.press(s);
    EXPECT_EQ(f.placed(s), 1);

    s.gm->SetManaInputBD(BigValue(0));  // as a percentage of an empty pool leaves it for a frame
    EXPECT_FALSE(f.canAdd(s));
    EXPECT_EQ(f.whyNot(s), "The transfer amount is 0");
    f.press(s);
    EXPECT_EQ(f.placed(s), 1);
  }
}

}  // namespace
}  // namespace vork
