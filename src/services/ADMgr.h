#pragma once
// The rewarded-video cool-down: after a successful video (or anything that counts as one) no new
// video is offered until GlobalConfig.Video_CD seconds of game time have passed. The ad buttons
// are told (UpdateAdBtnState) when a cool-down starts and, by the named timer "adCDTimer", when
// it ends; timer and check both count game time.

#include <string>

#include "core/Singleton.h"

class ADMgr : public Strake::Common::Singleton<ADMgr> {
  public:
    static constexpr const char* kCDTimerName = "adCDTimer";
    // The end notice comes this long after the cool-down, when IsCanPlayVideo has turned true.
    static constexpr float kCDTimerExtraSeconds = 0.5f;

    void Init() override {}

    // No video succeeded yet, or the cool-down has passed.
    bool IsCanPlayVideo() const;
    // A successful video starts the cool-down; false does nothing.
    void PlayVideoFinish(bool isSucceed);
    // The running cool-down timer's name; the timer is created on first use.
    const std::string& ADCDTimer();
    void CDTimeFinsh();

    float lastAdTime = 0;   // game seconds of the last successful video; 0: none yet
    std::string adCDTimer;  // the running cool-down timer; empty when none
};
