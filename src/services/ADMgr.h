#pragma once
// The rewarded-video cool-down: after a video (or anything that counts as one) no new video is
// offered until GlobalConfig.Video_CD seconds of game time have passed.

#include "core/Singleton.h"

class ADMgr : public Strake::Common::Singleton<ADMgr> {
  public:
    void Init() override {}

    // No video watched yet, or the cool-down has passed.
    bool IsCanPlayVideo() const;
    // A rewarded video ended: on success the cool-down starts and the ad buttons are told.
    void PlayVideoFinish(bool success);

  private:
    double lastVideoTime = -1;  // game time of the last video; -1: none yet
};
