#pragma once
// The fights between patients. Fights come with the incidents; until then none runs.

#include <vector>

#include "core/Singleton.h"
#include "engine/base/Ref.h"

namespace engine {
class Transform;
}

class FightMgr : public Strake::Common::Singleton<FightMgr> {
  public:
    void Init() override {}
    // Both fighters of every running fight, each character once.
    std::vector<engine::Ref<engine::Transform>> Fighters() const { return {}; }

    // neutral until built
    void Clear() {}
};
