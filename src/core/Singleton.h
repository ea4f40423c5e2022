#pragma once
// Base of the plain managers: one process-wide instance, created on the first GetInstance and
// initialised once. The instance is stored before Init runs, so code inside Init that asks for
// the same manager gets this (not yet initialised) instance instead of a second one.
// Main thread only; no locking.
//
//   class PlayerMgr : public Strake::Common::Singleton<PlayerMgr> {
//     public:
//       void Init() override;
//   };
//   PlayerMgr::GetInstance().AddGold(10);

#include <memory>

#include "core/ISingleton.h"
#include "core/SingletonRegistry.h"

namespace Strake::Common {

template <class T>
class Singleton : public ISingleton {
  public:
    static T& GetInstance() {
        if (!s_Instance) {
            s_Instance = std::make_unique<T>();
            SingletonRegistry::Add(&Singleton::DestroyInstance);
            s_Instance->Init();
        }
        return *s_Instance;
    }
    // Forgets the instance. The game never calls it; tests reset through SingletonRegistry.
    static void DestroyInstance() { s_Instance.reset(); }
    static bool HasInstance() { return s_Instance != nullptr; }

  protected:
    Singleton() = default;

  private:
    static inline std::unique_ptr<T> s_Instance;
};

}  // namespace Strake::Common
