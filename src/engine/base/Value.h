/*
 * Holds one value out of a fixed set of kinds in a variant and gives it back through accessors
 * that check the kind. The constructors choose the alternative from the argument's type; an enum
 * is stored with its name table, a record behind a shared std::any. Reads go through Get, which
 * throws BadValueCast on a mismatch, and the Is tests ask the same question without throwing.
 */
#pragma once
// A boxed value: the argument type of bus events and of formatted texts.

#include <any>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/base/EnumNames.h"
#include "engine/base/Ref.h"

namespace engine {

class BadValueCast : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The table pointer doubles as the enum's type tag: equal numbers from different tables are
// unequal, and AsEnum checks the pointer before it casts the number back.
struct EnumBox {
    const EnumTableBase* table = nullptr;
    int64_t value = 0;
    friend bool operator==(const EnumBox& a, const EnumBox& b) {
        return a.table == b.table && a.value == b.value;
    }
};

class Value {
  public:
    using Storage = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, EnumBox,
                                 Ref<Object>, std::shared_ptr<const std::any>>;

    Value() = default;
    Value(bool v) : v_(v) {}
    Value(int32_t v) : v_(v) {}
    Value(int64_t v) : v_(v) {}
    Value(float v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(std::string v) : v_(std::move(v)) {}
    // Needed beside the std::string overload: a pointer converts to bool by a built-in conversion,
    // which would win over building a string, and "abc" would be stored as true. The pointer must
    // not be null.
    Value(const char* v) : v_(std::string(v)) {}
    template <NamedEnum E>
    Value(E e) : v_(EnumBox{&NamesOf<E>(), static_cast<int64_t>(e)}) {}
    template <class T>
    requires std::is_base_of_v<Object, T> Value(const Ref<T>& ref) : v_(Ref<Object>(ref)) {}
    template <class T>
    requires std::is_base_of_v<Object, T> Value(T* object) : v_(Ref<Object>(object)) {}

    // A record of any copyable type, read back with AsRecord<T>.
    template <class T>
    static Value Record(T record) {
        Value v;
        // Copies of the Value share this one const std::any, so copying does not duplicate the
        // record and no copy can change it for the others.
        v.v_ = std::make_shared<const std::any>(std::move(record));
        return v;
    }

    bool IsNone() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsBool() const { return std::holds_alternative<bool>(v_); }
    bool IsInt() const { return std::holds_alternative<int32_t>(v_); }
    bool IsInt64() const { return std::holds_alternative<int64_t>(v_); }
    bool IsFloat() const { return std::holds_alternative<float>(v_); }
    bool IsDouble() const { return std::holds_alternative<double>(v_); }
    bool IsString() const { return std::holds_alternative<std::string>(v_); }
    bool IsEnum() const { return std::holds_alternative<EnumBox>(v_); }
    bool IsObject() const { return std::holds_alternative<Ref<Object>>(v_); }
    bool IsRecord() const { return std::holds_alternative<std::shared_ptr<const std::any>>(v_); }

    bool AsBool() const { return Get<bool>("bool"); }
    int32_t AsInt() const;
    int64_t AsInt64() const;  // accepts int32 too
    float AsFloat() const { return Get<float>("float"); }
    double AsDouble() const;  // accepts float too
    // The reference points into this Value and is valid only until the Value is reassigned or
    // destroyed.
    const std::string& AsString() const { return Get<std::string>("string"); }
    const EnumBox& AsEnumBox() const { return Get<EnumBox>("enum"); }

    template <NamedEnum E>
    E AsEnum() const {
        const EnumBox& box = AsEnumBox();
        if (box.table != &NamesOf<E>()) throw BadValueCast("boxed enum of another type");
        return static_cast<E>(box.value);
    }
    // The object reference (none when destroyed); throws when the value is not an object.
    Ref<Object> AsObject() const { return Get<Ref<Object>>("object"); }
    template <class T>
    Ref<T> AsRef() const {
        return AsObject().template As<T>();
    }
    template <class T>
    const T& AsRecord() const {
        const auto& p = Get<std::shared_ptr<const std::any>>("record");
        // The pointer form of any_cast gives null for another type instead of throwing
        // std::bad_any_cast, so callers meet only BadValueCast. The type must match exactly.
        const T* r = std::any_cast<T>(p.get());
        if (!r) throw BadValueCast("boxed record of another type");
        return *r;
    }

    const Storage& Raw() const { return v_; }
    // Text for logs and composite formatting without a format specifier.
    std::string ToString() const;

    friend bool operator==(const Value& a, const Value& b);

  private:
    template <class T>
    const T& Get(const char* what) const {
        if (const T* p = std::get_if<T>(&v_)) return *p;
        throw BadValueCast(std::string("boxed value is not a ") + what);
    }
    Storage v_;
};

}  // namespace engine
