// TimerQueue: named timers of every component. The armed timers are kept in start order; a timer phase lists
// every due time each of them reaches by the frame's time (each one period after the one before, summed as a
// re-arm would) in (due time, start order) and works through that list. The timers due only once in the phase
// are sorted; those due several times come in turns, period by period, and are merged in (see OrderDue). A
// cancelled timer is only marked: its remaining due times are passed over, and the timer is dropped from the
// list at the next phase.
#include "platform/TimerQueue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vork::platform {

bool TimerQueue::Start(const Component& owner, std::string_view name, double now, float delay, float period,
                       bool repeating, std::function<void()> handler) {
  return Add(owner, name, now, delay, period, repeating, std::move(handler), nullptr);
}

bool TimerQueue::StartBatched(const Component& owner, std::string_view name, double now, float delay, float period,
                              TickHandler handler) {
  return Add(owner, name, now, delay, period, true, nullptr, std::move(handler));
}

bool TimerQueue::Add(const Component& owner, std::string_view name, double now, float delay, float period,
                     bool repeating, std::function<void()> handler, TickHandler ticks) {
  if (Find(owner, name) != nullptr) return false;
  const double firstDelay = std::isnan(delay) || delay < 0.0f ? 0.0 : static_cast<double>(delay);
  const double every = std::isnan(period) || period <= 0.0f ? 0.0 : static_cast<double>(period);
  auto entry = std::make_unique<Entry>(Entry{&owner, std::string(name), now + firstDelay, every, repeating, nextSeq_++,
                                             std::move(handler), std::move(ticks)});
  Entry* raw = entry.get();
  byOwner_[&owner].push_back(std::move(entry));
  ++live_;
  (firing_ ? armedLater_ : armed_).push_back(raw);
  return true;
}

TimerQueue::Entry* TimerQueue::Find(const Component& owner, std::string_view name) const {
  const auto it = byOwner_.find(&owner);
  if (it == byOwner_.end()) return nullptr;
  for (const auto& entry : it->second) {
    if (!entry->cancelled && entry->name == name) return entry.get();
  }
  return nullptr;
}

void TimerQueue::Retire(Entry* entry) {
  entry->cancelled = true;
  --live_;
  std::erase(armedLater_, entry);
  const auto it = byOwner_.find(entry->owner);
  if (it == byOwner_.end()) return;
  auto& owned = it->second;
  const auto slot = std::find_if(owned.begin(), owned.end(), [entry](const auto& e) { return e.get() == entry; });
  if (slot != owned.end()) {
    // The armed list (and a running phase's due times) may still point at it: freed when the list drops it.
    retired_.push_back(std::move(*slot));
    owned.erase(slot);
  }
  if (owned.empty()) byOwner_.erase(it);
}

void TimerQueue::Cancel(const Component& owner, std::string_view name) {
  if (Entry* entry = Find(owner, name)) Retire(entry);
}

void TimerQueue::CancelAll(const Component& owner) {
  const auto it = byOwner_.find(&owner);
  if (it == byOwner_.end()) return;
  std::vector<Entry*> entries;
  for (const auto& entry : it->second) entries.push_back(entry.get());
  for (Entry* entry : entries) Retire(entry);
}

bool TimerQueue::IsRunning(const Component& owner, std::string_view name) const { return Find(owner, name) != nullptr; }

bool TimerQueue::HasAny(const Component& owner) const { return byOwner_.contains(&owner); }

void TimerQueue::DropRetired() {
  std::erase_if(armed_, [](const Entry* e) { return e->cancelled; });
  retired_.clear();
}

