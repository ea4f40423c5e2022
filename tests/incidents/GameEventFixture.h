#pragma once
// The offers and boosts over the interface root: a player record with no tutorial running, the
// four offer buttons and four countdown widgets handed over as the main screen does, and the bus
// events of the boosts and rewards recorded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "engine/base/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/PowerUpMgr.h"
#include "incidents/GameEventMgr.h"
#include "support/BusRecorder.h"
#include "tutorial/GuideMgr.h"
#include "ui/HospitalPagesFixture.h"

class GameEventTest : public HospitalPagesTest {
  protected:
    using Bus = testing_support::BusRecorder<GameEventTest>;
    static constexpr GameEvent kRecorded[] = {
        GameEvent::StartDoubleRevenues, GameEvent::StopDoubleRevenues,  GameEvent::StartAutoClick,
        GameEvent::StopAutoClick,       GameEvent::StartReduceRevenues, GameEvent::StopReduceRevenues,
        GameEvent::StartSpeedCureTime,  GameEvent::StopSpeedCureTime,   GameEvent::ProcessGameEvent,
    };

    void SetUp() override {
        HospitalPagesTest::SetUp();
        player().GetData().guide = GuideType::Finish;
        Bus::events().clear();
        for (GameEvent key : kRecorded)
            QEventSystem::RegisterEvent(key, &Bus::Record);
    }

    GameEventMgr& events() { return GameEventMgr::GetInstance(); }
    EventRevenuesInfo& boosts() { return player().EventRevenuesInfo(); }
    // The game's time, which the timers count by.
    static int64_t Now() { return PlayerMgr::GetInstance().GameClockNow().Ticks(); }
    static int64_t Seconds(double s) { return static_cast<int64_t>(s * engine::TimeSpan::TicksPerSecond); }
    static size_t Sent(GameEvent key) { return Bus::EventsOf(key).size(); }

    // The main screen's controls: four offer buttons "btn_0".."btn_3" (each with its "img_item")
    // and the four countdown widgets (each with its "txt_value").
    void HandOverControls() {
        // An offer is live while its game time of appearance is above 0: the main screen comes later.
        StepFrames(1);
        engine::GameObject& panel = engine::GameObject::Create("node_evts", nullptr, true);
        std::vector<engine::Button*> buttons;
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& go =
                engine::GameObject::Create("btn_" + std::to_string(i), &panel.transform(), true);
            go.AddComponent<engine::Image>();
            engine::GameObject::Create("img_item", &go.transform(), true).AddComponent<engine::Image>();
            buttons.push_back(&go.AddComponent<engine::Button>());
        }
        events().RegisterEventBtns(buttons);
        doubleWidget = &Widget("buff_double_revenues");
        autoClickWidget = &Widget("buff_time_hirespeedup");
        reduceWidget = &Widget("buff_time_incomeminus");
        speedCureWidget = &Widget("buff_time_cdminus");
        events().SetDoubleBuffObj(doubleWidget);
        events().SetSpeedPatientsTimeObj(autoClickWidget);
        events().SetReduceBuffObj(reduceWidget);
        events().SetCureSpeedBuffObj(speedCureWidget);
    }
    static std::string Countdown(engine::GameObject* widget) {
        engine::Transform* text = widget->transform().Find("txt_value");
        return text->gameObject().GetComponent<engine::Text>()->text;
    }

    // The kinds of the live offers, in list order.
    std::vector<GameEventType> LiveOffers() {
        std::vector<GameEventType> live;
        for (const auto& info : events().ActiveEvents())
            if (info->IsLive()) live.push_back(info->GameEventType);
        return live;
    }

    // One open clinic paying `pay`, or none for 0 (the average cure pay of the open clinics).
    void SetAveragePay(int32_t pay) {
        DepartmentDataMgr& departments = DepartmentDataMgr::GetInstance();
        departments.departmentTypeCellID.Clear();
        PowerUpMgr::GetInstance().Clear();
        DepartmentMgr::GetInstance().UpdataDepartmentUnlockCount();
        if (pay == 0) return;
        constexpr DepartmentType kClinic = DepartmentType::CosPlay;
        departments.departmentTypeCellID.Set(kClinic, "1003");
        departments.GetDepartmentData(kClinic).UnLock = true;
        PowerUpMgr::GetInstance().SetDepartmentPowerUp(
            kClinic, PowerUpType::AddDepartmentPay,
            static_cast<float>(pay) - departments.GetDepartmentBasicPayMoney(kClinic));
        DepartmentMgr::GetInstance().UpdataDepartmentUnlockCount();
    }

    engine::GameObject* doubleWidget = nullptr;
    engine::GameObject* autoClickWidget = nullptr;
    engine::GameObject* reduceWidget = nullptr;
    engine::GameObject* speedCureWidget = nullptr;

  private:
    static engine::GameObject& Widget(const std::string& name) {
        engine::GameObject& go = engine::GameObject::Create(name, nullptr, true);
        engine::GameObject::Create("txt_value", &go.transform(), true).AddComponent<engine::Text>();
        return go;
    }
};
