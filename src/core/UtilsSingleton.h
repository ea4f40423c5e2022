#pragma once
// Utils::Singleton<T>: a second, locked singleton base. The instance is made on the first
// Instance() with T's constructor (no Init step), under a lock tested before and after taking it,
// so creation is safe from any thread. A constructor that throws leaves no instance.

#include <memory>
#include <mutex>

#include "core/SingletonRegistry.h"

namespace Utils {

template <class T>
class Singleton {
  public:
    static T& Instance() {
        if (T* instance = s_instance.get()) return *instance;
        std::lock_guard<std::mutex> lock(s_synclock);
        if (!s_instance) {
            s_instance = std::make_unique<T>();
            Strake::Common::SingletonRegistry::Add(&Singleton::Forget);
        }
        return *s_instance;
    }
    // Stores the given instance.
    static void Instance(std::unique_ptr<T> instance) {
        std::lock_guard<std::mutex> lock(s_synclock);
        s_instance = std::move(instance);
        Strake::Common::SingletonRegistry::Add(&Singleton::Forget);
    }

  private:
    static void Forget() {
        std::lock_guard<std::mutex> lock(s_synclock);
        s_instance.reset();
    }

    static inline std::unique_ptr<T> s_instance;
    static inline std::mutex s_synclock;
};

}  // namespace Utils
