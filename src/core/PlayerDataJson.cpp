#include "core/PlayerDataJson.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"

namespace {

using Json = PlayerDataJson::Json;

struct NoField {
    template <class V>
    void operator()(const char*, V&) const {}
};
template <class T>
concept Record = requires(T& t) {
    PlayerDataJson::Members(t, NoField{});
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// ---- writing ---------------------------------------------------------------------------------

// The shortest text that reads back as the same float, so 0.8f is stored as 0.8; a whole value
// keeps one decimal when the text is written.
Json FloatJson(float f) {
    if (!std::isfinite(f)) return nullptr;
    return std::stod(fmt::format("{}", f));
}

Json ToJ(bool v) {
    return v;
}
Json ToJ(int32_t v) {
    return v;
}
Json ToJ(int64_t v) {
    return v;
}
Json ToJ(float v) {
    return FloatJson(v);
}
Json ToJ(const std::string& v) {
    return v;
}
Json ToJ(const engine::Value& v) {
    if (v.IsBool()) return v.AsBool();
    if (v.IsInt() || v.IsInt64()) return v.AsInt64();
    if (v.IsFloat()) return FloatJson(v.AsFloat());
    if (v.IsDouble()) return std::isfinite(v.AsDouble()) ? Json(v.AsDouble()) : Json(nullptr);
    if (v.IsString()) return v.AsString();
    if (v.IsEnum()) return v.AsEnumBox().value;
    return nullptr;
}
template <class E>
requires std::is_enum_v<E> Json ToJ(E v) {
    return static_cast<int64_t>(v);
}
template <Record R>
Json ToJ(const R& r);
template <class T>
Json ToJ(const std::optional<T>& v);
template <class T>
Json ToJ(const std::vector<T>& v);
template <class T>
Json ToJ(const engine::HashSet<T>& v);
template <class K, class V>
Json ToJ(const engine::Dictionary<K, V>& v);

template <class T>
Json ToJ(const std::optional<T>& v) {
    return v ? ToJ(*v) : Json(nullptr);
}
template <class T>
Json ToJ(const std::vector<T>& v) {
    Json a = Json::array();
    for (const T& item : v)
        a.push_back(ToJ(item));
    return a;
}
template <class T>
Json ToJ(const engine::HashSet<T>& v) {
    Json a = Json::array();
    for (const T& item : v)
        a.push_back(ToJ(item));
    return a;
}
// Objects are vectors of (const key, value): reserving up front keeps growth from copying whole
// subtrees.
Json ObjectOf(size_t members) {
    Json o = Json::object();
    o.get_ref<Json::object_t&>().reserve(members);
    return o;
}

template <class K, class V>
Json ToJ(const engine::Dictionary<K, V>& v) {
    Json o = ObjectOf(v.Count());
    for (const auto& [key, value] : v)
        o[PlayerDataJson::KeyText(key)] = ToJ(value);
    return o;
}
template <Record R>
Json ToJ(const R& r) {
    size_t members = 0;
    PlayerDataJson::Members(r, [&members](const char*, const auto&) { ++members; });
    Json o = ObjectOf(members);
    PlayerDataJson::Members(r, [&o](const char* name, const auto& member) { o[name] = ToJ(member); });
    return o;
}

// ---- reading ---------------------------------------------------------------------------------

// Where the reader is in the text, for the warnings.
class Reader {
  public:
    int warnings = 0;

    void Warn(std::string_view what) {
        ++warnings;
        engine::log::Warning("PlayerData: {}: {}", Path(), what);
    }
    void Push(std::string name) { path_.push_back(std::move(name)); }
    void Pop() { path_.pop_back(); }

  private:
    std::string Path() const {
        std::string p;
        for (const auto& part : path_) {
            if (!p.empty() && (part.empty() || part.front() != '[')) p += '.';
            p += part;
        }
        return p.empty() ? std::string("(record)") : p;
    }
    std::vector<std::string> path_;
};

// The whole value of a JSON number in [lo, hi]: an integer, or a float without fraction.
std::optional<int64_t> WholeNumber(const Json& j, int64_t lo, int64_t hi) {
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi)) return std::nullopt;
        return static_cast<int64_t>(u);
    }
    if (j.is_number_integer()) {
        const int64_t i = j.get<int64_t>();
        if (i < lo || i > hi) return std::nullopt;
        return i;
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(lo) ||
            d >= static_cast<double>(hi) + 1.0)
            return std::nullopt;
        return static_cast<int64_t>(d);
    }
    return std::nullopt;
}

