#pragma once
// Base of a manager that is a scene component: the component created last is the instance.
// GetInstance never creates anything, and answers none once that component is destroyed.

#include "core/SingletonRegistry.h"
#include "engine/scene/Component.h"

namespace Strake::Common {

template <class T>
class SingletonMono : public engine::Component {
  public:
    static T* GetInstance() { return static_cast<T*>(s_Instance.Get()); }
    static void DestroyInstance() { s_Instance.Reset(); }

  protected:
    SingletonMono() {
        s_Instance = engine::Ref<engine::Component>(this);
        SingletonRegistry::Add(&SingletonMono::DestroyInstance);
    }

  private:
    static inline engine::Ref<engine::Component> s_Instance;
};

}  // namespace Strake::Common
