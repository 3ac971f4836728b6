// The tutorial's frame step and its script: one row per step (what must be shown, the boxes and highlights,
// the prompt, how it advances). The messages are content (tutorial/messages.txt); the gate timer is in
// TutorialGates.cpp.
#include "core/Tutorial.h"

#include <array>
#include <map>
#include <string>

#include "adventure/MinionMain.h"
#include "companions/WaifuMain.h"
#include "conjuring/AbracaSpell.h"
#include "conjuring/AutoConjuring.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/TutorialScreen.h"
#include "core/base/KeyedTexts.h"
#include "core/base/StringUtils.h"
#include "crafting/Gathering.h"
#include "economy/Reproduction.h"
#include "game/registry/GameSceneManagers.h"
#include "platform/NumberFormat.h"
#include "platform/Runtime.h"
#include "prestige/AcceptChallenge.h"
#include "prestige/ChallengeCatalogue.h"
#include "shops/TrophyMain.h"

namespace vork {

// Where a step displays anything: the panel that must be shown (the tab objects of the navigation).
enum class When : std::uint8_t {
  // A row with Never has no panel to wait for. Step -1 uses it together with Keep, None and Other,
  // so the frame step cannot leave it and the script begins only when something else changes the
  // step.
  Never,
  Always,
  Spells,
  SpellsOrConjuring,
  Conjuring,
  Demons,
  MinionFactory,
  Adventure,
  Reincarnation,
  Slimes,
  Generator,
  Challenges,
  Info,
  Trophy,
  Gathering
};
// Keep leaves a box as the earlier steps left it. Step 12 keeps box 1, which step 11 has hidden,
// and hides box 2.
enum class BoxOp : std::uint8_t { Keep, Show, Hide };
// Tap and Click show a countdown while the delay runs, and then the general text or the row's
// instruction. Fixed shows the instruction from the first frame, and None leaves the old prompt
// text in place.
enum class Prompt : std::uint8_t { None, Tap, Click, Fixed };
// How the frame step itself advances a step; Other: a tab opening, the gate timer or a feature does it.
enum class Advance : std::uint8_t { Other, Press, Tap, TapKeepDelay, Condition };

// RunStep applies the whole row again in each frame in which the step is active, so a row states a
// wanted state and not a one-time change. A change made elsewhere to a box or highlight that the
// row names lasts only until the next run.
struct Tutorial::StepRow {
  int step;
  When when;
  BoxOp box1, box2;
  std::array<Tuto, 3> hide;  // Tuto::Count for none
  Tuto show;                 // Tuto::Count for none
  Prompt prompt;
  std::string_view instruction;  // the fixed or click instruction
  Advance advance;
  // Read only for the advances that the frame step makes itself. In a row with Other it has no
  // effect, because the code that moves the step names its own target.
  int to;
};

namespace {

constexpr Tuto N = Tuto::Count;
using W = When;
using B = BoxOp;
using P = Prompt;
using A = Advance;
using U = Tuto;

// Each row: step, when it shows, the two boxes, the highlights hidden and shown, the prompt, its instruction,
// how the step advances and to which step.
// clang-format off
constexpr std::array<Tutorial::StepRow, 64> kSteps{{
    {-1, W::Never, B::Keep, B::Keep, {N, N, N}, N, P::None, {}, A::Other, 0},
    {0, W::Spells, B::Show, B::Keep, {N, N, N}, U::Tuto0, P::Tap, {}, A::Press, 1},
    {1, W::Spells, B::Show, B::Keep, {U::Tuto0, N, N}, U::Tuto1, P::Fixed,
     "To continue make 25 level of Magic Missiles.", A::Condition, 2},
    {2, W::Always, B::Show, B::Keep, {U::Tuto1, N, N}, U::Tuto2, P::Tap, {}, A::Tap, 3},
    {3, W::Always, B::Show, B::Keep, {U::Tuto2, N, N}, U::Tuto3, P::Tap, {}, A::Tap, 4},
    {4, W::Always, B::Show, B::Keep, {U::Tuto3, N, N}, U::Tuto4, P::Tap, {}, A::Tap, 5},
    {5, W::Spells, B::Show, B::Keep, {U::Tuto4, N, N}, U::Tuto5, P::Tap, {}, A::Tap, 6},
    {6, W::Spells, B::Show, B::Keep, {U::Tuto5, N, N}, U::Tuto6, P::Tap, {}, A::Tap, 7},
    {7, W::Spells, B::Show, B::Keep, {U::Tuto6, N, N}, U::Tuto7, P::Fixed, "Click “More” to continue", A::Other, 8},
    {8, W::Always, B::Show, B::Keep, {U::Tuto7, N, N}, U::Tuto0, P::Tap, {}, A::Tap, 9},
    {9, W::Always, B::Hide, B::Keep, {U::Tuto0, N, N}, N, P::None, {}, A::Other, 10},
    {10, W::Spells, B::Show, B::Keep, {N, N, N}, U::Tuto8, P::Tap, {}, A::Tap, 11},
    {11, W::Spells, B::Hide, B::Show, {U::Tuto8, N, N}, U::Tuto9, P::Tap, {}, A::Tap, 12},
    {12, W::Always, B::Keep, B::Hide, {U::Tuto9, N, N}, N, P::None, {}, A::Condition, 13},
    {13, W::SpellsOrConjuring, B::Show, B::Keep, {N, N, N}, U::Tuto10, P::Fixed,
     "Click “Conjuring” to continue", A::Condition, 14},
    {14, W::Conjuring, B::Show, B::Keep, {U::Tuto10, N, N}, U::Tuto0, P::Tap, {}, A::TapKeepDelay, 15},
    {15, W::Conjuring, B::Show, B::Keep, {U::Tuto0, N, N}, U::Tuto11, P::Fixed,
     "To continue make 1 level of Abraca.", A::Condition, 16},
    {16, W::Always, B::Show, B::Keep, {U::Tuto11, N, N}, U::Tuto0, P::Tap, {}, A::Tap, 17},
    {17, W::Always, B::Show, B::Keep, {N, N, N}, U::Tuto0, P::Tap, {}, A::TapKeepDelay, 18},
    {18, W::Always, B::Hide, B::Keep, {U::Tuto0, N, N}, N, P::None, {}, A::Condition, 19},
    {19, W::Spells, B::Show, B::Keep, {N, N, N}, U::Tuto0, P::Tap, {}, A::Tap, 20},
    {20, W::Spells, B::Show, B::Keep, {N, N, N}, U::Tuto0, P::Tap, {}, A::TapKeepDelay, 21},
    {21, W::Spells, B::Show, B::Keep, {U::Tuto0, N, N}, U::Tuto12, P::Fixed,
     "Click “Demons” to continue", A::Other, 22},
    {22, W::Demons, B::Show, B::Keep, {U::Tuto12, N, N}, U::Tuto0, P::Tap, {}, A::Tap, 23},
    {23, W::Demons, B::Show, B::Keep, {N, N, N}, U::Tuto0, P::Tap, {}, A::Tap, 24},
    {24, W::Demons, B::Show, B::Keep, {U::Tuto0, N, N}, U::Tuto13, P::Tap, {}, A::Tap, 25},
    {25, W::Demons, B::Show, B::Keep, {U::Tuto13, N, N}, U::Tuto0, P::Tap, {}, A::Tap, 26},
    {26, W::Always, B::Hide, B::Keep, {U::Tuto0, N, N}, N, P::None, {}, A::Condition, 27},
    {27, W::Always, B::Show, B::Keep, {N, N, N}, U::Tuto0, P::Tap, {}, A::Tap, 28},
    {28, W::Always, B::Show, B::Keep, {N, N, N}, U::Tuto0, P::Tap, {}, A::Tap, 29},
    {29, W::Always, B::Show, B::Keep, {U::Tuto0, N, N}, U::Tuto14, P::Fixed,
     "Click “Minion” to continue", A::Other, 30},
    {30, W::MinionFactory, B::Show, B::Keep, {U::Tuto14, N, N}, U::Tuto0, P::Tap, {}, A::Tap, 31},
    {31, W::MinionFactory, B::Show, B::Keep, {U::Tuto0, N, N}, U::Tuto15, P::Tap, {}, A::Tap, 32},
    {32, W::Always, B::Hide, B::Keep, {U::Tuto15, N, N}, N, P::None, {}, A::Other, 33},
    {33, W::Adventure, B::Show, B::Keep, {U::Tuto15, N, N}, U::Tuto16, P::Tap, {}, A::Tap, 34},
    {34, W::Adventure, B::Show, B::Keep, {U::Tuto16, N, N}, U::Tuto0, P::Tap, {}, A::Tap, 35},
    {35, W::Adventure, B::Show, B::Keep, {U::Tuto0, N, N}, U::Tuto17, P::Tap, {}, A::Tap, 36},
    {36, W::Always, B::Hide, B::Keep, {U::Tuto17, N, N}, N, P::None, {}, A::Other, 37},
    {37, W::Always, B::Show, B::Keep, {N, N, N}, U::Tuto18, P::Click,
     "Click “Reinc & Challenge” to continue", A::Other, 38},
    {38, W::Reincarnation, B::Hide, B::Show, {U::Tuto18, N, N}, U::Tuto19, P::Click,
     "Click “?” to continue", A::Other, 39},
    {39, W::Always, B::Hide, B::Hide, {U::Tuto19, N, N}, N, P::None, {}, A::Condition, 40},
    {40, W::Always, B::Show, B::Keep, {N, N, N}, U::Tuto20, P::Click, "Click “Slimes” to continue", A::Other, 41},
    {41, W::Slimes, B::Show, B::Keep, {U::Tuto20, N, N}, U::Tuto0, P::Tap, {}, A::Tap, 42},
    {42, W::Always, B::Hide, B::Hide, {U::Tuto0, N, N}, N, P::None, {}, A::Condition, 43},
    {43, W::Spells, B::Show, B::Keep, {N, N, N}, U::Tuto211, P::Click, "Click “Demons” to continue", A::Other, 44},
    {44, W::Demons, B::Show, B::Keep, {U::Tuto211, N, N}, U::Tuto212, P::Tap, {}, A::Tap, 45},
    {45, W::Always, B::Hide, B::Keep, {U::Tuto0, U::Tuto212, N}, N, P::None, {}, A::Condition, 46},
    {46, W::Generator, B::Show, B::Keep, {N, N, N}, U::Tuto22, P::Tap, {}, A::Tap, 47},
    {47, W::Always, B::Hide, B::Keep, {U::Tuto22, N, N}, N, P::None, {}, A::Other, 48},
    {48, W::Generator, B::Show, B::Keep, {N, N, N}, U::Tuto0, P::Tap, {}, A::Tap, 49},
    {49, W::Always, B::Hide, B::Keep, {U::Tuto0, N, N}, N, P::None, {}, A::Condition, 50},
    {50, W::Reincarnation, B::Keep, B::Show, {N, N, N}, U::Tuto242, P::Click,
     "Click “Challenge” to continue", A::Other, 51},
    {51, W::Challenges, B::Show, B::Hide, {U::Tuto242, N, N}, U::Tuto0, P::Tap, {}, A::Tap, 52},
    {52, W::Challenges, B::Show, B::Keep, {N, N, N}, U::Tuto0, P::Tap, {}, A::Tap, 53},
    {53, W::Always, B::Hide, B::Keep, {U::Tuto0, N, N}, N, P::None, {}, A::Condition, 54},
    {54, W::Always, B::Hide, B::Keep, {N, N, N}, U::Tuto251, P::None, {}, A::Other, 55},
    {55, W::Info, B::Hide, B::Hide, {U::Tuto251, N, N}, U::Tuto252, P::None, {}, A::Other, 56},
    {56, W::Trophy, B::Hide, B::Show, {U::Tuto252, N, N}, U::Tuto0, P::Tap, {}, A::Tap, 57},
    {57, W::Trophy, B::Keep, B::Show, {N, N, N}, U::Tuto0, P::Tap, {}, A::Tap, 58},
    {58, W::Always, B::Keep, B::Hide, {U::Tuto0, N, N}, N, P::None, {}, A::Condition, 59},
    {59, W::Always, B::Show, B::Keep, {N, N, N}, U::Tuto26, P::Click, "Click “Skills” to continue", A::Other, 60},
    {60, W::Gathering, B::Show, B::Keep, {U::Tuto26, N, N}, U::Tuto0, P::Tap, {}, A::Tap, 61},
    {61, W::Gathering, B::Show, B::Keep, {N, N, N}, U::Tuto0, P::Tap, {}, A::Tap, 62},
    {62, W::Always, B::Hide, B::Keep, {U::Tuto0, N, N}, N, P::None, {}, A::Other, 62},
}};
// clang-format on

constexpr bool StepsInOrder() {
  // Update picks a row by position, as step + 1: step -1 is row 0 and step 62 is row 63. A row
  // inserted or removed without renumbering would make the wrong step run, so the order is checked
  // at compile time.
  for (std::size_t i = 0; i < kSteps.size(); ++i)
    if (kSteps[i].step != static_cast<int>(i) - 1) return false;
  return true;
}
static_assert(StepsInOrder(), "the step table lists steps -1 to 62 in order");

// The messages, by step; read once.
const std::map<std::string, std::string, std::less<>>& Messages() {
  // A function-local static loads the texts at the first call and keeps them until the program
  // ends, so the returned reference stays valid.
  static const auto messages = content::LoadKeyedTexts("tutorial/messages.txt");
  return messages;
}

// The key is the step as decimal text, "12" for step 12. A step without an entry gives an empty
// string, which RunStep takes as "leave the text in the box alone".
std::string MessageOf(int step) {
  const auto& messages = Messages();
  const auto it = messages.find(std::to_string(step));
  return it != messages.end() ? it->second : std::string();
}

}  // namespace

// Update and GameUnlock return at once without a GM, and the private step methods rely on that.
// The other pointers are tested where they are used, and a missing one mostly means that its
// condition is not met.
void Tutorial::SetSceneReferences(const GameSceneManagers& m) {
  GM = m.Get<GameManager>();
  OCF = m.Get<OpenCloseFeature>();
  AS = m.Get<AbracaSpell>();
  AC = m.Get<AcceptChallenge>();
  SS = m.Get<SoulShop>();
  PP = m.Get<PlazaPrestige>();
  AL = m.Get<AlchemyLab>();
  AM = m.Get<AchievementManager>();
}

// Any step set before this call is overwritten with -1, so a loaded step has to be set afterwards.
void Tutorial::Start() {
  Display.TutorialBox = false;
  // GameUnlock sets most covers anew at each run, but it only ever lifts ChallengeUnlocking. That
  // cover is therefore shown only because it is switched on here.
  for (Cover c : {Cover::ChallengeUnlocking, Cover::ReincarnationUnlocking, Cover::OthersMainUnlocking,
                  Cover::MinionMainUnlocking, Cover::SlimesMainUnlocking, Cover::LaborMainUnlocking})
    Display[c] = true;
  TutorialCount = -1;
  InvokeRepeating("GameUnlock", 0.5f, 0.25f, [this] { GameUnlock(); });
  screen_ = TutorialScreen::TryBind(*this);
}

int Tutorial::Challenge() const { return AC != nullptr ? AC->CurrentChallenge : 0; }

// The exact match with from makes repeated calls harmless: after MoveOn(21, 22) has moved the
// step, a second such call finds 22, changes nothing and returns false.
bool Tutorial::MoveOn(double from, double to, double next) {
  if (GM == nullptr || GM->StartingPlatform != 1 || Challenge() != challenges::kNone || TutorialCount != from)
    return false;
  TutorialCount = to;
  // A next of 0 ends a running delay at once, which is different from a negative value.
  if (next >= 0) TutorialNext = next;
  return true;
}

// Current and total amounts must grow together, so an amount of 7500 raises each of the four
// fields by 7500.
void Tutorial::GrantGoldAndExp(GameManager& gm, const BigValue& amount) {
  gm.CurrentExpBD += amount;
  gm.ExpTotalBD += amount;
  gm.GoldCurrentBD += amount;
  gm.GoldTotalBD += amount;
}

// The step itself stays. With both boxes hidden, the guide comes back only when the panel of the
// current step is shown, or at once for a step marked Always.
void Tutorial::CloseAllTutorial() {
  Display.TutorialBox = false;
  Display.TutorialBox2 = false;
  Display.overlays.fill(false);
}

void Tutorial::OpenSkip() { Display.TutorialSkipBox = true; }
void Tutorial::CancelSkip() { Display.TutorialSkipBox = false; }

void Tutorial::ConfirmSkip() {
  Display.TutorialSkipBox = false;
  // The skip box has closed by now, so confirming it again after the script has ended does nothing
  // more.
  if (TutorialCount >= kSkippedStep) return;
  // At 100 Update no longer runs any row, so no later step would hide what is on the screen; the
  // call below has to do it. The value also passes the tests in GameUnlock that hold covers back
  // until steps 20 and 33.
  TutorialCount = kSkippedStep;
  CloseAllTutorial();
}

// The choice counts from 1 and the markers from 0: with a choice of 3 only SlavesSelect[2] is lit.
// A choice of 0 matches no index and clears all six.
void Tutorial::AutoDemonStates() {
  const std::int32_t k = GM != nullptr ? GM->AutoSlavesSelect : -1;
  if (k < 0 || k > 6) return;
  for (int i = 0; i < 6; ++i) Display.SlavesSelect[static_cast<std::size_t>(i)] = i + 1 == k;
}

// Uses the same range test and the same comparison as AutoDemonStates. The two must change
// together, or this would report changes that the other never makes.
bool Tutorial::AutoDemonStatesChange() const {
  const std::int32_t k = GM != nullptr ? GM->AutoSlavesSelect : -1;
  if (k < 0 || k > 6) return false;
  for (int i = 0; i < 6; ++i)
    if (Display.SlavesSelect[static_cast<std::size_t>(i)] != (i + 1 == k)) return true;
  return false;
}

// ---- the frame step -------------------------------------------------------------------------------------

void Tutorial::Update(float deltaTime) {
  if (GM == nullptr) return;
  // Texts are built only for a screen to show.
  if (screen_ != nullptr)
    Display.SettingsAutoSaveText = "Last saved " + FormatDouble(GM->OfflineSaveCount, "F0") + "s ago";
  // Stands outside the script's conditions, so it follows the step in every game, including step
  // -1 before the script has begun.
  Display.OpeningScreen = TutorialCount <= 5;
  // The delay runs down only in here, so it stands still during a challenge and goes on
  // afterwards.
  if (GM->StartingPlatform == 1 && Challenge() == challenges::kNone && TutorialCount < 100) {
    // The last subtraction may go below zero, for example 0.1 - 0.2 = -0.1, and the next frame
    // sets 0. Readers therefore test for > 0 and not for equality with 0.
    if (TutorialNext > 0)
      TutorialNext -= deltaTime;
    else
      TutorialNext = 0;
    // The boxes still have their state from before this frame's step, so the chat closes one frame
    // after a box first appears.
    if ((Display.TutorialBox || Display.TutorialBox2) && OCF != nullptr && OCF->ChatOpen != 0) OCF->CloseChat();
    // Steps above 62 but below 100 pass the outer test and have no row. The range test below keeps
    // them from indexing past the table.
    const double step = TutorialCount;
    // Only the whole steps of the table run; a step between them (from an edited save) waits.
    if (step >= -1 && step <= 62 && step == static_cast<double>(static_cast<int>(step)))
      RunStep(kSteps[static_cast<std::size_t>(static_cast<int>(step) + 1)]);
  }
  if (screen_ != nullptr && OCF != nullptr && OCF->Shown(TabObject::SpellFeature)) WriteQuestTexts();
  // Comes last so that the screen gets the boxes, texts and quest labels as this frame has left
  // them.
  TutorialScreen::Write(screen_, Display);
}

bool Tutorial::ShownWhile(const StepRow& row) const {
  // Tested before OCF, so steps marked Always run even without the navigation, while all the
  // others then count as not shown.
  if (row.when == When::Always) return true;
  if (OCF == nullptr || row.when == When::Never) return false;
  switch (row.when) {
    case When::Spells: return OCF->Shown(TabObject::SpellFeature);
    case When::SpellsOrConjuring: return OCF->Shown(TabObject::SpellFeature) || OCF->Shown(TabObject::ConjuringFeature);
    case When::Conjuring: return OCF->Shown(TabObject::ConjuringFeature);
    case When::Demons: return OCF->Shown(TabObject::DemonFeature);
    case When::MinionFactory: return OCF->Shown(TabObject::MinionFeature);
    // The one panel judged by its opacity: at 0.2 or below it counts as hidden.
    case When::Adventure: return OCF->Opacity(TabObject::AdventureFeature) > 0.2f;
    case When::Reincarnation: return OCF->Shown(TabObject::ReincarnationFeature);
    case When::Slimes: return OCF->Shown(TabObject::SlimesFeature);
    case When::Generator: return OCF->Shown(TabObject::GeneratorFeature);
    case When::Challenges: return OCF->Shown(TabObject::ChallengeFeature);
    case When::Info: return OCF->Shown(TabObject::InfoFeature);
    case When::Trophy: return OCF->Shown(TabObject::TrophyFeature);
    case When::Gathering: return OCF->Shown(TabObject::GatheringFeature);
    // Always and Never have been answered above. A new When value without a case ends here, and
    // its steps would not start by themselves.
    default: return false;
  }
}

// The row is drawn first and its advance is tested last. A move only changes TutorialCount, so the
// next row is drawn in the next frame and the frame step makes at most one move per frame.
void Tutorial::RunStep(const StepRow& row) {
  // A step shows while its panel is shown, or while the guide is already on the screen: a box that asks for a
  // press anywhere then answers on every tab instead of staying over the screen until its panel comes back.
  const bool guideUp = Display.TutorialBox || Display.TutorialBox2;
  // Leaving here also skips the advance, so neither taps nor conditions count yet. After step 32
  // has hidden the box, step 33 waits in this way for the adventure panel.
  if (!ShownWhile(row) && !guideUp) return;  // the boxes and highlights keep their state
  auto apply = [](bool& shown, BoxOp op) {
    if (op != BoxOp::Keep) shown = op == BoxOp::Show;
  };
  apply(Display.TutorialBox, row.box1);
  apply(Display.TutorialBox2, row.box2);
  Display.BoxStep = row.step;
  // Highlights outlive their step until some row hides them. Steps 19 and 20 both show Tuto0 and
  // hide nothing, and step 21 takes it away.
  for (Tuto t : row.hide)
    if (t != Tuto::Count) Display[t] = false;
  if (row.show != Tuto::Count) Display[row.show] = true;

  // Box 2 carries the message when this step shows it, box 1 otherwise.
  const bool second = row.box2 == BoxOp::Show;
  std::string& text = second ? Display.TutorialText2 : Display.TutorialText;
  std::string& prompt = second ? Display.ButtonText2 : Display.ButtonText;
  if (const std::string message = MessageOf(row.step); !message.empty()) text = message;
  // Taken once for both the prompt and the input test below, so the countdown shows in exactly
  // those frames in which a tap is ignored.
  const bool waiting = TutorialNext > 0;
  const std::string countdown = "Continue in " + FormatDouble(TutorialNext, "N1") + "s";
  switch (row.prompt) {
    case Prompt::Tap: prompt = waiting ? countdown : "Press anywhere to continue"; break;
    case Prompt::Click: prompt = waiting ? countdown : std::string(row.instruction); break;
    case Prompt::Fixed: prompt = std::string(row.instruction); break;
    case Prompt::None: break;
  }

  const platform::Input* input = services().input;
  switch (row.advance) {
    // Step 0 moves when the button goes down. The release that follows falls into step 1, which
    // waits for a condition and does not read the button.
    case Advance::Press:
      if (!waiting && input != nullptr && input->GetButtonDown(platform::PointerButton::Left)) TutorialCount = row.to;
      break;
    case Advance::Tap:
    case Advance::TapKeepDelay:
      if (!waiting && input != nullptr && input->GetButtonUp(platform::PointerButton::Left)) {
        TutorialCount = row.to;
        // Holds off the next step for half a second, so that quick clicking does not run through
        // messages unread. TapKeepDelay leaves out this line, and as the delay has already run
        // out, the next step starts without one.
        if (row.advance == Advance::Tap) TutorialNext = 0.5;
        // TutorialCount already holds the next step, so the step just finished is passed from the
        // row.
        AfterTap(row.step);
      }
      break;
    case Advance::Condition:
      // Conditions do not look at the delay: a step whose condition already holds ends in the
      // first frame in which it runs.
      if (ConditionMet(row.step)) {
        // Two waits end by opening a tab for the player.
        if (row.step == 42 && OCF != nullptr) OCF->SpellOpening();
        // Step 50 starts only on the reincarnation panel, so this opening brings it up. It runs
        // while TutorialCount is still 49, and the assignment below sets the step whatever the
        // opening did to it.
        if (row.step == 49 && OCF != nullptr) OCF->ReincarnationOpening();
        TutorialCount = row.to;
        TutorialNext = 0.5;
      }
      break;
    case Advance::Other: break;
  }
}

// Every row that advances by Condition needs a case here; without one the default answers false
// and the script would stay on that step.
bool Tutorial::ConditionMet(int step) const {
  // This is PetStage, although GameUnlock uses the name best for MaxStage and calls this value
  // pet.
  const double best = GM->PetStage;
  auto shown = [this](TabObject t) { return OCF != nullptr && OCF->Shown(t); };
  switch (step) {
    case 1: return Calls.TrainingModuleLevel("Sword") >= 25;
    case 12:
      // The stage alone is not enough: step 13 displays on the spell or conjuring panel, so one of
      // them has to be open before the step moves.
      return best >= AutoConjuring::kUnlockStage &&
             (shown(TabObject::SpellFeature) || shown(TabObject::ConjuringFeature));
    case 13: return shown(TabObject::ConjuringFeature);
    case 15: return AS != nullptr && AS->AbracaCurrentLevel > 0;
    // Step 19 displays on the spell panel, hence the second test.
    case 18: return best >= Reproduction::kDemonsTabStage && shown(TabObject::SpellFeature);
    case 26: return MinionMain::Unlocked(best);
    case 39: return WaifuMain::Unlocked(best);
    case 42: return best >= 50;
    case 45: return shown(TabObject::GeneratorFeature);
    case 49: return best >= 75;
    case 53: return TrophyMain::Unlocked(best);
    case 58: return Gathering::Unlocked(best);
    default: return false;
  }
}

// Reached only from a tap that RunStep accepted. A step left through MoveOn or through the
// catch-up in GameUnlock does not pass here, so anything tied to such a move must be given there.
void Tutorial::AfterTap(int step) {
  switch (step) {
    case 14: GM->SetManaInputBD(BigValue(20)); break;  // the amount field follows through ManaInputChanged
    case 16:
      GM->SetManaInputBD(BigValue(1000));
      GrantGoldAndExp(*GM, BigValue(7500));
      break;
    case 35: Calls.TutorialFinish(); break;
    default: break;
  }
}

// Reads GM without a test, as Update has already returned if it is null.
void Tutorial::WriteQuestTexts() {
  auto two = [](std::int32_t v) { return FormatDouble(v, "0#"); };
  Display.QuestText = "Quest\nStage " + std::to_string(GM->QuestStageGoal) +
                      "\nKill : " + std::to_string(GM->QuestCurrentKill) + " / " + std::to_string(GM->QuestTargetKill);
  // Split into minutes and seconds: 125 gives 125 / 60 = 2 and 125 % 60 = 5, shown as 02:05. There
  // is no hours part, so 3600 shows as 60:00.
  const std::int32_t timer = GM->AutoQuestChargesTimer;
  Display.AutoQuestText = "Next Auto Quest\nCharge in " + two(timer / 60) + ":" + two(timer % 60) + "\n" +
                          StringUtils::ToShortString(static_cast<double>(GM->AutoQuestCharges), 9, 3, GM->NumberFormat);
}

}  // namespace vork
