// AutoPrestige (towns and plaza): the automatic plaza. Every few half-second ticks it buys one level of each
// plaza building below the player's maximum and, when switched to, prestiges once a cycle is complete. For the
// time away the offline pass asks it once (OfflineAutoPrestige), and it works out in one step how many whole
// cycles the time, the mana cap and the gathering stocks allow. It works after the first Real Estate
// completion; its settings window opens after the first plaza prestige.
// Fields under "Saved" go to the save record under their own names unless a note names the record's member.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/BigValue.h"
#include "platform/Component.h"
#include "towns/PlazaTable.h"

namespace vork {

struct GameSceneManagers;
class GameManager;
class PlazaTown;
class PlazaPrestige;
namespace PlazaPanel {
class AutoPart;
}

class AutoPrestige : public platform::Component {
 public:
  static constexpr std::int32_t kNoLimit = -1;

  void SetSceneReferences(const GameSceneManagers& m);  // called by the scene builder
  void Start() override;                                // the AutoBuild timer, the screen
  void Update(float deltaTime) override;                // the window, once the tab shows after a change

  // One half-second tick: every 6 − SoulShop.PlazaAuto ticks one level of each building below its maximum,
  // then the prestige once every level has reached its maximum (and the prestige's own floor).
  void AutoBuild();

  // The offline pass's step for the time away: the whole cycles the time, the mana cap (with the refill's
  // `manaGained` over the time) and the stocks allow, paid and turned into perks at once. The report line,
  // or nothing when no cycle fits or the automatic prestige is not running.
  std::optional<std::string> OfflineAutoPrestige(double seconds, const BigValue& manaGained);
  // One offline cycle: its length in actions, the levels it builds of buildings 1 to 10 and its perks.
  struct Cycle {
    double actions = 0;
    std::array<double, kPlazaSaveCount> levels{};
    double perks = 0;
  };
  // The cycle of the current maxima, or none when a maximum stops the offline prestige.
  std::optional<Cycle> OfflineCycle() const;
  double CycleSeconds(double actions) const;  // (6 − PlazaAuto) × 0.5 s per action

  // The settings window: opens once a prestige has been done, with the help text, the maxima and the switch
  // images; closed by its button and by reincarnation.
  void Open();
  void Close();
  // The fields' edit: the twelve texts into the twelve maxima.
  void UpdatedFields();
  // A signed decimal whole number; past the 32-bit range it is held at the nearest end, any other text is 0.
  static std::int32_t ParseInt(std::string_view s);
  void ToggleAutoTown();
  void ToggleAutoPrestige();
  void ToggleAutoContinue();
  // Reincarnation: both switches off unless the player chose to continue them, and the window closed.
  void ResetForNewLife();

  std::int32_t& Max(PlazaId id);
  std::int32_t Max(PlazaId id) const;

  GameManager* GM = nullptr;
  PlazaTown* PT = nullptr;
  PlazaPrestige* PP = nullptr;

  // Not saved: half-second ticks since the last action, the window, its fields' texts and switch images.
  std::int32_t AutoPlazaTime = 0;
  bool PanelShown = false;
  std::array<std::string, kPlazaCount> MaxInputs;
  std::array<bool, 3> SwitchImagesOn{};  // AutoPlazaImage, AutoPrestigeImage, ContinuePrestigeImage

  // Saved. A new game builds every building without a limit once the player switches the automatic plaza on.
  std::int32_t AutoPrestigeOn = 0;
  std::int32_t AutoPlazaOn = 0;
  std::int32_t AutoPlazaContinue = 0;
  std::int32_t MaxHellWell = kNoLimit;
  std::int32_t MaxAqueduct = kNoLimit;
  std::int32_t MaxArena = kNoLimit;
  std::int32_t MaxCommando = kNoLimit;
  std::int32_t MaxMagicCircle = kNoLimit;
  std::int32_t MaxGeneticLab = kNoLimit;
  std::int32_t MaxDwarvenWorkshop = kNoLimit;
  std::int32_t MaxAdventureGuild = kNoLimit;
  std::int32_t MaxBlazingFields = kNoLimit;
  std::int32_t MaxUnderworldAcademy = kNoLimit;
  std::int32_t MaxAncientLib = kNoLimit;
  std::int32_t MaxDemonMarket = kNoLimit;

 private:
  bool Running() const;  // outside challenges 13 and 14, and Real Estate completed once
  bool CycleComplete() const;
  void Toggle(std::int32_t& on, int image);
  void Write();
  void TryBind();

  bool wired_ = false;
  bool unwritten_ = false;  // the window changed while the tab was closed
  std::shared_ptr<PlazaPanel::AutoPart> part_;
};

}  // namespace vork
