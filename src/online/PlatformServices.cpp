/*
 * Works out statistics for Steam and the Kongregate leaderboard from the game's managers, and
 * reads the text forms of logins, account links and imported saves. The two Start methods set
 * repeating timers that use the managers_ stored by SetSceneReferences, and a timer that fires
 * before then does no work. OnKongregateUserInfo keeps the login it parses and then calls the
 * onLoad listeners. LinkAccount looks at that stored token, and at the Steam ticket, to turn down
 * a link for a service already logged into. The PlayFabManager functions keep no state and hand
 * their result to the caller.
 */
#include "online/PlatformServices.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "achievements/AchievementBattle.h"
#include "achievements/AchievementsWaifu.h"
#include "achievements/BattlefieldAchievements.h"
#include "achievements/OtherAchievements.h"
#include "achievements/RCAchievements.h"
#include "achievements/TrainingAchievement.h"
#include "adventure/MinionMain.h"
#include "adventure/MonsterPop.h"
#include "companions/AlchemyLab.h"
#include "companions/SlimeAdventures.h"
#include "companions/WaifuMain.h"
#include "conjuring/ConjuringSpell.h"
#include "conjuring/SpellSet.h"
#include "core/FancySlidersOnOff.h"
#include "core/GameManager.h"
#include "economy/TrainingManager.h"
#include "economy/TrainingObject.h"
#include "fishing/FishingMain.h"
#include "game/registry/GameSceneManagers.h"
#include "items/InventoryScript.h"
#include "items/Item.h"
#include "items/Quality.h"
#include "platform/Log.h"
#include "prestige/AcceptChallenge.h"
#include "towns/PlazaPrestige.h"
#include "towns/PlazaTown.h"
#include "towns/TempleTown.h"
#include "ui/RichText.h"

