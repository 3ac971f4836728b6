// WaifuTooltip: the slimes tab's help label. The pointer entering an element (or a click on a counter or icon)
// writes its text; the live ones (codes 1 to 8 and 12 to 16) are written again every frame while they stay
// selected, so figures such as the time to the next training level tick along. Fixed texts are in
// content/data/companions/tooltips.txt.
#pragma once

#include <cstdint>
#include <string>

namespace vork {

class WaifuMain;

class WaifuTooltip {
 public:
  static constexpr int HAREM = 1, TOHAREM = 2, DISMISS = 3, MOOD = 4, WANTS = 5, GENEALOGY = 6, RARITY = 7, EXP = 8,
                       ACADEMY = 9, TRAINLOYAL = 10, TRAINAGGRESSIVE = 11, EXPINJECT = 12, OFFLINETIME = 13,
                       TRAININGBRONZE = 14, TRAININGSILVER = 15, TRAININGGOLD = 16;
  static constexpr int kLastCode = TRAININGGOLD;
  // The counters and icons that answer a click (their text is not refreshed).
  enum class Click { SlimeBedCount, PartyCount, MuseumIcon, SendMuseumIcon, AutoFeeder };

  void MouseOver(int code, const WaifuMain& wm);  // MouseOverHarem ... MouseOverTraining3
  void OnClick(Click click, const WaifuMain& wm);
  void Refresh(const WaifuMain& wm);  // the frame step while the tab shows

  // The text of a hover code, as it reads now.
  static std::string Text(int code, const WaifuMain& wm);
  static std::string ClickText(Click click, const WaifuMain& wm);
  static std::string GenealogyText(const WaifuMain& wm);
  static std::string ExpText(const WaifuMain& wm);
  static std::string InjectorText(const WaifuMain& wm);

  std::int32_t WaifuTT = 0;      // the code last shown; 0 none
  std::string WaifuToolTipText;  // the label's text
};

}  // namespace vork
