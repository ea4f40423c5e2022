#pragma once
// How each kind of serialized field is read from and written to template JSON.
// Object references are written as a path relative to the template root ("" is the root itself)
// and resolved once the whole tree is built.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Finds the object a written reference names, within the tree being built.
class RefTargets {
  public:
    virtual ~RefTargets() = default;
    // A GameObject of the tree, an outside object kept by a live copy, or nullptr.
    virtual Object* Find(const Json& ref) = 0;
};

// Collects the reference fields of one build; they are set after the tree exists.
class ReadContext {
  public:
    using Deferred = std::function<bool(RefTargets&)>;  // false: the target was not found

    explicit ReadContext(bool allowExternal) : allowExternal_(allowExternal) {}
    bool allowExternal() const { return allowExternal_; }
    void Defer(Deferred resolve) { deferred_.push_back(std::move(resolve)); }
    std::vector<Deferred>& deferred() { return deferred_; }

  private:
    bool allowExternal_;
    std::vector<Deferred> deferred_;
};

// Turns a referenced object of the tree being written into its written form.
class WriteContext {
  public:
    virtual ~WriteContext() = default;
    virtual Json RefTo(const GameObject& object, const Object& target) = 0;
};

template <class V>
struct FieldCodec;

template <class V>
concept Codable = requires(const Json& j, V& v, ReadContext& rc, WriteContext& wc) {
    { FieldCodec<V>::Kind() } -> std::convertible_to<std::string>;
    { FieldCodec<V>::Read(j, v, rc) } -> std::same_as<bool>;
    { FieldCodec<V>::Write(v, wc) } -> std::same_as<Json>;
};

template <>
struct FieldCodec<bool> {
    static std::string Kind() { return "bool"; }
    static bool Read(const Json& j, bool& out, ReadContext&) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }
    static Json Write(bool v, WriteContext&) { return v; }
};

template <class I>
requires(std::is_same_v<I, int32_t> || std::is_same_v<I, int64_t>) struct FieldCodec<I> {
    static std::string Kind() { return std::is_same_v<I, int32_t> ? "int32" : "int64"; }
    static bool Read(const Json& j, I& out, ReadContext&) {
        if (j.is_number_unsigned()) {
            const auto u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
            out = static_cast<I>(u);
            return true;
        }
        if (!j.is_number_integer()) return false;
        const auto v = j.get<int64_t>();
        if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) return false;
        out = static_cast<I>(v);
        return true;
    }
    static Json Write(I v, WriteContext&) { return v; }
};

template <class F>
requires std::is_floating_point_v<F>
struct FieldCodec<F> {
    static std::string Kind() { return std::is_same_v<F, float> ? "float" : "double"; }
    static bool Read(const Json& j, F& out, ReadContext&) {
        if (!j.is_number()) return false;
        out = j.get<F>();
        return true;
    }
    static Json Write(F v, WriteContext&) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static std::string Kind() { return "string"; }
    static bool Read(const Json& j, std::string& out, ReadContext&) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
    static Json Write(const std::string& v, WriteContext&) { return v; }
};

namespace detail {
// [x, y, ...] with exactly `n` numbers (or `min` to `n` when trailing ones have defaults).
inline bool ReadNumbers(const Json& j, float* out, size_t min, size_t n) {
    if (!j.is_array() || j.size() < min || j.size() > n) return false;
    for (const Json& e : j)
        if (!e.is_number()) return false;
    for (size_t i = 0; i < j.size(); ++i)
        out[i] = j[i].get<float>();
    return true;
}
inline Json WriteNumbers(const float* v, size_t n) {
    Json a = Json::array();
    for (size_t i = 0; i < n; ++i)
        a.push_back(v[i]);
    return a;
}
}  // namespace detail

template <class Vec>
requires(std::is_same_v<Vec, Vector2> || std::is_same_v<Vec, Vector3> ||
         std::is_same_v<Vec, Vector4>) struct FieldCodec<Vec> {
    static constexpr size_t N = Vec::length();
    static std::string Kind() { return "Vector" + std::to_string(N); }
    static bool Read(const Json& j, Vec& out, ReadContext&) {
        float v[N];
        if (!detail::ReadNumbers(j, v, N, N)) return false;
        for (size_t i = 0; i < N; ++i)
            out[static_cast<int>(i)] = v[i];
        return true;
    }
    static Json Write(const Vec& v, WriteContext&) { return detail::WriteNumbers(&v[0], N); }
};

