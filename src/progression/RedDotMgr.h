#pragma once
// The red notification dots of the interface, one handler per kind. The handlers come with the
// rewards they point at; until then no dot is bound and none is lit.

#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "progression/RedDotType.h"

namespace engine {
class GameObject;
}

class RedDotMgr : public Strake::Common::Singleton<RedDotMgr> {
  public:
    void Init() override {}

    // Refuses Unkonwn and a missing object.
    bool RegisterRedDot(RedDotType type, engine::GameObject* dot) const {
        return type != RedDotType::Unkonwn && dot != nullptr;
    }
    void RegisterSystemEvent() {}
    void UpdateAllRedDots() {}
    void UpdateRedDot(RedDotType) {}
    // Whether the dot of that kind is lit.
    bool GetRedDotResult(RedDotType type) const {
        const bool* lit = redDotResults.Find(type);
        return lit && *lit;
    }

    engine::Dictionary<RedDotType, bool> redDotResults;
};
