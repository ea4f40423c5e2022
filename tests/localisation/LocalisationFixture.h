#pragma once
// A fresh engine with a device of a chosen locale, a new save record, and no manager or bus handler
// left over afterwards. Events sent on GameEvent::SwitchLanguage are recorded.

#include <optional>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "engine/platform/Platform.h"
#include "localisation/LanguageMgr.h"
#include "support/EngineFixture.h"

class LocalisationTest : public testing_support::EngineTest {
  protected:
    LocalisationTest() {
        switches.clear();
        QEventSystem::RegisterEvent(GameEvent::SwitchLanguage, &RecordSwitch);
    }

    static void SetDevice(LanguageId language, std::string country) {
        engine::Platform::Get().SetDeviceLocale({language, std::move(country)});
    }
    static PlayerData& Record() { return PlayerMgr::GetInstance().GetData(); }
    static LanguageMgr& Mgr() { return LanguageMgr::GetInstance(); }

    // The previous language of every SwitchLanguage sent, in order.
    static inline std::vector<LanguageId> switches;

  private:
    static void RecordSwitch(int32_t, const QEventSystem::Args& args) {
        switches.push_back(args.size() == 1 ? args[0].AsEnum<LanguageId>() : LanguageId::Unknown);
    }
};
