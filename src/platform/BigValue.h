// BigValue: the game's big number, mantissa times ten to a 64-bit exponent, for values past double range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vork {

// Value = mantissa * 10^exponent.
// Normal form: 1 <= |mantissa| < 10, or the canonical zero (0, 0).
// Non-finite values keep exponent 0: mantissa NaN, +inf or -inf.
class BigValue {
public:
    double mantissa = 0;
    std::int64_t exponent = 0;

    constexpr BigValue() = default;
    BigValue(double value);  // NOLINT: implicit, as the game mixes doubles and big values freely
    BigValue(double mantissa, std::int64_t exponent);  // normalises

    static BigValue Zero() { return {}; }
    static BigValue One() { return BigValue(1.0); }
    static BigValue NaN();
    static BigValue PositiveInfinity();
    static BigValue NegativeInfinity();
    static BigValue MaxValue();  // largest finite value

    BigValue operator-() const;
    BigValue& operator+=(const BigValue& o);
    BigValue& operator-=(const BigValue& o);
    BigValue& operator*=(const BigValue& o);
    BigValue& operator/=(const BigValue& o);

    bool IsZero() const;
    bool IsNaN() const;
    bool IsInfinity() const;
    bool IsPositiveInfinity() const;
    bool IsNegativeInfinity() const;
    bool IsFinite() const;
    int Sign() const;

    double ToDouble() const;
    std::string ToString() const;
    static std::optional<BigValue> Parse(std::string_view text);
};

BigValue operator+(BigValue a, const BigValue& b);
BigValue operator-(BigValue a, const BigValue& b);
BigValue operator*(BigValue a, const BigValue& b);
BigValue operator/(BigValue a, const BigValue& b);
bool operator==(const BigValue& a, const BigValue& b);
bool operator!=(const BigValue& a, const BigValue& b);
bool operator<(const BigValue& a, const BigValue& b);
bool operator<=(const BigValue& a, const BigValue& b);
bool operator>(const BigValue& a, const BigValue& b);
bool operator>=(const BigValue& a, const BigValue& b);

BigValue Abs(const BigValue& v);
BigValue Pow(const BigValue& base, double power);
BigValue Sqrt(const BigValue& v);
BigValue Exp(double power);
double Log10(const BigValue& v);
double Ln(const BigValue& v);
double Log(const BigValue& v, double base);
BigValue Floor(const BigValue& v);
BigValue Ceiling(const BigValue& v);
BigValue Round(const BigValue& v);
BigValue Min(const BigValue& a, const BigValue& b);
BigValue Max(const BigValue& a, const BigValue& b);

}  // namespace vork
