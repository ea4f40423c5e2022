#pragma once
// Game tools: a decimal coin formatter with letter units, the small tween recipes pages use for
// pulses, fades and moves, the idle pulse of claimable reward items, and a few date and map helpers.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Math.h"
#include "engine/time/Ease.h"
#include "engine/time/Tween.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Game {

class GameTool {
  public:
    // x, y, z factors of a reward item's pulse.
    static inline const engine::Vector3 MissionRewardScale{0.9f, 1.2f, 1.0f};

    // `coin` is a decimal number text ("1234567", "-5000", "12.5"); at and above 1000 it is divided
    // by the largest unit it reaches and written with fixNum decimals (halves away from zero) and
    // the unit letters: 1234567, 2 -> "1.23m". Below 1000 it is a rounded whole number, no unit.
    // A text that is not a decimal number throws std::invalid_argument.
    static std::string FormatCoin(std::string_view coin, int32_t fixNum);

    // Pulses the local scale to (±scale, ±scale, 1) over time1, then to unit size (mirroring kept)
    // over time2; an interactable button on obj is switched off meanwhile.
    static void PlayScaleAnimale(engine::GameObject& obj, float scale, float time1, float time2,
                                 std::function<void()> callbakc, engine::Ease ease0, engine::Ease ease1);
    // Fades the image's alpha to num over time1 (InOutSine).
    static engine::Tween PlayColorAnimale(engine::Image& image, float num, float time1,
                                          std::function<void()> callback);
    static engine::Tween PlayImgFadeAnimation(engine::Image& image, float value, float time,
                                              engine::Ease ease, std::function<void()> callback);
    static engine::Tween PlayMoveAnimation(engine::Transform& trans, const engine::Vector3& pos, float time,
                                           engine::Ease ease, std::function<void()> callback);

    // The idle pulse of a reward item: a repeating timer (2.2 to 2.6 s) bound to the item's object.
    static void PLayMissionExpRewardItemAni(engine::Transform& transform);
    static void PLayMissionExpRewardItemTween(engine::Transform& transform);
    // True while a timer is bound to the item's object; otherwise resets its scale to 1.
    static bool PLayMissionExpRewardItemTweenContinue(engine::Transform& transform);
    // Ends the object's bound timers and kills (without completing) its transform's tweens.
    static void StopAllAni(engine::GameObject& obj);

    static std::string IntToTwoLengthString(int32_t num);
    static std::string TimeToString(engine::TimeSpan span);
    static std::string TimeToString(engine::DateTime dateTime);
    static std::string GetNowTimeToString();  // yyyy-MM-dd HH:mm:ss
    // Local midnight of the first day of next month.
    static engine::DateTime GetNextMonthFirestData();
    static engine::DateTime GetHoursLaterDataTime(int32_t Hour);
    static engine::Dictionary<int32_t, int32_t>& DicAddItem(engine::Dictionary<int32_t, int32_t>& dic,
                                                            int32_t type, int32_t num);
};

}  // namespace Game
