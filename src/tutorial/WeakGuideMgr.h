#pragma once
// The idle hints and the widgets they pulse.

#include "core/Singleton.h"
#include "tutorial/WeakGuideType.h"

namespace engine {
class Transform;
}

class WeakGuideMgr : public Strake::Common::Singleton<WeakGuideMgr> {
  public:
    void Init() override {}
    // No hints yet, so the widget is not kept.
    void RegisterWeakObject(WeakGuideType, engine::Transform*) {}
};
