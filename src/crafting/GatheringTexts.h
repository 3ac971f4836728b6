// The gathering window's texts, written from the nodes' numbers (the rules in Gathering return numbers only).
#pragma once

#include <cstdint>
#include <string>

namespace vork {

class Gathering;
struct GatheringDisplay;
enum class Node : std::uint8_t;

namespace GatheringTexts {

// The window's texts (the bank, and each node's level, experience, demons, resources, yields with their
// chances, progress and cost) into `out`.
void Window(const Gathering& gt, int numberFormat, GatheringDisplay& out);
// "Void Log: 12\nVoid Ore: 3\nVoid Gem: 0": a node's info text.
std::string NodeInfo(Node node, double logs, double ore, double gems, int numberFormat);

}  // namespace GatheringTexts
}  // namespace vork
