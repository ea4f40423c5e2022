#pragma once
// Name tables of enumerations: every enum used in saved data, events or logs has one.
// Declare next to the enum, found by argument-dependent lookup:
//   const engine::EnumTable<RoleSex>& EnumNames(RoleSex);
// and define it with the members in declaration order, original spellings kept.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Type-erased view used by boxed values and serializers.
class EnumTableBase {
  public:
    virtual ~EnumTableBase() = default;
    virtual std::string_view TypeName() const = 0;
    // The member's name, or empty when the value has no member.
    virtual std::string_view NameOf(int64_t value) const = 0;
    virtual std::optional<int64_t> ValueOf(std::string_view name) const = 0;
};

template <class E>
class EnumTable final : public EnumTableBase {
    static_assert(std::is_enum_v<E>);

  public:
    using Entry = std::pair<E, std::string_view>;

    EnumTable(std::string_view typeName, std::vector<Entry> entries)
        : typeName_(typeName), entries_(std::move(entries)) {}

    std::string_view TypeName() const override { return typeName_; }
    const std::vector<Entry>& Entries() const { return entries_; }

    std::string_view NameOf(int64_t value) const override {
        for (const auto& [e, name] : entries_)
            if (static_cast<int64_t>(e) == value) return name;
        return {};
    }
    std::optional<int64_t> ValueOf(std::string_view name) const override {
        for (const auto& [e, n] : entries_)
            if (n == name) return static_cast<int64_t>(e);
        return std::nullopt;
    }
    std::optional<E> Parse(std::string_view name) const {
        if (auto v = ValueOf(name)) return static_cast<E>(*v);
        return std::nullopt;
    }
    bool IsDefined(E e) const { return !NameOf(static_cast<int64_t>(e)).empty(); }

  private:
    std::string_view typeName_;
    std::vector<Entry> entries_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e) } -> std::convertible_to<const EnumTable<E>&>;
};

template <NamedEnum E>
const EnumTable<E>& NamesOf() {
    return EnumNames(E{});
}

// The member name; a value without a member is written as its number, as the original runtime does.
template <NamedEnum E>
std::string ToString(E e) {
    const auto name = NamesOf<E>().NameOf(static_cast<int64_t>(e));
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<int64_t>(e));
}

// Parses a member name (exact spelling).
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    if (auto e = NamesOf<E>().Parse(text)) return e;
    return std::nullopt;
}

template <NamedEnum E>
bool IsDefined(E e) {
    return NamesOf<E>().IsDefined(e);
}

}  // namespace engine
