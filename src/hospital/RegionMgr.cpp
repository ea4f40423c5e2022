#include "hospital/RegionMgr.h"

#include "core/PlayerMgr.h"
#include "data/RegionConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "hospital/RegionLock.h"

void RegionMgr::ShowRegionClickPopup(RegionLock& lock) {
    engine::log::Info("RegionMgr::ShowRegionClickPopup {} (area {}): no area pages yet",
                      lock.gameObject().name(), lock.regionID);
}

namespace {

engine::GameObject* FindAreaObject(engine::GameObject& obj, const std::string& name) {
    if (obj.name() == name) return &obj;
    for (engine::Transform* child : obj.transform().children())
        if (engine::GameObject* found = FindAreaObject(child->gameObject(), name)) return found;
    return nullptr;
}

}  // namespace

engine::GameObject* RegionMgr::GetRegionObj(int32_t num) const {
    if (const auto* known = regionObjs.Find(num); known && *known) return known->Get();
    if (!engine::Engine::HasCurrent()) return nullptr;
    const int32_t hospital = PlayerMgr::GetInstance().CurrentHospitalID();
    for (const auto& [key, row] : Config::RegionConfig::getInstace().AllData) {
        if (row->hospital() != hospital || row->region() != num) continue;
        for (engine::GameObject* root : engine::Engine::Current().scenes().activeScene().roots())
            if (engine::GameObject* found = FindAreaObject(*root, row->name())) {
                regionObjs.Set(num, engine::Ref<engine::GameObject>(found));
                return found;
            }
        return nullptr;
    }
    return nullptr;
}
