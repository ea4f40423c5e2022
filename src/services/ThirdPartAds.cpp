/*
 * Static entry points forward to the one component in g_Instance, and m_Init, set by the bridge's
 * Initialized event, decides whether ads may be asked for. A rewarded callback sits in
 * waitingAdFinish while WaitLoadingAd polls for a video, then in rewardedAdFinish while the video
 * plays; if one is ready at once it goes straight to the second. OnSdkEvent receives the bridge's
 * events and empties that second slot through Answer. Interstitials have their own callback slot
 * and a time stamp that holds back repeated loads.
 */
#include "services/ThirdPartAds.h"

#include <string>
#include <utility>

#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "data/GlobalConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/time/Scheduler.h"
#include "services/UIWaitAd.h"
#include "ui/PromptText.h"
#include "ui/UIManager.h"

namespace {

// Seconds an interstitial load may stay unanswered before it is asked for again.
constexpr float kInterstitialLoadSeconds = 300.0f;

// The manager is tested first so that GetInstance is reached only when one exists; callers take
// null as no wait page.
UIWaitAd* WaitPage() {
    if (!UIManager::HasInstance()) return nullptr;
    return UIManager::GetInstance().GetPage<UIWaitAd>();
}

}  // namespace

void ThirdPartAds::Init(engine::Transform& transform) {
    if (g_Instance) return;
    engine::GameObject& object = transform.gameObject();
    ThirdPartAds* ads = object.GetComponent<ThirdPartAds>();
    if (!ads) ads = &object.AddComponent<ThirdPartAds>();
    // Set before the bridge is checked: without a bridge the component still exists, and m_Init
    // staying false makes it refuse the requests.
    g_Instance = ads;
    ads->m_vessaSdk = object.GetComponent<SDK::VessaSdk>();
    SDK::VessaSdk* sdk = ads->m_vessaSdk.Get();
    if (!sdk) {
        engine::log::Error("ThirdPartAds: the ads SDK configuration (VessaSdk) is missing on '{}'; no ads",
                           object.name());
        return;
    }
    const engine::Ref<ThirdPartAds> self(ads);
    // Captures a Ref and not the raw pointer, so an event arriving after the component is gone
    // finds null and is ignored. Registered before InitVessaSdk so that an event raised during the
    // start is heard.
    sdk->registerSdkCallback([self](SdkEventType type) {
        if (ThirdPartAds* owner = self.Get()) owner->OnSdkEvent(type);
    });
    sdk->InitVessaSdk();
}

void ThirdPartAds::ShowRewardedAd(AdCallback callback) {
    if (ThirdPartAds* ads = g_Instance.Get()) {
        ads->_ShowRewardedAd(std::move(callback));
        return;
    }
    engine::log::Info("ThirdPartAds: no ads component; the rewarded video is refused");
    if (callback) callback(false);
}

void ThirdPartAds::ShowInterstitialAd(AdCallback callback) {
    if (ThirdPartAds* ads = g_Instance.Get()) {
        ads->_ShowInterstitialAd(std::move(callback));
        return;
    }
    engine::log::Error("ThirdPartAds: no ads component for the interstitial");
    if (callback) callback(false);
}

void ThirdPartAds::ShowBanner(SDK::VessaSdk::AdPosition adPos) {
    engine::log::Error("ThirdPartAds: ShowBanner {}", engine::ToString(adPos));
    ThirdPartAds* ads = g_Instance.Get();
    // This only asks for the banner; it is shown when BannerLoadedsuccess arrives.
    if (ads && ads->m_Init && ads->m_vessaSdk)
        ads->m_vessaSdk->CreateBanner(adPos);
    else
        engine::log::Info("ThirdPartAds: the ads are not initialised; no banner");
}

void ThirdPartAds::HideBanner() {
    engine::log::Error("ThirdPartAds: HideBanner");
    ThirdPartAds* ads = g_Instance.Get();
    if (ads && ads->m_Init && ads->m_vessaSdk)
        ads->m_vessaSdk->HideBanner();
    else
        engine::log::Info("ThirdPartAds: the ads are not initialised; no banner to hide");
}

