/*
 * Gives the readable name of a type at run time and falls back to the mangled name if demangling
 * fails.
 */
#pragma once
// The full (demangled) name of a type.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

class GenericUtil {
  public:
    template <class T>
    static std::string GetTypeName() {
        const char* mangled = typeid(T).name();
        int status = 0;
        // The demangler allocates this buffer with malloc, hence std::free.
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(mangled);
    }
};
