#pragma once
// Base of a manager component that makes its own persistent scene object on first use, named by
// the caller. When the component is destroyed its object goes too (with its tweens), and a later
// GetInstance makes a fresh one. A derived OnDestroy must call this one.

#include <string>

#include "core/CSUtils.h"
#include "core/SingletonRegistry.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/GameObject.h"

namespace Strake::Common {

template <class T>
class SingletonMonoSelfAdd : public engine::Component {
  public:
    // Throws std::runtime_error when another object of this name was made for T.
    static T& GetInstance(const std::string& name) {
        if (T* instance = Current()) return *instance;
        if (s_Objs.ContainsKey(name))
            throw std::runtime_error("用做单件组件的场景节点重名，请换一个节点名称");
        engine::GameObject& obj = engine::GameObject::Create(name);
        s_Objs.Add(name, engine::Ref<engine::GameObject>(&obj));
        SingletonRegistry::Add(&SingletonMonoSelfAdd::ForgetAll);
        engine::DontDestroyOnLoad(obj);
        T* component = obj.GetComponent<T>();
        if (!component) component = &obj.AddComponent<T>();
        s_Instance = engine::Ref<engine::Component>(component);
        return *component;
    }
    static void DestroyInstance() { s_Instance.Reset(); }

    void OnDestroy() override {
        engine::Ref<engine::GameObject> named;
        const std::string& name = gameObject().name();
        if (const auto* found = s_Objs.Find(name)) {
            named = *found;
            s_Objs.Remove(name);
        }
        s_Instance.Reset();
        if (named) CSUtils::Destroy(named.Get());
    }

  protected:
    SingletonMonoSelfAdd() = default;

  private:
    static T* Current() { return static_cast<T*>(s_Instance.Get()); }
    static void ForgetAll() {
        s_Instance.Reset();
        s_Objs.Clear();
    }

    static inline engine::Ref<engine::Component> s_Instance;
    static inline engine::Dictionary<std::string, engine::Ref<engine::GameObject>> s_Objs;
};

}  // namespace Strake::Common
