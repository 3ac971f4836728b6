// AutoFeeder: the auto feeder's settings, one input field per limit. A limit is the largest price the feeder may
// pay for one gift (−1 no limit, 0 or below never); the soul fallback needs a trigger mood and a soul limit,
// which is applied only once the confirmation box says yes. WaifuMain::AutoFeederCheck does the feeding.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "save/format/SaveRecords.h"

namespace vork {

struct GameSceneManagers;
class WaifuMain;

class AutoFeeder : public platform::Component {
 public:
  // The nine fields, in the panel's order.
  enum Limit { Gold, Log, Ore, Gem, Sardine, Greedie, Slime, Soul, Trigger };
  static constexpr int kLimits = 9;

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder

  // The fields' end-of-edit handlers. An edit that leaves the field's text as it was keeps the stored value
  // (a loaded limit stays exactly as saved until the player types another).
  void SetGoldLimit(std::string_view s) { SetLimit(Gold, s); }
  void SetLogLimit(std::string_view s) { SetLimit(Log, s); }
  void SetOreLimit(std::string_view s) { SetLimit(Ore, s); }
  void SetGemLimit(std::string_view s) { SetLimit(Gem, s); }
  void SetSardineLimit(std::string_view s) { SetLimit(Sardine, s); }
  void SetGreedieLimit(std::string_view s) { SetLimit(Greedie, s); }
  void SetSlimeLimit(std::string_view s) { SetLimit(Slime, s); }
  void SetSoulLimit(std::string_view s);           // 0 at once; another value waits for the confirmation
  void ConfirmSoulLimit();                         // the confirmation's yes
  void CancelSoulLimit();                          // the confirmation's no: the field shows the limit in force
  void SetSoulTriggerLimit(std::string_view s);    // a percentage, held to 0 .. 75
  void SetField(Limit which, std::string_view s);  // one handler for the nine fields

  // The want may be bought within the limits and the stocks.
  bool CanAutoBuy(const WantsData& want) const;
  // The fields show the stored values (a load: no parsing, no confirmation).
  void ShowStoredLimits();

  static std::string PlainNumber(double v);  // the default number text of a double
  double& ValueOf(Limit which);

  std::array<std::string, kLimits> FieldText;  // what each field shows
  double settingSoulLimit = 0;                 // typed, not yet confirmed (not saved)
  WaifuMain* WM = nullptr;

  // Saved.
  double goldlimit = -1;          // saved as goldfeedlimit
  double loglimit = 0;            // saved as logfeedlimit
  double orelimit = 0;            // saved as orefeedlimit
  double gemlimit = 0;            // saved as gemfeedlimit
  double sardinelimit = 0;        // saved as sardinefeedlimit
  double greedielimit = 0;        // saved as greediefeedlimit
  double slimelimit = 0;          // saved as slimejuicefeedlimit
  double soullimit = 0;           // saved as soulfeedlimit
  double soultriggerpercent = 0;  // saved as soulfeedtriggerpercent; a fraction 0 .. 0.75

 private:
  void SetLimit(Limit which, std::string_view s);
  static double Parse(std::string_view s);
};

}  // namespace vork
