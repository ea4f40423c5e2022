#include "core/PlayerDataJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <type_traits>
#include <unordered_map>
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

// Appends the stored text straight to one string: no tree is built and no member is looked up.
class Writer {
  public:
    std::string text;
    size_t values = 0;  // as the reader counts them: every value and container, no member name

    void Put(bool v) {
        ++values;
        text += v ? "true" : "false";
    }
    void Put(int32_t v) { Integer(v); }
    void Put(int64_t v) { Integer(v); }
    // The shortest text that reads back as the same float, so 0.8f is stored as 0.8; a whole
    // value keeps one decimal.
    void Put(float f) {
        if (!std::isfinite(f)) return Null();
        Double(std::stod(fmt::format("{}", f)));
    }
    void Put(const std::string& v) { String(v); }
    void Put(const engine::Value& v) {
        if (v.IsBool()) return Put(v.AsBool());
        if (v.IsInt() || v.IsInt64()) return Put(v.AsInt64());
        if (v.IsFloat()) return Put(v.AsFloat());
        if (v.IsDouble()) return std::isfinite(v.AsDouble()) ? Double(v.AsDouble()) : Null();
        if (v.IsString()) return String(v.AsString());
        if (v.IsEnum()) return Put(static_cast<int64_t>(v.AsEnumBox().value));
        Null();
    }
    template <class E>
    requires std::is_enum_v<E>
    void Put(E v) { Put(static_cast<int64_t>(v)); }
    template <class T>
    void Put(const std::optional<T>& v) {
        if (v)
            Put(*v);
        else
            Null();
    }
    template <class T>
    void Put(const std::vector<T>& v) {
        Sequence(v);
    }
    template <class T>
    void Put(const engine::HashSet<T>& v) {
        Sequence(v);
    }
    template <class K, class V>
    void Put(const engine::Dictionary<K, V>& v) {
        ++values;
        text += '{';
        size_t n = 0;
        for (const auto& [key, value] : v) {
            if (n == PlayerDataJson::kMaxEntries) {
                Clip("a map", v.Count());
                break;
            }
            if (n++) text += ',';
            if constexpr (std::is_same_v<K, std::string>)
                Text(key);
            else
                Text(PlayerDataJson::KeyText(key));
            text += ':';
            Put(value);
        }
        text += '}';
    }
    template <Record R>
    void Put(const R& r) {
        ++values;
        text += '{';
        bool first = true;
        PlayerDataJson::Members(r, [&](const char* name, const auto& member) {
            if (!first) text += ',';
            first = false;
            text += '"';
            text += name;
            text += "\":";
            Put(member);
        });
        text += '}';
    }

  private:
    void Null() {
        ++values;
        text += "null";
    }
    template <class I>
    void Integer(I v) {
        ++values;
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
        text.append(digits, end);
    }
    // Doubles as the JSON library writes them, so a record read back writes identically.
    void Double(double d) {
        ++values;
        text += Json(d).dump();
    }

    template <class C>
    void Sequence(const C& items) {
        ++values;
        text += '[';
        size_t n = 0;
        for (const auto& item : items) {
            if (n == PlayerDataJson::kMaxEntries) {
                Clip("a list", static_cast<size_t>(std::distance(items.begin(), items.end())));
                break;
            }
            if (n++) text += ',';
            Put(item);
        }
        text += ']';
    }

    void String(std::string_view v) {
        ++values;
        Text(v);
    }

    // A text value or a member name. Bytes that are no UTF-8 become U+FFFD first, so the cap is
    // measured on what the reader will see.
    void Text(std::string_view v) {
        std::string valid;
        if (std::any_of(v.begin(), v.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
            valid = ValidUtf8(v);
            v = valid;
        }
        if (v.size() > PlayerDataJson::kMaxStringBytes) {
            size_t cut = PlayerDataJson::kMaxStringBytes;
            while (cut > 0 && (static_cast<unsigned char>(v[cut]) & 0xC0) == 0x80)
                --cut;  // not inside a UTF-8 sequence
            engine::log::Warning("PlayerData: a text of {} bytes is stored as its first {}", v.size(), cut);
            v = v.substr(0, cut);
        }
        const bool plain = std::all_of(v.begin(), v.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
        });
        if (plain) {
            text += '"';
            text += v;
            text += '"';
            return;
        }
        // Escapes and other scripts as the JSON library writes them.
        text += Json(std::string(v)).dump();
    }

