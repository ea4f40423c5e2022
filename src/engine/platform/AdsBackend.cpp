/*
 * Simulates an ad SDK by recording each request and answering it through callbacks scheduled for
 * later frames or seconds. Requests pass through Accept, change the state of their ad unit, and
 * end in Dispatch, which writes the event down and hands it to the listeners. A rewarded video
 * runs from LoadAnswered to ShowRewardedVideo, StartVideo, EndVideo and CloseVideo, with playing_
 * holding the one being shown. State is changed before the matching event goes out, so handlers
 * can issue the next request at once.
 */
#include "engine/platform/AdsBackend.h"

#include <algorithm>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"

namespace engine {
namespace {

constexpr std::string_view kAdsTimeFormat = "yyyy-MM-dd'T'HH:mm:ss.fff'Z'";

// The frame and the time a record line starts with.
nlohmann::ordered_json RecordLine() {
    // The ordered JSON keeps insertion order, so time and frame come first and the caller's fields
    // follow.
    nlohmann::ordered_json line;
    line["time"] = DateTime::UtcNow().ToString(kAdsTimeFormat);
    line["frame"] = Time::FrameCount();
    return line;
}

// Fills the common fields only: Dispatch stamps the frame, and EndVideo adds the reward.
AdsEvent Event(AdsSdkEvent type, std::string adUnit, std::string error = {}) {
    AdsEvent event;
    event.type = type;
    event.adUnitId = std::move(adUnit);
    event.error = std::move(error);
    return event;
}

}  // namespace

// The unnamed argument only selects the overload by its type; its value is not read.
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
    // Disposed listeners are dropped from the list here; until then Dispatch skips them.
    std::erase_if(listeners_, [](const Listener& l) { return l.subscription.IsDisposed(); });
    // The action is empty because the subscription serves as a flag: the listener keeps one copy,
    // the caller gets another, and Dispatch checks whether it was disposed.
    Subscription subscription = Subscription::FromAction([] {});
    listeners_.push_back({type, subscription, std::move(handler)});
    return subscription;
}

AdsBackend::~AdsBackend() {
    // Scheduled callbacks capture this, so they must be cancelled before the members they use are
    // destroyed.
    later_.Dispose();
}

void AdsBackend::SetFile(std::optional<std::filesystem::path> file) {
    file_ = file ? JsonLinesFile(std::move(*file)) : JsonLinesFile();
}

void AdsBackend::RecordCall(std::string text, nlohmann::ordered_json details) {
    calls_.push_back(std::move(text));
    nlohmann::ordered_json line = RecordLine();
    line.update(details);
    file_.Append(line);
}

void AdsBackend::Initialize(AdsSdkConfig config) {
    RecordCall("Initialize " + config.adUnitId, {{"call", "Initialize"},
                                                 {"adUnitId", config.adUnitId},
                                                 {"debugLogging", config.debugLogging},
                                                 {"mediatedNetworks", config.mediatedNetworks}});
    config_ = std::move(config);
    // The flag is set just before the event is dispatched, so a SdkInitialized handler can already
    // make requests. The config, by contrast, is readable at once.
    Deliver(1, Event(AdsSdkEvent::SdkInitialized, config_.adUnitId), [this] { initialized_ = true; });
}

// Only records the call, and does so before initialisation too, as it does not go through Accept.
// Units a and b for banners give the text "LoadAdapters Banner a b".
void AdsBackend::LoadAdapters(AdFormat format, const std::vector<std::string>& adUnits) {
    std::string call = "LoadAdapters " + engine::ToString(format);
    for (const std::string& unit : adUnits)
        call += " " + unit;
    RecordCall(std::move(call),
               {{"call", "LoadAdapters"}, {"format", engine::ToString(format)}, {"adUnits", adUnits}});
}

