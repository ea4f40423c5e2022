#pragma once
// Composite and number formatting as the original runtime writes them, in its invariant culture
// ("." decimal point, "," group separator): "{0}", "{1:D2}", "{0,5}", "{0,-5:F1}", "{{", "}}".
//
// Number specifiers: D (integers), X/x (integers, two's complement of their width), F, N
// (groups of three), G or none. Floating-point values without a specifier are the shortest text
// that reads back to the same value ("0.1", "1E+20"); with a precision they are rounded from their
// exact binary value, an exact half to the even digit. Strings, booleans and absent values ignore
// the specifier; enumerations take G (name), D (number) and X.
//
// A malformed format (unclosed or stray brace, bad index or alignment, an index past the arguments,
// an unknown or unsupported specifier) throws FormatError; TryFormat returns nothing instead.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Value.h"

namespace engine {

class FormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::string Format(std::string_view format, std::span<const Value> args);

template <class... Args>
requires(std::is_constructible_v<Value, const Args&>&&...) std::string
    Format(std::string_view format, const Args&... args) {
    const std::array<Value, sizeof...(Args)> values{Value(args)...};
    return Format(format, std::span<const Value>(values));
}

std::optional<std::string> TryFormat(std::string_view format, std::span<const Value> args);

template <class... Args>
requires(std::is_constructible_v<Value, const Args&>&&...) std::optional<std::string> TryFormat(
    std::string_view format, const Args&... args) {
    const std::array<Value, sizeof...(Args)> values{Value(args)...};
    return TryFormat(format, std::span<const Value>(values));
}

// One value with a standard specifier ("D2", "F1", "N0", "X8", "G", ""); throws FormatError.
std::string FormatNumber(int32_t value, std::string_view specifier = {});
std::string FormatNumber(int64_t value, std::string_view specifier = {});
std::string FormatNumber(float value, std::string_view specifier = {});
std::string FormatNumber(double value, std::string_view specifier = {});

// A boxed value as a format item writes it.
std::string FormatValue(const Value& value, std::string_view specifier = {});

}  // namespace engine