ThirdPartAds::Counts ThirdPartAds::GetCounts() {
    const ThirdPartAds* ads = g_Instance.Get();
    return ads ? ads->counts : Counts{};
}

// The slot is emptied before the callback runs, so a callback that asks for another ad can fill it
// again without being overwritten. It is set to null explicitly because a moved-from std::function
// has an unspecified state. Counting comes first, so the callback already sees its own answer in
// GetCounts.
void ThirdPartAds::Answer(AdCallback& callback, bool result) {
    AdCallback answer = std::move(callback);
    callback = nullptr;
    if (!answer) return;
    ++(result ? counts.rewarded : counts.notRewarded);
    answer(result);
}

// ---- the bridge's events -------------------------------------------------------------------

void ThirdPartAds::OnSdkEvent(SdkEventType type) {
    engine::log::Info("ThirdPartAds: ads SDK event {}", engine::ToString(type));
    SDK::VessaSdk* sdk = m_vessaSdk.Get();
    if (!sdk) return;
    using enum SDK::VessaSdk::SdkEventType;
    switch (type) {
        // Opens the gate for requests and starts loading both kinds, so that the first request may
        // find an ad ready.
        case Initialized:
            m_Init = true;
            LoadIntersititialAd();
            sdk->RequestRewardedVideo();
            break;
        case BannerLoadedsuccess:
            sdk->ShowBanner();
            break;
        case BannerLoadedFail:
            sdk->CreateBanner(SDK::VessaSdk::AdPosition::BottomCenter);
            break;
        case InterstitialLoadedsuccess:
            loadIntersititialAdTime = 0;
            break;
        case InterstitialLoadedFailed:
            // Zero means no load is outstanding, which lets the next LoadIntersititialAd ask at
            // once. If no callback is pending, nothing is reloaded here; the next interstitial
            // request does it.
            loadIntersititialAdTime = 0;
            DoIntersititialAdBack(false);
            break;
        case InterstitialDismissed:
            DoIntersititialAdBack(true);
            break;
        case InterstitialShown:
            break;
        case RewardedVideoLoadedsuccess:
            isRewardedVideoLoadedFailed = false;
            break;
        case RewardedVideoLoadedFailed:
            isRewardedVideoLoadedFailed = true;
            break;
        case RewardedVideoPlayFailed:
            // No reward follows a video that did not play: the request is answered now.
            sdk->RequestRewardedVideo();
            Answer(rewardedAdFinish, false);
            break;
        case RewardedVideoClosed:
            sdk->RequestRewardedVideo();
            // After an earned reward the slot is already empty and this does nothing; otherwise
            // the video was closed early.
            Answer(rewardedAdFinish, false);
            break;
        case RewardedVideoShown:
            ++counts.shown;
            break;
        case RewardedVideoReward:
        case RewardedVideoReceivedReward:
            // The first reward event answers; the close that follows finds nothing pending.
            if (!rewardedAdFinish) break;
            Answer(rewardedAdFinish, true);
            QEventSystem::SendEvent(GameEvent::PlayVideoComplete, {engine::Value(std::string())});
            break;
    }
}

// ---- rewarded videos -----------------------------------------------------------------------

