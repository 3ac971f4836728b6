// The baby-demon tab's detail pages: the eight bars' time labels and one page per bar with what a completed
// bar pays. The rates and gains come from BabySlavesBoost's own functions.
#include <array>

#include "adventure/MonsterPop.h"
#include "companions/SlimeAdventures.h"
#include "core/GameManager.h"
#include "economy/BabySlavesBoost.h"
#include "economy/Reproduction.h"
#include "panels/Tooltip.h"
#include "platform/NumberFormat.h"
#include "synergy/SynergyMain.h"

namespace vork {
namespace {

using B = BabySlavesBoost::Boost;
// The bars in the panel's order (entries 1 to 8, and the time labels).
constexpr std::array<B, kBabyTimers> kBars{B::HellSpirit,   B::DemonicEssence, B::FishingEndurance, B::PlazaPerk,
                                           B::GenealogyExp, B::ArenaToken,     B::DumpToken,        B::SynergyEssence};

}  // namespace

void Tooltip::DisplayTimerInBar() {
  if (BSB == nullptr) return;
  BabySlavesBoost& bsb = *BSB;
  // A bar ticks fifty times a second; every label is written whatever the locks say.
  for (std::size_t k = 0; k < kBars.size(); ++k) {
    const B b = kBars[k];
    Display.BabyTimers[k] = TimeLeftBaby(bsb.Length(b) - bsb.Progress(b), bsb.Step(bsb.Babies(b)) * 50, "");
  }
}

void Tooltip::ClickBaby(int entry) {
  if (BSB == nullptr || GM == nullptr || entry < 1 || entry > 8) return;
  CurrentBaby = entry;
  const GameManager& g = *GM;
  // A locked entry writes nothing: the text shown before stays.
  const bool open = entry <= 4 ? MP != nullptr && Reproduction::V2Reached(g.PetStage, MP->DimensionalDead2)
                               : BabySlavesBoost::SetTwoUnlocked(g.PetStage);
  if (!open) return;
  BabySlavesBoost& bsb = *BSB;
  const B b = kBars[static_cast<std::size_t>(entry - 1)];
  const std::string n0 = FormatDouble(bsb.Progress(b), "N0") + "/" + FormatDouble(bsb.Length(b), "N0");
  const std::string shortProcess = Short(bsb.Progress(b)) + "/" + Short(bsb.Length(b));
  std::string& text = Display.BabyDescriptionText;
  switch (entry) {
    case 1:
      text = "<size=28>Hell Spirit</size>\n\nGain " + Short(bsb.HellSpiritGain()) +
             " Hell Spirit Refill every completion\n\nProcess\n" + n0;
      break;
    case 2:
      text = "<size=28>Demonic Essence</size>\n\nGain " + Short(bsb.DemonicEssenceGain()) +
             " Demonic Essence every completion\n\nProcess\n" + n0;
      break;
    case 3:
      // The eight juices together: the bar pays twenty times the best juice per second into each.
      text = "<size=28>Slime Juice</size>\n\nGain " + Short(g.SA->HighestJPS * 160) +
             " Slime Juice every completion (Max 5 Baby Demons)\n\nProcess\n" + n0;
      break;
    case 4:
      text = "<size=28>Plaza Perk</size>\n\nGain " + Short(bsb.PlazaPerkGain()) +
             " Plaza Perk every completion\n\nProcess\n" + n0;
      break;
    case 5:
      text =
          "<size=28>Training Exp</size>\n\nGain 1% training exp every completion (Max 5,000 Baby "
          "Demons)\n\nProcess\n" +
          shortProcess;
      break;
    case 6:
      text = "<size=28>Arena Token</size>\n\nGain " + Short(bsb.ArenaTokenGain()) +
             " Arena Token every completion (Max 10,000 Baby Demons)\n\nProcess\n" + shortProcess;
      break;
    case 7:
      text = "<size=28>Dump Token</size>\n\nGain 1 Dump Token every completion (Max 20,000 Baby Demons)\n\nProcess\n" +
             shortProcess;
      break;
    case 8:
      text = "<size=28>Synergy Energy</size>\n\nGain " +
             Short(BabySlavesBoost::SynergyEnergyGain(g.SYM->SinEnergyTotal)) + " Sin Energy, " +
             Short(BabySlavesBoost::SynergyEnergyGain(g.SYM->CosEnergyTotal)) + " Cos Energy & " +
             Short(BabySlavesBoost::SynergyEnergyGain(g.SYM->TanEnergyTotal)) +
             " Tan Energy every completion (Max 20,000 Baby Demons)\n\nProcess\n" + shortProcess;
      break;
    default: break;
  }
}

}  // namespace vork
