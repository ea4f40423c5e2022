#pragma once
// Litter lying about without a scene: `count` pieces, each on a bare spot of its own, in place of
// whatever lay there before. For tests of what reads the amount of litter.

#include <cstdint>

#include "characters/RoleEventBehaviour.h"
#include "engine/scene/GameObject.h"
#include "incidents/TrashItem.h"
#include "incidents/TrashMgr.h"

namespace testing_support {

inline void LitterLyingAbout(int32_t count) {
    TrashMgr& trash = TrashMgr::GetInstance();
    trash.m_trashDict.Clear();
    for (int32_t i = 0; i < count; ++i) {
        auto& spot = engine::GameObject::Create("litter spot").AddComponent<RoleEventBehaviour>();
        auto& piece = engine::GameObject::Create("litter").AddComponent<TrashItem>();
        trash.m_trashDict.Set(static_cast<uint64_t>(i),
                              {engine::Ref<RoleEventBehaviour>(&spot), engine::Ref<TrashItem>(&piece),
                               engine::ObjectLife::Of(&piece)});
    }
}

}  // namespace testing_support