void ThirdPartAds::_ShowRewardedAd(AdCallback callback) {
    // An empty callback still counts as a request waiting for its answer.
    if (!callback) callback = [](bool) {};
    ++counts.requested;
    engine::log::Info("ThirdPartAds: rewarded video asked; initialised {}", m_Init);
    if (!m_Init) {
        PromptText::CreatePromptText("kq_adfail");
        // Answered through Answer, so that a refused request is also counted as notRewarded.
        Answer(callback, false);
        return;
    }
    if (UIWaitAd::isWaitLoadingAd) {
        engine::log::Info("ThirdPartAds: a rewarded video is being waited for; this request is refused");
        Answer(callback, false);
        return;
    }
    // One request at a time: the one before is answered, not dropped.
    Answer(rewardedAdFinish, false);
    if (waitingAdFinish) {
        // The old routine is stopped before its request is answered, so it cannot go on to serve
        // the request stored below.
        waitRoutine.Dispose();
        Answer(waitingAdFinish, false);
    }
    SDK::VessaSdk* sdk = m_vessaSdk.Get();
    if (sdk->isRewardedAdLoaded()) {
        sdk->ShowRewardedVideo();
        rewardedAdFinish = std::move(callback);
        return;
    }
    // A new load is asked for only after a failed one.
    if (isRewardedVideoLoadedFailed) {
        sdk->RequestRewardedVideo();
        isRewardedVideoLoadedFailed = false;
    }
    waitingAdFinish = std::move(callback);
    waitRoutine =
        engine::Scheduler::Get().StartRoutine(WaitLoadingAd(engine::Ref<ThirdPartAds>(this)),
                                              {.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

// Static, with a Ref to the component, because the component may go away between frames; it is
// looked up again after each wait.
engine::Routine ThirdPartAds::WaitLoadingAd(engine::Ref<ThirdPartAds> self) {
    UIWaitAd::Open();
    const float limit = Config::GlobalConfig::getInstace().WaitingUITime;
    float elapsed = 0;
    bool found = false;
    while (elapsed < limit) {
        elapsed += engine::Time::DeltaTime();
        const ThirdPartAds* ads = self.Get();
        if (ads && ads->m_vessaSdk && ads->m_vessaSdk->isRewardedAdLoaded()) {
            found = true;
            // Pushes elapsed past the limit to end the loop. With a limit of 10 s and a video
            // ready at 2.5 s, elapsed becomes 1000010 and the loop stops after one more frame;
            // found, not elapsed, tells success from timeout.
            elapsed = limit + 1.0e6f;
        }
        co_await engine::NextFrame{};
    }
    ThirdPartAds* ads = self.Get();
    if (!ads) co_return;
    UIWaitAd* page = WaitPage();
    if (found) {
        ads->Answer(ads->rewardedAdFinish, false);
        // The callback moves to the slot OnSdkEvent answers before the video is shown, so the
        // video's events find it.
        ads->rewardedAdFinish = std::move(ads->waitingAdFinish);
        ads->waitingAdFinish = nullptr;
        if (page) page->CloseMe();
        ads->m_vessaSdk->ShowRewardedVideo();
        co_return;
    }
    if (page)
        page->HideAndShowText();
    else
        PromptText::CreatePromptText("AD_Fail");
    ads->Answer(ads->waitingAdFinish, false);
}

// ---- interstitials ---------------------------------------------------------------------------

void ThirdPartAds::_ShowInterstitialAd(AdCallback callback) {
    // Interstitial answers do not pass through Answer, so Counts covers rewarded requests only.
    if (!m_Init) {
        engine::log::Info("ThirdPartAds: interstitial asked; the ads are not initialised");
        if (callback) callback(false);
        return;
    }
    m_OnInterstitialAdClose = nullptr;
    SDK::VessaSdk* sdk = m_vessaSdk.Get();
    if (sdk->isInterstitialAdLoaded()) {
        sdk->ShowInterstitialAd();
        m_OnInterstitialAdClose = std::move(callback);
        return;
    }
    // The caller is not kept waiting for a load: it gets false now, and the load serves a later
    // request.
    if (callback) callback(false);
    LoadIntersititialAd();
}

void ThirdPartAds::LoadIntersititialAd() {
    const auto now = static_cast<float>(engine::Time::GameTime());
    // Holds back a repeat while a load is unanswered. After a request at 100 s, a call at 400 s
    // still returns, since 300 is not above the limit, and one at 401 s asks again.
    if (loadIntersititialAdTime != 0 && now - loadIntersititialAdTime <= kInterstitialLoadSeconds) return;
    if (SDK::VessaSdk* sdk = m_vessaSdk.Get()) sdk->RequestInterstitialAd();
    loadIntersititialAdTime = now;
}

// Runs the callback at most once per request, then loads the next interstitial. With no callback
// pending it returns before that load.
void ThirdPartAds::DoIntersititialAdBack(bool result) {
    if (!m_OnInterstitialAdClose) return;
    AdCallback callback = std::move(m_OnInterstitialAdClose);
    m_OnInterstitialAdClose = nullptr;
    callback(result);
    LoadIntersititialAd();
}
