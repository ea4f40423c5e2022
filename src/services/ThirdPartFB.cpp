/*
 * Passes the game's app events to the platform's social SDK and holds them back while the SDK is
 * not initialised. Init attaches one component, which starts the SDK and a repeating check; that
 * check or the next event sent, whichever comes first, empties the queue. The queue, the checked
 * flag and the instance reference are static, so events can be sent without a component, and
 * Forget resets all three.
 */
#include "services/ThirdPartFB.h"

#include <utility>

#include "core/SingletonRegistry.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Scheduler.h"

namespace {

engine::SocialEvents& SocialSdk() {
    return engine::Platform::Get().social();
}

}  // namespace

void ThirdPartFB::Init(engine::Transform& transform) {
    // A repeated call stops at the live instance, because InitSDK would empty the queue and start
    // the SDK again.
    if (g_Instance) return;
    Strake::Common::SingletonRegistry::Add(&ThirdPartFB::Forget);
    engine::GameObject& obj = transform.gameObject();
    ThirdPartFB* component = obj.GetComponent<ThirdPartFB>();
    if (!component) component = &obj.AddComponent<ThirdPartFB>();
    g_Instance = engine::Ref<ThirdPartFB>(component);
    component->InitSDK();
}

void ThirdPartFB::InitSDK() {
    m_CacheEventDataList.clear();
    m_IsChecked = false;
    if (SocialSdk().IsInitialized()) {
        ActivateApp();
    } else {
        // The callback captures nothing and calls static functions, so it does not need this
        // component to exist when the SDK answers.
        SocialSdk().Initialize([] {
            if (SocialSdk().IsInitialized())
                ActivateApp();
            else
                engine::log::Warning("social SDK: initialisation failed; app events stay queued");
        });
    }
    StartChecks();
}

// A timer instead of counting frame time: nothing runs between checks, nor after the one that
// finds the SDK ready.
void ThirdPartFB::StartChecks() {
    m_CheckTimer.Dispose();
    m_CheckTimer = engine::Scheduler::Get().Every(
        m_MaxTime, [](int64_t) { CheckSdk(); },
        {engine::TimeBase::Game, engine::Ref<engine::GameObject>(&gameObject())});
}

void ThirdPartFB::CheckSdk() {
    if (m_IsChecked || !SocialSdk().IsInitialized()) return;
    // Set before the replay, because OnEvent calls back into this method while the flag is false.
    m_IsChecked = true;
    if (g_Instance) g_Instance->m_CheckTimer.Dispose();
    // The queue is moved out first: should the SDK stop reporting itself initialised, OnEvent
    // appends to the emptied member and not to the list being looped over.
    std::vector<ThirdPartFBData> queued = std::exchange(m_CacheEventDataList, {});
    for (const ThirdPartFBData& data : queued)
        OnEvent(data.EventName, data.dict);
}

void ThirdPartFB::SendEvent(const std::string& eEvent, const engine::SdkProperties& dict) {
    OnEvent(eEvent, dict);
}

void ThirdPartFB::OnEvent(const std::string& eEvent, const engine::SdkProperties& dict) {
    if (!SocialSdk().IsInitialized()) {
        // Registered here as well as in Init, since an event can be queued before Init has run.
        Strake::Common::SingletonRegistry::Add(&ThirdPartFB::Forget);
        m_CacheEventDataList.push_back({eEvent, dict});
        return;
    }
    // The SDK may have become ready since the last check: the events queued before go first.
    if (!m_IsChecked) CheckSdk();
    SocialSdk().LogAppEvent(eEvent, std::nullopt, dict);
}

void ThirdPartFB::ActivateApp() {
    SocialSdk().ActivateApp();
}

void ThirdPartFB::OnApplicationPause(bool paused) {
    if (!paused && SocialSdk().IsInitialized()) ActivateApp();
}

void ThirdPartFB::OnDestroy() {
    // The check keeps another component's destruction from clearing the reference to the live one.
    if (g_Instance.Get() == this) g_Instance.Reset();
}

void ThirdPartFB::Forget() {
    g_Instance.Reset();
    m_IsChecked = false;
    m_CacheEventDataList.clear();
}

void ThirdPartFB::SignInEvent() {
    SendEvent("SignIn", {});
}

void ThirdPartFB::OfflineRewardEvent() {
    SendEvent("OfflineReward", {});
}

void ThirdPartFB::OnlineRewardEvent() {
    SendEvent("OnlineReward", {});
}

void ThirdPartFB::UnlockDepartEvent(const std::string& depart) {
    SendEvent("UnlockDepart_" + depart, {});
}

void ThirdPartFB::UpgradeDepartEvent(const std::string& depart, const std::string& furniture) {
    SendEvent("UpgradeDepart_" + depart + "_" + furniture, {});
}

void ThirdPartFB::RecruitStaffEvent(const std::string& staffId) {
    SendEvent("Recruit_" + staffId, {});
}
