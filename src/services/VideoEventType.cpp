/*
 * Supplies the text for every VideoEventType value from one shared table, built on first use.
 */
#include "services/VideoEventType.h"

// Only the parameter's type matters, as it selects the overload; its value is not read.
const engine::EnumTable<VideoEventType>& EnumNames(VideoEventType) {
    using enum VideoEventType;
    // The texts repeat the enumerators letter for letter, Unkonwn (-1) included, so renaming an
    // enumerator does not change its text.
    static const engine::EnumTable<VideoEventType> table{
        "VideoEventType",
        {{video_name, "video_name"},
         {bounce_video_name, "bounce_video_name"},
         {login_video, "login_video"},
         {freewheel_video, "freewheel_video"},
         {OffLineRewards_video, "OffLineRewards_video"},
         {DoubleRevenues_video, "DoubleRevenues_video"},
         {AutoClick_video, "AutoClick_video"},
         {AddMoney_video, "AddMoney_video"},
         {AddDiamond_video, "AddDiamond_video"},
         {AddPatient_video, "AddPatient_video"},
         {SpeedCure_video, "SpeedCure_video"},
         {CancelDebuff_video, "CancelDebuff_video"},
         {BtnSpeedCure_video, "BtnSpeedCure_video"},
         {UnlockRegionSpeed_video, "UnlockRegionSpeed_video"},
         {UnlockDepartSpeed_video, "UnlockDepartSpeed_video"},
         {Unkonwn, "Unkonwn"}}};
    return table;
}
