// The slime adventure's window: its figures and their animation, the party rows, the reward popups, the
// per-frame texts and the tooltip line.
#include <algorithm>
#include <cmath>

#include "companions/AlchemyDisplay.h"
#include "companions/AlchemyLab.h"
#include "companions/SlimeAdventures.h"
#include "companions/WaifuMain.h"
#include "companions/WaifuSO.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "platform/CsNumeric.h"
#include "platform/WeakCall.h"
#include "shops/DailyReward.h"
#include "shops/SoulShop.h"
#include "ui/Binder.h"

namespace vork {
namespace {

// The static is built on the first call and shared by later ones, so the keyed texts are set up
// once and not on each frame's display pass.
const content::KeyedTextFile& Texts() {
  static const content::KeyedTextFile file("companions/slimeadventure.txt");
  return file;
}

using A = SlimeAdventurePanel::Action;
// Step multiplies this by a hop factor that peaks at 0.375, so the jump rises 45 units at its top,
// not 120.
constexpr float kHop = 120;        // the attack's jump height, window units
constexpr float kDriftSpeed = 60;  // a dead wave slides away at this many window units a second

// With no GameManager the number format falls back to 0, so a text can still be made before the
// scene is wired.
std::string Short(const GameManager* gm, double v, int limit, int dec) {
  return StringUtils::ToShortString(v, limit, dec, gm != nullptr ? gm->NumberFormat : 0);
}

// Output beyond 63 characters is cut off by snprintf and does not run past the buffer.
std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// A rate of the info text: short form above 100, two decimals below.
std::string Rate(const GameManager* gm, double v) { return v > 100 ? Short(gm, v, 9, 3) : Fixed(v, 2); }

// The default text form of a double: no trailing zeros.
std::string Plain(double v) {
  char buf[64];
  // Fifteen significant digits: 3.0 prints as "3" and 2.5 as "2.5", while values from 1e15 up
  // switch to exponent form.
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// A party slime is drawn in the juice colour nearest its template's own colour (templates author a colour,
// the figures draw in the eight juice colours).
std::int32_t NearestJuiceColour(const ui::Color& c) {
  std::int32_t best = 0;
  float bestDistance = 0;
  for (std::size_t k = 0; k < PotionColors.size(); ++k) {
    const ui::Color& p = PotionColors[k];
    const float dr = p.r - c.r, dg = p.g - c.g, db = p.b - c.b;
    const float distance = dr * dr + dg * dg + db * db;
    // Squared distances order the same way as real ones, so no root is needed. The first colour
    // seeds the search, and the strict comparison keeps the lower index on a tie.
    if (k == 0 || distance < bestDistance) {
      best = static_cast<std::int32_t>(k);
      bestDistance = distance;
    }
  }
  return best;
}

// Every click and hover of the window arrives here. What `index` means depends on the action: a
// bulk button, an upgrade row, a party slot, a tooltip id or a juice colour; the other actions
// ignore it.
void OnAction(SlimeAdventures& sa, A a, int index) {
  switch (a) {
    case A::PreviousStage: sa.PreviousStage(); break;
    case A::NextStage: sa.NextStage(); break;
    case A::AutoAdvance: sa.ToggleAdvance(); break;
    case A::AutoPrestige: sa.ToggleAutoPrestige(); break;
    case A::Pause: sa.TogglePause(); break;
    case A::Prestige: sa.SlimePrestige(); break;
    case A::Upgrades:
      sa.ToggleUpgradesWindow();
      sa.ClickUpgradeButton();
      break;
    case A::BuyMulti: sa.SetBuyMulti(SlimeAdventurePanel::kBuyMultis[static_cast<std::size_t>(index)]); break;
    case A::CloseUpgrades: sa.HideUpgradesWindow(); break;
    case A::Buy:
      if (index >= 0 && index < SlimeAdventures::kUpgradeCount)
        sa.UpgradeRows[static_cast<std::size_t>(index)].IncreaseLevel();
      break;
    case A::Dismiss:
      // The cast turns a negative index into a huge one, so the single size test rejects both
      // ends. DismissSlime takes the slime's id, not its slot, hence the lookup.
      if (static_cast<std::size_t>(index) < sa.SlimeParty.size() && sa.SlimeParty[static_cast<std::size_t>(index)])
        sa.DismissSlime(sa.SlimeParty[static_cast<std::size_t>(index)]->SlimeID);
      break;
    case A::ConfirmYes: sa.DismissSlimeConfirmed(); break;
    case A::ConfirmNo: sa.CancelDismiss(); break;
    case A::Hover:
      // Id 8 has no case because that tooltip needs to know which slime is meant; it comes in
      // through RowHover with the slot.
      switch (index) {
        case 0: sa.MouseOverResources(0); break;
        case 1: sa.MouseOverAutoAdvance(); break;
        case 2: sa.MouseOverPartyLimit(); break;
        case 3: sa.MouseOverStage(); break;
        case 4: sa.MouseOverBossHealth(); break;
        case 5: sa.MouseOverTimer(); break;
        case 6: sa.MouseOverPrestigeLimit(); break;
        case 7: sa.MouseOverPause(); break;
        case 9: sa.MouseOverAutoPrestige(); break;
        default: break;
      }
      break;
    case A::ResourceHover: sa.MouseOverResources(index); break;
    case A::RowHover: sa.MouseOverSlimeParty(static_cast<std::size_t>(index)); break;
  }
}

}  // namespace

// ---- figures -------------------------------------------------------------------------------------------------

void SlimeFigure::Setup(std::int32_t sct, std::int32_t body, bool isFriendly, float speed, float scaleX0,
                        float scaleY0) {
  SlimeColorType = sct;
  friendly = isFriendly;
  bodyType = std::clamp(body, 0, 2);
  sx = scaleX0;
  sy = scaleY0;
  SlimeSpeed = speed;
  x = y = 0;
  // Must follow the assignments above, since SetIdle reads `friendly`, `sx` and `sy` to pick the
  // face and the scale.
  SetIdle();
  shown = true;
}

// Restores the base scale and rotation, which undoes whatever the walk's wobble or roll left
// behind. The position is not touched here; Step puts a resting figure back on its anchor.
void SlimeFigure::SetIdle() {
  face = friendly ? 0 : 3;
  curAction = IDLE;
  scaleX = sx;
  scaleY = sy;
  rotation = 0;
}

void SlimeFigure::SetWalking() {
  face = friendly ? 0 : 3;
  // A zero clock makes the walk open-ended: Step holds the figure on its anchor and keeps it
  // walking until another action is set.
  timer = 0;
  curAction = WALK;
}

void SlimeFigure::SetAttack(float tx, float ty) {
  targetX = tx;
  targetY = ty;
  face = 2;
  // The clock runs from 1 down to 0 at SlimeSpeed per second, so an attack lasts 1 / SlimeSpeed
  // seconds: half a second at speed 2.
  timer = 1;
  curAction = ATTACK;
}

void SlimeFigure::SetDefense() {
  face = 1;
  // Half an attack's clock; Step returns the figure to idle, or to the walk, when it runs out.
  timer = 0.5f;
  curAction = DEFEND;
}

// Death is the one action Step does not end by itself: the flattened figure stays in DIE until
// Setup or another action replaces it.
void SlimeFigure::SetDying() {
  timer = 1;
  curAction = DIE;
}

void SlimeFigure::Step(float dt, double realTime, bool waveGone) {
  if (!shown) return;
  if (timer > 0) {
    timer -= dt * SlimeSpeed;
    if (curAction == ATTACK) {
      // The first 70 % of the clock is the way out, with `p` going from 0 to 1. At timer 0.65, t
      // is 0.35 and p is 0.5: the figure is halfway to its target and 42 units above the straight
      // line.
      if (timer > 0.3f) {
        const float t = 1 - timer, p = t / 0.7f;
        const float h = t < 0.375f ? t : 0.75f - t;  // the hop
        x = targetX * p;
        y = targetY * p + kHop * h;
      } else {
        // The last 30 % leads back, `p` going from 1 to 0. The clamp matters on the final frame,
        // when the clock may drop below zero and would carry the figure past its anchor.
        const float p = std::max(0.0f, timer) / 0.3f;  // straight back
        x = targetX * p;
        y = targetY * p;
      }
    } else if (curAction == DIE) {
      // The figure spreads to twice its width while it flattens. With a base size of 1 and half
      // the clock left, it is 1.5 wide and 0.6 high.
      scaleX = std::min(10.0f, sx * (2 - timer));
      scaleY = std::min(10.0f, sy * timer + 0.1f);
    }
    if (timer <= 0) {
      if (curAction == DIE) {
        // The clock seldom lands exactly on zero, so the end pose is set outright and does not
        // depend on the frame length.
        scaleX = 2 * sx;
        scaleY = 0.1f;
      } else {
        SetIdle();
        if (friendly && waveGone) SetWalking();  // the last jump of a won wave lands in the walk
      }
    }
  } else if (curAction != DIE) {
    // Resting and walking figures sit on their anchor. The dead are left out, because this reset
    // would wipe the drift they gather below.
    x = y = 0;
  }
  // Added to `x` each frame, so it only builds up where nothing above rewrites `x`, which is the
  // case for dying and dead enemies: two seconds move them 120 units. SlimeSpeed plays no part.
  if (!friendly && waveGone) x -= kDriftSpeed * dt;
  if (curAction == WALK) {
    // Body 1 rolls one full turn a second. Body 0 wobbles by 0.1 around its base scale, about 2.5
    // times a second, width and height a quarter cycle apart. Body 2 walks without either. The
    // shared `realTime` keeps wobbling figures in step.
    if (bodyType == 1) {
      rotation = static_cast<float>(std::fmod(rotation + 360.0 * dt, 360.0));
    } else if (bodyType == 0) {
      scaleX = std::min(10.0f, sx + 0.1f * static_cast<float>(std::sin(16 * realTime)));
      scaleY = std::min(10.0f, sy + 0.1f * static_cast<float>(std::cos(16 * realTime)));
    }
  }
}

void SlimeAdventures::RefreshParty() {
  // Hiding all figures first clears the slots of slimes that have left. Figure k belongs to party
  // entry k; entries past the eighth get none, and a null entry leaves its slot hidden.
  for (SlimeFigure& f : PartyFigures) f.shown = false;
  for (std::size_t k = 0; k < SlimeParty.size() && k < PartyFigures.size(); ++k) {
    const auto& s = SlimeParty[k];
    if (!s) continue;
    const WaifuSO* so = GM != nullptr ? GM->WM->GetWaifuTemplateByID(s->waifuSOID) : nullptr;
    SlimeFigure& f = PartyFigures[k];
    // A slime whose template is gone keeps the first juice colour and the round body.
    f.Setup(so != nullptr ? NearestJuiceColour(so->SlimeColor) : 0, so != nullptr ? so->BodyType : 0, true,
            static_cast<float>(s->SpeedBonus), 1, 1);
    // Health 0 means a beaten wave or none yet, when the party walks on. After a lost wave (-1)
    // the new figures start idle.
    if (EnemyHealth == 0) f.SetWalking();
  }
}

// ---- the window ------------------------------------------------------------------------------------------------

void SlimeAdventures::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen `binding_` stays null, and Update then stops before it writes. Both pointers
  // are set together, so a set binding implies a display to fill.
  if (s == nullptr) return;
  binding_ = std::make_shared<SlimeAdventurePanel::Binding>(s->TabBinder("SlimesAdvFeature"));
  display_ = std::make_unique<SlimeAdventureDisplay>();
  // The screen outlives the scene.
  binding_->SetHandler(platform::WeakCall(this, [](SlimeAdventures& sa, A a, int index) { OnAction(sa, a, index); }));
}

// The order matters: `wired_` is tested first so that GM is not followed before the scene has
// wired it.
bool SlimeAdventures::WindowShown() const { return wired_ && GM->OCF->Shown(TabObject::SlimesAdvFeature); }

void SlimeAdventures::Update(float deltaTime) {
  if (!wired_) return;
  realTime_ += deltaTime;
  // Popups fade even while the animation is paused, and the clocks and figures advance while
  // another tab is open. Only the texts wait for the window to be visible.
  for (PotNotification& p : CurrentPotNotifications) p.fadeTime = std::max(0.0f, p.fadeTime - deltaTime);
  if (!PauseAnimation) {
    // Covers a beaten wave (0) and a lost one (-1). An empty party leaves the scenery still, as
    // nobody is there to walk.
    const bool waveGone = EnemyHealth <= 0 && !SlimeParty.empty();
    for (SlimeFigure& f : PartyFigures) f.Step(deltaTime, realTime_, waveGone);
    for (SlimeFigure& f : EnemyFigures) f.Step(deltaTime, realTime_, waveGone);
    // The offset wraps at 1, so the background repeats every ten seconds of walking.
    if (waveGone) MovingBGOffset = std::fmod(MovingBGOffset + 0.1f * deltaTime, 1.0f);
  }
  if (!WindowShown()) return;
  // Ids 1 to 9 are read again each frame so that counters in them stay current. Id 0 is skipped
  // because ClickUpgradeButton stores its own text under it, which a refresh would overwrite.
  if (SlimeAdventureTT >= 1 && SlimeAdventureTT <= 9) SlimeAdventureToolTipText = TooltipText(SlimeAdventureTT);
  if (!binding_) return;
  FillDisplay(*display_);
  binding_->Write(*display_);
}

// Follows GM and its managers without a null check, so it needs a wired scene; Update gets here
// only after WindowShown has confirmed that.
void SlimeAdventures::FillDisplay(SlimeAdventureDisplay& d) const {
  const std::vector<double>& juices = *GM->AL->SlimeJuices;
  for (std::size_t k = 0; k < 8; ++k) {
    // A stock missing from the list shows as 0, and fractions are floored so the line never claims
    // juice that is not there.
    d.juices[k] = Short(GM, std::floor(k < juices.size() ? juices[k] : 0), 4, 1);
    const PotNotification& p = CurrentPotNotifications[k];
    d.popups[k] = p.fadeTime > 0 ? "+" + Short(GM, p.DamageCount, 4, 3) : std::string();
    // A popup is opaque until its last quarter second, then fades out: 0.1 seconds left gives an
    // alpha of 0.4.
    d.popupAlpha[k] = std::min(1.0f, p.fadeTime / 0.25f);
  }
  d.letters = GM->AL->ColorBlindMode != 0;
  d.prestigePoints = Short(GM, PrestigePoints(), 9, 3);
  d.prestigeCount = "Prestiges: " + std::to_string(PrestigesLeft) + "/" + std::to_string(MaxPrestiges());
  d.timeLeft = Fixed(TimeLeft, 2);
  d.bossHealth = Short(GM, EnemyHealth, 9, 3);
  d.stage = "Stage: " + std::to_string(CurrentStage);
  d.partyLimit = "Party limit: " + std::to_string(SlimeParty.size()) + " of " + Plain(SlimePartyLimit());
  d.canNext = CanGoOn();
  d.canPrevious = CanGoBack();
  d.timeBar = static_cast<float>(std::max(0.0, TimeLeft) / kWaveTime);
  // A full health of zero would divide by zero, so it gives an empty bar; the clamp does the same
  // for a lost wave's -1.
  d.healthBar = EnemyMaxHealth > 0 ? static_cast<float>(std::max(0.0, EnemyHealth) / EnemyMaxHealth) : 0;
  if (SlimeParty.empty()) {
    d.extraInfo = std::string(Texts()[GM->WM->waifuMode ? "empty.waifu" : "empty.slime"]);
  } else {
    // The juice rate is the product PotPS computes for the current stage: a multiplier of 2 at
    // stage 10 gives 2 * 10 * 0.05 = 1 per second.
    d.extraInfo = "Slime Party DPS:\n" + Short(GM, SlimePartyDPS(), 9, 3) + "\n\nSlime Juice PS:\n" +
                  Rate(GM, PartyResourceBonus(false) * CurrentStage * 0.05) + "\n\nExp PS:\n" +
                  Rate(GM, ExpPS(CurrentStage, false));
  }
  // Rounded up, so a pending 0.2 reads as +1 and not as an offer of nothing.
  d.prestigeLabel = NextPrestigePoints() > 0 ? "PRESTIGE FOR\n+" + Short(GM, std::ceil(NextPrestigePoints()), 6, 2)
                                             : std::string("NO PRESTIGE\n+0");
  // Stricter than the label: with essence pending but no prestiges left, the label still names the
  // amount while this stays false.
  d.prestigeShown = PrestigesLeft > 0 && NextPrestigePoints() > 0;
  d.paused = PauseAnimation;
  d.autoAdvance = GM->SS->SoulAutoAdvance == 0 ? 0 : GM->SS->SoulAutoAdvance == 1 ? 1 : 2;
  // Same coding as the auto advance above: 0 while UAutoPrestigeSlimes is 0, then 1 for on and 2
  // for off.
  d.autoPrestige = GM->AL->UAutoPrestigeSlimes == 0 ? 0 : AutoPrestige ? 1 : 2;
  auto figure = [](const SlimeFigure& f, SlimeFigureDisplay& out) {
    out.shown = f.shown;
    out.body = f.bodyType;
    // The clamp keeps a colour outside 0-7 from indexing past the palette.
    out.color = PotionColors[static_cast<std::size_t>(std::clamp(f.SlimeColorType, 0, 7))];
    out.x = f.x;
    out.y = f.y;
    out.sx = f.scaleX;
    out.sy = f.scaleY;
    out.rotation = f.rotation;
    out.face = f.face;
  };
  for (std::size_t k = 0; k < 8; ++k) {
    figure(PartyFigures[k], d.party[k]);
    figure(EnemyFigures[k], d.enemies[k]);
    SlimePartyRowDisplay& row = d.rows[k];
    row.shown = k < SlimeParty.size() && SlimeParty[k] != nullptr;
    // The display is reused between frames, so a hidden row keeps its old texts; `shown` must be
    // checked before they are used.
    if (!row.shown) continue;
    const SlimeData& s = *SlimeParty[k];
    const WaifuSO* so = GM->WM->GetWaifuTemplateByID(s.waifuSOID);
    row.nameRarity = (so != nullptr ? so->sWaifuName : std::string("Slime")) + "\n" + Role(s);
    row.icon = so != nullptr ? so->Icon(false) : std::string(WaifuSO::sHaremIcon);
    row.tint = so != nullptr ? so->SlimeColor : ui::Color{};
    row.levelMood = "Lvl: " + std::to_string(s.level) + " +" + std::to_string(s.trainingLevel);
    // The same term SlimePartyDPS sums for each slime. A HitInterval of 0.5, at speed upgrade
    // level 100, doubles it.
    row.text = "DPS: " + Short(GM, AttackDamage(s) * s.AttackSpeed() / HitInterval(), 6, 2) + "\nAtt: x" +
               Fixed(s.AttackBonus, 2) + "\nSpd: x" + Fixed(s.SpeedBonus, 2) + "\nRes: +" +
               Fixed(100 * s.ResourceBonus, 2) + "%";
    // Level 1 costs (300 + 1000) * 1 = 1300, so 650 experience fills half the bar. Experience
    // above the cost is capped at a full one.
    row.xp = static_cast<float>(std::min(s.experience / SlimeLevelCost(s.level), 1.0));
  }
  d.background = MovingBGOffset;
  d.tooltip = SlimeAdventureToolTipText;
  d.upgradesShown = UpgradesWindowShown;
  d.activeBuyMulti = ActiveBuyMultiButton;
  for (std::size_t i = 0; i < UpgradeRows.size(); ++i) {
    const SlimePrestigeUpgrades& row = UpgradeRows[i];
    d.upgradeDescriptions[i] = row.Description();
    d.upgradeTexts[i] = row.Details();
    d.upgradeBuyable[i] = row.CanIncrease();
    // The reason is asked for only when the buy is refused; a buyable row gets an empty one.
    d.upgradeWhy[i] = d.upgradeBuyable[i] ? std::string_view() : row.WhyNot();
  }
  d.confirmShown = ConfirmBoxShown;
  d.confirmText = ConfirmMessage;
}

// ---- tooltips --------------------------------------------------------------------------------------------------

std::string SlimeAdventures::TooltipText(std::int32_t tooltip) const {
  switch (tooltip) {
    case 6:
      return content::Fill("tooltip.6", Texts()["tooltip.6"],
                           {{"daily", std::to_string(DailyPrestiges())},
                            {"counter", GM != nullptr && GM->DR != nullptr ? GM->DR->Display.NextClaimCounter : ""}});
    case 7: return std::string(Texts()[PauseAnimation ? "tooltip.7.paused" : "tooltip.7"]);
    case 8: {
      // A recycled slime's line stays as it was; it never turns into the next slime's.
      const std::shared_ptr<const SlimeData> slime = tooltipSlime_.lock();
      if (!slime) return SlimeAdventureToolTipText;
      const SlimeData& s = *slime;
      return content::Fill(
          "tooltip.8", Texts()["tooltip.8"],
          {{"xp", Short(GM, std::floor(s.experience), 9, 3)}, {"cost", Short(GM, SlimeLevelCost(s.level), 9, 3)}});
    }
    default:
      // Ids without live values map straight to their keyed text, and an id outside 0-9 yields an
      // empty line, not a lookup of an unknown key.
      if (tooltip < 0 || tooltip > 9) return {};
      return std::string(Texts()["tooltip." + std::to_string(tooltip)]);
  }
}

void SlimeAdventures::MouseOver(std::int32_t tooltip) {
  SlimeAdventureTT = tooltip;
  // Set at once and not left to the next Update, which does not refresh id 0 and does nothing for
  // a hidden window.
  SlimeAdventureToolTipText = TooltipText(tooltip);
}

void SlimeAdventures::MouseOverResources(std::int32_t index) {
  resourceindex = index;
  MouseOver(0);
}

void SlimeAdventures::MouseOverSlimeParty(std::size_t index) {
  // Stored before MouseOver, which reads it straight away. A slot beyond the party clears the
  // pointer, and the line then keeps its present text.
  tooltipSlime_ = index < SlimeParty.size() ? SlimeParty[index] : nullptr;
  MouseOver(8);
}

void SlimeAdventures::ClickUpgradeButton() {
  // Id 0 stops Update from replacing the text set below with that of the previously hovered
  // tooltip.
  SlimeAdventureTT = 0;
  SlimeAdventureToolTipText = std::string(Texts()["tooltip.upgrade"]);
}

}  // namespace vork
