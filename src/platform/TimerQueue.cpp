// TimerQueue: named timers of every component. The armed timers are kept in start order; a timer phase lists
// every due time each of them reaches by the frame's time (each one period after the one before, summed as a
// re-arm would), sorts that list by (due time, start order) and works through it. The fast timers' order is
// taken from the frame before when it still sorts them (see SortDue). A frame's few dozen timers
// and a hundred or so due times cost one sort, where keeping the timers ordered cost a search and a move at
// every firing. A cancelled timer is only marked: its remaining due times are passed over, and the timer is
// dropped from the list at the next phase.
#include "platform/TimerQueue.h"

#include <algorithm>
#include <cmath>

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

// Every (time, start order) key of a phase is distinct, so there is one sorted order: last frame's order of
// the fast timers is used when the same timers fell due as often and it still sorts them; otherwise they are
// sorted again. The few slow ones are sorted on their own and merged in.
void TimerQueue::SortDue() {
  const std::size_t fast = fast_.size();
  bool sameShape = fast == fastShape_.size();
  for (std::size_t k = 0; sameShape && k < fast; ++k) sameShape = fast_[k].index == fastShape_[k];
  bool sorted = false;
  if (sameShape) {
    fastSorted_.resize(fast);
    for (std::size_t k = 0; k < fast; ++k) fastSorted_[k] = fast_[fastOrder_[k]];
    sorted = std::is_sorted(fastSorted_.begin(), fastSorted_.end(), Earlier{});
  }
  if (!sorted) {
    fastOrder_.resize(fast);
    for (std::size_t k = 0; k < fast; ++k) fastOrder_[k] = static_cast<std::uint32_t>(k);
    std::sort(fastOrder_.begin(), fastOrder_.end(),
              [this](std::uint32_t a, std::uint32_t b) { return Earlier{}(fast_[a], fast_[b]); });
    fastShape_.resize(fast);
    fastSorted_.resize(fast);
    for (std::size_t k = 0; k < fast; ++k) {
      fastShape_[k] = fast_[k].index;
      fastSorted_[k] = fast_[fastOrder_[k]];
    }
  }
  std::sort(rest_.begin(), rest_.end(), Earlier{});
  due_.resize(fast + rest_.size());
  std::merge(fastSorted_.begin(), fastSorted_.end(), rest_.begin(), rest_.end(), due_.begin(), Earlier{});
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
      const Due first{entry->due, index};
      entry->due += entry->period;
      entry->phaseTicks = 1;
      if (!(entry->due <= now)) {
        rest_.push_back(first);
        continue;
      }
      fast_.push_back(first);
      for (; entry->due <= now; entry->due += entry->period) fast_.push_back(Due{entry->due, index});
    }
  }
  SortDue();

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
