/*
 * Turns the numbers the gathering rules return into the strings the window shows. Window fills a
 * GatheringDisplay in one pass, the bank first and then a loop over the nodes, while NodeInfo
 * builds a single node's text from amounts its caller passes. Both shorten numbers through
 * StringUtils in the number format they are given and keep no state, so a change of format shows
 * on the next call.
 */
#include "crafting/GatheringTexts.h"

#include "core/base/StringUtils.h"
#include "crafting/Gathering.h"
#include "crafting/GatheringDisplay.h"
#include "platform/NumberFormat.h"
#include "shops/ExpShopSpecial.h"

namespace vork::GatheringTexts {

void Window(const Gathering& gt, int numberFormat, GatheringDisplay& out) {
  auto S = [numberFormat](double x, int limit, int dec) {
    return StringUtils::ToShortString(x, limit, dec, numberFormat);
  };
  out.powerBank = "Spirit Bank\n" + S(gt.PowerBank, 9, 3);
  const std::string oreChance = std::to_string(gt.OreChance());
  const std::string gemChance = std::to_string(gt.GemChance());
  for (int k = 0; k < kNodeCount; ++k) {
    const auto node = static_cast<Node>(k);
    GatheringNodeDisplay& d = out.nodes[static_cast<std::size_t>(k)];
    const std::string name(kNodeNames[static_cast<std::size_t>(k)]);
    d.exp = S(gt.CurrentExp(node), 6, 2) + " / " + S(gt.ExpToLevel(node), 6, 2);
    // The figure is the node's own demons plus DemoninGathering from ESS, so it can exceed what
    // was assigned to the node.
    d.slaves = S(gt.Slaves(node) + gt.ESS->DemoninGathering, 9, 3);
    d.ressource = S(gt.Ressource(node, 1), 9, 3) + "\n\n" + S(gt.Ressource(node, 2), 9, 3) + "\n\n" +
                  S(gt.Ressource(node, 3), 9, 3);
    d.level = name + " Gathering\nLevel " + S(gt.Level(node), 9, 3);
    d.gatheringRessource = S(gt.WindowYield(node, 1), 9, 3) + " (100%)\n\n" + S(gt.WindowYield(node, 2), 9, 3) + " (" +
                           oreChance + "%)\n\n" + S(gt.WindowYield(node, 3), 9, 3) + " (" + gemChance + "%)";
    // The timer is written in full with grouped digits, not shortened, so it reads directly
    // against the fixed 300,000 beside it.
    d.progress = FormatDouble(gt.Timer(node), "N0") + " / 300,000";
    d.cost = S(gt.Cost(node), 9, 3);
  }
}

std::string NodeInfo(Node node, double logs, double ore, double gems, int numberFormat) {
  const std::string name(kNodeNames[static_cast<std::size_t>(node)]);
  auto S = [numberFormat](double x) { return StringUtils::ToShortString(x, 9, 3, numberFormat); };
  return name + " Log: " + S(logs) + "\n" + name + " Ore: " + S(ore) + "\n" + name + " Gem: " + S(gems);
}

}  // namespace vork::GatheringTexts
