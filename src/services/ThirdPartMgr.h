#pragma once
// The game's side of the ads SDK: it starts the SDK, keeps a rewarded video fetched and plays one
// on request, telling the caller whether the reward was earned.

#include <functional>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/time/Subscription.h"

class ThirdPartMgr : public Strake::Common::Singleton<ThirdPartMgr> {
  public:
    using RewardCallback = std::function<void(bool rewarded)>;
    static constexpr std::string_view kRewardedUnit = "rewarded_video";

    ~ThirdPartMgr() override;
    void Init() override;

    // Plays the fetched video; the callback gets true once it closes after its reward, false when
    // it closes early, fails to play or no video is ready (one is fetched for the next time).
    // A request while a video plays is answered false at once.
    void ShowRewardedAd(RewardCallback callback);

  private:
    void Fetch();
    void Finish(bool rewarded);

    RewardCallback pending;
    bool playing = false;
    bool rewardEarned = false;
    std::vector<engine::Subscription> subscriptions;
};
