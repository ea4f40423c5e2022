/*
 * Keeps markers and handlers in separate stores, both keyed by kind, except that Event markers sit
 * in a list of their own. Binding a marker creates the kind's handler if there is none yet; an
 * update then looks up the handler first and hands it the markers. Binding does not refresh a
 * marker: its state changes when an event or a direct call asks for an update.
 */
#include "progression/RedDotMgr.h"

#include <array>

#include "core/GameEvent.h"
#include "engine/scene/GameObject.h"
#include "progression/RedDotHandlerFactory.h"

void RedDotMgr::RegisterSystemEvent() {
    QEventSystem::RegisterEvent(GameEvent::UpdateRedDotState, this, &RedDotMgr::OnRedDotStateChanged);
}

bool RedDotMgr::RegisterRedDot(RedDotType type, DotRef obj) {
    if (type == RedDotType::Unkonwn || !engine::IsDefined(type) || obj == nullptr) return false;
    if (type == RedDotType::Event) {
        m_eventDots.push_back(obj);
    } else {
        // Bound by handle: a marker destroyed with its page tests as none and may be bound anew.
        const DotRef* bound = m_dotTypeDict.Find(type);
        if (bound && *bound != nullptr) return false;
        m_dotTypeDict.Set(type, obj);
    }
    // A replaced marker keeps the handler made for the earlier one.
    if (!m_dotHandlerDict.ContainsKey(type))
        m_dotHandlerDict.Add(type, RedDotHandlerFactory::CreateHandler(type));
    return true;
}

bool RedDotMgr::RegisterRedDot(RedDotType type, std::span<const DotRef> objs) {
    // Tested before the loop so that Unkonwn is refused even with an empty span; an empty span of
    // another kind returns true.
    if (type == RedDotType::Unkonwn) return false;
    for (const DotRef& obj : objs)
        if (!RegisterRedDot(type, obj)) return false;
    return true;
}

std::vector<RedDotMgr::DotRef> RedDotMgr::GetRedDotGameObject(RedDotType type) const {
    if (type == RedDotType::Event) return m_eventDots;
    if (const DotRef* bound = m_dotTypeDict.Find(type)) return {*bound};
    return {};
}

bool RedDotMgr::GetRedDotResult(RedDotType type) const {
    const std::unique_ptr<RedDotHandler>* handler = m_dotHandlerDict.Find(type);
    return handler && (*handler)->GetResult();
}

void RedDotMgr::UpdateRedDot(RedDotType type) {
    std::unique_ptr<RedDotHandler>* handler = m_dotHandlerDict.Find(type);
    if (!handler) return;
    if (type == RedDotType::Event) {
        (*handler)->UpdateRedDot(m_eventDots);
        return;
    }
    const DotRef* bound = m_dotTypeDict.Find(type);
    // The span has one element even without a marker, an empty handle that ShowFirst skips.
    const std::array<DotRef, 1> dots{bound ? *bound : DotRef()};
    (*handler)->UpdateRedDot(dots);
}

void RedDotMgr::UpdateAllRedDots() {
    for (const auto& [type, handler] : m_dotHandlerDict)
        UpdateRedDot(type);
}

void RedDotMgr::OnRedDotStateChanged(int32_t, const QEventSystem::Args& params) {
    if (params.empty()) {
        UpdateAllRedDots();
        return;
    }
    // Only a boxed RedDotType names a kind; an int, or another enumeration, is not a marker's.
    const engine::Value& first = params.front();
    // The enumeration is recognised by the address of its name table.
    if (!first.IsEnum() || first.AsEnumBox().table != &engine::NamesOf<RedDotType>()) return;
    UpdateRedDot(first.AsEnum<RedDotType>());
}
