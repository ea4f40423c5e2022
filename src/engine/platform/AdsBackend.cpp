#include "engine/platform/AdsBackend.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

AdsEvent Event(AdsSdkEvent type, std::string adUnit, std::string error = {}) {
    AdsEvent event;
    event.type = type;
    event.adUnitId = std::move(adUnit);
    event.error = std::move(error);
    return event;
}

}  // namespace

const EnumTable<AdsSdkEvent>& EnumNames(AdsSdkEvent) {
    using enum AdsSdkEvent;
    static const EnumTable<AdsSdkEvent> table{
        "AdsSdkEvent",
        {
            {SdkInitialized, "SdkInitialized"},
            {BannerLoaded, "BannerLoaded"},
            {BannerFailed, "BannerFailed"},
            {InterstitialLoaded, "InterstitialLoaded"},
            {InterstitialFailed, "InterstitialFailed"},
            {InterstitialDismissed, "InterstitialDismissed"},
            {InterstitialShown, "InterstitialShown"},
            {RewardedVideoLoaded, "RewardedVideoLoaded"},
            {RewardedVideoFailed, "RewardedVideoFailed"},
            {RewardedVideoFailedToPlay, "RewardedVideoFailedToPlay"},
            {RewardedVideoClosed, "RewardedVideoClosed"},
            {RewardedVideoShown, "RewardedVideoShown"},
            {RewardedVideoReceivedReward, "RewardedVideoReceivedReward"},
            {RewardedVideoExpired, "RewardedVideoExpired"},
            {RewardedVideoClicked, "RewardedVideoClicked"},
            {LeavingApplication, "LeavingApplication"},
        }};
    return table;
}

const EnumTable<AdFormat>& EnumNames(AdFormat) {
    using enum AdFormat;
    static const EnumTable<AdFormat> table{
        "AdFormat", {{Banner, "Banner"}, {Interstitial, "Interstitial"}, {RewardedVideo, "RewardedVideo"}}};
    return table;
}

const EnumTable<RewardedLoad>& EnumNames(RewardedLoad) {
    using enum RewardedLoad;
    static const EnumTable<RewardedLoad> table{"RewardedLoad",
                                               {{Ready, "Ready"}, {Fail, "Fail"}, {Never, "Never"}}};
    return table;
}

const EnumTable<RewardedShow>& EnumNames(RewardedShow) {
    using enum RewardedShow;
    static const EnumTable<RewardedShow> table{
        "RewardedShow", {{RewardThenClose, "RewardThenClose"}, {CloseEarly, "CloseEarly"}, {Fail, "Fail"}}};
    return table;
}

Subscription AdsBackend::Subscribe(AdsSdkEvent type, Handler handler) {
    std::erase_if(listeners_, [](const Listener& l) { return l.subscription.IsDisposed(); });
    Subscription subscription = Subscription::FromAction([] {});
    listeners_.push_back({type, subscription, std::move(handler)});
    return subscription;
}

void AdsBackend::Initialize(AdsSdkConfig config) {
    calls_.push_back("Initialize " + config.adUnitId);
    config_ = std::move(config);
    Deliver(1, Event(AdsSdkEvent::SdkInitialized, config_.adUnitId), [this] { initialized_ = true; });
}

void AdsBackend::LoadAdapters(AdFormat format, const std::vector<std::string>& adUnits) {
    std::string call = "LoadAdapters " + engine::ToString(format);
    for (const std::string& unit : adUnits)
        call += " " + unit;
    calls_.push_back(std::move(call));
}

bool AdsBackend::Accept(std::string_view operation, std::string_view adUnit) {
    calls_.push_back(std::string(operation) + " " + std::string(adUnit));
    if (initialized_) return true;
    log::Warning("ads SDK: {} before initialisation; ignored", operation);
    return false;
}

AdsBackend::Unit& AdsBackend::UnitOf(std::map<std::string, Unit, std::less<>>& units,
                                     std::string_view adUnit) {
    auto it = units.find(adUnit);
    if (it == units.end()) it = units.emplace(std::string(adUnit), Unit{}).first;
    return it->second;
}

const AdsBackend::Unit* AdsBackend::FindUnit(const std::map<std::string, Unit, std::less<>>& units,
                                             std::string_view adUnit) {
    const auto it = units.find(adUnit);
    return it == units.end() ? nullptr : &it->second;
}

