// The runtime's named timers: one queue for all components, fired in time order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vork::platform {

class Component;

class TimerQueue {
 public:
  // Starts a timer due at now + delay (seconds of game time; NaN or negative counts as 0). Does nothing
  // and returns false when the owner already runs a timer of that name. A period of 0 or less (or NaN)
  // fires a repeating timer once per frame.
  bool Start(const Component& owner, std::string_view name, double now, float delay, float period, bool repeating,
             std::function<void()> handler);
  void Cancel(const Component& owner, std::string_view name);
  void CancelAll(const Component& owner);
  bool IsRunning(const Component& owner, std::string_view name) const;
  bool HasAny(const Component& owner) const;
  std::size_t size() const { return queue_.size() + armedLater_.size(); }

  // The timer phase: fires every timer due at or before `now`, earliest first (equal times in start order);
  // a repeating timer is re-armed one period after its previous due time and may fire again in the same
  // phase. Timers started during this phase are armed only after it, so they fire in a later frame at the soonest.
  void Fire(double now);

 private:
  struct Entry {
    const Component* owner;
    std::string name;
    double due;
    double period;
    bool repeating;
    bool cancelled = false;
    std::uint64_t seq;  // start order: breaks ties between equal due times
    std::function<void()> handler;
  };
  struct EarlierFirst {
    bool operator()(const Entry* a, const Entry* b) const {
      return a->due < b->due || (a->due == b->due && a->seq < b->seq);
    }
  };

  Entry* Find(const Component& owner, std::string_view name) const;
  void Retire(Entry* entry);  // unlinks a timer; memory is kept until no handler can be running

  std::set<Entry*, EarlierFirst> queue_;
  std::vector<Entry*> armedLater_;  // started or re-armed during Fire, queued when it ends
  std::unordered_map<const Component*, std::vector<std::unique_ptr<Entry>>> byOwner_;
  std::vector<std::unique_ptr<Entry>> retired_;
  std::uint64_t nextSeq_ = 0;
  bool firing_ = false;
};

}  // namespace vork::platform