    // The text with each byte sequence that is no UTF-8 character (a name typed on a broken
    // keyboard) as one U+FFFD, as far as the sequence got before it went wrong.
    static std::string ValidUtf8(std::string_view v) {
        std::string out;
        out.reserve(v.size());
        size_t i = 0;
        while (i < v.size()) {
            const auto lead = static_cast<unsigned char>(v[i]);
            size_t length = 0;                      // 0: no character starts with this byte
            unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
            if (lead < 0x80) {
                length = 1;
            } else if (lead >= 0xC2 && lead <= 0xDF) {
                length = 2;
            } else if (lead >= 0xE0 && lead <= 0xEF) {
                length = 3;
                if (lead == 0xE0) low = 0xA0;   // no overlong form
                if (lead == 0xED) high = 0x9F;  // no surrogate
            } else if (lead >= 0xF0 && lead <= 0xF4) {
                length = 4;
                if (lead == 0xF0) low = 0x90;   // no overlong form
                if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
            }
            size_t good = length == 0 ? 0 : 1;
            while (good > 0 && good < length && i + good < v.size()) {
                const auto next = static_cast<unsigned char>(v[i + good]);
                if (next < (good == 1 ? low : 0x80) || next > (good == 1 ? high : 0xBF)) break;
                ++good;
            }
            if (length > 0 && good == length) {
                out.append(v.substr(i, length));
                i += length;
            } else {
                out += "\xEF\xBF\xBD";
                i += std::max<size_t>(good, 1);
            }
        }
        return out;
    }

    void Clip(const char* what, size_t count) {
        engine::log::Warning("PlayerData: {} of {} entries is stored with its first {}", what, count,
                             PlayerDataJson::kMaxEntries);
    }
};

// ---- the parsed text -------------------------------------------------------------------------

// One JSON value. Objects keep their members in text order and find one by name through an index
// once they are larger than a few members (a linear find made 60,000 members cost seconds).
class Node {
  public:
    enum class Type : uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    Type type = Type::Null;
    bool boolean = false;
    int64_t integer = 0;
    uint64_t unsignedInteger = 0;
    double real = 0;
    std::string text;
    std::vector<Node> items;         // array elements, or object values
    std::vector<std::string> keys;   // object member names, beside their values
    uint32_t values = 1;             // in this value, itself and all it holds
    uint32_t cutFrom = 0;            // the bytes of a text cut to the cap
    std::vector<std::string> notes;  // what closing the object put right, for the reader to report

    bool IsNull() const { return type == Type::Null; }
    bool IsObject() const { return type == Type::Object; }
    bool IsArray() const { return type == Type::Array; }
    bool IsNumber() const { return type == Type::Integer || type == Type::Unsigned || type == Type::Float; }
    double Real() const {
        if (type == Type::Integer) return static_cast<double>(integer);
        if (type == Type::Unsigned) return static_cast<double>(unsignedInteger);
        return real;
    }

    const char* TypeName() const {
        switch (type) {
            case Type::Null:
                return "null";
            case Type::Boolean:
                return "boolean";
            case Type::String:
                return "string";
            case Type::Array:
                return "array";
            case Type::Object:
                return "object";
            default:
                return "number";
        }
    }

    const Node* Find(std::string_view name) const {
        if (index_) {
            const auto it = index_->find(name);
            return it == index_->end() ? nullptr : &items[it->second];
        }
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == name) return &items[i];
        return nullptr;
    }

    // Once all members are in. A name over the cap is no name of the record: its member is left
    // out. A name given more than once keeps its first place and the fullest of its values (the
    // first of equals): a repeated map or record is most often an empty or default one pasted over
    // the one that holds the progress, and the writer puts every name once, so among equals the
    // first stands where it wrote it.
    void CloseObject() {
        // Duplicates first, with every name still in its place, then the survivors close up.
        auto index = std::make_unique<Index>();
        index->reserve(keys.size());
        std::vector<bool> leftOut(keys.size(), false);
        std::vector<uint32_t> given(keys.size(), 1), kept(keys.size(), 1);  // by first place
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].size() > PlayerDataJson::kMaxStringBytes) {
                notes.push_back(fmt::format("a name of {} bytes is left out with its value", keys[i].size()));
                leftOut[i] = true;
                continue;
            }
            const auto [it, added] = index->try_emplace(keys[i], i);
            if (added) continue;
            const size_t first = it->second;
            ++given[first];
            if (items[i].values > items[first].values) {
                items[first] = std::move(items[i]);
                kept[first] = given[first];
            }
            leftOut[i] = true;
        }
        for (size_t i = 0; i < keys.size(); ++i)
            if (!leftOut[i] && given[i] > 1)
                notes.push_back(fmt::format("\"{}\" is given {} times; the fullest, the {}, is kept", keys[i],
                                            given[i], Ordinal(kept[i])));
        index->clear();
        size_t stays = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (leftOut[i]) continue;
            if (stays != i) {
                keys[stays] = std::move(keys[i]);
                items[stays] = std::move(items[i]);
            }
            ++stays;
        }
        keys.resize(stays);
        items.resize(stays);
        CountValues();
        // A few members are found faster by a look along them than through the index.
        constexpr size_t kLinearFind = 8;
        if (keys.size() <= kLinearFind) return;
        for (size_t i = 0; i < keys.size(); ++i)
            index->emplace(keys[i], i);
        index_ = std::move(index);
    }

    // Once all elements or members are in.
    void CountValues() {
        uint64_t sum = 1;
        for (const Node& item : items)
            sum += item.values;
        values = static_cast<uint32_t>(std::min<uint64_t>(sum, std::numeric_limits<uint32_t>::max()));
    }

    static std::string Ordinal(uint32_t n) {
        if (n == 1) return "first";
        if (n == 2) return "second";
        return fmt::format("{}th", n);
    }

  private:
    using Index = std::unordered_map<std::string_view, size_t>;
    std::unique_ptr<Index> index_;
};

