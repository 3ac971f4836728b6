// Hook: a call from a core manager into a feature whose code is not built yet. The feature's own code sets
// it when it lands (`ocf->Calls.Tooltip.SpellLockUI = [this] { SpellLockUI(); };`); until then the call does
// nothing and a call with a result gives the neutral value the hook was declared with.
#pragma once

#include <functional>
#include <utility>

namespace vork {

template <class Signature>
class Hook;

template <class... Args>
class Hook<void(Args...)> {
 public:
  Hook() = default;
  template <class F>
  Hook& operator=(F&& f) {
    fn_ = std::forward<F>(f);
    return *this;
  }
  void operator()(Args... args) const {
    if (fn_) fn_(args...);
  }
  bool IsSet() const { return static_cast<bool>(fn_); }

 private:
  std::function<void(Args...)> fn_;
};

template <class R, class... Args>
class Hook<R(Args...)> {
 public:
  explicit Hook(R neutral = R{}) : neutral_(std::move(neutral)) {}
  template <class F>
  Hook& operator=(F&& f) {
    fn_ = std::forward<F>(f);
    return *this;
  }
  R operator()(Args... args) const { return fn_ ? fn_(args...) : neutral_; }
  bool IsSet() const { return static_cast<bool>(fn_); }

 private:
  std::function<R(Args...)> fn_;
  R neutral_;
};

}  // namespace vork
