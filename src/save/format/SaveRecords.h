// The records nested in the save record: companions, their wants, party slimes, training modules and
// loadouts. Member names and order are the stream format; each record lists them once in ForEachMember,
// which the stream writer and reader and the JSON copy walk. Fields past the stream's (display links,
// runtime state) belong to their owners, not here.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/BigValue.h"
#include "platform/SeededRandom.h"
#include "save/format/NetTypes.h"

namespace vork {

struct WantsData {
  static constexpr std::string_view kWireName = "WantsData";

  std::int32_t WantType = 0;
  std::int32_t WantSpecific = 0;

  template <class Self, class F>
  static void ForEachMember(Self& s, F&& f) {
    f("WantType", s.WantType);
    f("WantSpecific", s.WantSpecific);
  }
};

struct WaifuData {
  static constexpr std::string_view kWireName = "WaifuData";

  std::int32_t WaifuID = 0;
  double Mood = 0;
  double Exp = 0;
  std::int32_t Level = 0;
  std::int32_t AncestryLevels = 0;
  double Rarity = 0;
  std::int32_t AggressiveTrainingLevel = 0;
  std::int32_t PersonalityGoal = 0;
  double GoldCostMulti = 0;
  BigValue GoldCostMultiBD;
  double LogCostMulti = 0;
  double OreCostMulti = 0;
  double GemCostMulti = 0;
  double FishCostMulti = 0;
  double SoulCostMulti = 0;
  double JuiceCostMulti = 0;
  std::int32_t AgeInTicks = 0;
  NetArray<std::int32_t> BonusIDs;
  NetArray<double> BonusValue;
  std::shared_ptr<WantsData> Wants;
  NetListRef<WantsData> LastGifts;
  std::shared_ptr<platform::SeededRandom> randWant;
  std::shared_ptr<platform::SeededRandom> randLevel;
  std::int32_t WaifuSOID = 0;

  template <class Self, class F>
  static void ForEachMember(Self& s, F&& f) {
    f("WaifuID", s.WaifuID);
    f("Mood", s.Mood);
    f("Exp", s.Exp);
    f("Level", s.Level);
    f("AncestryLevels", s.AncestryLevels);
    f("Rarity", s.Rarity);
    f("AggressiveTrainingLevel", s.AggressiveTrainingLevel);
    f("PersonalityGoal", s.PersonalityGoal);
    f("GoldCostMulti", s.GoldCostMulti);
    f("GoldCostMultiBD", s.GoldCostMultiBD);
    f("LogCostMulti", s.LogCostMulti);
    f("OreCostMulti", s.OreCostMulti);
    f("GemCostMulti", s.GemCostMulti);
    f("FishCostMulti", s.FishCostMulti);
    f("SoulCostMulti", s.SoulCostMulti);
    f("JuiceCostMulti", s.JuiceCostMulti);
    f("AgeInTicks", s.AgeInTicks);
    f("BonusIDs", s.BonusIDs);
    f("BonusValue", s.BonusValue);
    f("Wants", s.Wants);
    f("LastGifts", s.LastGifts);
    f("randWant", s.randWant);
    f("randLevel", s.randLevel);
    f("WaifuSOID", s.WaifuSOID);
  }
};

struct SlimeData {
  static constexpr std::string_view kWireName = "SlimeData";

  std::int32_t SlimeID = 0;
  std::int32_t level = 0;
  std::int32_t trainingLevel = 0;
  double experience = 0;
  double AttackBonus = 1;  // a record missing its bonuses still hits, at the neutral rate
  double SpeedBonus = 1;
  double ResourceBonus = 0;
  std::int32_t waifuSOID = 0;
  std::int32_t SlimeColorType = 0;
  // Not saved: a party slime's countdown to its next hit, falling by AttackSpeed() a second. A new fighter waits
  // a second; a restored one is set to 0 by the load and hits at once.
  double TimeToAttack = 1;

  // How fast the slime's hits come round: its countdown falls by this a second.
  double AttackSpeed() const { return SpeedBonus; }

  template <class Self, class F>
  static void ForEachMember(Self& s, F&& f) {
    f("SlimeID", s.SlimeID);
    f("level", s.level);
    f("trainingLevel", s.trainingLevel);
    f("experience", s.experience);
    f("AttackBonus", s.AttackBonus);
    f("SpeedBonus", s.SpeedBonus);
    f("ResourceBonus", s.ResourceBonus);
    f("waifuSOID", s.waifuSOID);
    f("SlimeColorType", s.SlimeColorType);
  }
};

struct TrainingData {
  static constexpr std::string_view kWireName = "TrainingData";

  NetString Name;
  double Mana = 0;   // legacy, read only when above 0
  double Power = 0;  // legacy
  BigValue ManaBD;
  BigValue PowerBD;
  double Level = 0;
  double Bonus = 0;  // legacy
  double Value = 0;  // legacy
  BigValue BonusBD;
  BigValue ValueBD;

  template <class Self, class F>
  static void ForEachMember(Self& s, F&& f) {
    f("Name", s.Name);
    f("Mana", s.Mana);
    f("Power", s.Power);
    f("ManaBD", s.ManaBD);
    f("PowerBD", s.PowerBD);
    f("Level", s.Level);
    f("Bonus", s.Bonus);
    f("Value", s.Value);
    f("BonusBD", s.BonusBD);
    f("ValueBD", s.ValueBD);
  }
};

struct LoadoutData {
  static constexpr std::string_view kWireName = "LoadoutData";

  NetString loname;
  NetArray<std::int32_t> itemIDs;  // ten item ids, -1 for none

  template <class Self, class F>
  static void ForEachMember(Self& s, F&& f) {
    f("loname", s.loname);
    f("itemIDs", s.itemIDs);
  }
};

struct LoadoutWrapper {
  static constexpr std::string_view kWireName = "LoadoutWrapper";

  NetArray<std::shared_ptr<LoadoutData>> loadouts;

  template <class Self, class F>
  static void ForEachMember(Self& s, F&& f) {
    f("loadouts", s.loadouts);
  }
};

}  // namespace vork