namespace vork {
namespace {

// Works byte by byte, so the length stays the same. The cast to unsigned char is needed because
// std::tolower is undefined for negative values other than EOF, which bytes above 127 can be where
// char is signed.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Splits at each bar and keeps empty pieces: "a||b" gives three, and an empty text gives one empty
// piece, so the result has at least one entry. The pieces are views into the caller's text and
// must not outlive it.
std::vector<std::string_view> Pieces(std::string_view s) {
  std::vector<std::string_view> out;
  for (;;) {
    const std::size_t bar = s.find('|');
    // When no bar is left, find returns npos and substr takes the whole rest, so the last piece is
    // stored before the return.
    out.push_back(s.substr(0, bar));
    if (bar == std::string_view::npos) return out;
    s.remove_prefix(bar + 1);
  }
}

}  // namespace

// Writes two lower-case hex digits per byte, the high half first: 10 becomes "0a" and 171 becomes
// "ab". The leading zero keeps the text at exactly twice the byte count.
std::string SteamManager::TicketText(std::span<const std::uint8_t> bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::uint8_t b : bytes) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

// Cuts the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2. Converting a double outside the
// integer's range is undefined, so both limits, infinities included, are handled before the cast.
// NaN needs its own test because it fails both comparisons.
std::int32_t SteamManager::StatInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// Reads the current values into a list of names and numbers without changing the game. The
// managers it asks for must be present in m, since they are used directly.
std::vector<SteamManager::Stat> SteamManager::Stats(const GameSceneManagers& m) {
  const GameManager& gm = *m.Get<GameManager>();
  const InventoryScript& inv = *m.Get<InventoryScript>();
  const AcceptChallenge& ac = *m.Get<AcceptChallenge>();
  const OtherAchievements& oa = *m.Get<OtherAchievements>();
  const PlazaTown& pt = *m.Get<PlazaTown>();
  // Adds in double because several levels near the 32-bit limit would overflow an integer sum;
  // StatInt then brings the total back into range. An item the inventory lacks adds 0.
  const auto itemLevels = [&](std::initializer_list<std::int32_t> ids) {
    double sum = 0;
    for (std::int32_t id : ids) sum += ItemLevel(inv, id);
    return StatInt(sum);
  };
  // The module may be null, in which case the entry below reports level 0.
  TrainingObject* crossbow = m.Get<TrainingManager>()->GetModule("Crossbow");
  // The perk total has its own ceiling: from 2e9 upwards, 2000000000 is reported. NaN fails the
  // comparison and ends there as well.
  const double perks = m.Get<PlazaPrestige>()->PlazaPrestigeTotalPerks;
  const BigValue reinc = oa.ReincPowerCurrentBD.Normalized();
  // The reincarnation power is the one entry kept as a float. It is compared as a BigValue first,
  // so a number too large for a float becomes the largest finite float rather than infinity.
  const float largest = std::numeric_limits<float>::max();
  // Doubles saturate into the 32-bit range; integers pass as they are.
  const auto n = [](auto v) -> std::variant<std::int32_t, float> {
    // The choice is made by type at compile time. Values already passed through StatInt arrive as
    // integers and take the second branch unchanged.
    if constexpr (std::is_floating_point_v<decltype(v)>)
      return StatInt(v);
    else
      return static_cast<std::int32_t>(v);
  };
  // The last two entries hold a mode rather than an amount, written as -1 or 1 and not as 0.
  std::vector<Stat> s = {
      {"crossbows", n(StatInt(crossbow != nullptr ? crossbow->currentLevel() : 0))},
      {"demons", n(StatInt(gm.TotalSlaves))},
      {"temples", n(StatInt(m.Get<TempleTown>()->TempleCurrentLevel))},
      {"sz1to3max", n(itemLevels({61, 62, 63, 64, 65, 66, 67, 68, 69}))},
      {"sz4to6max", n(itemLevels({127, 128, 129, 178, 179, 180, 199, 200, 201}))},
      {"firstlegendary", n(inv.GetMaxLevelByQuality(static_cast<std::int32_t>(Quality::Legendary)))},
      {"genuse", n(StatInt(m.Get<TrainingAchievement>()->TrainingChargeUsedCurrent))},
      {"dungeonfloors", n(StatInt(m.Get<TrainingAchievement>()->TrainingBossKillCurrent))},
      {"firststepschallenge", n(ac.FirstStepCompletion)},
      {"trainingfieldchallenge", n(ac.SecondChallengeCompletion)},
      {"demonmasterchallenge", n(ac.Challenge3Completion)},
      {"noconjchallenge", n(ac.Challenge4Completion)},
      {"katanachallenge", n(ac.Challenge5Completion)},
      {"inspirituschallenge", n(ac.Challenge8Completion)},
      {"timeloopchallenge", n(ac.Challenge6Completion)},
      {"farmerslifechallenge", n(ac.Challenge7Completion)},
      {"opmchallenge", n(ac.Challenge10Completion)},
      {"noreincchallenge", n(ac.Challenge11Completion)},
      {"zephyrchallenge", n(ac.Challenge9Completion)},
      {"worldbosskills", n(StatInt(oa.WorldBossKillsCurrent))},
      {"dullkills", n(StatInt(oa.DullKillsCurrent))},
      {"galgkills", n(StatInt(oa.GalgKillsCurrent))},
      {"reincarnations", n(StatInt(m.Get<RCAchievements>()->RCRebirthCountCurrent))},
      {"soulsgained", n(StatInt(gm.TotalSoul))},
      {"maxstage", n(StatInt(gm.PetStage))},
      {"uniquemax", n(inv.GetMaxLevelByQuality(static_cast<std::int32_t>(Quality::Unique)))},
      {"waifufound", n(StatInt(m.Get<AchievementsWaifu>()->WaifuFoundCurrent))},
      {"highestwaifu", n(StatInt(m.Get<AchievementsWaifu>()->WaifuHighestLevelCurrent))},
      {"genealogylevel", n(m.Get<WaifuMain>()->AncestryLevel)},
      {"plazat1", n(StatInt(pt.HellWellLevel + pt.AqueductLevel))},
      {"plazat2", n(StatInt(pt.ArenaLevel + pt.CommandoPostLevel))},
      {"plazat3", n(StatInt(pt.MagicCircleLevel + pt.GeneticLaboratoryLevel))},
      {"plazat4", n(StatInt(pt.DwarvenWorkshopLevel + pt.AdventuresGuildLevel))},
      {"plazat5", n(StatInt(pt.TrainingsDummyLevel + pt.ScoutCampLevel))},
      {"plazat6", n(StatInt(pt.AncientLibraryLevel))},
      {"plazat7", n(StatInt(pt.DemonMarketLevel))},
      {"totalperkpoints", n(perks < 2e9 ? StatInt(perks) : 2000000000)},
      {"reincarnationpow", reinc < BigValue(largest) ? static_cast<float>(reinc.ToDouble()) : largest},
      {"hellmanatotal", n(StatInt(m.Get<BattlefieldAchievements>()->BattlefieldHellManaCurrent))},
      {"babydemons", n(StatInt(gm.TotalBabySlaves))},
      {"tp1done", n(m.Get<MonsterPop>()->DimensionalDead)},
      {"tp2done", n(m.Get<MonsterPop>()->DimensionalDead2)},
      {"slimeorwaifu2", n(m.Get<WaifuMain>()->waifuMode ? -1 : 1)},
      {"fancyonoff2", n(m.Get<FancySlidersOnOff>()->Setting != 0 ? -1 : 1)},
  };
  const SpellSet spells = SpellsOf(m);
  bool leftColumn = true;
  // The first ten spells must all be above level 0. After the first one that is not, the && skips
  // reading the others.
  for (int k = 0; k < 10; ++k) leftColumn = leftColumn && spells[static_cast<std::size_t>(k)]->Level() > 0;
  // This entry exists only once the condition is met; until then it is absent from the list, not
  // sent as 0.
  if (leftColumn) s.push_back({"allleftsideconjures", 1});
  return s;
}

bool SteamManager::SubmitStats(const GameSceneManagers& /*m*/) { return Running(); }

// An item's level is its count, brought into the 32-bit range; an id the inventory does not have
// gives 0.
std::int32_t SteamManager::ItemLevel(const InventoryScript& inventory, std::int32_t itemid) {
  const Item* item = inventory.GetByID(itemid);
  return item != nullptr ? StatInt(item->Count()) : 0;
}

bool SteamManager::TriggerAchievement(std::string_view /*achievementId*/) { return Running(); }

void SteamManager::SetSceneReferences(const GameSceneManagers& m) {
  // Stores a copy of the set of managers, so a later change to the caller's set is not seen here
  // until this is called again.
  managers_ = std::make_shared<GameSceneManagers>(m);
}

void SteamManager::Start() {
  // Submitting twice in a row sends the same values: the periods due in one frame are one submit.
  InvokeRepeatingBatched("SubmitStats", kStatsSeconds, kStatsSeconds, [this](std::int64_t) {
    // The timer can come due before the scene references are set; that turn is then skipped and
    // the timer carries on.
    if (managers_) SubmitStats(*managers_);
  });
}

bool KongregateManager::ReportAnalytic(std::string_view /*eventName*/, double /*amount*/) { return WebBuild(); }

void KongregateLeaderboard::SetSceneReferences(const GameSceneManagers& m) {
  managers_ = std::make_shared<GameSceneManagers>(m);
}

void KongregateLeaderboard::Start() {
  // Unlike the Steam timer, this one has a first delay separate from its period.
  InvokeRepeatingBatched("ReportKongLeaderboard", kFirstSeconds, kPeriodSeconds, [this](std::int64_t) { Report(); });
}

bool KongregateLeaderboard::Report() const {
  // Outside the web build there is no page: the statistics are not even worked out.
  if (!KongregateManager::WebBuild() || !managers_) return false;
  // The true returned below means that the values were worked out and passed on; the result of
  // each single report is not looked at.
  for (const KongregateManager::Stat& s : KongregateManager::LeaderboardStats(*managers_))
    KongregateManager::ReportAnalytic(s.name, s.value);
  return true;
}

// Expects an id, a name and a token separated by bars, as in "42|player|token"; pieces after the
// third are ignored. All checks come before the first assignment, so a rejected text leaves the
// earlier login in place.
bool KongregateManager::OnKongregateUserInfo(std::string_view userInfo, platform::ILog* log) {
  const std::vector<std::string_view> p = Pieces(userInfo);
  if (p.size() < 3) return false;
  std::int32_t id = 0;
  const auto [end, error] = std::from_chars(p[0].data(), p[0].data() + p[0].size(), id);
  // The whole first piece must be a number: "12x" stops before its end, and an id beyond 32 bits
  // sets the error code.
  if (error != std::errc() || end != p[0].data() + p[0].size() || p[0].empty()) return false;
  kongID = id;
  username = std::string(p[1]);
  authToken = std::string(p[2]);
  // The name comes from outside, so it is escaped before it joins the log line, where its markup
  // could otherwise take effect. The token is not logged.
  if (log != nullptr)
    log->Info("Kong login info : " + std::to_string(kongID) + " " + ui::EscapeRichText(platform::SafeText(username)));
  // Set before the listeners run, so that they see the complete new login. They are called for a
  // guest name too, which makes isAvailable, not the return value, the sign of a real account.
  isAvailable = isValid(username);
  for (const auto& listener : onLoad)
    if (listener) listener();
  return true;
}

// The placeholder names are compared in lower case, so "Guest" and "GUEST" are refused alike.
bool KongregateManager::isValid(std::string_view name) {
  const std::string lower = Lower(name);
  return lower != "adventurer" && lower != "guest" && lower != "tatters";
}

std::vector<KongregateManager::Stat> KongregateManager::LeaderboardStats(const GameSceneManagers& m) {
  // A value above its cap is reported as 0, not as the cap: with a cap of 800, stage 800 stays 800
  // and 801 becomes 0. NaN also becomes 0 and needs its own test, as NaN > cap is false.
  const auto capped = [](double v, double cap) { return std::isnan(v) || v > cap ? 0.0 : v; };
  const BigValue reinc = m.Get<OtherAchievements>()->ReincPowerCurrentBD.Normalized();
  // Up to 2e15 a double still holds whole numbers exactly. Anything larger or not finite gives 0
  // in both reincarnation entries; at the limit itself, the one in millions is 2e9.
  const bool reincOk = reinc.IsFinite() && reinc <= BigValue(2e15);
  const double reincValue = reincOk ? reinc.ToDouble() : 0;
  const GameManager& gm = *m.Get<GameManager>();
  return {
      {"Pet Level", capped(m.Get<MinionMain>()->PetLevel(), 450)},
      {"Highest Stage", capped(gm.PetStage, 800)},
      {"Fishing Skill", capped(m.Get<FishingMain>()->FishingSkill, 500)},
      {"Legendary Kill", capped(m.Get<AchievementBattle>()->BattleLegendMobCurrent, 50000000)},
      {"Genealogy Level", capped(m.Get<WaifuMain>()->AncestryLevel, 500)},
      {"Battlefield Wave", capped(m.Get<BattlefieldAchievements>()->BattlefieldHighestWaveCurrent, 2000)},
      {"Reincarnation Bonus (M)", reincValue / 1000000},
      {"Reincarnation Bonus", reincValue},
      {"Max Demons", capped(gm.TotalSlaves, 500000)},
      {"Achievement Trophy", capped(m.Get<AchievementBattle>()->AchievementTrophyCurrent, 50000)},
      {"Slime Adv Stage", capped(m.Get<SlimeAdventures>()->HighestStage, 1000)},
      {"Alchemy Prestige", capped(m.Get<AlchemyLab>()->PrestigeCount, 30)},
  };
}

// Joins the metadata, an underscore and the parts in order: "m" with "ab" and "cd" gives "m_abcd".
// The result is a complete text or nothing.
std::optional<std::string> PlayFabManager::AssembleImport(const std::optional<std::string>& metadata, int parts,
                                                          std::span<const std::optional<std::string>> partValues) {
  // The test for parts below 1 has to come before the cast, which would turn a negative number
  // into a huge size. Values beyond the requested parts are ignored.
  if (!metadata || parts < 1 || parts > kPartKeys || static_cast<std::size_t>(parts) > partValues.size())
    return std::nullopt;
  std::string save = *metadata + "_";
  for (int k = 0; k < parts; ++k) {
    const std::optional<std::string>& part = partValues[static_cast<std::size_t>(k)];
    // Only an absent part stops the import; one that is present but empty is accepted and adds
    // nothing.
    if (!part) return std::nullopt;
    save += *part;
  }
  return save;
}

PlayFabManager::Link PlayFabManager::ReadLink(std::string_view credentials) {
  // The lower-case copy serves only to recognise the prefix. The pieces are cut from the original
  // text, so "KONG|12|AbC" keeps "AbC" as written.
  const std::string lower = Lower(credentials);
  const std::vector<std::string_view> p = Pieces(credentials);
  using K = Link::Kind;
  // rfind with position 0 tests only the start of the text. Kongregate needs three pieces, the
  // prefix included, and Steam two; Steam leaves the middle field of the Link empty.
  if (lower.rfind("kong|", 0) == 0)
    return p.size() == 3 ? Link{K::Kongregate, std::string(p[1]), std::string(p[2])} : Link{K::WrongPieces, {}, {}};
  if (lower.rfind("steam|", 0) == 0)
    return p.size() == 2 ? Link{K::Steam, {}, std::string(p[1])} : Link{K::WrongPieces, {}, {}};
  // The unlink words are matched against the text as typed, and only at its start, so whatever
  // follows them makes no difference.
  if (credentials.rfind("unlinkkong", 0) == 0) return {K::UnlinkKongregate, {}, {}};
  if (credentials.rfind("unlinksteam", 0) == 0) return {K::UnlinkSteam, {}, {}};
  return {};
}

PlayFabManager::Link PlayFabManager::LinkAccount(std::string_view credentials, const KongregateManager& kong,
                                                 platform::ILog& log) {
  const Link link = ReadLink(credentials);
  const std::string lower = Lower(credentials);
  // These login checks come before the warning about the number of pieces, so a player already
  // logged in gets this message even for a malformed text. The empty Link returned is the same one
  // ReadLink gives for text it does not recognise.
  if (lower.rfind("kong|", 0) == 0 && kong.authToken) {
    log.Warning("Already logged into Kongregate");
    return {};
  }
  if (lower.rfind("steam|", 0) == 0 && SteamManager::GetSteamAuthTicket()) {
    log.Warning("Already logged into Steam");
    return {};
  }
  // The warning does not replace the result: the WrongPieces link is still returned, so the caller
  // can tell it from unrecognised text.
  if (link.kind == Link::Kind::WrongPieces) log.Warning("Not the right amount of tokens in string");
  return link;
}

}  // namespace vork
