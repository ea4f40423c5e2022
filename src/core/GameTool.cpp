/*
 * Turns decimal coin texts into short amounts with letter units, starts the scale, fade and move
 * tweens of pages, and keeps reward items pulsing. FormatCoin works on digit characters from
 * parsing to rounding, so an amount too long for a 64-bit integer keeps its exact digits. The
 * tween callbacks written here hold Refs and test them before use, since an object can be
 * destroyed while its tween runs. The idle pulse has no flag of its own: the timers that
 * ObjectTimers holds for the object decide whether it goes on, and StopAllAni ends it by disposing
 * them.
 */
#include "core/GameTool.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "core/CSUtils.h"
#include "core/ObjectTimers.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Game {

namespace {

struct CoinUnit {
    int32_t exponent;  // the unit is 10^exponent
    const char* suffix;
};
// Must stay in descending order: FormatCoin takes the first unit the number reaches.
constexpr std::array<CoinUnit, 9> kCoinUnits{
    {{27, "ae"}, {24, "ad"}, {21, "ac"}, {18, "ab"}, {15, "aa"}, {12, "t"}, {9, "b"}, {6, "m"}, {3, "k"}}};

struct DecimalText {
    bool negative = false;
    std::string whole;     // no leading zeros; empty for 0
    std::string fraction;  // digits after the point
};

// Accepts one optional sign, digits and at most one point, so ".5" and "5." pass while "", "-",
// "." and "1e5" throw.
DecimalText ParseDecimal(std::string_view text) {
    DecimalText d;
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) d.negative = text[i++] == '-';
    bool point = false, anyDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            anyDigit = true;
            (point ? d.fraction : d.whole).push_back(c);
        } else {
            throw std::invalid_argument("FormatCoin: not a decimal number: " + std::string(text));
        }
    }
    if (!anyDigit) throw std::invalid_argument("FormatCoin: not a decimal number: " + std::string(text));
    // FormatCoin judges the size of a number by the length of this part, so leading zeros have to
    // go: "007" becomes "7" and "0" becomes empty.
    d.whole.erase(0, d.whole.find_first_not_of('0') == std::string::npos ? d.whole.size()
                                                                         : d.whole.find_first_not_of('0'));
    return d;
}

// whole.fraction rounded to `decimals` digits, an exact half away from zero.
std::string RoundAwayFromZero(std::string whole, std::string fraction, int32_t decimals) {
    const auto keep = static_cast<size_t>(std::max(decimals, 0));
    // Only the first dropped digit decides the rounding, and it must be read before the resize
    // below cuts it off.
    const bool up = fraction.size() > keep && fraction[keep] >= '5';
    // This also pads a short fraction: "5" kept at two digits becomes "50".
    fraction.resize(keep, '0');
    std::string digits = whole.empty() ? std::string("0") : whole;
    digits.append(fraction);
    // Carries through trailing nines. For "9" and "996" at two decimals the digits are "999"; they
    // turn to "000", a leading 1 is inserted, and "1000" is split into "10.00".
    if (up) {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    // Counted from the end, because a carry can have made the whole part one digit longer.
    const size_t wholeLength = digits.size() - keep;
    std::string text = digits.substr(0, wholeLength);
    if (keep > 0) {
        text.push_back('.');
        text.append(digits, wholeLength);
    }
    return text;
}

bool IsZero(std::string_view digits) {
    return digits.find_first_not_of("0.") == std::string_view::npos;
}

}  // namespace

