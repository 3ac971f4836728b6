// InfosPanel (game core): the help window of the info tab. Each button writes one feature's title and help
// text into the panel's two fields; three more show the general information with its thanks list, the
// achievement-cup bonuses for the current cup count and the mana-cap rate table; two open web pages. Every
// text is built when its button is pressed and stays until another replaces it. The help texts are content
// (help/infos.txt); the two addresses are settings (settings/links.txt).
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/Hook.h"
#include "platform/Component.h"

namespace vork {

struct GameSceneManagers;
class AchievementBattle;
class GameManager;
class PatchNote;
namespace InfoPanel {
class Binding;
}

struct InfoDisplay {
  std::string TitleText, DisplayText;
};

// The web pages the info panel and the patch notes link to: settings of the build, not texts of the code.
struct Links {
  std::string chatInvite;  // the community chat server's invite page
  std::string wiki;        // the fan wiki's main page
  static const Links& Get();
};

class InfosPanel : public platform::Component {
 public:
  // The feature help buttons: the handler's name, which is also the section of help/infos.txt.
  static std::span<const std::string_view> FeatureHandlers();

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // GeneralInfos, and the tab's buttons when on screen

  void GeneralInfos();
  std::string Silly();  // one of twelve joke phrases, drawn at random
  void DiscordLink();
  void WikiLink();
  void AchievementInfos();
  void ManaCapLimit();
  // baseString in bold when min <= current < max, else as it is.
  static std::string AppendIfCurTier(const std::string& baseString, double min, double max, double current);
  // A feature's help: TrainingInfos, QuestInfos, ... WaifuInfos (by the companions' look), TipsInfos.
  void FeatureInfos(std::string_view handler);
  void TrainingInfos() { FeatureInfos("TrainingInfos"); }
  void WaifuInfos() { FeatureInfos("WaifuInfos"); }

  // The cup text for `cups` (exposed for its tests).
  static std::string AchievementText(std::int32_t cups);

  InfoDisplay Display;

  // Calls into the save system and the companions, set by them at their start.
  struct {
    Hook<bool()> TestBuild;  // SaveManager.TestBuild: the build is a test build
    Hook<bool()> WaifuMode;  // WaifuMain.waifuMode: the companions are shown as waifus
  } Calls;

  AchievementBattle* AB = nullptr;
  GameManager* GM = nullptr;
  PatchNote* PN = nullptr;

 private:
  void Show(std::string title, std::string body);
  std::shared_ptr<const InfoPanel::Binding> screen_;
};

}  // namespace vork
