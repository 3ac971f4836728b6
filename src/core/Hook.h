// Hook: a call from a manager up across the layers, into a feature it may not include (a core manager into a
// feature, a feature into the assembly or the online client), set by the feature it calls when that feature
// starts (`ocf->Calls.Tooltip.SpellLockUI = platform::WeakCall(this, &Tooltip::SpellLockUI);`). An unset hook
// does nothing and a call with a result gives the neutral value the hook was declared with: a started game
// scene leaves none unset but the few its check names with their reasons.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <type_traits>
#include <utility>

namespace vork {

// What every hook shares: whether it is set, and the list of every hook alive, which the check of a started
// scene walks. Hooks are made and set on the main thread; the list's lock only keeps other threads' hooks safe.
class HookBase {
 public:
  bool IsSet() const { return set_; }
  // Calls f(hook) for every hook alive, in the order they were made; f makes and drops no hook.
  template <class F>
  static void ForEach(F&& f) {
    std::lock_guard<std::mutex> lock(Mutex());
    for (const HookBase* h = Head().next_; h != &Head(); h = h->next_) f(*h);
  }

 protected:
  HookBase() { Link(); }
  HookBase(const HookBase& other) : set_(other.set_) { Link(); }
  HookBase& operator=(const HookBase& other) {
    set_ = other.set_;
    return *this;
  }
  ~HookBase() { Unlink(); }
  // Sets the call to f, or leaves the hook unset when f is empty: a null pointer, an empty std::function, or an
  // unset hook handed over as the callable (which std::function would wrap as a call that answers nothing).
  template <class Fn, class F>
  void SetCall(Fn& fn, F&& f) {
    if constexpr (std::is_base_of_v<HookBase, std::remove_cvref_t<F>>) {
      if (!f.IsSet()) {
        fn = nullptr;
        set_ = false;
        return;
      }
    }
    fn = std::forward<F>(f);
    set_ = static_cast<bool>(fn);
  }
  bool set_ = false;

 private:
  struct ListHead {};
  explicit HookBase(ListHead) : prev_(this), next_(this), head_(true) {}
  static HookBase& Head() {
    static HookBase head{ListHead{}};
    return head;
  }
  static std::mutex& Mutex() {
    static std::mutex m;
    return m;
  }
  void Link() {
    std::lock_guard<std::mutex> lock(Mutex());
    HookBase& head = Head();
    prev_ = head.prev_;
    next_ = &head;
    head.prev_->next_ = this;
    head.prev_ = this;
  }
  void Unlink() {
    if (head_) return;
    std::lock_guard<std::mutex> lock(Mutex());
    prev_->next_ = next_;
    next_->prev_ = prev_;
  }
  HookBase* prev_ = nullptr;
  HookBase* next_ = nullptr;
  bool head_ = false;
};

template <class Signature>
class Hook;

template <class... Args>
class Hook<void(Args...)> : public HookBase {
 public:
  Hook() = default;
  template <class F>
  Hook& operator=(F&& f) {
    SetCall(fn_, std::forward<F>(f));
    return *this;
  }
  void operator()(Args... args) const {
    if (fn_) fn_(args...);
  }

 private:
  std::function<void(Args...)> fn_;
};

template <class R, class... Args>
class Hook<R(Args...)> : public HookBase {
 public:
  explicit Hook(R neutral = R{}) : neutral_(std::move(neutral)) {}
  template <class F>
  Hook& operator=(F&& f) {
    SetCall(fn_, std::forward<F>(f));
    return *this;
  }
  R operator()(Args... args) const { return fn_ ? fn_(args...) : neutral_; }

 private:
  std::function<R(Args...)> fn_;
  R neutral_;
};

}  // namespace vork