// Every (time, start order) key of a phase is distinct and each timer's due times only grow, so any list of
// them that checks as sorted is the one sorted order. The fast timers of one period fall due in turns: taken
// round after round in the order of their first due times they come out sorted, which one comparison per due
// time checks, and each period's turns are merged into the list as they are made (the slowest period first:
// the list is shortest then). Where a period's turns do not check (a timer just started falls due out of turn;
// rounding made two due times equal), its timers and the faster ones are walked on together instead: the
// earliest next due time taken again and again from a short ordered list of one next due time per timer.
void TimerQueue::OrderDue(double now) {
  std::sort(rest_.begin(), rest_.end(), Earlier{});
  due_.swap(rest_);
  const auto period = [this](const Due& d) { return armed_[d.index]->period; };
  std::sort(fast_.begin(), fast_.end(), [&](const Due& a, const Due& b) {
    const double pa = period(a);
    const double pb = period(b);
    return pa > pb || (pa == pb && Earlier{}(a, b));
  });
  std::size_t group = 0;
  while (group < fast_.size()) {
    // The lists through plain pointers: rest_ grows below, and its growth cannot move the other two.
    Due* const turn = fast_.data();
    const double every = period(turn[group]);
    std::size_t end = group + 1;
    while (end < fast_.size() && period(turn[end]) == every) ++end;
    // The turns, merged with due_ into rest_. Each timer's next due time is summed in its place in fast_ as a
    // re-arm would; the timers keep their first due times until the turns have checked.
    rest_.clear();
    // The next due time of due_ is kept at hand (infinity once all are merged): most turns come before it.
    const Due* merged = due_.data();
    const Due* const mergedEnd = merged + due_.size();
    constexpr double kNone = std::numeric_limits<double>::infinity();
    double mergedDue = merged != mergedEnd ? merged->due : kNone;
    bool inOrder = true;
    bool any = true;
    Due last{0.0, 0};
    for (bool first = true; any && inOrder;) {
      any = false;
      for (std::size_t k = group; k < end; ++k) {
        const Due d = turn[k];
        if (!(d.due <= now)) continue;
        if (!first && !Earlier{}(last, d)) {
          inOrder = false;
          break;
        }
        while (mergedDue <= d.due && merged != mergedEnd && Earlier{}(*merged, d)) {
          rest_.push_back(*merged++);
          mergedDue = merged != mergedEnd ? merged->due : kNone;
        }
        rest_.push_back(d);
        last = d;
        first = false;
        turn[k].due = d.due + every;
        any = true;
      }
    }
    if (!inOrder) break;
    rest_.insert(rest_.end(), merged, mergedEnd);
    due_.swap(rest_);
    for (std::size_t k = group; k < end; ++k) armed_[turn[k].index]->due = turn[k].due;
    group = end;
  }
  if (group >= fast_.size()) return;

  // Walked on together from this group, from their first due times again.
  for (std::size_t k = group; k < fast_.size(); ++k) fast_[k].due = armed_[fast_[k].index]->due;
  std::sort(fast_.begin() + static_cast<std::ptrdiff_t>(group), fast_.end(), Earlier{});
  rest_.clear();
  std::size_t r = 0;
  for (std::size_t head = group; head < fast_.size(); ++head) {
    const Due taken = fast_[head];
    while (r < due_.size() && Earlier{}(due_[r], taken)) rest_.push_back(due_[r++]);
    rest_.push_back(taken);
    Entry* entry = armed_[taken.index];
    const Due next{taken.due + entry->period, taken.index};
    if (!(next.due <= now)) {
      entry->due = next.due;
      continue;
    }
    std::size_t place = fast_.size();
    fast_.push_back(next);
    for (; place > head + 1 && Earlier{}(next, fast_[place - 1]); --place) fast_[place] = fast_[place - 1];
    fast_[place] = next;
  }
  rest_.insert(rest_.end(), due_.begin() + static_cast<std::ptrdiff_t>(r), due_.end());
  due_.swap(rest_);
}

void TimerQueue::Fire(double now) {
  struct FiringScope {
    TimerQueue& q;
    explicit FiringScope(TimerQueue& queue) : q(queue) { q.firing_ = true; }
    ~FiringScope() {
      q.firing_ = false;
      q.armed_.insert(q.armed_.end(), q.armedLater_.begin(), q.armedLater_.end());
      q.armedLater_.clear();
    }
  } scope(*this);
  DropRetired();

  // Every due time of the phase, with what each timer's re-arms would leave as its next one.
  fast_.clear();
  rest_.clear();
  for (std::size_t i = 0; i < armed_.size(); ++i) {
    Entry* entry = armed_[i];
    if (!(entry->due <= now)) continue;
    const auto index = static_cast<std::uint32_t>(i);
    if (!entry->repeating) {
      rest_.push_back(Due{entry->due, index});
    } else if (!(entry->period > 0.0)) {
      rest_.push_back(Due{entry->due, index});
      entry->due = now;  // no period: once per frame, from the next frame on
    } else if (entry->ticks && batching_) {
      rest_.push_back(Due{entry->due, index});
      std::int64_t ticks = 0;
      for (; entry->due <= now; ++ticks) entry->due += entry->period;
      entry->phaseTicks = ticks;
    } else {
      // From the due time, not from now: no drift, and catch-up within the frame.
      entry->phaseTicks = 1;
      const double next = entry->due + entry->period;
      if (next <= now) {
        fast_.push_back(Due{entry->due, index});  // OrderDue walks it on and re-arms it
        continue;
      }
      rest_.push_back(Due{entry->due, index});
      entry->due = next;
    }
  }
  OrderDue(now);

  // The armed list only grows at the end of the phase and drops entries at the start of the next: the
  // places stay valid while the handlers run.
  for (const Due& d : due_) {
    Entry* entry = armed_[d.index];
    if (entry->cancelled) continue;  // cancelled by an earlier handler of the phase (or its own)
    if (!entry->repeating) Retire(entry);
    if (entry->ticks) {
      entry->ticks(entry->phaseTicks);
    } else {
      entry->handler();
    }
  }
}

}  // namespace vork::platform
