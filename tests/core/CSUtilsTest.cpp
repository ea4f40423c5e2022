/*
 * Pins the exact results of the static helpers in CSUtils: random draws, timestamps, date and text
 * formats, parsing, geometry and tween clean-up. Most tests compare a helper with fixed values,
 * often from a table whose rows sit on both sides of a limit. Helpers that depend on surroundings
 * read shared state, so their tests first set the clock, the screen, the language or the stored
 * country. Edge results are pinned along with the usual ones, so a change that merely tidies a
 * helper can fail here and should be checked against its callers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/CSUtils.h"
#include "core/CoreFixture.h"
#include "core/StorageTool.h"
#include "engine/base/Random.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Tweens.h"
#include "localisation/LanguageMgr.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::SystemLanguage;
using engine::Vector3;

using CSUtilsTest = CoreTest;

TEST_F(CSUtilsTest, RandomIntIncludesBothBounds) {
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(CSUtils::RandomInt(3, 3), 3);
        // An upper bound one below the lower gives the lower bound, so drawing an index with size
        // - 1 of an empty list yields 0 and does not throw. Two below, as in (5, 3) further down,
        // does throw.
        EXPECT_EQ(CSUtils::RandomInt(0, -1), 0);
    }
    // Seven slots let a face be its own index. Slot 0 catches a draw below the range.
    std::array<int, 7> counts{};
    for (int i = 0; i < 60000; ++i)
        ++counts[static_cast<size_t>(CSUtils::RandomInt(1, 6))];
    EXPECT_EQ(counts[0], 0);
    // 60000 draws give 10000 per face with a standard deviation of about 91, so 500 leaves more
    // than five deviations and a fair generator practically never fails.
    for (int face = 1; face <= 6; ++face)
        EXPECT_NEAR(counts[static_cast<size_t>(face)], 10000, 500) << "face " << face;
    EXPECT_THROW(CSUtils::RandomInt(5, 3), std::out_of_range);
}

TEST_F(CSUtilsTest, RandomDrawsFromArrays) {
    for (int i = 0; i < 100; ++i) {
        const float f = CSUtils::RandomFloat(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LT(f, 2.0f);
    }
    // Asking for five of three items gives each item once and no repeats. The order is random,
    // hence the sort.
    std::vector<int32_t> drawn = CSUtils::randomArrayItems(std::vector<int32_t>{4, 5, 6}, 5);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int32_t>{4, 5, 6}));
    EXPECT_TRUE(CSUtils::randomArrayItems(std::vector<int32_t>{4, 5, 6}, 0).empty());
    // With nothing to draw from, the result is the type's default: 0 or a null reference. A caller
    // cannot tell that 0 from a drawn one.
    EXPECT_EQ(CSUtils::RandomArrayItem(std::vector<int32_t>{}), 0);
    EXPECT_EQ(CSUtils::RandomListItem(std::vector<engine::Ref<engine::GameObject>>{}), nullptr);
}

TEST_F(CSUtilsTest, SecondTimestampRoundsHalvesToEven) {
    const auto utc = [](int second, int ms) {
        return DateTime(1970, 1, 1, 0, 0, second, ms, DateTimeKind::Utc);
    };
    // Halves go to the even second: 0.5 s gives 0 but 1.5 s gives 2. Rounding halves up would give
    // 1 for the first.
    EXPECT_EQ(CSUtils::GetSecondTimestamp(utc(0, 600)), 1);
    EXPECT_EQ(CSUtils::GetSecondTimestamp(utc(0, 500)), 0);
    EXPECT_EQ(CSUtils::GetSecondTimestamp(utc(1, 500)), 2);
    EXPECT_EQ(CSUtils::GetSecondTimestamp(utc(0, 499)), 0);
    clock().SetOffset(engine::TimeSpan(2, 0, 0));
    // Local times are converted first: with an offset of two hours, 03:00 local is 01:00 UTC,
    // which is 3600 s.
    EXPECT_EQ(CSUtils::GetSecondTimestamp(DateTime(1970, 1, 1, 3, 0, 0, DateTimeKind::Local)), 3600);
    // Without an argument the helper reads the fixture's clock, so the result is fixed and does
    // not depend on the machine.
    EXPECT_EQ(CSUtils::GetSecondTimestamp(),
              DateTime(2026, 3, 2, 9, 0, 0, DateTimeKind::Utc).ToUnixTimeSeconds());
}

TEST_F(CSUtilsTest, DurationTexts) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // The format grows with the value: minutes and seconds below 3600, hours from there, days from
    // 86400. So 90061 = 86400 + 3600 + 60 + 1 reads "1 day 01:01:01". Negative values count as 0.
    const Case cases[] = {
        {-5, "00:00"},
        {0, "00:00"},
        {59, "00:59"},
        {307, "05:07"},
        {3599, "59:59"},
        {3600, "01:00:00"},
        {3723, "01:02:03"},
        {86399, "23:59:59"},
        {86400, "1 day 00:00:00"},
        {90061, "1 day 01:01:01"},
        {172799, "1 day 23:59:59"},
        {172800, "2 days 00:00:00"},
        {259205, "3 days 00:00:05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSUtils::AutoChangeSecondsFormat(c.seconds), c.text) << c.seconds;
    // This form never turns to hours: 6000 s stay 100 minutes.
    EXPECT_EQ(CSUtils::ChangeSecondsToMinutes(6000), "100:00");
    // Division and remainder both truncate towards zero, so -65 splits into -1 and -5 and each
    // part carries its own sign.
    EXPECT_EQ(CSUtils::ChangeSecondsToMinutes(-65), "-01:-05");
    // 1.01 minutes are 60.6 s, shown as 61.
    EXPECT_EQ(CSUtils::ChangeMinuteToMinutes(1.01f), "01:01");
    EXPECT_EQ(CSUtils::IntToTwoLengthString(7), "07");
    EXPECT_EQ(CSUtils::IntToTwoLengthString(12), "12");
    // Padding goes by the value being below 10, not by the text's length, so the zero lands before
    // the minus sign.
    EXPECT_EQ(CSUtils::IntToTwoLengthString(-3), "0-3");
    // The day of the span is dropped and only its clock part shown.
    EXPECT_EQ(CSUtils::TimeToString(engine::TimeSpan(1, 2, 3, 4)), "02:03:04");
    // This format uses a 12-hour clock without a marker, so 14 h reads 02. The two formats below
    // use 24 hours.
    EXPECT_EQ(CSUtils::TimeToString(DateTime(2024, 3, 5, 14, 7, 9)), "2024/03/05 02:07:09");
    clock().Set(DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc));
    EXPECT_EQ(CSUtils::GetNowTimeToString(), "2024-03-05 14:07:09");
    EXPECT_EQ(CSUtils::GetCurTimeStr(), "2024-03-05 14:07:09");
}

TEST_F(CSUtilsTest, DayAndWeekTestsAcrossYearEnds) {
    struct Case {
        DateTime a, b;
        bool sameWeek;
    };
    // Weeks run from Monday to Sunday and may span New Year. Comparing week numbers alone would
    // fail on the first and third rows.
    const Case cases[] = {
        {DateTime(2024, 12, 30, 8, 0, 0), DateTime(2025, 1, 2, 20, 0, 0), true},  // one week over New Year
        {DateTime(2025, 12, 28), DateTime(2025, 12, 29), false},                  // Sunday, then Monday
        {DateTime(2024, 3, 5), DateTime(2025, 3, 4), false},  // Tuesdays 52 weeks apart, week 10 both
        {DateTime(2025, 3, 3), DateTime(2025, 3, 9, 23, 59, 59), true},
        {DateTime(2025, 3, 9, 23, 59, 59), DateTime(2025, 3, 10), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSUtils::IsInSameWeek(c.a, c.b), c.sameWeek) << c.a.ToString() << " / " << c.b.ToString();
    EXPECT_EQ(CSUtils::GetWeekOfYear(DateTime(2024, 3, 5)), CSUtils::GetWeekOfYear(DateTime(2025, 3, 4)));
    EXPECT_EQ(CSUtils::GetWeekOfYear(DateTime(2024, 1, 1)), 1);
    // Week numbers restart on 1 January: the last day of the year is in week 53 and the next day
    // in week 1, although both lie in one Monday-to-Sunday week.
    EXPECT_EQ(CSUtils::GetWeekOfYear(DateTime(2024, 12, 31)), 53);
    EXPECT_EQ(CSUtils::GetWeekOfYear(DateTime(2025, 1, 1)), 1);
    // The calendar date decides, not the distance: nearly 24 hours apart is the same day, one
    // second across midnight is not.
    EXPECT_TRUE(CSUtils::IsInSameDay(DateTime(2024, 12, 31, 0, 0, 0), DateTime(2024, 12, 31, 23, 59, 59)));
    EXPECT_FALSE(CSUtils::IsInSameDay(DateTime(2024, 12, 31, 23, 59, 59), DateTime(2025, 1, 1)));

    clock().Set(DateTime(2025, 1, 1, 12, 0, 0, DateTimeKind::Utc));  // a Wednesday
    // That week's Monday lies in the old year. The Friday before it belongs to last week, which
    // must not include the current one.
    EXPECT_TRUE(CSUtils::IsThisWeek(DateTime(2024, 12, 30)));
    EXPECT_TRUE(CSUtils::IsLastWeek(DateTime(2024, 12, 27)));
    EXPECT_FALSE(CSUtils::IsLastWeek(DateTime(2024, 12, 30)));
}

TEST_F(CSUtilsTest, TextConversions) {
    EXPECT_EQ(CSUtils::Str2IntArray("", ','), std::vector<int32_t>{});
    EXPECT_EQ(CSUtils::Str2IntList("", ','), std::vector<int32_t>{0});
    // An empty item between separators counts as 0, so later items keep their positions.
    EXPECT_EQ(CSUtils::Str2IntArray("3,,5", ','), (std::vector<int32_t>{3, 0, 5}));
    EXPECT_EQ(CSUtils::Str2IntList(" 1| -2 |+3", '|'), (std::vector<int32_t>{1, -2, 3}));
    EXPECT_EQ(CSUtils::Str2Int(""), 0);
    // Written as a subtraction because 2147483648 does not fit an int, so the literal with a minus
    // sign would have a wider type.
    EXPECT_EQ(CSUtils::Str2Int("-2147483648"), -2147483647 - 1);
    EXPECT_THROW(CSUtils::Str2Int("2147483648"), std::out_of_range);
    // The whole text has to be one decimal number: trailing characters, a lone sign or a hex
    // prefix are refused.
    for (const char* bad : {"1a", "--1", "1 2", "+", "0x10"})
        EXPECT_THROW(CSUtils::ParseInt(bad), FormatException) << bad;
    EXPECT_EQ(CSUtils::Str2StringArray("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_FALSE(CSUtils::StringToStringArray("").has_value());
    EXPECT_EQ(*CSUtils::StringToStringArray("a,b"), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(CSUtils::StringToIntArray("").has_value());
    // Stricter than Str2IntArray, which reads the same gap as 0: the two are not interchangeable.
    EXPECT_THROW(CSUtils::StringToIntArray("1,,2"), FormatException);
    // The repeated 3 is kept once.
    EXPECT_EQ(CSUtils::StringToIntHashSet("3,1,3")->Count(), 2u);
    EXPECT_EQ(CSUtils::GetEnumValue<SystemLanguage>("Korean"), 23);
    EXPECT_THROW(CSUtils::GetEnumValue<SystemLanguage>("Klingon"), std::invalid_argument);
}

TEST_F(CSUtilsTest, ColoursPathsAndCurves) {
    // Six digits leave out alpha, which then counts as fully opaque.
    const engine::Color red = CSUtils::ColorFromHex("ff0000");
    EXPECT_EQ(red, (engine::Color{1, 0, 0, 1}));
    // A leading # is not skipped: the text gives opaque black and no exception, so callers have to
    // strip it.
    EXPECT_EQ(CSUtils::ColorFromHex("#ff0000"), (engine::Color{0, 0, 0, 1}));
    const engine::Color green = CSUtils::ColorFromHex("00FF0080");
    EXPECT_EQ(green, (engine::Color{0, 1, 0, 128.0f / 255.0f}));
    EXPECT_THROW(CSUtils::ColorFromHex("gg0000"), FormatException);
    // 0.5 * 255 = 127.5 becomes 128, hex 80.
    EXPECT_EQ(CSUtils::ColorToHex(engine::Color{1, 0.5f, 0, 1}), "FF8000FF");

    EXPECT_EQ(CSUtils::PathToFileName("Prefab\\Role\\Npc_HuShi_01"), "Npc_HuShi_01");
    EXPECT_EQ(CSUtils::PathToFileName("Prefab/Role/Npc_HuShi_01"), "Npc_HuShi_01");
    EXPECT_EQ(CSUtils::PathToFileName("Prefab/"), "");
    EXPECT_EQ(CSUtils::PathToFileName("Npc"), "Npc");
    EXPECT_EQ(CSUtils::PathToFileNameToLower("A/Npc_HuShi"), "npc_hushi");

    // Gives the exponent for exact powers of two and 0 for everything else, so 6 gives 0 although
    // it is divisible by 2. A result of 0 therefore does not tell 1 from a number that is no
    // power.
    for (const auto& [num, k] :
         std::vector<std::pair<int, int>>{{8, 3}, {6, 0}, {1, 0}, {0, 0}, {1024, 10}, {-8, 0}})
        EXPECT_EQ(CSUtils::PowerOfTwo(num), k) << num;

    // a is the start, c the control point and b the end. The helpers take them in the order a, c,
    // b.
    const Vector3 a(0, 0, 0), c(2, 4, 0), b(4, 0, 0);
    const auto points = CSUtils::GetBeizerList(a, c, b, 4);
    ASSERT_EQ(points.size(), 4u);
    // Point i of n lies at i/n, counted from 1: the start is left out and the last point is
    // exactly the end.
    EXPECT_EQ(points.back(), b);
    EXPECT_EQ(points.front(), CSUtils::CalculateCubicBezierPoint(0.25f, a, c, b));
    // By hand at 0.25: 2 * 0.75 * 0.25 * (2, 4) + 0.0625 * (4, 0) = (0.75, 1.5) + (0.25, 0) = (1,
    // 1.5).
    EXPECT_EQ(points.front(), Vector3(1.0f, 1.5f, 0));
    EXPECT_TRUE(CSUtils::GetBeizerList(a, c, b, 0).empty());
}

TEST_F(CSUtilsTest, CurrentLanguageTestsFollowTheChosenLanguage) {
    const std::pair<SystemLanguage, bool> chinese[] = {{SystemLanguage::ChineseSimplified, true},
                                                       {SystemLanguage::ChineseTraditional, true},
                                                       {SystemLanguage::Japanese, false},
                                                       {SystemLanguage::English, false}};
    for (const auto& [lang, isChinese] : chinese) {
        // The helpers take no argument and read the manager's language, so it is set before each
        // check.
        LanguageMgr::GetInstance().SetSystemLanguage(lang);
        EXPECT_EQ(CSUtils::IsCurrentChineseLanguage(), isChinese) << engine::ToString(lang);
        EXPECT_TRUE(CSUtils::IsCurrentSupportedLanguage()) << engine::ToString(lang);
    }
}

TEST_F(CSUtilsTest, LanguagesOfCountryCodes) {
    struct Case {
        const char* area;
        SystemLanguage language;
    };
    // Codes must match exactly, in upper case: "cn" falls through to English like an unknown
    // country. Some countries are known by both their two-letter and three-letter codes.
    const Case cases[] = {
        {"CN", SystemLanguage::ChineseSimplified},
        {"MY", SystemLanguage::ChineseSimplified},
        {"SG", SystemLanguage::ChineseSimplified},
        {"CHN", SystemLanguage::ChineseSimplified},
        {"TW", SystemLanguage::ChineseTraditional},
        {"HK", SystemLanguage::ChineseTraditional},
        {"MO", SystemLanguage::English},
        {"JPN", SystemLanguage::Japanese},
        {"JP", SystemLanguage::Japanese},
        {"KOR", SystemLanguage::Korean},
        {"", SystemLanguage::English},
        {"cn", SystemLanguage::English},
        {"US", SystemLanguage::English},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSUtils::GetLanguageByArea(c.area), c.language) << c.area;
    // Two separate questions: an area can count as Traditional Chinese without being a supported
    // one.
    EXPECT_TRUE(CSUtils::IsChineseTraditionalArea("MAC"));
    EXPECT_FALSE(CSUtils::IsSupportedArea("MAC"));
    EXPECT_FALSE(CSUtils::IsSupportedLanguage(SystemLanguage::Unknown));
    EXPECT_TRUE(CSUtils::IsSupportedLanguage(SystemLanguage::Chinese));
    EXPECT_FALSE(CSUtils::IsSupportedLanguage(SystemLanguage::French));
    // Plain Chinese shares the short name of Traditional Chinese, not that of Simplified.
    EXPECT_EQ(CSUtils::GetLanguageShortName(SystemLanguage::Chinese), "cht");
    EXPECT_EQ(CSUtils::GetLanguageShortName(SystemLanguage::ChineseTraditional), "cht");
    EXPECT_EQ(CSUtils::GetLanguageShortName(SystemLanguage::ChineseSimplified), "chs");
    EXPECT_EQ(CSUtils::GetLanguageShortName(SystemLanguage::German), "others");

    // The area type follows the stored country name, so it changes as soon as the name does.
    Tools::StorageTool::Current().g_Country = "中国大陆";
    EXPECT_EQ(Tools::StorageTool::GetLocalAreaType(), LocalAreaType::China);
    Tools::StorageTool::Current().g_Country = "Japan";
    EXPECT_EQ(Tools::StorageTool::GetLocalAreaType(), LocalAreaType::Other);
}

TEST_F(CSUtilsTest, ScreenAndGeometry) {
    // Width to height is 0.75 here and 0.5625 for the second size, which no longer counts as a
    // tablet.
    engine::Screen::SetResolution(1536, 2048);
    EXPECT_TRUE(CSUtils::IsTabletDevice());
    engine::Screen::SetResolution(1080, 1920);
    EXPECT_FALSE(CSUtils::IsTabletDevice());
    EXPECT_EQ(CSUtils::GetDeviceTypeName(), "iOS");             // every platform but Android
    EXPECT_FALSE(CSUtils::CameraCanLookPos(Vector3(0, 0, 0)));  // no camera
    auto& cameraObj = engine::GameObject::Create("Main Camera");
    // The camera is looked up as the main one, which goes by this tag.
    cameraObj.SetTag("MainCamera");
    cameraObj.transform().SetLocalPosition(Vector3(0, 0, -10));
    cameraObj.AddComponent<engine::Camera>();  // orthographic, half height 5: half width 2.8125
    EXPECT_TRUE(CSUtils::CameraCanLookPos(Vector3(2.8125f, 0, 0)));  // the right edge
    EXPECT_FALSE(CSUtils::CameraCanLookPos(Vector3(2.9f, 0, 0)));
    EXPECT_EQ(CSUtils::Convert3DWorldPosToScreenPos(Vector3(0, 0, 0)), engine::Vector2(540, 960));

    // Height is ignored: the points differ by 8 in y alone and are 0 apart. The next pair measures
    // 3 and 4 along x and z, so 5.
    EXPECT_EQ(CSUtils::NavMeshDistance(Vector3(1, 5, 2), Vector3(1, -3, 2)), 0.0f);
    EXPECT_FLOAT_EQ(CSUtils::NavMeshDistance(Vector3(0, 5, 0), Vector3(3, 0, 4)), 5.0f);
    EXPECT_EQ(CSUtils::GetRandomPos(Vector3(1, 2, 3), 0), Vector3(1, 2, 3));
    // The point is random, so only its bounds are tested: the height stays and the horizontal
    // distance is below the radius.
    const Vector3 p = CSUtils::GetRandomPos(Vector3(1, 2, 3), 2);
    EXPECT_EQ(p.y, 2.0f);
    EXPECT_LT(CSUtils::NavMeshDistance(p, Vector3(1, 2, 3)), 2.0f);
    // 90 degrees at 45 degrees a second take 2 s.
    EXPECT_FLOAT_EQ(
        CSUtils::GetDOLocalRotateTime(engine::math::Euler(0, 0, 0), engine::math::Euler(0, 90, 0), 45), 2.0f);
}

TEST_F(CSUtilsTest, KillAllTweenStopsTweensBelowAndDestroyGoesAfter) {
    auto& parent = engine::GameObject::Create("parent");
    auto& child = engine::GameObject::Create("child", &parent.transform());
    auto& grandChild = engine::GameObject::Create("wheel", &child.transform());
    bool completed = false;
    // The tween sits two levels below the object passed to KillAllTween, so stopping only the
    // direct children would not be enough.
    engine::tweens::Scale(grandChild.transform(), 2.0f, 0.5f).OnComplete([&] { completed = true; });
    StepFrames(3);
    CSUtils::KillAllTween(&parent);
    EXPECT_EQ(engine::tweens::TweenCount(grandChild.transform()), 0);
    // Longer than the tween's 0.5 s, so a tween that was still alive would have completed.
    StepSeconds(1);
    EXPECT_FALSE(completed);
    // The scale stays where the tween was stopped. Killing neither jumps to the end value nor runs
    // OnComplete.
    EXPECT_LT(grandChild.transform().localScale().x, 2.0f);

    // A bare name is found at any depth, and a path from the parent works as well.
    EXPECT_EQ(CSUtils::FindChild(&parent.transform(), "wheel"), &grandChild.transform());
    EXPECT_EQ(CSUtils::FindChild(&parent.transform(), "child/wheel"), &grandChild.transform());
    EXPECT_EQ(CSUtils::FindChild(&parent.transform(), "nothing"), nullptr);

    // Ref turns null when its object is destroyed, so it can be asked afterwards. The plain
    // references child and grandChild must not be used after the clearing.
    const engine::Ref<engine::GameObject> ref(&child);
    CSUtils::ClearAllChild(&parent.transform());
    // No frame is stepped in between: the children are gone as soon as the call returns.
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(parent.transform().childCount(), 0);
}

}  // namespace
