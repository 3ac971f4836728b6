// BigSum: a big value that the same few terms are added to again and again (a total fed every tick), each
// addition bit for bit `sum = sum + term` (operator+ in BigValue.h), at the cost of one double addition while
// the sum stays positive and at one exponent: the term's mantissa scaled to the sum's exponent is then the
// same double every time, and it is what operator+ adds to the sum's mantissa.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/BigValue.h"

namespace vork {

class BigSum {
 public:
  // One term's scaled mantissa, kept by the caller (one for each term it adds, as long as that term stays the
  // same), made again when the sum's exponent moves.
  struct Slot {
    std::int64_t exponent = std::numeric_limits<std::int64_t>::min();  // the sum's exponent it was made for
    double scaled = 0;
  };

  explicit BigSum(const BigValue& start) { Set(start); }
  BigValue Value() const { return BigValue::Raw(m_, e_); }

  // sum = sum + term; `slot` belongs to this term.
  void Add(const BigValue& term, Slot& slot) {
    if (!(fast_ && slot.exponent == e_) && !Prepare(term, slot)) {
      Set(Value() + term);
      return;
    }
    m_ += slot.scaled;
    // operator+'s carry: a mantissa sum of ten or more is divided by ten, one power of ten up.
    if (m_ >= 10) Set(BigValue::Raw(m_ / 10, e_ + 1));
  }
  // Add(term, slot), `count` times over.
  void AddTimes(const BigValue& term, Slot& slot, std::int64_t count) {
    while (count > 0) {
      if (!(fast_ && slot.exponent == e_) && !Prepare(term, slot)) {
        Set(Value() + term);
        --count;
        continue;
      }
      // Up to the next carry the additions are of the one scaled mantissa.
      const double scaled = slot.scaled;
      double m = m_;
      while (count > 0) {
        m += scaled;
        --count;
        if (m >= 10) break;
      }
      m_ = m;
      if (m_ >= 10) Set(BigValue::Raw(m_ / 10, e_ + 1));
    }
  }

 private:
  void Set(const BigValue& v) {
    m_ = v.mantissa;
    e_ = v.exponent;
    // A positive sum in normal form, below the largest exponent (whose carry gives infinity) and above the
    // smallest (which marks a slot not made yet).
    fast_ = m_ >= 1 && m_ < 10 && e_ < std::numeric_limits<std::int64_t>::max() &&
            e_ > std::numeric_limits<std::int64_t>::min();
  }
  // Makes the slot for the sum as it stands, where operator+ would add the term's mantissa scaled: a finite
  // term of zero or more, at or below the sum's exponent. A zero term, or one more than 17 powers of ten
  // below the sum, leaves it as it is, and adding a scaled 0 does too.
  bool Prepare(const BigValue& term, Slot& slot) const {
    if (!fast_ || !(term.mantissa >= 0 && term.mantissa < 10)) return false;
    if (term.mantissa == 0) {
      slot = {e_, 0.0};
      return true;
    }
    if (e_ < term.exponent) return false;
    const std::uint64_t gap = static_cast<std::uint64_t>(e_) - static_cast<std::uint64_t>(term.exponent);
    slot = {e_, gap > 17 ? 0.0 : term.mantissa * bigvalue_detail::kPow10[-static_cast<int>(gap)]};
    return true;
  }

  double m_ = 0;
  std::int64_t e_ = 0;
  bool fast_ = false;
};

}  // namespace vork