// A negative amount skips the units and is written as a rounded whole number, so "-5000" stays
// "-5000".
std::string GameTool::FormatCoin(std::string_view coin, int32_t fixNum) {
    const DecimalText d = ParseDecimal(coin);
    if (!d.negative) {
        for (const CoinUnit& unit : kCoinUnits) {
            const auto exponent = static_cast<size_t>(unit.exponent);
            // A number reaches 10^n when it has more than n whole digits. "1234567" has 7, too few
            // for "b" but enough for "m"; the split leaves "1" before the point and "234567" after
            // it, which two decimals turn into "1.23m".
            if (d.whole.size() <= exponent) continue;  // below 10^exponent
            const size_t split = d.whole.size() - exponent;
            // The unit is not chosen again after rounding: "999999" with two decimals gives
            // "1000.00k".
            return RoundAwayFromZero(d.whole.substr(0, split), d.whole.substr(split) + d.fraction, fixNum) +
                   unit.suffix;
        }
    }
    const std::string rounded = RoundAwayFromZero(d.whole, d.fraction, 0);
    // An amount such as "-0.3" rounds to "0" and is written without its sign.
    if (!d.negative || IsZero(rounded)) return rounded;
    std::string text(1, '-');
    text.append(rounded);
    return text;
}

// ---- tween recipes -------------------------------------------------------------------------------

void GameTool::PlayScaleAnimale(engine::GameObject& obj, float scale, float time1, float time2,
                                std::function<void()> callbakc, engine::Ease ease0, engine::Ease ease1) {
    engine::Ref<engine::Button> button;
    // Only a button that is usable now is switched off and remembered. One that was already off,
    // for instance by a pulse still running, is left alone and not switched on at the end of this
    // pulse.
    if (auto* b = obj.GetComponent<engine::Button>(); b && b->interactable && b->enabled()) {
        b->SetEnabled(false);
        button = engine::Ref<engine::Button>(b);
    }
    engine::Transform& transform = obj.transform();
    const engine::Vector3 current = transform.localScale();
    // The sign of the current scale is carried over: from (-1, 1) with scale 1.2 the pulse goes to
    // (-1.2, 1.2) and then to (-1, 1).
    const float sx = current.x < 0 ? -scale : scale;
    const float sy = current.y < 0 ? -scale : scale;
    // The pulse ends at unit size, mirroring kept.
    const engine::Vector3 rest(sx < 0 ? -1.0f : 1.0f, sy < 0 ? -1.0f : 1.0f, 1.0f);
    const engine::Ref<engine::Transform> target(&transform);
    engine::tweens::Scale(transform, engine::Vector3(sx, sy, 1.0f), time1)
        .SetEase(ease0)
        .OnComplete([target, rest, time2, ease1, button, callbakc = std::move(callbakc)] {
            // When the transform is gone by now, the second half and the caller's callback are
            // both dropped.
            if (!target) return;
            engine::tweens::Scale(*target, rest, time2).SetEase(ease1).OnComplete([button, callbakc] {
                if (button) button->SetEnabled(true);
                if (callbakc) callbakc();
            });
        });
}

engine::Tween GameTool::PlayColorAnimale(engine::Image& image, float num, float time1,
                                         std::function<void()> callback) {
    return PlayImgFadeAnimation(image, num, time1, engine::Ease::InOutSine, std::move(callback));
}

engine::Tween GameTool::PlayImgFadeAnimation(engine::Image& image, float value, float time, engine::Ease ease,
                                             std::function<void()> callback) {
    const engine::Ref<engine::Image> target(&image);
    // The alpha is reached through a Ref, so a tween that outlives its image reads 0 and writes
    // nothing.
    engine::Tween tween = engine::tweens::To<float>([target] { return target ? target->color.a : 0.0f; },
                                                    [target](const float& a) {
                                                        if (target) target->color.a = a;
                                                    },
                                                    value, time);
    tween.SetTarget(engine::Ref<engine::Object>(&image)).SetEase(ease);
    if (callback) tween.OnComplete(std::move(callback));
    return tween;
}

engine::Tween GameTool::PlayMoveAnimation(engine::Transform& trans, const engine::Vector3& pos, float time,
                                          engine::Ease ease, std::function<void()> callback) {
    engine::Tween tween = engine::tweens::LocalMove(trans, pos, time);
    tween.SetEase(ease);
    if (callback) tween.OnComplete(std::move(callback));
    return tween;
}

// ---- idle pulse of reward items ------------------------------------------------------------------