// Written as Euler angles in degrees, as an editor shows them.
template <>
struct FieldCodec<Quaternion> {
    static std::string Kind() { return "Quaternion (Euler degrees)"; }
    static bool Read(const Json& j, Quaternion& out, ReadContext&) {
        float e[3];
        if (!detail::ReadNumbers(j, e, 3, 3)) return false;
        out = math::Euler(e[0], e[1], e[2]);
        return true;
    }
    static Json Write(const Quaternion& q, WriteContext&) {
        const Vector3 e = math::EulerAngles(q);
        return detail::WriteNumbers(&e[0], 3);
    }
};

// [r, g, b] or [r, g, b, a], each 0..1.
template <>
struct FieldCodec<Color> {
    static std::string Kind() { return "Color"; }
    static bool Read(const Json& j, Color& out, ReadContext&) {
        float c[4] = {1, 1, 1, 1};
        if (!detail::ReadNumbers(j, c, 3, 4)) return false;
        out = Color{c[0], c[1], c[2], c[3]};
        return true;
    }
    static Json Write(const Color& c, WriteContext&) {
        const float v[4] = {c.r, c.g, c.b, c.a};
        return detail::WriteNumbers(v, 4);
    }
};

// Written by member name; a value without a member is written as its number.
template <NamedEnum E>
struct FieldCodec<E> {
    static std::string Kind() { return "enum " + std::string(NamesOf<E>().TypeName()); }
    static bool Read(const Json& j, E& out, ReadContext&) {
        if (j.is_string()) {
            const auto e = ParseEnum<E>(j.get<std::string>());
            if (!e) return false;
            out = *e;
            return true;
        }
        if (!j.is_number_integer()) return false;
        out = static_cast<E>(j.get<int64_t>());
        return true;
    }
    static Json Write(E e, WriteContext&) {
        const auto name = NamesOf<E>().NameOf(static_cast<int64_t>(e));
        if (name.empty()) return static_cast<int64_t>(e);
        return std::string(name);
    }
};

template <class T>
requires(std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>) struct FieldCodec<Ref<T>> {
    static std::string Kind() { return "reference (path)"; }
    static bool Accepts(const Json& j, bool allowExternal) {
        if (j.is_null() || j.is_string()) return true;
        if (!j.is_object() || j.size() != 1) return false;
        if (j.contains("node")) return j["node"].is_number_unsigned();
        return allowExternal && j.contains("external") && j["external"].is_number_unsigned();
    }
    static bool Read(const Json& j, Ref<T>& out, ReadContext& ctx) {
        if (!Accepts(j, ctx.allowExternal())) return false;
        out = nullptr;
        if (j.is_null()) return true;
        Ref<T>* field = &out;
        const Json* ref = &j;
        ctx.Defer([field, ref](RefTargets& targets) {
            *field = Pick(targets.Find(*ref));
            return *field != nullptr;
        });
        return true;
    }
    static Json Write(const Ref<T>& r, WriteContext& ctx) {
        T* target = r.Get();
        if (!target) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            return ctx.RefTo(*target, *target);
        else
            return ctx.RefTo(target->gameObject(), *target);
    }

  private:
    static T* Pick(Object* found) {
        if constexpr (!std::is_same_v<T, GameObject>)
            if (auto* go = dynamic_cast<GameObject*>(found)) return go->GetComponent<T>();
        return dynamic_cast<T*>(found);
    }
};

template <class V>
requires Codable<V>
struct FieldCodec<std::vector<V>> {
    static std::string Kind() { return "list of " + FieldCodec<V>::Kind(); }
    static bool Read(const Json& j, std::vector<V>& out, ReadContext& ctx) {
        if (!j.is_array()) return false;
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            // References keep the element's address until they are resolved; std::vector<bool>
            // has no element addresses, so plain values go through a temporary.
            if constexpr (requires { FieldCodec<V>::Accepts(j, true); }) {
                if (!FieldCodec<V>::Read(j[i], out[i], ctx)) return false;
            } else {
                V value{};
                if (!FieldCodec<V>::Read(j[i], value, ctx)) return false;
                out[i] = std::move(value);
            }
        }
        return true;
    }
    static Json Write(const std::vector<V>& v, WriteContext& ctx) {
        Json a = Json::array();
        for (const auto& e : v)
            a.push_back(FieldCodec<V>::Write(static_cast<const V&>(e), ctx));
        return a;
    }
};

}  // namespace engine
