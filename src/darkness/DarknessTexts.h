// The darkness texts: the rules hand their numbers in, the words come from darkness/texts.txt.
#pragma once

#include <string>
#include <string_view>

#include "darkness/DarknessTables.h"

namespace vork::DarknessTexts {

const std::string& Fixed(std::string_view key);     // a text of the file by its key ("InfoBox", "Window.Shop" ...)
std::string Short(double value, int numberFormat);  // the short form, limit 9 with 3 decimals
std::string LockStage(double stage);                // a slot's lock cover: the minion stage that opens it

// "Timeleft\n" and the seconds t as "1 Days 1:01:01", "1:01:01", "01:01" or "59". A time at or below 0
// (a refill cycle run past its length, experience already past its target) reads "0", one too long to count
// "Infinity".
std::string TimeLeft(double seconds);
// The seconds of whole refills the cap still lacks, less what the running cycle has done; "CAPPED" at the
// cap, "Infinity" without refill.
std::string ToCap(double total, double cap, double refill, double cycleRun);

std::string CounterTitle(std::string_view counter);  // "DarkMatter", "Shadow", "BabyShadow"
std::string Counter(std::string_view counter, std::string_view toCap);

struct LabFigures {
  double gain = 0, amount = 0, bonus = 0, exp = 0, required = 0;
  std::string timeLeft;
};
const std::string& Title(const darkness::LabRow& row);
std::string Lab(const darkness::LabRow& row, const LabFigures& f, int numberFormat);
std::string LabLine(const darkness::LabRow& row, double amount, int numberFormat);  // slots 3 to 5

const std::string& Title(const darkness::AGRow& row);
std::string AntiGravity(const darkness::AGRow& row, double level, double gain, std::string_view timeLeft,
                        int numberFormat);

std::string Title(const darkness::BHRow& row);
std::string BlackHole(const darkness::BHRow& row, double cost, double level, double gain, std::string_view timeLeft,
                      int numberFormat);

const std::string& Title(const darkness::ShopRow& row);
std::string ShopItem(const darkness::ShopRow& row, double count, int numberFormat);
std::string Bought(const darkness::ShopRow& row, double count, int numberFormat);

}  // namespace vork::DarknessTexts
