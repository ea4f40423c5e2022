#pragma once
// The interface root over a started hospital: a player record on the in-memory store, every area
// of the first hospital open, the department records built as the hospital scene's start leaves
// them, and the hospital pages' helpers.

#include <string>

#include "core/PlayerMgr.h"
#include "data/FurnitureDataMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/PowerUpMgr.h"
#include "hospital/RegionDataMgr.h"
#include "localisation/LanguageMgr.h"
#include "support/HospitalWorld.h"
#include "ui/UIFixture.h"

class HospitalPagesTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        player().InitOrLoadData();
        testing_support::HospitalWorld::OpenEveryAreaWithItsManagers();
        departments().InitDepartmentData();
        DepartmentMgr::GetInstance().AllDepartmentInit();  // the department list, as the start builds it
    }

    PlayerMgr& player() { return PlayerMgr::GetInstance(); }
    DepartmentDataMgr& departments() { return DepartmentDataMgr::GetInstance(); }
    void SetGold(int32_t gold) { player().GetData().gold = gold; }
    void SetDiamonds(int32_t diamonds) { player().GetData().diamond = diamonds; }
    static std::string Lang(const std::string& key) {
        return LanguageMgr::GetInstance().GetLanguageText(key);
    }
    static std::string TextOf(const engine::Text* text) { return text ? std::string(text->text) : "<none>"; }
    static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
    template <class T>
    static bool Shown(const T* widget) {
        return widget && widget->gameObject().activeInHierarchy();
    }
};
