// Number texts: the short forms of doubles and big values in the player's number format, the reading of
// typed amounts and the per-character screen of the amount fields; also the slime lab's million formatter.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/BigValue.h"

namespace vork {

// The player's number format. The setting is not kept here: the hub owns it (GameManager::NumberFormat,
// saved as `NumberFormat`; engineering in a new game, scientific after every load) and passes it to each
// call, so formatting reads no hidden state and never changes any.
enum class MyNumberFormat : int { SHORT = 0, SCIENTIFIC = 1, ENGINEERING = 2 };

namespace StringUtils {

inline constexpr int NF_SHORT = 0;                          // suffixes: 12.346B
inline constexpr int NF_SCIENTIFIC = 1;                     // 1.235e10
inline constexpr int NF_ENGINEERING = 2;                    // 12.346e9, exponent a multiple of three
inline constexpr int DefaultNumberFormat = NF_ENGINEERING;  // what a new game starts with

// Suffixes by group of three digits: entry i stands for 10^(3i). Every suffix shown comes from
// ShortScaleNames; the length of ShorterScaleNames bounds the suffix form (below 10^66).
inline constexpr std::array<std::string_view, 22> ShortScaleNames = {"",    "k",   "M",   "B",  "T",  "Qa", "Qi", "Sx",
                                                                     "Sp",  "Oc",  "No",  "Dc", "UD", "DD", "TD", "QaD",
                                                                     "QiD", "SxD", "SpD", "OD", "ND", "Vi"};
inline constexpr std::array<std::string_view, 22> ShorterScaleNames = {
    "", "k", "M", "B", "t", "q", "Q", "s", "S", "o", "n", "d", "U", "D", "T", "q", "Q", "s", "S", "O", "N", "V"};

// Short text of a number: "#,0" while log10(number) < limit, else the short form in `numberFormat`
// with `dec` decimals (0..3; anything else means 3). Big values from 10^300 on print their own general
// text (1.5e400) in every format.
std::string ToShortString(const BigValue& number, int limit, int dec, int numberFormat);
std::string ToShortString(double number, int limit, int dec, int numberFormat);
// The double form with limit 4 and 3 decimals.
std::string ToShorterString(double number, int numberFormat);
// One decimal and a suffix whatever the player's format: 1234 -> 1.2k; empty from 10^66 on.
std::string ToShortestString(double number);

// The formatters behind the above; `length` is the limit. A format other than 0..2 prints the
// scientific text from the limit on and the number rounded to 2 decimals below it.
std::string FormatNumber(double number, int format, int length, int decimals);
std::string FormatNumber(const BigValue& number, int format, int length, int decimals);

// Suffix for a power of ten (scale 10 -> "B"); "e<scale>" past the table.
std::string lookUpName(int scale);
// The same on ShorterScaleNames, "e<scale - 1>" past the table.
std::string lookUpShorterName(int scale);

// Reads a typed amount: a big-value number (1,000  1.5  1E5  3e50), or one with a trailing suffix
// letter k m b t q Q s S o n (2.5k -> 2,500, rounded to whole). Anything unreadable gives 1.
BigValue CustomParse(std::string_view text);
// The same reading, with nothing in place of the 1 for a text that does not read.
std::optional<BigValue> TryCustomParse(std::string_view text);
// Screen for one typed character of an amount field: returns `addedChar` to insert it, '\0' to refuse.
// `charIndex` is where it would go in `text`.
char ValidateInput(std::string_view text, int charIndex, char addedChar);

// "A".."H" for the potion colours 0..7, "?" otherwise.
std::string PotionLetter(int color);

}  // namespace StringUtils

// The slime lab's own short form: digits cut (never rounded) to three decimals before a unit.
namespace StringMillion {

// Entry i stands for 10^(3i); "n" stands twice (entries 10 and 29).
inline constexpr std::array<std::string_view, 41> StringUnits = {
    "",  "",  "m", "b", "t", "q", "Q", "s", "S", "o", "n", "Dc", "UD", "DD", "TD", "qD", "QD", "sD", "SD", "oD", "nD",
    "h", "H", "l", "L", "i", "I", "j", "J", "n", "N", "c", "C",  "x",  "X",  "w",  "W",  "y",  "Y",  "z",  "Z"};

// Below 1,000,000 "#,0"; else 1.999m, 123.456m, 12.345b; units past the table are two letters (aa, ab, ...).
std::string ToShortStringM(double value);
// Two-letter unit past the table: 0 -> "aa", 27 -> "bb".
std::string GetNewIndex(int index);

}  // namespace StringMillion

}  // namespace vork