bool AdsBackend::Accept(std::string_view operation, std::string_view adUnit) {
    // Recorded before the check, so refused requests show up in Calls() and the file as well.
    RecordCall(std::string(operation) + " " + std::string(adUnit),
               {{"call", operation}, {"adUnitId", adUnit}});
    if (initialized_) return true;
    log::Warning("ads SDK: {} before initialisation; ignored", operation);
    return false;
}

// Creates the unit on first use. References into a std::map survive later insertions, so callers
// may hold the result while other units are added.
AdsBackend::Unit& AdsBackend::UnitOf(std::map<std::string, Unit, std::less<>>& units,
                                     std::string_view adUnit) {
    auto it = units.find(adUnit);
    if (it == units.end()) it = units.emplace(std::string(adUnit), Unit{}).first;
    return it->second;
}

// Lets the const queries look up a unit without creating one; an unknown unit gives null.
const AdsBackend::Unit* AdsBackend::FindUnit(const std::map<std::string, Unit, std::less<>>& units,
                                             std::string_view adUnit) {
    const auto it = units.find(adUnit);
    return it == units.end() ? nullptr : &it->second;
}

void AdsBackend::RequestRewardedVideo(std::string_view adUnit) {
    if (!Accept("RequestRewardedVideo", adUnit)) return;
    Unit& unit = UnitOf(rewarded_, adUnit);
    if (unit.loading || unit.ready) return;
    // Leaves before loading is set, so a later request can still be answered once the script has
    // changed.
    if (script_.load == RewardedLoad::Never) return;
    unit.loading = true;
    // The answer uses the script as it was at the request, whatever SetRewardedScript does
    // meanwhile. The id is copied because the view may not live until then.
    const RewardedScript script = script_;
    const std::string id(adUnit);
    auto answer = [this, id, script] { LoadAnswered(id, script); };
    // Zero counts as a time in seconds; the default of -1 selects the frame count instead.
    if (script.readyAfterSeconds >= 0)
        AfterSeconds(script.readyAfterSeconds, std::move(answer));
    else
        AfterFrames(script.readyAfterFrames, std::move(answer));
}

void AdsBackend::LoadAnswered(const std::string& adUnit, const RewardedScript& script) {
    Unit& unit = UnitOf(rewarded_, adUnit);
    // Cleared before either event, so a handler of the failure can request the unit again straight
    // away.
    unit.loading = false;
    if (script.load == RewardedLoad::Fail) {
        Dispatch(Event(AdsSdkEvent::RewardedVideoFailed, adUnit, "no fill"));
        return;
    }
    unit.ready = true;
    unit.rewards = {script.reward};
    // The expiry is stored before RewardedVideoLoaded goes out, so a handler that shows the video
    // at once also cancels it.
    if (script.expireAfterSeconds >= 0)
        unit.expiry = AfterSeconds(script.expireAfterSeconds, [this, adUnit] {
            Unit& u = UnitOf(rewarded_, adUnit);
            if (!u.ready) return;
            u.ready = false;
            u.rewards.clear();
            Dispatch(Event(AdsSdkEvent::RewardedVideoExpired, adUnit));
        });
    Dispatch(Event(AdsSdkEvent::RewardedVideoLoaded, adUnit));
}

void AdsBackend::ShowRewardedVideo(std::string_view adUnit) {
    if (!Accept("ShowRewardedVideo", adUnit)) return;
    Unit& unit = UnitOf(rewarded_, adUnit);
    const std::string id(adUnit);
    // playing_ is set from the show request on, so a second request fails even before the first
    // video has started. The second unit keeps its loaded video.
    if (playing_) {
        Deliver(1, Event(AdsSdkEvent::RewardedVideoFailedToPlay, id, "another video is being shown"));
        return;
    }
    if (!unit.ready) {
        Deliver(1, Event(AdsSdkEvent::RewardedVideoFailedToPlay, id, "no video is loaded"));
        return;
    }
    // The loaded video is used up here, even when the script then makes the show fail; the unit
    // has to be requested again.
    unit.ready = false;
    unit.rewards.clear();
    // A timer left running could expire the next video: loaded with a 60 s limit, shown at 10 s
    // and replaced at 30 s, the unit would lose the new video at 60 s.
    unit.expiry.Dispose();
    if (script_.show == RewardedShow::Fail) {
        Deliver(1, Event(AdsSdkEvent::RewardedVideoFailedToPlay, id, "the video could not be played"));
        return;
    }
    playing_ = Playing{};
    playing_->adUnitId = id;
    playing_->script = script_;
    AfterFrames(1, [this] { StartVideo(); });
}

