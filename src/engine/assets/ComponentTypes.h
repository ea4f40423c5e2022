#pragma once
// The registry of component types that templates and scenes may name, with their serialized fields:
//   engine::ComponentTypes::Register<Door>("Door", [](engine::Fields<Door>& f) {
//       f.Add("width", &Door::width);
//       f.Add("target", &Door::target);
//       f.OnDeserialized([](Door& d) { d.Rebuild(); });  // after fields and references are set
//   });
// Registration is explicit (a start-up function of each library calls it): a static registrar
// in a static library would be dropped by the linker when nothing else references its file.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/FieldCodec.h"
#include "engine/scene/Component.h"

namespace engine {

// One serialized field of a component type.
class FieldInfo {
  public:
    explicit FieldInfo(std::string name) : name_(std::move(name)) {}
    virtual ~FieldInfo() = default;

    const std::string& name() const { return name_; }
    virtual std::string Kind() const = 0;
    // Whether the JSON value has this field's kind (checked when a template is parsed).
    virtual bool Accepts(const Json& value, bool allowExternal) const = 0;
    virtual void Read(Component& component, const Json& value, ReadContext& ctx) const = 0;
    virtual Json Write(const Component& component, WriteContext& ctx) const = 0;

  private:
    std::string name_;
};

template <class T, class B, class V>
class MemberField final : public FieldInfo {
  public:
    MemberField(std::string name, V B::*member) : FieldInfo(std::move(name)), member_(member) {}

    std::string Kind() const override { return FieldCodec<V>::Kind(); }
    bool Accepts(const Json& value, bool allowExternal) const override {
        V scratch{};
        ReadContext ctx(allowExternal);  // references found here are never resolved
        return FieldCodec<V>::Read(value, scratch, ctx);
    }
    void Read(Component& component, const Json& value, ReadContext& ctx) const override {
        FieldCodec<V>::Read(value, static_cast<T&>(component).*member_, ctx);
    }
    Json Write(const Component& component, WriteContext& ctx) const override {
        return FieldCodec<V>::Write(static_cast<const T&>(component).*member_, ctx);
    }

  private:
    V B::*member_;
};

// A registered component type: how to make one and what it serializes.
class ComponentType {
  public:
    ComponentType(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}
    virtual ~ComponentType() = default;

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    virtual std::unique_ptr<Component> Create() const = 0;

    const std::vector<std::unique_ptr<FieldInfo>>& fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const;
    // Runs the type's after-read hook, when it has one.
    void AfterRead(Component& component) const {
        if (afterRead_) afterRead_(component);
    }

  protected:
    std::vector<std::unique_ptr<FieldInfo>> fields_;
    std::function<void(Component&)> afterRead_;

  private:
    std::string name_;
    std::type_index type_;
};

template <class T>
class Fields {
  public:
    explicit Fields(std::vector<std::unique_ptr<FieldInfo>>& out, std::function<void(Component&)>& afterRead)
        : out_(out), afterRead_(afterRead) {}

    // `member` may belong to a base class of T.
    template <class V, class B>
    requires(std::is_base_of_v<B, T>&& Codable<V>) Fields& Add(std::string name, V B::*member) {
        out_.push_back(std::make_unique<MemberField<T, B, V>>(std::move(name), member));
        return *this;
    }
    Fields& OnDeserialized(std::function<void(T&)> hook) {
        afterRead_ = [hook = std::move(hook)](Component& c) { hook(static_cast<T&>(c)); };
        return *this;
    }

  private:
    std::vector<std::unique_ptr<FieldInfo>>& out_;
    std::function<void(Component&)>& afterRead_;
};

template <class T>
class ComponentTypeOf final : public ComponentType {
  public:
    ComponentTypeOf(std::string name, const std::function<void(Fields<T>&)>& describe)
        : ComponentType(std::move(name), typeid(T)) {
        Fields<T> fields(fields_, afterRead_);
        if (describe) describe(fields);
    }
    std::unique_ptr<Component> Create() const override { return std::make_unique<T>(); }
};

class ComponentTypes {
  public:
    // Registers T under `name`. Registering the same type under the same name again keeps the
    // first registration (templates hold on to it); a name or type already taken by another is
    // an error and changes nothing. Returns the registration in force for `name`, or nullptr.
    template <class T>
    requires(std::is_base_of_v<Component, T>&& std::is_default_constructible_v<T>) static const
        ComponentType* Register(std::string name, const std::function<void(Fields<T>&)>& describe = {}) {
        if (const ComponentType* known = Existing(name, typeid(T))) return known;
        return Add(std::make_unique<ComponentTypeOf<T>>(std::move(name), describe));
    }

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    // The registered type of a live component, or nullptr.
    static const ComponentType* Of(const Component& component);

  private:
    static const ComponentType* Existing(const std::string& name, std::type_index type);
    static const ComponentType* Add(std::unique_ptr<ComponentType> type);
};

}  // namespace engine
