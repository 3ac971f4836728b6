// TimerQueue: named timers of every component in one ordered set keyed by (due time, start order).
#include "platform/TimerQueue.h"

#include <algorithm>
#include <cmath>

namespace vork::platform {

bool TimerQueue::Start(const Component& owner, std::string_view name, double now, float delay, float period,
                       bool repeating, std::function<void()> handler) {
  if (Find(owner, name) != nullptr) return false;
  const double firstDelay = std::isnan(delay) || delay < 0.0f ? 0.0 : static_cast<double>(delay);
  const double every = std::isnan(period) || period <= 0.0f ? 0.0 : static_cast<double>(period);
  auto entry = std::make_unique<Entry>(
      Entry{&owner, std::string(name), now + firstDelay, every, repeating, false, nextSeq_++, std::move(handler)});
  Entry* raw = entry.get();
  byOwner_[&owner].push_back(std::move(entry));
  if (firing_) {
    armedLater_.push_back(raw);
  } else {
    queue_.insert(raw);
  }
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
  queue_.erase(entry);
  std::erase(armedLater_, entry);
  const auto it = byOwner_.find(entry->owner);
  if (it == byOwner_.end()) return;
  auto& owned = it->second;
  const auto slot = std::find_if(owned.begin(), owned.end(), [entry](const auto& e) { return e.get() == entry; });
  if (slot != owned.end()) {
    retired_.push_back(std::move(*slot));  // a running handler may be this entry's: free it after Fire
    owned.erase(slot);
  }
  if (owned.empty()) byOwner_.erase(it);
  if (!firing_) retired_.clear();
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
      for (Entry* entry : q.armedLater_) q.queue_.insert(entry);
      q.armedLater_.clear();
      q.retired_.clear();
    }
  } scope(*this);

  while (!queue_.empty()) {
    Entry* entry = *queue_.begin();
    if (!(entry->due <= now)) break;
    queue_.erase(queue_.begin());
    if (!entry->repeating) {
      Retire(entry);
    } else if (entry->period > 0.0) {
      entry->due += entry->period;  // from the due time, not from now: no drift, and catch-up within the frame
      queue_.insert(entry);
    } else {
      entry->due = now;  // no period: once per frame
      armedLater_.push_back(entry);
    }
    entry->handler();
  }
}

}  // namespace vork::platform