void AdsBackend::StartVideo() {
    if (!playing_) return;
    Playing& video = *playing_;
    video.started = true;
    video.startedAt = Time::UnscaledTime();
    RewardedScript& script = video.script;
    // A negative length becomes 0, which also keeps the bounds of the clamp in Showing in order.
    script.videoSeconds = std::max(0.0f, script.videoSeconds);
    // With a 15 s video, closing early after 3 s skips the reward, while 15 s or more lets the
    // video reach its end and pay out. The timer is set before the event, so a handler that closes
    // the video can cancel it.
    if (script.show == RewardedShow::CloseEarly && script.closeEarlyAfterSeconds < script.videoSeconds)
        video.timer = AfterSeconds(script.closeEarlyAfterSeconds, [this] { CloseVideo(); });
    else
        video.timer = AfterSeconds(script.videoSeconds, [this] { EndVideo(); });
    Dispatch(Event(AdsSdkEvent::RewardedVideoShown, video.adUnitId));
}

void AdsBackend::EndVideo() {
    if (!playing_) return;
    Playing& video = *playing_;
    video.rewarded = true;
    // Makes CloseShownVideo leave the video alone from here on; otherwise a second CloseVideo
    // would be scheduled and might hit a video shown afterwards.
    video.closing = true;
    AdsEvent reward = Event(AdsSdkEvent::RewardedVideoReceivedReward, video.adUnitId);
    reward.reward = video.script.reward;
    AfterFrames(1, [this] { CloseVideo(); });
    Dispatch(std::move(reward));
}

void AdsBackend::CloseVideo() {
    if (!playing_) return;
    // The id is copied out because the reset destroys it. Resetting before the event lets a
    // RewardedVideoClosed handler show the next video.
    const std::string id = playing_->adUnitId;
    playing_.reset();
    Dispatch(Event(AdsSdkEvent::RewardedVideoClosed, id));
}

std::optional<ShownVideo> AdsBackend::Showing() const {
    if (!playing_ || !playing_->started) return std::nullopt;
    const float length = playing_->script.videoSeconds;
    // After the reward the full length is reported until the video closes. Before that, 4 s into a
    // 15 s video gives 4, and a late timer cannot push it past 15.
    const float elapsed =
        playing_->rewarded
            ? length
            : std::clamp(static_cast<float>(Time::UnscaledTime() - playing_->startedAt), 0.0f, length);
    return ShownVideo{playing_->adUnitId, elapsed, length, playing_->rewarded};
}

void AdsBackend::CloseShownVideo() {
    const std::string id = playing_ ? playing_->adUnitId : std::string();
    // The press is recorded even when there is no video to close; the id is then empty.
    RecordCall("CloseShownVideo " + id, {{"call", "CloseShownVideo"}, {"adUnitId", id}});
    if (!playing_ || !playing_->started || playing_->closing) return;
    playing_->closing = true;
    // Without this the end of the video could still fall before the scheduled close and deliver a
    // reward.
    playing_->timer.Dispose();
    AfterFrames(1, [this] { CloseVideo(); });
}

bool AdsBackend::IsRewardedVideoReady(std::string_view adUnit) const {
    const Unit* unit = FindUnit(rewarded_, adUnit);
    return unit && unit->ready;
}