void AdsBackend::RequestRewardedVideo(std::string_view adUnit) {
    if (!Accept("RequestRewardedVideo", adUnit)) return;
    Unit& unit = UnitOf(rewarded_, adUnit);
    if (unit.loading || unit.ready) return;
    unit.loading = true;
    const RewardedScript script = script_;
    const std::string id(adUnit);
    switch (script.load) {
        case RewardedLoad::Never:
            return;
        case RewardedLoad::Fail:
            Deliver(script.readyAfterFrames, Event(AdsSdkEvent::RewardedVideoFailed, id, "no fill"),
                    [this, id] { UnitOf(rewarded_, id).loading = false; });
            return;
        case RewardedLoad::Ready:
            Deliver(script.readyAfterFrames, Event(AdsSdkEvent::RewardedVideoLoaded, id), [this, id, script] {
                Unit& u = UnitOf(rewarded_, id);
                u.loading = false;
                u.ready = true;
                u.rewards = {script.reward};
            });
            return;
    }
}

void AdsBackend::ShowRewardedVideo(std::string_view adUnit) {
    if (!Accept("ShowRewardedVideo", adUnit)) return;
    Unit& unit = UnitOf(rewarded_, adUnit);
    const std::string id(adUnit);
    if (!unit.ready) {
        Deliver(1, Event(AdsSdkEvent::RewardedVideoFailedToPlay, id, "no video is loaded"));
        return;
    }
    unit.ready = false;
    unit.rewards.clear();
    const RewardedScript script = script_;
    switch (script.show) {
        case RewardedShow::Fail:
            Deliver(1, Event(AdsSdkEvent::RewardedVideoFailedToPlay, id, "the video could not be played"));
            return;
        case RewardedShow::CloseEarly:
            Deliver(1, Event(AdsSdkEvent::RewardedVideoShown, id));
            Deliver(2, Event(AdsSdkEvent::RewardedVideoClosed, id));
            return;
        case RewardedShow::RewardThenClose: {
            Deliver(1, Event(AdsSdkEvent::RewardedVideoShown, id));
            AdsEvent reward = Event(AdsSdkEvent::RewardedVideoReceivedReward, id);
            reward.reward = script.reward;
            Deliver(2, std::move(reward));
            Deliver(3, Event(AdsSdkEvent::RewardedVideoClosed, id));
            return;
        }
    }
}

bool AdsBackend::IsRewardedVideoReady(std::string_view adUnit) const {
    const Unit* unit = FindUnit(rewarded_, adUnit);
    return unit && unit->ready;
}

std::vector<AdReward> AdsBackend::AvailableRewards(std::string_view adUnit) const {
    const Unit* unit = FindUnit(rewarded_, adUnit);
    return unit ? unit->rewards : std::vector<AdReward>{};
}

void AdsBackend::RequestInterstitial(std::string_view adUnit) {
    if (!Accept("RequestInterstitial", adUnit)) return;
    Unit& unit = UnitOf(interstitials_, adUnit);
    if (unit.loading || unit.ready) return;
    unit.loading = true;
    const std::string id(adUnit);
    Deliver(1, Event(AdsSdkEvent::InterstitialLoaded, id), [this, id] {
        Unit& u = UnitOf(interstitials_, id);
        u.loading = false;
        u.ready = true;
    });
}

void AdsBackend::ShowInterstitial(std::string_view adUnit) {
    if (!Accept("ShowInterstitial", adUnit)) return;
    Unit& unit = UnitOf(interstitials_, adUnit);
    if (!unit.ready) return;
    unit.ready = false;
    const std::string id(adUnit);
    Deliver(1, Event(AdsSdkEvent::InterstitialShown, id));
    Deliver(2, Event(AdsSdkEvent::InterstitialDismissed, id));
}

bool AdsBackend::IsInterstitialReady(std::string_view adUnit) const {
    const Unit* unit = FindUnit(interstitials_, adUnit);
    return unit && unit->ready;
}

void AdsBackend::ShowBanner(std::string_view adUnit) {
    Accept("ShowBanner", adUnit);
}

void AdsBackend::HideBanner(std::string_view adUnit) {
    Accept("HideBanner", adUnit);
}

void AdsBackend::DestroyBanner(std::string_view adUnit) {
    Accept("DestroyBanner", adUnit);
}

std::vector<AdsSdkEvent> AdsBackend::DeliveredTypes() const {
    std::vector<AdsSdkEvent> types;
    for (const AdsEvent& e : delivered_)
        types.push_back(e.type);
    return types;
}

void AdsBackend::Deliver(int64_t frames, AdsEvent event, std::function<void()> before) {
    later_.Later(frames, [this, event = std::move(event), before = std::move(before)]() mutable {
        if (before) before();
        Dispatch(std::move(event));
    });
}

void AdsBackend::Dispatch(AdsEvent event) {
    event.frame = Time::FrameCount();
    delivered_.push_back(event);
    std::vector<Listener> listeners;
    for (const Listener& l : listeners_)
        if (l.type == event.type) listeners.push_back(l);
    for (const Listener& l : listeners)
        if (!l.subscription.IsDisposed()) Engine::Current().Guard("ads SDK event", [&] { l.handler(event); });
}

}  // namespace engine
