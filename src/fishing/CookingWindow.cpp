// The cooking window: the labels of every frame while it shows, the time texts of every second, the six pages.
#include <cmath>
#include <cstring>

#include "arena/ArenaShop.h"
#include "core/GameManager.h"
#include "core/OpenCloseFeature.h"
#include "core/base/StringUtils.h"
#include "core/screen/GameScreen.h"
#include "core/screen/GameScreenDriver.h"
#include "fishing/CookingMain.h"
#include "fishing/CookingPanel.h"
#include "fishing/CookingTables.h"
#include "fishing/FishingMain.h"
#include "platform/NumberFormat.h"
#include "platform/WeakCall.h"
#include "synergy/TributeShop.h"

namespace vork {
namespace {

constexpr double kDay = 86400, kHour = 3600, kMinute = 60;

// `out` = a + b + c, keeping out's buffer.
void Put(std::string& out, std::string_view a, std::string_view b, std::string_view c = {}) {
  // assign overwrites the buffer first, so none of the three parts may be a view into `out`.
  out.assign(a);
  out += b;
  out += c;
}

}  // namespace

bool CookingMain::WindowShown() const { return GM->OCF->Shown(TabObject::CookingFeature); }

void CookingMain::TryBind() {
  screen::GameScreen* s = screen::GameScreenDriver::ScreenOf(runtime());
  // Without a screen binding_ stays as it was; Update checks it before writing.
  if (s == nullptr) return;
  binding_ = std::make_shared<CookingPanel::Binding>(s->TabBinder("CookingFeature"));
  // The screen outlives the scene.
  CookingPanel::Handlers h;
  h.cook = platform::WeakCall(this, &CookingMain::CookLine);
  h.special = platform::WeakCall(this, &CookingMain::SCookLine);
  h.page = platform::WeakCall(this, &CookingMain::OpenPage);
  binding_->SetHandlers(h);
}

void CookingMain::Update(float /*deltaTime*/) {
  // A hidden window builds no labels. The order below matters: the labels are refreshed first, so
  // the panel gets this frame's values.
  if (!wired_ || !WindowShown()) return;
  RefreshLabels();
  if (binding_) binding_->Write(Display, LineTime, SLineTime, CookingPage, FM->Display);
}

std::string CookingMain::TimeText(double t) {
  // A timer the countdown has not cleared yet reads 0, not the seconds of the minute below.
  if (!(t > 0)) return "0";
  // These are totals, not remainders; each text subtracts the larger unit. 93784 s gives 1 day, 26
  // hours and 1563 minutes, with 4 s left, and reads 1, the day label, then 2:03:04. Shorter times
  // drop the leading units: 3725 reads 1:02:05, 65 reads 01:05 and 45 reads 45.
  const double days = std::floor(t / kDay), hours = std::floor(t / kHour), minutes = std::floor(t / kMinute);
  const double seconds = std::floor(t) - 60 * minutes;
  const std::string mm = FormatDouble(minutes - 60 * hours, "0#"), ss = FormatDouble(seconds, "0#");
  if (t >= kDay)
    return FormatDouble(days, "F0") + cooking::Text("Days") + FormatDouble(hours - 24 * days, "F0") + ":" + mm + ":" +
           ss;
  if (t >= kHour) return FormatDouble(hours, "F0") + ":" + mm + ":" + ss;
  if (t >= kMinute) return FormatDouble(minutes, "0#") + ":" + ss;
  return FormatDouble(seconds, "F0");
}

void CookingMain::CookingTimer() {
  if (!wired_ || !WindowShown()) return;
  // Both arrays are filled from slot 1, matching the line numbers. Update passes them on each
  // frame, so a shown time changes only when this runs.
  for (int n = 1; n <= kLines; ++n) LineTime[static_cast<std::size_t>(n)] = TimeText(Timer(n));
  for (int s = 1; s <= kSpecialRows; ++s) SLineTime[static_cast<std::size_t>(s)] = TimeText(SpecialTimer(s));
}

void CookingMain::OpenCookWindow1() { OpenPage(1); }
void CookingMain::OpenCookingWindow2() { OpenPage(2); }
void CookingMain::OpenCookingWindow3() { OpenPage(3); }
void CookingMain::OpenCookingWindow4() { OpenPage(4); }
void CookingMain::OpenSCookingWindow1() { OpenPage(5); }
void CookingMain::OpenSCookingWindow2() { OpenPage(6); }

void CookingMain::OpenPage(int page) {
  // CookingPage goes to the panel unchecked, so a number outside 1 to 6 is dropped here and the
  // current page stays.
  if (!wired_ || page < 1 || page > cooking::kPages) return;
  FM->FishingUnlock();
  CookingPage = page;
}

// A true answer also stores the new values, so the caller must rebuild its text at once: the next
// call with the same values says false. The first call says true whatever the values are.
bool CookingTextInputs::Stale(double a, double b, double c) {
  const std::array<double, 3> now{a, b, c};
  // Bit for bit: a NaN stays the same NaN, and -0 and 0 print apart.
  if (built && std::memcmp(values.data(), now.data(), sizeof now) == 0) return false;
  values = now;
  built = true;
  return true;
}

void CookingMain::RefreshLabels() {
  CookingDisplay& d = Display;
  const std::string& percent = cooking::Text("Percent");
  const std::string& expOf = cooking::Text("RowExpOf");
  // Each text is built as before, but only when one of the values it shows moved.
  bool moved = false;
  // Notes in `moved` that at least one text was rebuilt, which decides about the version at the
  // end. Values left out count as 0 and so never differ.
  auto stale = [&moved](CookingTextInputs& in, double a, double b = 0, double c = 0) {
    if (!in.Stale(a, b, c)) return false;
    moved = true;
    return true;
  };
  if (stale(d.CookingLevelIn, CookingLevel))
    Put(d.CookingLevelText, cooking::Text("Level"), FormatDouble(CookingLevel, "N0"));
  if (stale(d.CookingExpIn, CookingExpCurrent, CookingExpMax)) {
    Put(d.CookingExpText, cooking::Text("Exp"), FormatDouble(CookingExpCurrent, "N0"));
    d.CookingExpText += cooking::Text("ExpOf");
    d.CookingExpText += FormatDouble(CookingExpMax, "N0");
  }
  for (int r = 1; r <= kRows; ++r) {
    const auto i = static_cast<std::size_t>(r);
    // This is the member that returns a RowView, not cooking::RowOf, which maps a line to its row.
    const RowView v = RowOf(r);
    if (stale(d.RowLevelIn[i], v.level)) d.RowLevelText[i] = FormatDouble(v.level, "N0");
    if (stale(d.RowExpIn[i], v.exp, v.max))
      Put(d.RowExpText[i], StringUtils::ToShortestString(v.exp), expOf, StringUtils::ToShortestString(v.max));
    // Rows 1 to 3 keep their bonus in percent already.
    const double shown = cooking::Rows()[i - 1].percent ? v.perma : 100 * v.perma;
    if (stale(d.RowPermaIn[i], shown)) Put(d.RowPermaText[i], FormatDouble(shown, "N2"), percent);
  }
  // Shared by all eight special lines. Neither factor is tracked by itself; a change shows up
  // through `buff` below. At level 10 with an arena factor of 1 and a synergy factor of 1.3, the
  // buff is 22 × 1.3 = 28.6 and reads +29.
  const double arena = GM->AS->ATSpecialCooking / 20 + 1, synergy = GM->TRS->TSSpecialCooking * 0.1 + 1;
  for (int s = 1; s <= kSpecialRows; ++s) {
    const auto i = static_cast<std::size_t>(s);
    const RowView v = SpecialRowOf(s);
    if (stale(d.SLineLevelIn[i], v.level)) d.SLineLevelText[i] = FormatDouble(v.level, "N0");
    if (stale(d.SLineExpIn[i], v.exp, v.max))
      Put(d.SLineExpText[i], StringUtils::ToShortestString(v.exp), expOf, StringUtils::ToShortestString(v.max));
    // Compares the raw fraction and scales it only in the text: 0.025 reads 2.50.
    if (stale(d.SLinePermaIn[i], v.perma)) Put(d.SLinePermaText[i], FormatDouble(100 * v.perma, "N2"), percent);
    const double buff = (2 * v.level + 2) * arena * synergy;
    if (stale(d.SLineBuffIn[i], buff))
      Put(d.SLineBuffText[i], "+", FormatDouble(buff, "N0"), cooking::SpecialLines()[i - 1].label);
  }
  for (const cooking::Line& line : cooking::Lines()) {
    const auto n = static_cast<std::size_t>(line.n);
    // Equals k × (level + 1), in percent: k 0.5 at level 9 shows 5, which is 0.05 as a factor. The
    // sign comes from the table as text; the number itself is not negated.
    const double buff = line.k * CookingLevel + line.k;
    if (stale(d.LineBuffIn[n], buff)) Put(d.LineBuffText[n], line.sign, FormatDouble(buff, line.pattern), line.label);
  }
  // One counter for every CookingMain, so a display made later never repeats a version that an
  // earlier one had. The first version given out is 1, apart from the 0 a Binding starts with.
  static std::uint64_t versions = 0;  // the interface runs on the main thread only
  if (moved) d.Version = ++versions;
}

}  // namespace vork
