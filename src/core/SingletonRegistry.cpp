#include "core/SingletonRegistry.h"

#include <algorithm>

namespace Strake::Common {

std::vector<SingletonRegistry::Reset>& SingletonRegistry::Resets() {
    static std::vector<Reset> resets;
    return resets;
}

void SingletonRegistry::Add(Reset reset) {
    auto& resets = Resets();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void SingletonRegistry::DestroyAll() {
    // A reset may create or forget other instances; take the list first and repeat until it
    // stays empty.
    auto& resets = Resets();
    while (!resets.empty()) {
        std::vector<Reset> pending;
        pending.swap(resets);
        for (auto it = pending.rbegin(); it != pending.rend(); ++it)
            (*it)();
    }
}

}  // namespace Strake::Common
