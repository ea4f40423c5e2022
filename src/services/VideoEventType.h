#pragma once
// What a rewarded video is watched for (2 .. 14, -1), and the property keys of the video events
// (0, 1).

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class VideoEventType : int32_t {
    video_name = 0,
    bounce_video_name = 1,
    login_video = 2,
    freewheel_video = 3,
    OffLineRewards_video = 4,
    DoubleRevenues_video = 5,
    AutoClick_video = 6,
    AddMoney_video = 7,
    AddDiamond_video = 8,
    AddPatient_video = 9,
    SpeedCure_video = 10,
    CancelDebuff_video = 11,
    BtnSpeedCure_video = 12,
    UnlockRegionSpeed_video = 13,
    UnlockDepartSpeed_video = 14,
    Unkonwn = -1,
};

const engine::EnumTable<VideoEventType>& EnumNames(VideoEventType);