// Builds the tree from the parser's events, refusing a text beyond the caps as soon as it passes
// one: nesting deeper than the record could need (a 90,000-deep text overflowed the stack), more
// entries than play can reach, a text member longer than any the game writes.
class TreeBuilder {
  public:
    Node root;
    std::string error;

    bool null() { return Add().has_value(); }
    bool boolean(bool v) {
        return Set(Node::Type::Boolean, [&](Node& n) { n.boolean = v; });
    }
    bool number_integer(int64_t v) {
        return Set(Node::Type::Integer, [&](Node& n) { n.integer = v; });
    }
    bool number_unsigned(uint64_t v) {
        return Set(Node::Type::Unsigned, [&](Node& n) { n.unsignedInteger = v; });
    }
    bool number_float(double v, const std::string&) {
        return Set(Node::Type::Float, [&](Node& n) { n.real = v; });
    }
    // A text over the cap keeps its first bytes, up to a character's end: one long name does not
    // make the whole record unreadable.
    bool string(std::string& v) {
        uint32_t cutFrom = 0;
        if (v.size() > PlayerDataJson::kMaxStringBytes) {
            size_t cut = PlayerDataJson::kMaxStringBytes;
            while (cut > 0 && (static_cast<unsigned char>(v[cut]) & 0xC0) == 0x80)
                --cut;  // not inside a UTF-8 sequence
            cutFrom = static_cast<uint32_t>(v.size());
            v.resize(cut);
        }
        return Set(Node::Type::String, [&](Node& n) {
            n.text = std::move(v);
            n.cutFrom = cutFrom;
        });
    }
    bool binary(Json::binary_t&) { return Fail("a binary value"); }
    bool start_object(size_t) { return Open(Node::Type::Object); }
    // A name over the cap is left out with its value when the object closes.
    bool key(std::string& name) {
        pendingKey_ = std::move(name);
        return true;
    }
    bool end_object() {
        open_.back()->CloseObject();
        open_.pop_back();
        return true;
    }
    bool start_array(size_t) { return Open(Node::Type::Array); }
    bool end_array() {
        open_.back()->CountValues();
        open_.pop_back();
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) {
        if (error.empty()) error = "not valid JSON";
        return false;
    }