std::vector<AdReward> AdsBackend::AvailableRewards(std::string_view adUnit) const {
    const Unit* unit = FindUnit(rewarded_, adUnit);
    // Rewards are cleared whenever ready is, so a shown or expired video gives an empty list, as
    // does an unknown unit.
    return unit ? unit->rewards : std::vector<AdReward>{};
}

void AdsBackend::RequestInterstitial(std::string_view adUnit) {
    if (!Accept("RequestInterstitial", adUnit)) return;
    Unit& unit = UnitOf(interstitials_, adUnit);
    if (unit.loading || unit.ready) return;
    unit.loading = true;
    const std::string id(adUnit);
    // Interstitials ignore the script and load in the next frame; both flags change just before
    // the event, so its handler can show the ad.
    Deliver(1, Event(AdsSdkEvent::InterstitialLoaded, id), [this, id] {
        Unit& u = UnitOf(interstitials_, id);
        u.loading = false;
        u.ready = true;
    });
}

void AdsBackend::ShowInterstitial(std::string_view adUnit) {
    if (!Accept("ShowInterstitial", adUnit)) return;
    Unit& unit = UnitOf(interstitials_, adUnit);
    // Unlike a rewarded video, an interstitial that is not ready produces no event.
    if (!unit.ready) return;
    unit.ready = false;
    const std::string id(adUnit);
    Deliver(1, Event(AdsSdkEvent::InterstitialShown, id));
    // Both delays count from this call, so the dismissal comes one frame after the showing.
    Deliver(2, Event(AdsSdkEvent::InterstitialDismissed, id));
}

bool AdsBackend::IsInterstitialReady(std::string_view adUnit) const {
    const Unit* unit = FindUnit(interstitials_, adUnit);
    return unit && unit->ready;
}

// Banner calls are recorded, and warned about before initialisation, but change no state and send
// no event.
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

Subscription AdsBackend::AfterFrames(int64_t frames, std::function<void()> fn) {
    Subscription handle = Scheduler::Get().FramesLater(frames, std::move(fn));
    // The group holds each handle for the destructor; the returned copy lets a caller cancel this
    // one callback.
    later_.Add(handle);
    return handle;
}

Subscription AdsBackend::AfterSeconds(double seconds, std::function<void()> fn) {
    Subscription handle = Scheduler::Get().After(seconds, std::move(fn), {.base = TimeBase::Unscaled});
    later_.Add(handle);
    return handle;
}

void AdsBackend::Deliver(int64_t frames, AdsEvent event, std::function<void()> before) {
    // The event is moved out when the callback runs, which needs the mutable lambda.
    AfterFrames(frames, [this, event = std::move(event), before = std::move(before)]() mutable {
        if (before) before();
        Dispatch(std::move(event));
    });
}

void AdsBackend::Dispatch(AdsEvent event) {
    event.frame = Time::FrameCount();
    nlohmann::ordered_json line = RecordLine();
    line["event"] = engine::ToString(event.type);
    line["adUnitId"] = event.adUnitId;
    if (!event.error.empty()) line["error"] = event.error;
    if (event.type == AdsSdkEvent::BannerLoaded) line["bannerHeight"] = event.bannerHeight;
    if (event.type == AdsSdkEvent::RewardedVideoReceivedReward)
        line["reward"] = {{"label", event.reward.label}, {"amount", event.reward.amount}};
    file_.Append(line);
    delivered_.push_back(event);
    // Handlers run from a copy, since one may call Subscribe, which erases from and appends to
    // listeners_. A handler added during the event does not receive it.
    std::vector<Listener> listeners;
    for (const Listener& l : listeners_)
        if (l.type == event.type) listeners.push_back(l);
    // Checked again here because an earlier handler may have disposed a later one.
    for (const Listener& l : listeners)
        if (!l.subscription.IsDisposed()) Engine::Current().Guard("ads SDK event", [&] { l.handler(event); });
}

}  // namespace engine
