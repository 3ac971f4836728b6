// WeakCall: a handler kept by something that may outlive its target (the screen's buttons outlive a scene's
// managers; a hook set on another manager may outlive a half-torn scene). While the target lives, a call
// runs `f` on it with the bound arguments, then the call's own; once it is destroyed a call does nothing and
// a call with a result gives the result type's neutral value.
//   button.SetOnClick(platform::WeakCall(this, &ReclaimMana::ReclaimSpiritClick));
//   row.add.SetOnClick(platform::WeakCall(this, &BabySlavesBoost::BoostAdd, b));
//   Calls.RecordTime = platform::WeakCall(this, &ChallengeTime::ChallengeTimeFor);  // takes the call's id
//   h.loadoutName = platform::WeakCall(this, [](InventoryScript& s, const std::string& t) { s.LoadoutName = t; });
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/Object.h"

namespace vork::platform {

template <class T, class F, class... Bound>
auto WeakCall(T* target, F f, Bound... bound) {
  return [ref = Ref<T>(target), f = std::move(f), ... bound = std::move(bound)](auto&&... args) {
    using R = std::invoke_result_t<const F&, T&, const Bound&..., decltype(args)...>;
    T* t = ref.get();
    if constexpr (std::is_void_v<R>) {
      if (t != nullptr) std::invoke(f, *t, bound..., std::forward<decltype(args)>(args)...);
    } else {
      return t != nullptr ? std::invoke(f, *t, bound..., std::forward<decltype(args)>(args)...) : R{};
    }
  };
}

}  // namespace vork::platform