  private:
    // The node for the next value: the root, an array element or the member named last.
    std::optional<Node*> Add() {
        if (++values_ > PlayerDataJson::kMaxValues) {
            Fail(fmt::format("more than {} values", PlayerDataJson::kMaxValues));
            return std::nullopt;
        }
        if (open_.empty()) return &root;
        Node& parent = *open_.back();
        if (parent.items.size() == PlayerDataJson::kMaxEntries) {
            Fail(fmt::format("a JSON {} of more than {} entries", parent.TypeName(),
                             PlayerDataJson::kMaxEntries));
            return std::nullopt;
        }
        if (parent.IsObject()) parent.keys.push_back(std::move(pendingKey_));
        return &parent.items.emplace_back();
    }
    template <class F>
    bool Set(Node::Type type, F&& fill) {
        const auto node = Add();
        if (!node) return false;
        (*node)->type = type;
        fill(**node);
        return true;
    }
    bool Open(Node::Type type) {
        if (open_.size() == PlayerDataJson::kMaxDepth)
            return Fail(fmt::format("nested deeper than {} levels", PlayerDataJson::kMaxDepth));
        const auto node = Add();
        if (!node) return false;
        (*node)->type = type;
        open_.push_back(*node);
        return true;
    }
    bool Fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }

    std::vector<Node*> open_;  // the containers being filled, innermost last
    std::string pendingKey_;
    size_t values_ = 0;
};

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
std::optional<int64_t> WholeNumber(const Node& j, int64_t lo, int64_t hi) {
    if (j.type == Node::Type::Unsigned) {
        if (j.unsignedInteger > static_cast<uint64_t>(hi)) return std::nullopt;
        return static_cast<int64_t>(j.unsignedInteger);
    }
    if (j.type == Node::Type::Integer) {
        if (j.integer < lo || j.integer > hi) return std::nullopt;
        return j.integer;
    }
    if (j.type == Node::Type::Float) {
        const double d = j.real;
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
bool FromJ(const Node& j, bool& out, Reader&) {
    if (j.type != Node::Type::Boolean) return false;
    out = j.boolean;
    return true;
}
bool FromJ(const Node& j, int32_t& out, Reader&) {
    const auto v = WholeNumber(j, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!v) return false;
    out = static_cast<int32_t>(*v);
    return true;
}
bool FromJ(const Node& j, int64_t& out, Reader&) {
    const auto v = WholeNumber(j, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    if (!v) return false;
    out = *v;
    return true;
}
bool FromJ(const Node& j, float& out, Reader&) {
    // A number beyond the float range has no float value (the conversion would be undefined).
    if (!j.IsNumber() || std::abs(j.Real()) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(j.Real());
    return true;
}
void WarnCut(const Node& j, Reader& reader) {
    if (j.cutFrom > 0)
        reader.Warn(fmt::format("a text of {} bytes, cut to its first {}", j.cutFrom, j.text.size()));
}
bool FromJ(const Node& j, std::string& out, Reader& reader) {
    if (j.type != Node::Type::String) return false;
    WarnCut(j, reader);
    out = j.text;
    return true;
}
bool FromJ(const Node& j, engine::Value& out, Reader& reader) {
    if (j.IsNull())
        out = engine::Value();
    else if (j.type == Node::Type::Boolean)
        out = engine::Value(j.boolean);
    else if (auto n =
                 WholeNumber(j, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
             n && j.type != Node::Type::Float)
        out = engine::Value(*n);
    else if (j.IsNumber())
        out = engine::Value(j.Real());
    else if (j.type == Node::Type::String) {
        WarnCut(j, reader);
        out = engine::Value(j.text);
    } else
        return false;
    return true;
}
template <class E>
requires std::is_enum_v<E>
bool FromJ(const Node& j, E& out, Reader&) {
    using U = std::underlying_type_t<E>;
    const auto v = WholeNumber(j, std::numeric_limits<U>::min(), std::numeric_limits<U>::max());
    if (!v) return false;
    out = static_cast<E>(*v);
    return true;
}
template <Record R>
bool FromJ(const Node& j, R& out, Reader& reader);
template <class T>
bool FromJ(const Node& j, std::optional<T>& out, Reader& reader);
template <class T>
bool FromJ(const Node& j, std::vector<T>& out, Reader& reader);
template <class T>
bool FromJ(const Node& j, engine::HashSet<T>& out, Reader& reader);
template <class K, class V>
bool FromJ(const Node& j, engine::Dictionary<K, V>& out, Reader& reader);

// One element of a container or member of a record: a wrong type is logged and left out.
template <class T>
bool ReadPart(const Node& j, T& out, Reader& reader, std::string name) {
    reader.Push(std::move(name));
    bool ok = true;
    if (j.IsNull() && !IsOptional<T>::value && !std::is_same_v<T, engine::Value>) {
        reader.Warn("null where a value belongs");
        ok = false;
    } else if (!FromJ(j, out, reader)) {
        reader.Warn(fmt::format("unexpected {} value", j.TypeName()));
        ok = false;
    }
    reader.Pop();
    return ok;
}

template <class T>
bool FromJ(const Node& j, std::optional<T>& out, Reader& reader) {
    if (j.IsNull()) {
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
bool FromJ(const Node& j, std::vector<T>& out, Reader& reader) {
    if (!j.IsArray()) return false;
    out.clear();
    out.reserve(j.items.size());
    for (size_t i = 0; i < j.items.size(); ++i) {
        T item{};
        if (ReadPart(j.items[i], item, reader, fmt::format("[{}]", i))) out.push_back(std::move(item));
    }
    return true;
}
template <class T>
bool FromJ(const Node& j, engine::HashSet<T>& out, Reader& reader) {
    if (!j.IsArray()) return false;
    for (size_t i = 0; i < j.items.size(); ++i) {
        T item{};
        if (ReadPart(j.items[i], item, reader, fmt::format("[{}]", i))) out.Add(item);
    }
    return true;
}
void WarnNotes(const Node& j, Reader& reader) {
    for (const std::string& note : j.notes)
        reader.Warn(note);
}

// Two texts of one key ("4" and "CosPlay", "2" and "02") are one entry: the fuller is kept, the
// first of equals, as for a name given twice.
template <class K, class V>
bool FromJ(const Node& j, engine::Dictionary<K, V>& out, Reader& reader) {
    if (!j.IsObject()) return false;
    WarnNotes(j, reader);
    engine::Dictionary<K, size_t> read;  // key -> where in the text the kept entry is
    for (size_t i = 0; i < j.keys.size(); ++i) {
        const std::string& keyText = j.keys[i];
        const auto key = KeyFrom<K>(keyText);
        if (!key) {
            reader.Push(keyText);
            reader.Warn("unknown key, entry left out");
            reader.Pop();
            continue;
        }
        if (size_t* first = read.Find(*key)) {
            const bool fuller = j.items[i].values > j.items[*first].values;
            reader.Push(keyText);
            reader.Warn(fmt::format("the same entry as \"{}\"; the fuller, {}, is kept", j.keys[*first],
                                    fuller ? "this one" : "the first"));
            reader.Pop();
            if (!fuller) continue;
            *first = i;
        } else {
            read.Set(*key, i);
        }
        V item{};
        if (ReadPart(j.items[i], item, reader, keyText)) out.Set(*key, std::move(item));
    }
    return true;
}
template <Record R>
bool FromJ(const Node& j, R& out, Reader& reader) {
    if (!j.IsObject()) return false;
    WarnNotes(j, reader);
    PlayerDataJson::Members(out, [&](const char* name, auto& member) {
        const Node* it = j.Find(name);
        if (it == nullptr) return;
        using M = std::remove_cvref_t<decltype(member)>;
        M value = member;
        if (ReadPart(*it, value, reader, name)) member = std::move(value);
    });
    return true;
}

// Whether the object holds any member of the record under its own name: a text of other names (a
// record wrapped in another object, names in another case) is some other data, not a save.
bool HasRecordMember(const Node& object) {
    bool found = false;
    const PlayerData names;
    PlayerDataJson::Members(
        names, [&](const char* name, const auto&) { found = found || object.Find(name) != nullptr; });
    return found;
}

}  // namespace

PlayerDataJson::Json PlayerDataJson::ToJson(const PlayerData& data) {
    return Json::parse(Write(data));
}

std::string PlayerDataJson::Write(const PlayerData& data) {
    std::string why;
    std::string text = WriteOrWhy(data, why);
    if (text.empty()) engine::log::Error("PlayerData: {}; not written", why);
    return text;
}

std::string PlayerDataJson::WriteOrWhy(const PlayerData& data, std::string& why) {
    Writer writer;
    writer.Put(data);
    // The reader's own caps: a text it would refuse is never stored.
    if (writer.text.size() > kMaxTextBytes) {
        why = fmt::format("the record's text of {} bytes is over the {} bytes a save may hold",
                          writer.text.size(), kMaxTextBytes);
        return {};
    }
    if (writer.values > kMaxValues) {
        why =
            fmt::format("the record's {} values are over the {} a save may hold", writer.values, kMaxValues);
        return {};
    }
    return std::move(writer.text);
}

PlayerDataJson::ReadResult PlayerDataJson::Read(std::string_view text) {
    ReadResult result;
    if (text.size() > kMaxTextBytes) {
        result.error =
            fmt::format("a text of {} bytes, over the {} a save may hold", text.size(), kMaxTextBytes);
        return result;
    }
    TreeBuilder tree;
    if (!Json::sax_parse(text, &tree)) {
        result.error = tree.error.empty() ? std::string("not valid JSON") : tree.error;
        return result;
    }
    if (!tree.root.IsObject()) {
        result.error = fmt::format("a JSON {} instead of an object", tree.root.TypeName());
        return result;
    }
    if (!HasRecordMember(tree.root)) {
        result.error = "a JSON object without any member of the record";
        return result;
    }
    Reader reader;
    PlayerData data;
    FromJ(tree.root, data, reader);
    result.data = std::move(data);
    result.warnings = reader.warnings;
    return result;
}
