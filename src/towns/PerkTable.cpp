/*
 * Holds the one table that describes all 146 perks, built at compile time from small constexpr
 * helpers, one per perk family. Each row ties a perk's number to a member of PlazaPrestige, and
 * PerkField reads or raises that member whether it is an int32 or a double. The meaning of price,
 * growth and cap depends on the family, and PlazaPrestige's price and cap rules read them that
 * way. PerkOf turns a k into a row by position, so the rows must stay in k order. The name
 * functions at the end derive cover, buy and panel names from the field name unless the row
 * overrides them.
 */
#include "towns/PerkTable.h"

#include <string_view>

#include "platform/CsNumeric.h"

#include "towns/PlazaPrestige.h"

namespace vork {

double PerkField::Get(const PlazaPrestige& pp) const { return i != nullptr ? static_cast<double>(pp.*i) : pp.*d; }

void PerkField::Add(PlazaPrestige& pp, double step) const {
  if (i != nullptr) {
    // An int level loses any fraction of the step and wraps around at the int32 limits instead of
    // overflowing, which would be undefined.
    pp.*i = cs::WrapAdd(pp.*i, static_cast<std::int32_t>(step));
  } else {
    pp.*d += step;
  }
}

namespace {

using PP = PlazaPrestige;
using R = PerkRow;
constexpr PerkPage P1a = PerkPage::P1a, P2 = PerkPage::P2;

// A field and its name, written once.
struct FieldOf {
  static constexpr PerkField I(std::int32_t PP::*p) { return PerkField{p, nullptr}; }
  static constexpr PerkField D(double PP::*p) { return PerkField{nullptr, p}; }
};
#define VORK_I(f) #f, FieldOf::I(&PP::f)
#define VORK_D(f) #f, FieldOf::D(&PP::f)

// The battlefield counters are read by kind, so the field stays empty; the comparison is "at
// least".
constexpr PerkRequirement Counter(PerkNeed kind, double need) { return {kind, need, false, {}}; }
constexpr PerkRequirement AtLeast(PerkField f, double need) { return {PerkNeed::Field, need, false, f}; }
// Strict, so a need of 0 is met by any level above 0.
constexpr PerkRequirement Above(PerkField f, double need) { return {PerkNeed::Field, need, true, f}; }

// One purchase at a flat price. The requirement is what RefreshCovers turns into the Lock cover,
// so for k 2 the lock stays until GobPerkI reaches 1.
constexpr R Unit(int k, const char* name, PerkField f, double price, PerkRequirement needs) {
  R r{k, name, PerkFamily::UnitSkill, f};
  r.price = price;
  r.needs = needs;
  return r;
}

// Multiplier and divisor are stored apart: k 29 has 1 and 50, a factor of 0.02, which is why its
// format keeps two decimals.
constexpr PerkBonus Shown(double mul, const char* format, double div = 1) { return {mul, div, false, format}; }
constexpr PerkBonus Plain(double mul) { return {mul, 1, false, "N0", false}; }  // no "%"

// The price stays the same at every level: k 9 costs 10 each time, 800 for all 80 levels. A null
// prefix makes CoverPrefix fall back to the field name.
constexpr R Fixed(int k, const char* name, PerkField f, double price, double cap, PerkBonus bonus, const char* prefix) {
  R r{k, name, PerkFamily::Levelled, f};
  r.price = price;
  r.cap = cap;
  r.bonus = bonus;
  r.coverPrefix = prefix;
  return r;
}
// Here the price argument is the step of a growing price. Level n costs n steps, so k 33 asks
// 5000, 10000, 15000 and so on, and all 250 levels together cost 5000 × 31375 = 156875000.
constexpr R Rising(int k, const char* name, PerkField f, double step, double cap, PerkBonus bonus, const char* prefix) {
  R r = Fixed(k, name, f, step, cap, bonus, prefix);
  r.rising = true;
  return r;
}

// The page defaults to 1a, which all unlock rows from k 41 to 73 use. No cap is set, because this
// family is stopped by its level no longer being 0.
constexpr R Once(int k, const char* name, PerkField f, double price, PerkPage page = P1a) {
  R r{k, name, PerkFamily::Unlock, f};
  r.price = price;
  r.page = page;
  return r;
}
// The counter goes up by 1 with each purchase, next to the perk's own level. It may be null, as
// for k 62, where only the cover prefix is wanted.
constexpr R Slot(R r, std::int32_t PP::*counter, const char* prefix) {
  r.counter = counter;
  r.coverPrefix = prefix;
  return r;
}
// The bonus is the full new value, not an increase, so a later row must carry the larger number
// and require the row before it, as k 71 requires k 70.
constexpr R Reinc(R r, double bonus, PerkRequirement needs = {}) {
  r.reincBonus = bonus;
  r.needs = needs;
  return r;
}

// A chance triple: tier I at `first`, tier II's step, tier III's start price, growth and cap.
struct Triple {
  double first, step, p, q, cap;
};

constexpr R Tier(int k, const char* name, PerkField f, int stem, PerkTier tier) {
  R r{k, name, PerkFamily::Chance, f};
  r.tier = tier;
  r.stem = stem;
  // The base comes from the stem's text: an ending of "x10" gives 10 and anything else gives 5. A
  // stem with another number would silently get 5.
  r.base = std::string_view(kChanceStems[static_cast<std::size_t>(stem)]).ends_with("x10") ? 10 : 5;
  r.page = P2;
  return r;
}
constexpr R TierI(int k, const char* name, PerkField f, int stem, Triple t) {
  R r = Tier(k, name, f, stem, PerkTier::I);
  r.price = t.first;
  return r;
}
constexpr R TierII(int k, const char* name, PerkField f, int stem, Triple t, PerkField first) {
  R r = Tier(k, name, f, stem, PerkTier::II);
  // This is the step, not the first price: PerkPaid charges it level + 10 times, so 250 means 2500
  // for the first level and 1487500 for all 100.
  r.price = t.step;
  // The cap of 100 has to match tier III's requirement below and kTierIIFull in the cover rule.
  // With a lower cap tier III could never be opened.
  r.cap = 100;
  r.needs = Above(first, 0);
  return r;
}
// Each level multiplies the price by q: k 79 starts at 2e7 with q = 2 and cap 5, so its levels
// cost 2e7, 4e7, 8e7, 1.6e8 and 3.2e8.
constexpr R TierIII(int k, const char* name, PerkField f, int stem, Triple t, PerkField second) {
  R r = Tier(k, name, f, stem, PerkTier::III);
  r.price = t.p;
  r.growth = t.q;
  r.cap = t.cap;
  // The full 100 levels of tier II are needed, unlike tier II itself, which opens with the one
  // purchase of tier I.
  r.needs = AtLeast(second, 100);
  return r;
}
// One use fills three neighbouring rows, k to k + 2, and passes each tier the field of the tier
// below as its requirement. The Triple must be wrapped in parentheses where the macro is used,
// because the preprocessor would otherwise split it at its commas.
#define VORK_TRIPLE(k, stem, index, t)                                             \
  TierI(k, VORK_D(stem##PerkI), index, t),                                         \
      TierII(k + 1, VORK_D(stem##PerkII), index, t, FieldOf::D(&PP::stem##PerkI)), \
      TierIII(k + 2, VORK_D(stem##PerkIII), index, t, FieldOf::D(&PP::stem##PerkII))

// Page 3: the power law's M and D, a cap on two rows, the shown bonus (f × T(L), or f × L where `linear`).
constexpr R Power(int k, const char* name, PerkField f, double m, double d, double factor, bool linear = false,
                  const char* format = nullptr, double cap = 0) {
  // price and growth hold M and D of the page 3 law, ((L + 1) × M) ^ (L / D + 1). A smaller D
  // makes the exponent climb faster: with D = 50 it reaches 2 at level 50, with D = 250 only at
  // level 250.
  R r{k, name, PerkFamily::Page3, f};
  r.price = m;
  r.growth = d;
  // The default of 0 leaves the perk without an end, since PerkBelowCap takes 0 on this page as no
  // cap.
  r.cap = cap;
  // The third value asks for T(L), so it is the opposite of linear.
  r.bonus = {factor, 1, !linear, format};
  r.page = PerkPage::P3;
  return r;
}

// Page 4: b^L × M up to the cap, the bonus L × f.
constexpr R Series(int k, const char* name, PerkField f, double b, double m, double cap, double factor,
                   const char* format = nullptr, bool percent = true, bool minus = false) {
  // The argument order is b then M, but the row keeps M in price and b in growth. k 133 costs 1e36
  // at level 0 and 8e36 at level 3.
  R r{k, name, PerkFamily::Page4, f};
  r.price = m;
  r.growth = b;
  // Unlike page 3, a cap of 0 here would block the perk from the start, so every row gives a real
  // one.
  r.cap = cap;
  r.bonus = {factor, 1, false, format, percent, minus};
  r.page = PerkPage::P4;
  return r;
}
// Replaces the names that BuyName and PanelName would otherwise derive. Null keeps the derived
// one: k 40 overrides only the buy name and k 138 only the panel name.
constexpr R Named(R r, const char* buy, const char* panel = nullptr) {
  r.buyName = buy;
  r.panelName = panel;
  return r;
}

// The fields that requirements of other rows point at. They are constants because the table that
// uses them is built at compile time.
constexpr PerkField kGobI = FieldOf::I(&PP::GobPerkI), kSucI = FieldOf::I(&PP::SucPerkI),
                    kGolI = FieldOf::I(&PP::GolPerkI), kAngI = FieldOf::I(&PP::AngPerkI),
                    kReincI = FieldOf::I(&PP::SReincPerk), kReincII = FieldOf::I(&PP::SReincPerkII);

// clang-format off
constexpr std::array<PerkRow, kPerkCount> kTable = {{
    // ---- k 1-8: unit skills (k, field, price, requirement) ----
    Unit(1, VORK_I(GobPerkI), 50, Counter(PerkNeed::UnitsBought, 500)),
    Unit(2, VORK_I(GobPerkII), 250, AtLeast(kGobI, 1)),
    Unit(3, VORK_I(SucPerkI), 100, Counter(PerkNeed::Unit2Bought, 1000)),
    Unit(4, VORK_I(SucPerkII), 500, AtLeast(kSucI, 1)),
    Unit(5, VORK_I(GolPerkI), 200, Counter(PerkNeed::HighestWave, 50)),
    Unit(6, VORK_I(GolPerkII), 1000, AtLeast(kGolI, 1)),
    Unit(7, VORK_I(AngPerkI), 500, Counter(PerkNeed::HighestWave, 150)),
    Unit(8, VORK_I(AngPerkII), 2500, AtLeast(kAngI, 1)),
    // ---- k 9-40: levelled perks (k, field, price or step, cap, shown bonus, cover prefix) ----
    Fixed(9, VORK_D(BFAtkPerkI), 10, 80, Shown(2.5, "N1"), nullptr),
    Fixed(10, VORK_D(BFSpdPerkI), 25, 25, Shown(1, "N0"), nullptr),
    Fixed(11, VORK_D(BFCoDPerkI), 20, 25, Shown(1, "N0"), nullptr),
    Fixed(12, VORK_D(PlazaPricePerkI), 25, 25, Shown(1, "N0"), nullptr),
    Fixed(13, VORK_D(BFPricePerkI), 25, 35, Shown(1, "N0"), nullptr),
    Fixed(14, VORK_D(BFGainPerkI), 10, 80, Shown(2.5, "N1"), nullptr),
    Fixed(15, VORK_D(BFCounterPerkI), 25, 20, Shown(2.5, "N1"), nullptr),
    Fixed(16, VORK_D(FSMastPerkI), 50, 50, Shown(2, "N0"), nullptr),
    Fixed(17, VORK_D(FSIdleSpeedPerkI), 50, 25, Shown(2, "N0"), nullptr),
    Fixed(18, VORK_D(FSActiveSpeedPerkI), 100, 35, Shown(2, "N0"), nullptr),
    Fixed(19, VORK_D(ManaCapRatePerkI), 500, 50, Shown(1, "N0"), "ManaCapRatePerk"),
    Fixed(20, VORK_D(HellManaPerkI), 250, 200, Shown(1, "N0"), "HellManaPerk"),
    Fixed(21, VORK_D(SpiritRefillPerkI), 400, 500, Plain(5), "SpiritRefillPerk"),
    Fixed(22, VORK_D(ShadowCostPerkI), 1500, 75, Shown(1, "N0"), "ShadowPricePerk"),
    Fixed(23, VORK_D(PetFoodPerkI), 1000, 500, Shown(1, "N0"), "PetFoodPerk"),
    Fixed(24, VORK_D(PetPointPerkI), 2000, 300, Plain(1), "PetPointPerk"),
    Fixed(25, VORK_D(MinionAtkPerkI), 1500, 250, Shown(1, "N1", 10), "MinionAtkPerk"),
    Fixed(26, VORK_D(MinionDefPerkI), 1500, 250, Shown(1, "N1", 10), "MinionDefPerk"),
    Fixed(27, VORK_D(DropPerkI), 2000, 200, Shown(1, "N0"), "DropPerk"),
    Fixed(28, VORK_D(RarityPerkI), 5000, 100, Shown(1, "N0"), "RarityPerk"),
    Fixed(29, VORK_D(CritChancePerkI), 2000, 500, Shown(1, "N2", 50), "CritChancePerk"),
    Fixed(30, VORK_D(DoubleChancePerkI), 2000, 500, Shown(1, "N2", 50), "DoubleAtkPerk"),
    Fixed(31, VORK_D(OffensePerkI), 2000, 500, Shown(2, "N0"), "OffensePerk"),
    Fixed(32, VORK_D(DefensePerkI), 1000, 500, Shown(2, "N0"), "DefensePerk"),
    Rising(33, VORK_D(GathExpPerkI), 5000, 250, Shown(1, "N0"), "GathExpPerk"),
    Rising(34, VORK_D(GathResPerkI), 12500, 200, Shown(1, "N0"), "GathResPerk"),
    Rising(35, VORK_D(GathSpdPerkI), 25000, 100, Shown(1, "N0"), "GathSpdPerk"),
    Rising(36, VORK_D(FishMastPerkI), 5000, 250, Shown(2, "N0"), "FishMastPerk"),
    Rising(37, VORK_D(MeditPerkI), 2500, 500, Shown(2, "N0"), "MeditPerk"),
    Rising(38, VORK_D(EssencePerkI), 10000, 500, Shown(2, "N0"), "EssencePerk"),
    Rising(39, VORK_D(DungeonPerkI), 5000, 500, Shown(2, "N0"), "DungeonPerk"),
    Named(Rising(40, VORK_D(PerkBonusI), 7500, 200, Shown(1, "N0"), "PerkBonus"), "BuyBonusPerkI"),
    // ---- k 41-73: unlocks and slots (k, field, price; the counter and cover prefix; the reincarnation bonus) ----
    Once(41, VORK_I(RodPerkI), 150),
    Once(42, VORK_I(BaitPerkI), 75),
    Once(43, VORK_I(BaitPerkII), 100),
    Once(44, VORK_I(GenPerkI), 250),
    Once(45, VORK_I(ConPerkI), 75),
    Once(46, VORK_I(DunPerkI), 125),
    Once(47, VORK_I(ChaPerkI), 250),
    Slot(Once(48, VORK_I(SlimesMuseumBonusPerkI), 500), &PP::SlimesMuseumBonus, "SlimesMuseumBonusI"),
    Once(49, VORK_I(RodPerk2), 750),
    Once(50, VORK_I(BaitPerk3), 1000),
    Once(51, VORK_I(RodPerk3), 1250),
    Slot(Once(52, VORK_I(SlimesMuseumBonusPerkII), 20000), &PP::SlimesMuseumBonus, "SlimesMuseumBonusII"),
    Once(53, VORK_I(PlazaSavePerk), 5e6),
    Slot(Once(54, VORK_I(BedPerkI), 1e5), &PP::SlimesBedsPerk, "SlimesBedIPerk"),
    Slot(Once(55, VORK_I(PartyPerkI), 2.5e5), &PP::SlimesPartyPerk, "SlimesPartyIPerk"),
    Slot(Once(56, VORK_I(VatsPerkI), 5e4), &PP::SlimesVatsPerk, "SlimesVatsIPerk"),
    Slot(Once(57, VORK_I(VatsPerkII), 2.5e5), &PP::SlimesVatsPerk, "SlimesVatsIIPerk"),
    Slot(Once(58, VORK_I(BedPerkII), 1e6), &PP::SlimesBedsPerk, "SlimesBedIIPerk"),
    Slot(Once(59, VORK_I(PartyPerkII), 1e7), &PP::SlimesPartyPerk, "SlimesPartyIIPerk"),
    Slot(Once(60, VORK_I(VatsPerkIII), 7.5e5), &PP::SlimesVatsPerk, "SlimesVatsIIIPerk"),
    Slot(Once(61, VORK_I(VatsPerkIV), 1.5e6), &PP::SlimesVatsPerk, "SlimesVatsIVPerk"),
    Named(Slot(Once(62, VORK_I(SlimesMuseumSlotPerk), 1.5e7), nullptr, "SlimesMuseumSlot"), "BuySlimesMuseumSlot"),
    Slot(Once(63, VORK_I(VatsPerkV), 5e6), &PP::SlimesVatsPerk, "SlimesVatsVPerk"),
    Slot(Once(64, VORK_I(SlimesMuseumBonusPerkIII), 2.5e7), &PP::SlimesMuseumBonus, "SlimesMuseumBonusIII"),
    Once(65, VORK_I(BaitPerk15), 7.5e7),
    Once(66, VORK_I(BaitPerk16), 2.5e9),
    Once(67, VORK_I(BaitPerk18), 5e9),
    Slot(Once(68, VORK_I(SlimesMuseumBonusPerkIV), 1e10), &PP::SlimesMuseumBonus, "SlimesMuseumBonusIV"),
    Once(69, VORK_I(BaitPerk22), 2.5e10),
    Reinc(Once(70, VORK_I(SReincPerk), 1e11), 10),
    Reinc(Once(71, VORK_I(SReincPerkII), 2.5e13), 100, Above(kReincI, 0)),
    Slot(Once(72, VORK_I(SlimesMuseumBonusPerkV), 5e13), &PP::SlimesMuseumBonus, "SlimesMuseumBonusV"),
    Reinc(Once(73, VORK_I(SReincPerkIII), 1e19), 1000, Above(kReincII, 0)),
    // ---- k 74-103: chance triples (tier I price; tier II step; tier III start price, growth, cap) ----
    VORK_TRIPLE(74, Goldx10, 0, (Triple{5e5, 250, 1e7, 1.15, 15})),
    VORK_TRIPLE(77, Expx5, 1, (Triple{1e6, 500, 2e7, 2, 5})),
    VORK_TRIPLE(80, GatherExpx10, 2, (Triple{1.5e6, 750, 3e7, 2, 10})),
    VORK_TRIPLE(83, GatherResx5, 3, (Triple{3e6, 1500, 6e7, 2.5, 10})),
    VORK_TRIPLE(86, PetFoodx5, 4, (Triple{2.5e6, 1250, 5e7, 2, 5})),
    VORK_TRIPLE(89, PetPointx10, 5, (Triple{2.5e6, 1250, 5e7, 2, 10})),
    VORK_TRIPLE(92, ManaRefx10, 6, (Triple{2.5e6, 1250, 5e7, 2, 5})),
    VORK_TRIPLE(95, HellManaRefx5, 7, (Triple{1e7, 5000, 2e8, 2.5, 5})),
    VORK_TRIPLE(98, SpiritRefx10, 8, (Triple{5e6, 2500, 1e8, 2, 5})),
    VORK_TRIPLE(101, HellSpiritRefx5, 9, (Triple{2e7, 10000, 4e8, 2.5, 5})),
    // ---- k 104-132: page 3 (k, field, M, D, bonus factor of T(L) or of L, format, cap) ----
    Power(104, VORK_D(OffDefPerk), 1e10, 250, 5),
    Power(105, VORK_D(ManaRefPerk), 1e10, 100, 1),
    Power(106, VORK_D(GoldPerk), 1e10, 200, 5),
    Power(107, VORK_D(MeditPerk), 1e10, 250, 5),
    Power(108, VORK_D(EssencePerk), 2.5e10, 150, 2.5, false, "N1"),
    Power(109, VORK_D(DungeonPerk), 2e10, 200, 5),
    Power(110, VORK_D(PerkBonusPerk), 5e10, 100, 5, true),
    Power(111, VORK_D(GatheringResPerk), 2.5e10, 200, 2.5, false, "N1"),
    Power(112, VORK_D(AdvCritPerk), 1e11, 50, 1, true, nullptr, 50),
    Power(113, VORK_D(AdvDoublePerk), 1e11, 50, 0.5, true, "N1", 60),
    Power(114, VORK_D(ManaPowPerk), 5e10, 200, 5),
    Power(115, VORK_D(ExpPerk), 1e11, 100, 1),
    Power(116, VORK_D(AdvExpPerk), 1e11, 100, 1),
    Power(117, VORK_D(BFDmgPerk), 1e11, 250, 5),
    Power(118, VORK_D(DEPerk), 5e11, 150, 1),
    Power(119, VORK_D(BFSmnPerk), 2.5e11, 150, 2.5, false, "N1"),
    Power(120, VORK_D(HManaRefPerk), 1e11, 250, 5),
    Power(121, VORK_D(HSpiritRefPerk), 5e11, 100, 1),
    Power(122, VORK_D(MCRPerk), 5e11, 100, 1),
    Power(123, VORK_D(FastMixPerk), 1e12, 100, 1, true),
    Power(124, VORK_D(FishMastPerk), 1e12, 200, 5, true),
    Power(125, VORK_D(SlimeExpPerk), 1e13, 100, 1),
    Power(126, VORK_D(SlimeAtkPerk), 5e12, 200, 5),
    Power(127, VORK_D(SlimeJuicePerk), 2e13, 150, 1),
    Power(128, VORK_D(SlimeEssencePerk), 5e13, 100, 1),
    Power(129, VORK_D(ReincarnationPerk), 1e14, 1000, 10),
    Power(130, VORK_D(ClassesExpPerk), 2.5e14, 100, 1),
    Power(131, VORK_D(SynergyExpPerk), 5e14, 100, 1),
    Power(132, VORK_D(SynergyPowPerk), 1e15, 100, 1),
    // ---- k 133-146: page 4 (k, field, b, M, cap, bonus factor, format, "%", minus sign) ----
    Series(133, VORK_D(ArenaPoint), 2, 1e36, 50, 2),
    Series(134, VORK_D(ArenaToken), 1.75, 5e35, 100, 5),
    Series(135, VORK_D(ArenaNukePrice), 2.25, 1e36, 25, 2, nullptr, false, true),
    Series(136, VORK_D(ArenaSkill), 1.8, 2e36, 100, 5),
    Named(Series(137, VORK_D(DumpBumpBonus), 2, 2e36, 60, 0.5, "N2"), "BuyDumpBumpBonusReset", "ClickDumpBumpBonusReset"),
    Named(Series(138, VORK_D(DumpBumpToken), 2, 5e36, 80, 5), nullptr, "ClickDumpBumpTokenEarned"),
    Series(139, VORK_D(SynV2RefinedBonus), 2, 5e36, 50, 2),
    Series(140, VORK_D(SynV2PureBonus), 2, 5e36, 50, 2),
    Series(141, VORK_D(SynV2MechExp), 2, 5e36, 100, 2),
    Series(142, VORK_D(SynV2PureComosBonus), 1.5, 1e37, 200, 2),
    Series(143, VORK_D(ClassesExpBonus), 2, 1e37, 50, 10),
    Series(144, VORK_D(BabyDemonsRate), 2.5, 2e37, 50, 2, nullptr, false, true),
    Named(Series(145, VORK_D(GatherLevel), 2.5, 2e37, 40, 50, nullptr, false), "BuyGatheringLevel"),
    Named(Series(146, VORK_D(SpiritRefillBonus), 2, 5e37, 100, 10), "BuySpiritRefill", "ClickSpiritRefill"),
}};
// clang-format on

#undef VORK_TRIPLE
#undef VORK_I
#undef VORK_D

// Position and k are tied throughout: PerkOf indexes by k - 1, and the cover and button arrays use
// the same slot. A swapped, missing or doubled row breaks the match at its position.
constexpr bool InKOrder() {
  for (int k = 1; k <= kPerkCount; ++k)
    if (kTable[static_cast<std::size_t>(k - 1)].k != k) return false;
  return true;
}
// A row out of place stops the build instead of making one perk charge or raise another.
static_assert(InKOrder(), "one row per perk, k 1 to 146 in order");

}  // namespace

const std::array<PerkRow, kPerkCount>& PerkTable() { return kTable; }

// Bounds are checked: k = 0 becomes a huge index and, like k = 147, throws std::out_of_range.
// Callers with an unverified k should ask IsPerk first, as BuyPerk does.
const PerkRow& PerkOf(int k) { return PerkTable().at(static_cast<std::size_t>(k - 1)); }

// Rows without a prefix use the field name, so k 1 gives GobPerkI while k 48 gives
// SlimesMuseumBonusI rather than its field SlimesMuseumBonusPerkI.
std::string CoverPrefix(const PerkRow& row) { return row.coverPrefix != nullptr ? row.coverPrefix : row.field; }
// For k 33 this derives BuyGathExpPerkI; for k 40 the override gives BuyBonusPerkI instead of
// BuyPerkBonusI.
std::string BuyName(const PerkRow& row) {
  return row.buyName != nullptr ? row.buyName : "Buy" + std::string(row.field);
}
// For k 133 this derives ClickArenaPoint; k 146 overrides it with ClickSpiritRefill, which drops
// the Bonus of its field name.
std::string PanelName(const PerkRow& row) {
  return row.panelName != nullptr ? row.panelName : "Click" + std::string(row.field);
}

}  // namespace vork
