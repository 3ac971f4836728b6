// The runtime's named timers: one queue for all components, fired in time order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vork::platform {

class Component;

class TimerQueue {
 public:
  // The handler of a batched repeating timer: the number of periods that fell due (1 or more).
  using TickHandler = std::function<void(std::int64_t ticks)>;

  // Starts a timer due at now + delay (seconds of game time; NaN or negative counts as 0). Does nothing
  // and returns false when the owner already runs a timer of that name. A period of 0 or less (or NaN)
  // fires a repeating timer once per frame.
  bool Start(const Component& owner, std::string_view name, double now, float delay, float period, bool repeating,
             std::function<void()> handler);
  // A repeating timer whose handler takes every tick due in a timer phase in one call (see Fire).
  bool StartBatched(const Component& owner, std::string_view name, double now, float delay, float period,
                    TickHandler handler);
  void Cancel(const Component& owner, std::string_view name);
  void CancelAll(const Component& owner);
  bool IsRunning(const Component& owner, std::string_view name) const;
  bool HasAny(const Component& owner) const;
  std::size_t size() const { return live_; }

  // The timer phase: fires every timer due at or before `now`, earliest first (equal times in start order);
  // a repeating timer is re-armed one period after its previous due time and may fire again in the same
  // phase. A batched timer fires once, at its first due time of the phase, with the count of its due times up
  // to `now`, and is then re-armed after the last of them. Timers started during this phase are armed only
  // after it, so they fire in a later frame at the soonest.
  void Fire(double now);

  // Tests compare a game with batched timers against one without: while off, a batched timer fires once per
  // due time with a count of 1, exactly like a plain repeating timer.
  void SetBatching(bool on) { batching_ = on; }
  bool Batching() const { return batching_; }

 private:
  struct Entry {
    const Component* owner;
    std::string name;
    double due;  // the next due time (during a phase: the one after the phase's last)
    double period;
    bool repeating;
    std::uint64_t seq;  // start order: breaks ties between equal due times
    std::function<void()> handler;
    TickHandler ticks;  // set instead of handler for a batched timer
    bool cancelled = false;
    std::int64_t phaseTicks = 1;  // what a batched timer hands over in the running phase
  };
  // One due time of a phase: the time and the timer's place in `armed_`, which holds the timers in start
  // order (so the place breaks ties as the start order does).
  struct Due {
    double due;
    std::uint32_t index;
  };
  struct Earlier {
    bool operator()(const Due& a, const Due& b) const { return a.due < b.due || (a.due == b.due && a.index < b.index); }
  };

  bool Add(const Component& owner, std::string_view name, double now, float delay, float period, bool repeating,
           std::function<void()> handler, TickHandler ticks);
  Entry* Find(const Component& owner, std::string_view name) const;
  void Retire(Entry* entry);  // unlinks a timer; memory is kept until no list or handler can reach it
  void DropRetired();         // out of the armed list, and freed
  void OrderDue(double now);  // fast_ and rest_ into due_, in (time, start order)

  std::vector<Entry*> armed_;       // every armed timer in start order (and the cancelled until the next phase)
  std::vector<Entry*> armedLater_;  // started during a phase, armed when it ends
  std::vector<Due> due_;            // the running phase's due times, in order
  // The first due time of each timer that falls due more than once in the phase (the fast ones), where
  // OrderDue sums their next ones, and the due times of the rest (then OrderDue's scratch list).
  std::vector<Due> fast_;
  std::vector<Due> rest_;
  std::unordered_map<const Component*, std::vector<std::unique_ptr<Entry>>> byOwner_;
  std::vector<std::unique_ptr<Entry>> retired_;  // cancelled: freed at the next phase
  std::size_t live_ = 0;
  std::uint64_t nextSeq_ = 0;
  bool firing_ = false;
  bool batching_ = true;
};

}  // namespace vork::platform
