/*
 * Widens, prints and compares boxed values. The readers end in the checked Get, so a wrong kind
 * throws BadValueCast, while printing and comparing accept every kind, the empty one included.
 */
#include "engine/base/Value.h"

#include "engine/base/Format.h"

namespace engine {

int32_t Value::AsInt() const {
    return Get<int32_t>("int");
}

int64_t Value::AsInt64() const {
    // An int32 widens without loss, so it is tried first; Get then handles int64 and the failure.
    if (const auto* p = std::get_if<int32_t>(&v_)) return *p;
    return Get<int64_t>("int64");
}

double Value::AsDouble() const {
    if (const auto* p = std::get_if<float>(&v_)) return *p;
    return Get<double>("double");
}

std::string Value::ToString() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return FormatNumber(f); }
        std::string operator()(double d) const { return FormatNumber(d); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const EnumBox& e) const {
            if (e.table) {
                // A number that has no name in its table falls through and prints as digits.
                auto name = e.table->NameOf(e.value);
                if (!name.empty()) return std::string(name);
            }
            return std::to_string(e.value);
        }
        std::string operator()(const Ref<Object>& r) const { return r ? "object" : "null"; }
        std::string operator()(const std::shared_ptr<const std::any>&) const { return "record"; }
    };
    return std::visit(Visitor{}, v_);
}

// Kinds must match first: an int32 1 and an int64 1 are unequal, though AsInt64 reads both as 1.
bool operator==(const Value& a, const Value& b) {
    if (a.v_.index() != b.v_.index()) return false;
    // Records compare by pointer, so two Record calls with equal contents differ.
    if (a.IsRecord()) return std::get<9>(a.v_) == std::get<9>(b.v_);
    if (a.IsObject()) return std::get<Ref<Object>>(a.v_) == std::get<Ref<Object>>(b.v_);
    return a.v_ == b.v_;
}

}  // namespace engine
