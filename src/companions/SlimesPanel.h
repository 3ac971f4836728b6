// SlimesPanel: the slimes tab (SlimesFeature). Left, the current companion: picture, name, level, experience
// and mood, its want, the moves (pit, museum, adventure, recycle), training, personality and the injector, the
// training level. Middle, the want shop's eight gift rows. Right, the counters, the list buttons, the bonus
// lines and the help label. Over the right side open the pit, museum and franken-slime lists, the franken-slime
// bonus panel and the auto feeder's panel; over the whole tab the confirmation and recycle boxes. List rows are
// made as the lists need them and kept hidden when the lists shrink. WaifuMain fills WaifuDisplay and handles
// every control.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Element.h"

namespace vork {
struct WaifuDisplay;
struct WaifuRowDisplay;
}  // namespace vork

namespace vork::ui {
class Binder;
}

namespace vork::SlimesPanel {

void Build(ui::Element& content);

// What a control asks for; `index` is the want row, the companion's id, the franken box (row × 3 + box), the
// recycle choice (−1 the essence row), the help code or the help click.
enum class Action {
  ToHarem,
  ToMuseum,
  ToAdventure,
  Dismiss,
  Training,  // index 1 to 3
  Loyal,
  Aggressive,
  Inject,
  Want,
  TogglePit,
  ToggleMuseum,
  ToggleFranken,
  FeederPanel,
  FeederSwitch,
  BuyGift,
  PitEquip,
  PitDismiss,
  PitAdventure,
  MuseumDismiss,
  PickBase,
  FrankenBox,
  FrankenCreate,
  FrankenConfirm,
  FrankenClose,
  ConfirmYes,
  ConfirmNo,
  RecycleYes,
  RecycleNo,
  RecycleChoice,
  Hover,     // index: the help code
  HelpClick  // index: WaifuTooltip::Click
};

inline constexpr int kWantRows = 8;
inline constexpr int kFeederFields = 9;
inline constexpr int kRecycleChoices = 6;

// Element names of the list rows, made on demand: "SlimesPitRow0", "SlimesPitRow0Equip", ...
std::string PitRow(int k, std::string_view part = {});
std::string MuseumRow(int k, std::string_view part = {});
std::string PickerRow(int k, std::string_view part = {});
std::string FrankenPick(int k, std::string_view part = {});
std::string WantRow(int k, std::string_view part);
std::string FeederField(int k);

class Binding {
 public:
  explicit Binding(const ui::Binder& tab);
  void SetHandlers(std::function<void(Action, int)> handler, std::function<void(int, const std::string&)> field);
  void Write(const WaifuDisplay& d);

 private:
  struct List {
    ui::ElementRef panel, content;
    std::vector<ui::ElementRef> rows;
    std::vector<int> ids;  // the companion shown in each row
  };
  void WriteList(List& list, const std::vector<WaifuRowDisplay>& rows, int kind);
  void MakeRow(List& list, int kind);
  void WritePicks(const WaifuDisplay& d);

  std::function<void(Action, int)> handler_;
  ui::ElementRef picture_, name_, level_, exp_, moodText_, moodBar_, want_, wantText_, toHarem_, toMuseum_,
      toAdventure_, dismiss_, loyal_, aggressive_, inject_, injectorText_, trainingText_, trainingBar_;
  ui::ElementRef training_[3], trainingCaption_;
  ui::ElementRef wantRow_[kWantRows], wantTitle_[kWantRows], wantIcon_[kWantRows], wantCost_[kWantRows],
      wantBenefit_[kWantRows], wantBuy_[kWantRows];
  ui::ElementRef beds_, party_, partyLock_, museumPercent_, museumSpace_, pitButton_, museumButton_, frankenButton_,
      feederButton_, feederSwitch_, bonusText_, help_, helpBox_;
  ui::ElementRef bedsBox_, partyBox_, museumPercentBox_, museumSpaceBox_;
  List pit_, museum_, picker_;
  ui::ElementRef frankenPanel_, frankenBase_[4], picksContent_, points_, juice_, essence_, create_, confirmCreate_,
      frankenClose_;
  std::vector<ui::ElementRef> picks_;
  ui::ElementRef confirmBox_, confirmText_, confirmYes_, confirmNo_, recycleBox_, recycleText_, recycleEssence_,
      recycleYes_, recycleNo_;
  ui::ElementRef recycleChoice_[kRecycleChoices];
  ui::ElementRef feederPanel_, feederHelp_, feederField_[kFeederFields], feederClose_;
};

void Bind(const ui::Binder& tab);

}  // namespace vork::SlimesPanel
