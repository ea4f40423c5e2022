#pragma once
// The registry of the interface's red dots: binds each marker to its kind, keeps one handler per
// kind and asks it to show or hide the markers. Other systems send UpdateRedDotState (the kind
// first) or ask GetRedDotResult; none touches a marker itself. The markers belong to their page.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "progression/RedDotHandler.h"
#include "progression/RedDotType.h"

class RedDotMgr : public Strake::Common::Singleton<RedDotMgr> {
  public:
    using DotRef = engine::Ref<engine::GameObject>;

    void Init() override {}

    // Listens to UpdateRedDotState.
    void RegisterSystemEvent();
    // False for Unkonwn, a missing object, or a kind already bound to a live marker (the first
    // binding wins; a destroyed one is replaced). Event markers are all kept, in binding order.
    bool RegisterRedDot(RedDotType type, DotRef obj);
    // Binds the markers in order; false at the first refused one (those before it stay bound).
    bool RegisterRedDot(RedDotType type, std::span<const DotRef> objs);

    // The Event markers, or the kind's bound marker (none when never bound).
    std::vector<DotRef> GetRedDotGameObject(RedDotType type) const;
    // The handler's answer; false for a kind never bound.
    bool GetRedDotResult(RedDotType type) const;
    // The kind's handler refreshes its markers; a kind never bound is ignored.
    void UpdateRedDot(RedDotType type);
    // Every kind with a handler, in the order they were first bound.
    void UpdateAllRedDots();

    // With a RedDotType first, that kind only (further arguments are the other listeners');
    // without arguments, every kind; any other first argument is ignored.
    void OnRedDotStateChanged(int32_t key, const QEventSystem::Args& params);

  private:
    std::vector<DotRef> m_eventDots;
    engine::Dictionary<RedDotType, DotRef> m_dotTypeDict;
    engine::Dictionary<RedDotType, std::unique_ptr<RedDotHandler>> m_dotHandlerDict;
};
