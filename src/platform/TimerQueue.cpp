// TimerQueue: named timers of every component in one vector sorted by (due time, start order), the soonest
// last: the next timer is taken off the end, and a re-armed one, due again soon, goes back near the end (a
// few dozen timers: a binary search and a short move beat a heap's sifting). A cancelled timer stays in
// the queue, marked, until the queue reaches it: cancelling costs no search there.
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
  if (firing_) {
    armedLater_.push_back(raw);
  } else {
    Queue(raw);
  }
  return true;
}

void TimerQueue::Queue(Entry* entry) {
  entry->queued = true;
  const Slot slot{entry->due, entry->seq, entry};
  queue_.insert(std::upper_bound(queue_.begin(), queue_.end(), slot, LaterFirst{}), slot);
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
    // A running handler may be this entry's: it is freed after Fire, or when the queue drops it.
    (entry->queued ? inQueue_ : retired_).push_back(std::move(*slot));
    owned.erase(slot);
  }
  if (owned.empty()) byOwner_.erase(it);
  if (!firing_) retired_.clear();
}

void TimerQueue::FreeQueued(Entry* entry) {
  const auto it = std::find_if(inQueue_.begin(), inQueue_.end(), [entry](const auto& e) { return e.get() == entry; });
  if (it == inQueue_.end()) return;
  if (firing_) {
    retired_.push_back(std::move(*it));  // its handler may be the one running
  }
  inQueue_.erase(it);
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

void TimerQueue::Fire(double now) {
  struct FiringScope {
    TimerQueue& q;
    explicit FiringScope(TimerQueue& queue) : q(queue) { q.firing_ = true; }
    ~FiringScope() {
      q.firing_ = false;
      for (Entry* entry : q.armedLater_) q.Queue(entry);
      q.armedLater_.clear();
      q.retired_.clear();
    }
  } scope(*this);

  while (!queue_.empty() && queue_.back().due <= now) {
    Entry* entry = queue_.back().entry;
    queue_.pop_back();
    entry->queued = false;
    if (entry->cancelled) {
      FreeQueued(entry);
      continue;
    }
    std::int64_t ticks = 1;
    if (!entry->repeating) {
      Retire(entry);
    } else if (entry->period > 0.0) {
      entry->due += entry->period;  // from the due time, not from now: no drift, and catch-up within the frame
      if (entry->ticks && batching_) {
        // Every due time the phase reaches, counted with the same sums as one call each would re-arm with.
        for (; entry->due <= now; ++ticks) entry->due += entry->period;
      }
      Queue(entry);
    } else {
      entry->due = now;  // no period: once per frame
      armedLater_.push_back(entry);
    }
    if (entry->ticks) {
      entry->ticks(ticks);
    } else {
      entry->handler();
    }
  }
}

}  // namespace vork::platform
