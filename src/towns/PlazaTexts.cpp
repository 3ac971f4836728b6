#include "towns/PlazaTexts.h"

#include <map>
#include <string_view>

#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "platform/CsNumeric.h"
#include "platform/NumberFormat.h"
#include "towns/PlazaTown.h"
#include "towns/TextFill.h"

namespace vork::PlazaTexts {
namespace {

constexpr std::string_view kFile = "towns/plaza.txt";

const std::string& Find(std::string_view key) {
  static const auto texts = content::LoadKeyedTexts(kFile);
  const auto it = texts.find(key);
  if (it == texts.end()) throw content::ContentError(std::string(kFile) + ": no text " + std::string(key));
  return it->second;
}

const std::string& Of(PlazaId id, std::string_view part) {
  return Find(std::string(InfoOf(id).prefix) + "." + std::string(part));
}

std::string Plain(double v) { return FormatDouble(v); }

}  // namespace

const std::string& Text(const char* key) { return Find(key); }

std::string BuildingPanel(const PlazaTown& pt, PlazaId id, bool longForm, int nf) {
  const PlazaInfo& info = InfoOf(id);
  const double level = pt.Level(id);
  const double* save = pt.SaveLevel(id);
  const double high = save != nullptr ? *save : 0;
  std::string bonus = Plain(level * info.step), highBonus = Plain(high * info.step), next;
  std::string form;
  switch (id) {
    case PlazaId::HellWell:
      form = Of(id, longForm ? "Long" : "Short");
      next = Plain(level + 1);
      bonus = Plain(pt.HellWellBonus);
      highBonus = Plain(pt.HellWellSaveBonus);
      break;
    case PlazaId::Aqueduct:
      form = Of(id, longForm ? "Long" : "Short");
      bonus = FormatDouble(level * info.step, "N0");
      highBonus = FormatDouble(high * info.step, "N0");
      break;
    case PlazaId::AncientLibrary: form = Of(id, "Form"); break;
    case PlazaId::DemonMarket:
      form = Of(id, "Form");
      bonus = Plain(level);
      break;
    default: form = Find(longForm ? "Long" : "Short"); break;
  }
  return towns::Fill(form, {{"intro", Of(id, "Intro")},
                            {"level", Plain(level)},
                            {"high", Plain(high)},
                            {"bonus", bonus},
                            {"highBonus", highBonus},
                            {"next", next},
                            {"mana", StringUtils::ToShortString(pt.ManaPrice(id), 9, 3, nf)},
                            {"cost", Of(id, "Cost")},
                            {"res", StringUtils::ToShortString(pt.ResPrice(id), 9, 3, nf)}});
}

std::string PairLockText(PlazaId id) {
  const int first = InfoOf(id).pairFirst;
  return towns::Fill(Find("PairLock"), {{"before", std::string(InfoOf(static_cast<PlazaId>(first)).name)},
                                        {"other", std::string(InfoOf(static_cast<PlazaId>(first + 1)).name)}});
}

std::string PrestigesLockText(PlazaId id, double count) {
  const double needed = InfoOf(id).prestigesNeeded;
  // "times" while two or more are missing; the count is whole in play.
  const bool many = count < needed - 1;
  return towns::Fill(Find(many ? "PrestigesLeft" : "PrestigeLeft"), {{"left", FormatDouble(needed - count, "N0")}});
}

std::string PrestigeWarning(double perkGainTotal, std::int32_t confirmations, int nf) {
  return towns::Fill(Find("PrestigeWarning"), {{"perks", StringUtils::ToShortString(perkGainTotal, 9, 3, nf)},
                                               {"left", FormatInt(cs::WrapSub(3, confirmations), "N0")}});
}

std::string OfflineReport(double n, double perks, int nf) {
  return towns::Fill(Find("OfflineReport"),
                     {{"n", FormatDouble(n, "F0")}, {"perks", StringUtils::ToShortString(perks, 9, 3, nf)}});
}

std::string OfflineMathError(double n) { return towns::Fill(Find("OfflineMathError"), {{"n", FormatDouble(n, "F0")}}); }

}  // namespace vork::PlazaTexts
