#pragma once
// The start-up object with the ads bridge and the ads component over the platform's ads stand-in,
// the interface root for the wait page and the toasts, and the ad notices of the bus recorded.

#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/platform/AdsBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageMgr.h"
#include "services/ServicesFixture.h"
#include "services/ThirdPartAds.h"
#include "services/ThirdPartMgr.h"
#include "services/UIWaitAd.h"
#include "services/VessaSdk.h"
#include "support/BusRecorder.h"
#include "support/ShownToasts.h"
#include "ui/UIManager.h"

class AdsTest : public ServicesTest {
  protected:
    using Bus = testing_support::BusRecorder<AdsTest>;
    static constexpr const char* kRewarded = "unit-rewarded";
    static constexpr const char* kInterstitial = "unit-interstitial";
    static constexpr const char* kBanner = "unit-banner";
    // Long enough for any video to play to its end and close.
    static constexpr double kVideoSeconds = 40;

    void SetUp() override {
        ServicesTest::SetUp();
        Bus::events().clear();
        for (GameEvent key : {GameEvent::PlayVideoComplete, GameEvent::UpdateAdBtnState})
            QEventSystem::RegisterEvent(key, &Bus::Record);
        UIManager::GetInstance();
    }

    static engine::AdsBackend& Sdk() { return platform().ads(); }

    // The bridge with its three units on a new start-up object, started by the ads component.
    SDK::VessaSdk& MakeBridge() {
        engine::GameObject& object = engine::GameObject::Create("GameStat");
        SDK::VessaSdk& sdk = object.AddComponent<SDK::VessaSdk>();
        sdk.bannerAdUnitIds_android = {kBanner, ""};
        sdk.interstitialAdUnitIds_android = {kInterstitial, ""};
        sdk.rewardedVideoAdUnitIds_android = {kRewarded, ""};
        sdk.isDebugMode = false;
        return sdk;
    }
    // Started with that rewarded script; the first video and interstitial are asked for at once.
    SDK::VessaSdk& StartAds(engine::RewardedScript script = {}) {
        Sdk().SetRewardedScript(script);
        SDK::VessaSdk& sdk = MakeBridge();
        ThirdPartAds::Init(sdk.transform());
        StepFrames(3);
        return sdk;
    }
    static ThirdPartAds& Ads() { return *ThirdPartAds::g_Instance.Get(); }

    // A rewarded request whose answers are kept in `answers`.
    void Ask(std::vector<bool>& to) {
        ThirdPartMgr::ShowRewardedAd([&to](bool rewarded) { to.push_back(rewarded); });
    }
    void Ask() { Ask(answers); }
    std::vector<bool> answers;

    static size_t Sent(GameEvent key) { return Bus::EventsOf(key).size(); }
    static size_t CallsOf(const std::string& call) {
        size_t n = 0;
        for (const std::string& c : Sdk().Calls())
            n += c == call;
        return n;
    }
    static bool WaitPageOpen() { return UIManager::GetInstance().IsActive<UIWaitAd>(); }

    static std::string Lang(const std::string& key) {
        return LanguageMgr::GetInstance().GetLanguageText(key);
    }
    static std::vector<std::string> ShownToasts() { return testing_support::ShownToasts(); }
};
