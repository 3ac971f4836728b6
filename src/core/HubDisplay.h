// The hub's display references: the header labels and bars it writes every frame, the rating prompt and the
// game-saved notice. The hub only fills these values; HubScreen binds the screen's elements of the same names
// (ForEachText / ForEachSlider) and copies the values into them, so the hub never reaches into the interface
// tree. Every tab panel follows this pattern with a display struct of its own (docs/ARCHITECTURE.md, "Screens").
#pragma once

#include <string>
#include <string_view>

namespace vork {

struct HubDisplay {
  // Header labels, named as the screen's elements. The pool texts of a tab are written only while that
  // tab is open; the others keep their last text.
  std::string Mana, Mana2, Slaves, Slaves2, BabyDemons, Power, PowerB, Shadow, NextShadow;
  std::string Spirit, Spirit2, StageText, MuteCounterText, ChallengeTimer;
  // Bars, 0..1 when full (a counter past its length reads above 1).
  float ManaSlider = 0, Mana2Slider = 0, PowerSlider = 0, PowerSliderB = 0, SpiritSlider = 0;

  // The rating prompt (panel RateTheDamnGame) and the game-saved notice (panel GameSave).
  bool RateTheDamnGame = false;
  std::string RateTheDamnGameText;
  bool GameSave = false;
  std::string GameSaveText;

  // Calls fn(elementName, text) for every header label, in a fixed order.
  template <class Fn>
  void ForEachText(Fn&& fn) const {
    fn(std::string_view("Mana"), Mana);
    fn(std::string_view("Mana2"), Mana2);
    fn(std::string_view("Slaves"), Slaves);
    fn(std::string_view("Slaves2"), Slaves2);
    fn(std::string_view("BabyDemons"), BabyDemons);
    fn(std::string_view("Power"), Power);
    fn(std::string_view("PowerB"), PowerB);
    fn(std::string_view("Shadow"), Shadow);
    fn(std::string_view("NextShadow"), NextShadow);
    fn(std::string_view("Spirit"), Spirit);
    fn(std::string_view("Spirit2"), Spirit2);
    fn(std::string_view("StageText"), StageText);
    fn(std::string_view("MuteCounterText"), MuteCounterText);
    fn(std::string_view("ChallengeTimer"), ChallengeTimer);
  }
  // Calls fn(elementName, value) for every header bar.
  template <class Fn>
  void ForEachSlider(Fn&& fn) const {
    fn(std::string_view("ManaSlider"), ManaSlider);
    fn(std::string_view("Mana2Slider"), Mana2Slider);
    fn(std::string_view("PowerSlider"), PowerSlider);
    fn(std::string_view("PowerSliderB"), PowerSliderB);
    fn(std::string_view("SpiritSlider"), SpiritSlider);
  }
};

// The header texts served for the open tab, in the order the hub tests them: only the first open one is
// written in a frame.
enum class HubTab {
  SpellFeature,
  ConjuringFeature,
  DemonFeature,
  BabyDemonFeature,
  DungeonFeature,
  GeneratorFeature,
  GeneratorV2Feature
};

}  // namespace vork