template <class I>
std::optional<I> ParseDecimal(std::string_view text) {
    I value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

template <class K>
std::optional<K> KeyFrom(const std::string& text) {
    if constexpr (std::is_enum_v<K>) {
        if (auto e = engine::ParseEnum<K>(text)) return e;
        // A number is accepted for a member that has one.
        if (auto n = ParseDecimal<int64_t>(text)) {
            const auto e = static_cast<K>(*n);
            if (static_cast<int64_t>(e) == *n && engine::IsDefined(e)) return e;
        }
        return std::nullopt;
    } else if constexpr (std::is_integral_v<K>) {
        return ParseDecimal<K>(text);
    } else {
        return text;
    }
}

// Each FromJ returns false when the JSON value has the wrong type; the caller keeps the default.
bool FromJ(const Json& j, bool& out, Reader&) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}
bool FromJ(const Json& j, int32_t& out, Reader&) {
    const auto v = WholeNumber(j, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!v) return false;
    out = static_cast<int32_t>(*v);
    return true;
}
bool FromJ(const Json& j, int64_t& out, Reader&) {
    const auto v = WholeNumber(j, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    if (!v) return false;
    out = *v;
    return true;
}
bool FromJ(const Json& j, float& out, Reader&) {
    if (!j.is_number()) return false;
    out = static_cast<float>(j.get<double>());
    return true;
}
bool FromJ(const Json& j, std::string& out, Reader&) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}
bool FromJ(const Json& j, engine::Value& out, Reader&) {
    if (j.is_null())
        out = engine::Value();
    else if (j.is_boolean())
        out = engine::Value(j.get<bool>());
    else if (auto n =
                 WholeNumber(j, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
             n && !j.is_number_float())
        out = engine::Value(*n);
    else if (j.is_number())
        out = engine::Value(j.get<double>());
    else if (j.is_string())
        out = engine::Value(j.get<std::string>());
    else
        return false;
    return true;
}
template <class E>
requires std::is_enum_v<E>
bool FromJ(const Json& j, E& out, Reader&) {
    using U = std::underlying_type_t<E>;
    const auto v = WholeNumber(j, std::numeric_limits<U>::min(), std::numeric_limits<U>::max());
    if (!v) return false;
    out = static_cast<E>(*v);
    return true;
}
template <Record R>
bool FromJ(const Json& j, R& out, Reader& reader);
template <class T>
bool FromJ(const Json& j, std::optional<T>& out, Reader& reader);
template <class T>
bool FromJ(const Json& j, std::vector<T>& out, Reader& reader);
template <class T>
bool FromJ(const Json& j, engine::HashSet<T>& out, Reader& reader);
template <class K, class V>
bool FromJ(const Json& j, engine::Dictionary<K, V>& out, Reader& reader);

// One element of a container or member of a record: a wrong type is logged and left out.
template <class T>
bool ReadPart(const Json& j, T& out, Reader& reader, std::string name) {
    reader.Push(std::move(name));
    bool ok = true;
    if (j.is_null() && !IsOptional<T>::value && !std::is_same_v<T, engine::Value>) {
        reader.Warn("null where a value belongs");
        ok = false;
    } else if (!FromJ(j, out, reader)) {
        reader.Warn(fmt::format("unexpected {} value", j.type_name()));
        ok = false;
    }
    reader.Pop();
    return ok;
}

template <class T>
bool FromJ(const Json& j, std::optional<T>& out, Reader& reader) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    T value{};
    if (out) value = *out;  // a record already held is filled in place
    if (!FromJ(j, value, reader)) return false;
    out = std::move(value);
    return true;
}
template <class T>
bool FromJ(const Json& j, std::vector<T>& out, Reader& reader) {
    if (!j.is_array()) return false;
    out.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        T item{};
        if (ReadPart(j[i], item, reader, fmt::format("[{}]", i))) out.push_back(std::move(item));
    }
    return true;
}
template <class T>
bool FromJ(const Json& j, engine::HashSet<T>& out, Reader& reader) {
    if (!j.is_array()) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        T item{};
        if (ReadPart(j[i], item, reader, fmt::format("[{}]", i))) out.Add(item);
    }
    return true;
}
template <class K, class V>
bool FromJ(const Json& j, engine::Dictionary<K, V>& out, Reader& reader) {
    if (!j.is_object()) return false;
    for (const auto& [keyText, value] : j.items()) {
        const auto key = KeyFrom<K>(keyText);
        if (!key) {
            reader.Push(keyText);
            reader.Warn("unknown key, entry left out");
            reader.Pop();
            continue;
        }
        V item{};
        if (ReadPart(value, item, reader, keyText)) out.Set(*key, std::move(item));
    }
    return true;
}
template <Record R>
bool FromJ(const Json& j, R& out, Reader& reader) {
    if (!j.is_object()) return false;
    PlayerDataJson::Members(out, [&](const char* name, auto& member) {
        const auto it = j.find(name);
        if (it == j.end()) return;
        using M = std::remove_cvref_t<decltype(member)>;
        M value = member;
        if (ReadPart(*it, value, reader, name)) member = std::move(value);
    });
    return true;
}

}  // namespace

PlayerDataJson::Json PlayerDataJson::ToJson(const PlayerData& data) {
    return ToJ(data);
}

std::string PlayerDataJson::Write(const PlayerData& data) {
    return ToJson(data).dump();
}

PlayerDataJson::ReadResult PlayerDataJson::Read(std::string_view text) {
    ReadResult result;
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        result.error = "not valid JSON";
        return result;
    }
    if (!json.is_object()) {
        result.error = fmt::format("a JSON {} instead of an object", json.type_name());
        return result;
    }
    Reader reader;
    PlayerData data;
    FromJ(json, data, reader);
    result.data = std::move(data);
    result.warnings = reader.warnings;
    return result;
}
