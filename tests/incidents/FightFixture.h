#pragma once
// Two or more plain characters with an animator, in a hospital without police points, and the
// fight manager listening; the bus events of fights are recorded.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "characters/RoleAnimator.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleStateTool.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "incidents/FightMgr.h"
#include "support/BusRecorder.h"
#include "support/EngineFixture.h"

class FightTest : public testing_support::EngineTest, protected testing_support::BusRecorder<FightTest> {
  protected:
    FightTest() {
        FightMgr::GetInstance();
        for (GameEvent key : {GameEvent::StartFight, GameEvent::FightFinish, GameEvent::FightResult})
            QEventSystem::RegisterEvent(key, &FightTest::Record);
        events().clear();
    }

    RoleBase& Fighter(int32_t id, const engine::Vector3& at) {
        engine::GameObject* obj =
            ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>("Prefab/Role/Npc_12");
        if (!obj) throw std::runtime_error("no role template");
        RoleBase* role = obj->GetComponent<RoleBase>();
        if (!role) role = &obj->AddComponent<RoleBase>();
        role->Init(id, 1000 + id);
        role->transform().SetPosition(at);
        return *role;
    }
    // The character leaves the hospital: back to its pool, its life over.
    static void Leave(RoleBase& role) { ResourceMgr::GetInstance().Recycle(&role.gameObject(), false); }

    // Seeds the shared generator so that the next draw of a fight's outcome is deadly or not.
    static void NextFightDeadly(bool deadly) {
        for (uint32_t seed = 1;; ++seed) {
            engine::SharedRandom().Seed(seed);
            if (FightCtrl::IsDie() != deadly) continue;
            engine::SharedRandom().Seed(seed);
            return;
        }
    }
    // Pairs the two and has both arrive: the fight is staged.
    static std::shared_ptr<FightCtrl> Stage(RoleBase& a, RoleBase& b, bool deadly) {
        FightMgr& fights = FightMgr::GetInstance();
        fights.AddFightList(&a);
        fights.AddFightList(&b);
        const int32_t id = fights.GetFightID(&a, &b);
        if (id < 0) return nullptr;
        const std::shared_ptr<FightCtrl> fight = fights.FightInfos().at(id);
        NextFightDeadly(deadly);
        fights.ReadyFight(&a);
        fights.ReadyFight(&b);
        return fight;
    }
    static RoleAnimatorState Ani(const RoleBase& role) { return role.GetAnimator()->Stage(); }

    bool StepUntil(const std::function<bool()>& condition, double seconds) {
        for (int64_t i = 0, frames = static_cast<int64_t>(seconds * 60); i < frames; ++i) {
            if (condition()) return true;
            StepFrames(1);
        }
        return condition();
    }
    static int32_t LogLines(std::string_view text) {
        int32_t n = 0;
        for (const engine::log::Line& line : engine::log::Captured())
            n += line.text.find(text) != std::string::npos;
        return n;
    }
};
