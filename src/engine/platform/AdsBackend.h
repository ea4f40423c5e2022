#pragma once
// The advertisement mediation SDK, standing in. It answers like the real one: initialisation,
// loads and shows report back through events in later frames (delivered in the update phase),
// each event carrying its ad unit. Rewarded videos follow a script: ready after some frames, or
// failing to load, or never ready; once shown, rewarding and then closing, closing early without
// a reward, or failing to play. By default a video is ready the frame after it is requested and
// rewards. Nothing is ever shown or fetched.
//
// Event order of a rewarded video, counted in frames from the show request:
//   reward then close   +1 RewardedVideoShown, +2 RewardedVideoReceivedReward, +3 RewardedVideoClosed
//   close early         +1 RewardedVideoShown, +2 RewardedVideoClosed
//   fail                +1 RewardedVideoFailedToPlay

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/platform/FrameDeferral.h"
#include "engine/time/Subscription.h"

namespace engine {

enum class AdsSdkEvent {
    SdkInitialized,
    BannerLoaded,
    BannerFailed,
    InterstitialLoaded,
    InterstitialFailed,
    InterstitialDismissed,
    InterstitialShown,
    RewardedVideoLoaded,
    RewardedVideoFailed,
    RewardedVideoFailedToPlay,
    RewardedVideoClosed,
    RewardedVideoShown,
    RewardedVideoReceivedReward,
    RewardedVideoExpired,
    RewardedVideoClicked,
    LeavingApplication,
};
const EnumTable<AdsSdkEvent>& EnumNames(AdsSdkEvent);

enum class AdFormat { Banner, Interstitial, RewardedVideo };
const EnumTable<AdFormat>& EnumNames(AdFormat);

struct AdReward {
    std::string label;
    int32_t amount = 0;
    friend bool operator==(const AdReward&, const AdReward&) = default;
};

struct AdsEvent {
    AdsSdkEvent type = AdsSdkEvent::SdkInitialized;
    std::string adUnitId;
    std::string error;       // the failures
    float bannerHeight = 0;  // BannerLoaded
    AdReward reward;         // RewardedVideoReceivedReward
    int64_t frame = 0;       // the frame it was delivered in
};

struct AdsSdkConfig {
    std::string adUnitId;
    bool debugLogging = false;
    std::vector<std::string> mediatedNetworks;
};

enum class RewardedLoad { Ready, Fail, Never };
const EnumTable<RewardedLoad>& EnumNames(RewardedLoad);
enum class RewardedShow { RewardThenClose, CloseEarly, Fail };
const EnumTable<RewardedShow>& EnumNames(RewardedShow);

// The load fields are read when a load is requested, the show fields when a show is.
struct RewardedScript {
    RewardedLoad load = RewardedLoad::Ready;
    int32_t readyAfterFrames = 1;
    RewardedShow show = RewardedShow::RewardThenClose;
    AdReward reward{"reward", 1};
};

class AdsBackend {
  public:
    using Handler = std::function<void(const AdsEvent&)>;

    // Handlers of one event run in subscription order; disposing the handle removes the handler.
    Subscription Subscribe(AdsSdkEvent type, Handler handler);

    // SdkInitialized follows the next frame. Every other request is ignored until then.
    void Initialize(AdsSdkConfig config);
    bool IsInitialized() const { return initialized_; }
    const AdsSdkConfig& Config() const { return config_; }
    void LoadAdapters(AdFormat format, const std::vector<std::string>& adUnits);

    // Ignored while the unit is loading or loaded.
    void RequestRewardedVideo(std::string_view adUnit);
    void ShowRewardedVideo(std::string_view adUnit);
    bool IsRewardedVideoReady(std::string_view adUnit) const;
    // The rewards offered with the unit's loaded video; none when nothing is loaded.
    std::vector<AdReward> AvailableRewards(std::string_view adUnit) const;

    // Interstitials load the next frame; a shown one is dismissed the frame after it shows.
    void RequestInterstitial(std::string_view adUnit);
    void ShowInterstitial(std::string_view adUnit);
    bool IsInterstitialReady(std::string_view adUnit) const;

    void ShowBanner(std::string_view adUnit);
    void HideBanner(std::string_view adUnit);
    void DestroyBanner(std::string_view adUnit);

    void SetRewardedScript(RewardedScript script) { script_ = std::move(script); }
    const RewardedScript& rewardedScript() const { return script_; }

    // Every call, in order, as "Operation" or "Operation unit".
    const std::vector<std::string>& Calls() const { return calls_; }
    // Every event delivered, in order, with its frame.
    const std::vector<AdsEvent>& Delivered() const { return delivered_; }
    std::vector<AdsSdkEvent> DeliveredTypes() const;

  private:
    struct Unit {
        bool loading = false;
        bool ready = false;
        std::vector<AdReward> rewards;
    };
    struct Listener {
        AdsSdkEvent type;
        Subscription subscription;
        Handler handler;
    };

    bool Accept(std::string_view operation, std::string_view adUnit);
    Unit& UnitOf(std::map<std::string, Unit, std::less<>>& units, std::string_view adUnit);
    static const Unit* FindUnit(const std::map<std::string, Unit, std::less<>>& units,
                                std::string_view adUnit);
    void Deliver(int64_t frames, AdsEvent event, std::function<void()> before = {});
    void Dispatch(AdsEvent event);

    AdsSdkConfig config_;
    bool initialized_ = false;
    RewardedScript script_;
    std::map<std::string, Unit, std::less<>> rewarded_;
    std::map<std::string, Unit, std::less<>> interstitials_;
    std::vector<Listener> listeners_;
    std::vector<std::string> calls_;
    std::vector<AdsEvent> delivered_;
    FrameDeferral later_;
};

}  // namespace engine
