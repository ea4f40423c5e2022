#pragma once
// The smallest hospital litter lies about in: a loaded player record, the Poor clinic open (so
// patients litter at all), the Poor and Frog clinics' desks, a row of free litter spots and the
// Poor clinic's own starting-litter spot, all filed by a scene-point registry. The game's assets
// are there: litter, the clean effect and the car models load.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/PowerUpMgr.h"
#include "incidents/TrashItem.h"
#include "incidents/TrashMgr.h"
#include "support/BusRecorder.h"
#include "support/HospitalWorld.h"

// A character with nothing but its data: enough to stand as the sweeper who took a piece.
class BareRole : public RoleBase {
  public:
    static BareRole& Create(int32_t configID) {
        static int32_t nextID = 50000;
        auto& role = engine::GameObject::Create("role").AddComponent<BareRole>();
        role.ID = ++nextID;
        auto& data = role.gameObject().AddComponent<RoleData>();
        data.Init(configID, &role);
        role.roleData = engine::Ref<RoleData>(&data);
        return role;
    }
};

template <class Fixture>
class LitterWorld : public StartupTest, public testing_support::BusRecorder<Fixture> {
  public:
    using Bus = testing_support::BusRecorder<Fixture>;
    static constexpr int32_t kSpots = 10;
    static constexpr float kSpotSpacing = 4.0f;

    void SetUp() override {
        StartupTest::SetUp();
        Bus::events().clear();
        PlayerMgr::GetInstance().InitOrLoadData();
        testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor});
        for (int32_t i = 0; i < kSpots; ++i)
            spots.push_back(&world.Add(SceneEventType::Trash, DepartmentType::Unkown,
                                       {kSpotSpacing * static_cast<float>(i), 0, 0}));
        poorDesk = &world.Add(SceneEventType::talk, DepartmentType::Poor, {0, 0, 20}, 1);
        frogDesk = &world.Add(SceneEventType::talk, DepartmentType::Frog, {10, 0, 20}, 1);
        poorLitterSpot = &world.Add(SceneEventType::DepartmentTrash, DepartmentType::Poor, {0, 0, -10});
        points = &world.Fill();
    }

    void Watch(std::initializer_list<GameEvent> keys) {
        for (const GameEvent key : keys)
            QEventSystem::RegisterEvent(key, &Bus::Record);
    }

    // Leaves the shared generator about to draw `wanted` from CSUtils::RandomInt(min, max): the
    // draws before it are spent, the one that matches is kept for the game.
    static void NextDrawIs(int32_t min, int32_t max, int32_t wanted) {
        for (int32_t tries = 0; tries < 100000; ++tries) {
            const engine::Random before = engine::SharedRandom();
            if (CSUtils::RandomInt(min, max) == wanted) {
                engine::SharedRandom() = before;
                return;
            }
        }
        FAIL() << "the generator never drew " << wanted;
    }

    TrashMgr& trash() { return TrashMgr::GetInstance(); }
    PlayerData& record() { return PlayerMgr::GetInstance().GetData(); }

    // A hospital-wide SubtractTrash bonus: below -750 everybody litters, above 250 nobody does.
    static void LitterBonus(float bonus) {
        PowerUpMgr& bonuses = PowerUpMgr::GetInstance();
        const float now = bonuses.GetDepartmentPowerUp(DepartmentType::Poor, PowerUpType::SubtractTrash);
        bonuses.SetDepartmentPowerUp(DepartmentType::Poor, PowerUpType::SubtractTrash, bonus - now);
    }

    // A piece thrown onto the free spot `i` (taken off the free list as a patient's roll would).
    TrashItem& Drop(int32_t i, RoleBase* thrower = nullptr) {
        RoleEventBehaviour& spot = *spots.at(static_cast<size_t>(i));
        std::erase_if(points->CanUseTrash, [&](const auto& p) { return p.Get() == &spot; });
        points->UseingTrash.emplace_back(&spot);
        TrashItem* piece = trash().DropTrash(thrower, spot);
        EXPECT_NE(piece, nullptr) << "spot " << i << " was free";
        return *piece;
    }

    testing_support::HospitalWorld world;
    std::vector<RoleEventBehaviour*> spots;
    RoleEventBehaviour *poorDesk = nullptr, *frogDesk = nullptr, *poorLitterSpot = nullptr;
    GameSceneEventTarget* points = nullptr;
};
