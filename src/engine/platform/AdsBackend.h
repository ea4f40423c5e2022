#pragma once
// The advertisement mediation SDK, standing in. It answers like the real one: initialisation,
// loads and shows report back through events in later frames (delivered in the update phase),
// each event carrying its ad unit. Rewarded videos follow a script: ready after some frames or
// seconds, or failing to load, or never ready, and maybe expiring while unshown; once shown,
// playing for its length and rewarding at its end, closed early without a reward, or failing to
// play. By default a video is ready the frame after it is requested and plays 15 s. Nothing is
// ever fetched; in a window the video being shown is drawn over the game (Showing), and the
// player's close button ends it (CloseShownVideo). Every call and event is also written to the
// record file when one is set.
//
// Event order of a shown rewarded video, from the show request (seconds on the unscaled clock):
//   reward then close   +1 frame RewardedVideoShown; videoSeconds later RewardedVideoReceivedReward,
//                       +1 frame RewardedVideoClosed
//   close early         +1 frame RewardedVideoShown; closeEarlyAfterSeconds later RewardedVideoClosed
//                       (a close after the video's end comes after its reward, as above)
//   fail                +1 frame RewardedVideoFailedToPlay
//   closed by the player before the end: RewardedVideoClosed the next frame, no reward

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/platform/JsonLinesFile.h"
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

// The load fields are read when a load is requested, the show fields when a show is. Seconds are
// on the unscaled clock.
struct RewardedScript {
    RewardedLoad load = RewardedLoad::Ready;
    int32_t readyAfterFrames = 1;
    RewardedShow show = RewardedShow::RewardThenClose;
    AdReward reward{"reward", 1};
    // >= 0: a load is answered after that many seconds instead of readyAfterFrames.
    float readyAfterSeconds = -1;
    // How long a shown video plays before its reward.
    float videoSeconds = 15;
    // With CloseEarly: how long the video plays before it is closed without a reward.
    float closeEarlyAfterSeconds = 3;
    // >= 0: a loaded video not shown within that many seconds expires (RewardedVideoExpired).
    float expireAfterSeconds = -1;
};

// The rewarded video on screen, from RewardedVideoShown until RewardedVideoClosed.
struct ShownVideo {
    std::string adUnitId;
    float elapsedSeconds = 0;  // up to lengthSeconds
    float lengthSeconds = 0;
    bool rewarded = false;  // its reward was delivered
};

class AdsBackend {
  public:
    static constexpr std::string_view kFileName = "ads.jsonl";
    using Handler = std::function<void(const AdsEvent&)>;

    AdsBackend() = default;
    // Answers still on their way are dropped.
    ~AdsBackend();
    AdsBackend(const AdsBackend&) = delete;
    AdsBackend& operator=(const AdsBackend&) = delete;

    // Handlers of one event run in subscription order; disposing the handle removes the handler.
    Subscription Subscribe(AdsSdkEvent type, Handler handler);

    // SdkInitialized follows the next frame. Every other request is ignored until then.
    void Initialize(AdsSdkConfig config);
    bool IsInitialized() const { return initialized_; }
    const AdsSdkConfig& Config() const { return config_; }
    void LoadAdapters(AdFormat format, const std::vector<std::string>& adUnits);

    // Ignored while the unit is loading or loaded.
    void RequestRewardedVideo(std::string_view adUnit);
    // Fails to play when the unit has no video loaded or another video is being shown.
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

    // The video on screen; none before its RewardedVideoShown and after its RewardedVideoClosed.
    std::optional<ShownVideo> Showing() const;
    // The player's close button: before the end the video closes without a reward (only
    // RewardedVideoClosed, the next frame); after the reward it closes as it would anyway.
    void CloseShownVideo();

    void SetRewardedScript(RewardedScript script) { script_ = std::move(script); }
    const RewardedScript& rewardedScript() const { return script_; }

    // Calls and events are also appended to this file; none keeps them in memory only.
    void SetFile(std::optional<std::filesystem::path> file);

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
        Subscription expiry;  // of the loaded video
    };
    // A rewarded video from its show request until it closes.
    struct Playing {
        std::string adUnitId;
        RewardedScript script;
        bool started = false;  // RewardedVideoShown delivered
        double startedAt = 0;  // unscaled clock
        bool rewarded = false;
        bool closing = false;  // RewardedVideoClosed is on its way
        Subscription timer;    // its end, or its early close
    };
    struct Listener {
        AdsSdkEvent type;
        Subscription subscription;
        Handler handler;
    };

    void RecordCall(std::string text, nlohmann::ordered_json details);
    bool Accept(std::string_view operation, std::string_view adUnit);
    Unit& UnitOf(std::map<std::string, Unit, std::less<>>& units, std::string_view adUnit);
    static const Unit* FindUnit(const std::map<std::string, Unit, std::less<>>& units,
                                std::string_view adUnit);
    // Runs in the update phase that many frames, or unscaled seconds, from now; dropped with the
    // backend.
    Subscription AfterFrames(int64_t frames, std::function<void()> fn);
    Subscription AfterSeconds(double seconds, std::function<void()> fn);
    void Deliver(int64_t frames, AdsEvent event, std::function<void()> before = {});
    void Dispatch(AdsEvent event);
    void LoadAnswered(const std::string& adUnit, const RewardedScript& script);
    void StartVideo();
    void EndVideo();
    void CloseVideo();

    AdsSdkConfig config_;
    bool initialized_ = false;
    RewardedScript script_;
    std::map<std::string, Unit, std::less<>> rewarded_;
    std::map<std::string, Unit, std::less<>> interstitials_;
    std::vector<Listener> listeners_;
    std::vector<std::string> calls_;
    std::vector<AdsEvent> delivered_;
    std::optional<Playing> playing_;
    JsonLinesFile file_;
    SubscriptionGroup later_;
};

}  // namespace engine
