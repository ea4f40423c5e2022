/*
 * Starts the outside services and the player's record from one scene component. Awake sets up
 * analytics, the target frame rate, ads and FB; Start loads the record and then begins the crash
 * reporter's check. The rest of the crash set-up runs in that check's callback, and only when the
 * dependencies are available.
 */
#include "core/GameStat.h"

#include <string>

#include "core/PlayerMgr.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "services/CrashlyticsMgr.h"
#include "services/ThirdPartAds.h"
#include "services/ThirdPartFB.h"
#include "services/ThirdPartTAEventTool.h"

void GameStat::RegisterComponentType() {
    engine::ComponentTypes::Register<GameStat>("GameStat");
}

void GameStat::Awake() {
    ThirdPartTAEventTool::GetInstance();  // starts the analytics wrapper
    engine::Engine::Current().time().targetFrameRate = kFrameRate;
    ThirdPartAds::Init(transform());
    ThirdPartFB::Init(transform());
}

void GameStat::Start() {
    engine::Platform& platform = engine::Platform::Get();
    PlayerMgr& player = PlayerMgr::GetInstance();
    // Set before the load, so the version is already known while the record is created or read.
    player.SetAppVersion(platform.device().AppVersion());
    player.InitOrLoadData();
    CheckCrashReporter();
}

void GameStat::CheckCrashReporter() {
    // The callback captures nothing, so it does not depend on this component still existing when
    // it runs.
    engine::Platform::Get().crashReporter().CheckAndFixDependencies([](engine::DependencyStatus status) {
        if (status != engine::DependencyStatus::Available) {
            engine::log::Error("Could not resolve all crash reporter dependencies: {}",
                               engine::ToString(status));
            // Leaving here also skips the push token handler below.
            return;
        }
        engine::Platform& platform = engine::Platform::Get();
        engine::CrashReporter& reporter = platform.crashReporter();
        // The platform's own random id: no device identifier goes into crash reports.
        reporter.SetUserId(platform.device().LocalId());
        // Enabled after the user id is set, so collection starts with the id in place.
        reporter.SetCollectionEnabled(true);
        CrashlyticsMgr::GetInstance().InitFinish();
        engine::Attribution& attribution = platform.attribution();
        // The capture refers to the platform's attribution object, not to the local name, so it
        // stays valid after the outer callback returns.
        platform.push().OnTokenReceived(
            [&attribution](const std::string& token) { attribution.UpdateServerUninstallToken(token); });
    });
}