void GameTool::PLayMissionExpRewardItemAni(engine::Transform& transform) {
    // An item that already has a timer keeps it, so repeated calls do not stack pulses. Otherwise
    // this check has just set the scale to 1, the size from which the pulses start.
    if (PLayMissionExpRewardItemTweenContinue(transform)) return;
    engine::GameObject& obj = transform.gameObject();
    StopAllAni(obj);
    // Drawn anew for each item, so items started together do not pulse in step.
    const double interval = CSUtils::RandomFloat(2.2f, 2.6f);
    const engine::Ref<engine::Transform> target(&transform);
    engine::Subscription timer =
        engine::Scheduler::Get().Every(interval,
                                       [target](int64_t) {
                                           if (target) PLayMissionExpRewardItemTween(*target);
                                       },
                                       {.owner = engine::Ref<engine::GameObject>(&obj)});
    ObjectTimers::Of(obj).Add(std::move(timer));
}

// One pulse takes 1.2 s, less than the shortest interval of 2.2 s. It is therefore over before the
// next tick reads the scale as its origin; a tick in mid-pulse would take a stretched size for the
// resting one.
void GameTool::PLayMissionExpRewardItemTween(engine::Transform& transform) {
    const engine::Vector3 origin = transform.localScale();
    const engine::Ref<engine::Transform> target(&transform);
    engine::tweens::Scale(transform, origin * MissionRewardScale, 1.0f)
        .SetEase(engine::Ease::InElastic)
        .OnComplete([target, origin] {
            // If the timers were disposed during the stretch, the check itself puts the scale back
            // to 1 and the way back is skipped.
            if (!target || !PLayMissionExpRewardItemTweenContinue(*target)) return;
            engine::tweens::Scale(*target, origin, 0.2f).SetEase(engine::Ease::OutSine).OnComplete([target] {
                if (target) PLayMissionExpRewardItemTweenContinue(*target);
            });
        });
}

bool GameTool::PLayMissionExpRewardItemTweenContinue(engine::Transform& transform) {
    const ObjectTimers* timers = ObjectTimers::Find(transform.gameObject());
    // Any timer bound to the object counts here, not just the one of the pulse.
    if (timers && timers->Count() > 0) return true;
    transform.SetLocalScale(engine::Vector3(1, 1, 1));
    return false;
}

void GameTool::StopAllAni(engine::GameObject& obj) {
    if (ObjectTimers* timers = ObjectTimers::Find(obj)) timers->DisposeAll();
    // The scale stays where the killed tween left it.
    engine::tweens::KillTweens(obj.transform());
}

// ---- dates and maps ------------------------------------------------------------------------------

std::string GameTool::IntToTwoLengthString(int32_t num) {
    return CSUtils::IntToTwoLengthString(num);
}

std::string GameTool::TimeToString(engine::TimeSpan span) {
    return CSUtils::TimeToString(span);
}

std::string GameTool::TimeToString(engine::DateTime dateTime) {
    return CSUtils::TimeToString(dateTime);
}

std::string GameTool::GetNowTimeToString() {
    return CSUtils::GetNowTimeToString();
}

engine::DateTime GameTool::GetNextMonthFirestData() {
    const engine::DateTime now = engine::DateTime::Now();
    // Starting from day 1 keeps the month step free of short months, and December rolls over into
    // January of the next year.
    return engine::DateTime(now.Year(), now.Month(), 1, engine::DateTimeKind::Local).AddMonths(1);
}

engine::DateTime GameTool::GetHoursLaterDataTime(int32_t Hour) {
    return engine::DateTime::Now().AddHours(Hour);
}

engine::Dictionary<int32_t, int32_t>& GameTool::DicAddItem(engine::Dictionary<int32_t, int32_t>& dic,
                                                           int32_t type, int32_t num) {
    // A type already present is increased in place, a new one starts at num. The returned
    // reference is the caller's own map.
    if (int32_t* value = dic.Find(type))
        *value += num;
    else
        dic.Add(type, num);
    return dic;
}

}  // namespace Game
