#pragma once
// The game's static utilities: random draws (every chance in the game is drawn here, from the
// engine's one shared generator), timestamps, duration texts, day and week tests, text-to-number
// conversions, map helpers, colour hex texts, Bezier points, scene-object clean-up with their
// tweens, and the device, language-area and screen-geometry questions.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Dictionary.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {
class BoxCollider;
class SphereCollider;
class Camera;
class Component;
class GameObject;
class Transform;
}  // namespace engine

// A text that is not a number where one is expected (the runtime's format error).
class FormatException : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

class CSUtils {
  public:
    // ---- random draws --------------------------------------------------------------------------
    // Uniform in [min, max], both included; max = min - 1 also gives min. A lower max throws
    // std::out_of_range.
    static int32_t RandomInt(int32_t min, int32_t max);
    // min + (max - min) * u with u in [0, 1): below max.
    static float RandomFloat(float min, float max);
    static double randomFloat(double min, double max);

    // An element at a random position; T's default for an empty array.
    template <class T>
    static T RandomArrayItem(const std::vector<T>& array) {
        if (array.empty()) return T{};
        return array[static_cast<size_t>(RandomInt(0, static_cast<int32_t>(array.size()) - 1))];
    }
    template <class T>
    static T RandomListItem(const std::vector<T>& list) {
        return RandomArrayItem(list);
    }
    // min(count, size) distinct positions drawn without replacement, in draw order.
    template <class T>
    static std::vector<T> randomArrayItems(const std::vector<T>& list, int32_t count) {
        std::vector<T> result;
        if (count <= 0) return result;
        std::vector<T> copy = list;
        while (static_cast<int32_t>(result.size()) < count && !copy.empty()) {
            const auto index = static_cast<size_t>(RandomInt(0, static_cast<int32_t>(copy.size()) - 1));
            result.push_back(copy[index]);
            copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return result;
    }

    // ---- timestamps ----------------------------------------------------------------------------
    // Whole seconds since 1970-01-01 UTC, rounded to the nearest (halves to even).
    static int64_t GetSecondTimestamp();
    static int64_t GetSecondTimestamp(engine::DateTime dateTime);
    // Milliseconds since 1970-01-01 UTC, truncated.
    static int64_t GetTimestamp();

    // ---- duration and clock texts ----------------------------------------------------------------
    static std::string ChangeSecondsToMinutes(int32_t seconds);         // 05:07
    static std::string ChangeSecondsToHourMinutes(int32_t seconds);     // 01:02:03
    static std::string ChangeSecondsToDayHourMinutes(int32_t seconds);  // 1 day 01:01:01
    // "00:00" below 1 s; the day form above 86399 s; the minute form below 3600 s; else hours.
    static std::string AutoChangeSecondsFormat(int32_t seconds);
    static std::string ChangeMinuteToMinutes(float minutes);
    static std::string IntToTwoLengthString(int32_t num);
    static std::string GetCurTimeStr();
    static std::string GetNowTimeToString();  // yyyy-MM-dd HH:mm:ss
    static std::string TimeToString(engine::TimeSpan span);
    static std::string TimeToString(engine::DateTime dateTime);

    // ---- date tests ----------------------------------------------------------------------------
    // Week 1 holds 1 January; every Monday starts a new week.
    static int32_t GetWeekOfYear(engine::DateTime dateTime);
    static bool IsInSameDay(engine::DateTime firstDate, engine::DateTime secondDate);
    // The same Monday-to-Sunday week, across year ends too.
    static bool IsInSameWeek(engine::DateTime dt1, engine::DateTime dt2);
    static bool IsThisWeek(engine::DateTime date);
    static bool IsLastWeek(engine::DateTime date);

    // ---- text-to-number conversions --------------------------------------------------------------
    // Integers allow surrounding blanks and one leading sign; anything else throws FormatException
    // (std::out_of_range beyond 32 bits).
    static int32_t ParseInt(std::string_view text);
    static std::vector<int32_t> Str2IntArray(const std::string& str, char delimiter);
    static std::vector<int32_t> Str2IntList(const std::string& str, char delimiter);
    static int32_t Str2Int(const std::string& str);
    static std::vector<std::string> Str2StringArray(const std::string& str, char delimiter);
    static std::optional<std::vector<std::string>> StringToStringArray(const std::string& data);
    static std::optional<engine::HashSet<int32_t>> StringToIntHashSet(const std::string& data);
    static std::optional<std::vector<int32_t>> StringToIntArray(const std::string& data);
    // The value of the named member; throws std::invalid_argument for a name that is no member.
    template <engine::NamedEnum E>
    static int32_t GetEnumValue(std::string_view name) {
        if (auto value = engine::ParseEnum<E>(name)) return static_cast<int32_t>(*value);
        throw std::invalid_argument("Requested value '" + std::string(name) + "' was not found.");
    }

    // ---- maps and arrays -------------------------------------------------------------------------
    // The first key (in enumeration order) whose value equals `value`; K's default when none does.
    template <class K, class V>
    static K GetFirstIdWithValue(const engine::Dictionary<K, V>& dic, const V& value) {
        for (const auto& [key, v] : dic)
            if (v == value) return key;
        return K{};
    }
    template <class K, class V>
    static std::vector<K> GetAllIdsWithValue(const engine::Dictionary<K, V>& dic, const V& value) {
        std::vector<K> keys;
        for (const auto& [key, v] : dic)
            if (v == value) keys.push_back(key);
        return keys;
    }
    static bool IntArrayEquals(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
        return a == b;
    }

    // ---- colours ---------------------------------------------------------------------------------
    static std::string ColorToHex(const engine::Color& color);  // RRGGBBAA
    // 6 or 8 hexadecimal digits; any other length is opaque black; a bad digit throws FormatException.
    static engine::Color ColorFromHex(const std::string& hex);

    // ---- other -----------------------------------------------------------------------------------
    static int32_t PowerOfTwo(int32_t num);
    static float GetCostDiamondScaleFactor() { return 1.0f; }
    static std::string PathToFileName(const std::string& path);
    static std::string PathToFileNameToLower(const std::string& path);
    static std::string GetStreamingAssets();
    // segmentNum points B(i / segmentNum), i = 1 .. segmentNum: the start is left out, the end is last.
    static std::vector<engine::Vector3> GetBeizerList(const engine::Vector3& startPoint,
                                                      const engine::Vector3& controlPoint,
                                                      const engine::Vector3& endPoint, int32_t segmentNum);
    // The quadratic Bezier curve through p0 and p2 with control point p1.
    static engine::Vector3 CalculateCubicBezierPoint(float t, const engine::Vector3& p0,
                                                     const engine::Vector3& p1, const engine::Vector3& p2);

    // ---- scene-object clean-up -------------------------------------------------------------------
    // Kills, without completing them, the tweens of the transform and of everything below it.
    static void KillAllTween(const engine::Transform* transform);
    static void KillAllTween(const engine::GameObject* obj);
    // Kills the object's tweens, then destroys it (deferred).
    static void Destroy(engine::GameObject* obj);
    static void Destroy(engine::Component* component);
    static void ClearAllChild(engine::Transform* transform);
    // The child at the relative path, else the first hit of the same search in each child, depth first.
    static engine::Transform* FindChild(const engine::Transform* transform, std::string_view childPath);

    // ---- device ----------------------------------------------------------------------------------
    static bool IsIphoneXFamily() { return false; }
    static bool IsIphoneXR() { return false; }
    static bool IsTabletDevice();
    static bool IsAndroidDevice();
    static bool IsIosDevice();
    static std::string GetDeviceTypeName();
    // Whether a package of that name is installed.
    bool GetApkInfo(const std::string& appName) const;

    // ---- languages and country codes -------------------------------------------------------------
    static bool IsChineseLanguage(engine::SystemLanguage lang);
    static bool IsSupportedOtherLanguage(engine::SystemLanguage lang);
    static bool IsSupportedLanguage(engine::SystemLanguage lang);
    // The same tests on the game's current language.
    static bool IsCurrentChineseLanguage();
    static bool IsCurrentSupportedLanguage();
    static bool IsSupportedArea(std::string_view area);
    static bool IsChineseSimplifiedArea(std::string_view area);
    static bool IsChineseTraditionalArea(std::string_view area);
    static bool IsChineseArea(std::string_view area);
    static engine::SystemLanguage GetLanguageByArea(std::string_view area);
    static std::string GetLanguageShortName(engine::SystemLanguage lang);
    // The device's country code (upper case, possibly empty).
    static std::string AndroidGetCountry();

    // ---- screen and geometry ---------------------------------------------------------------------
    // The engine's main camera, else the camera registered with MainCameraMgr; nullptr when none.
    static engine::Camera* MainCamera();
    static engine::Vector2 Convert3DWorldPosToScreenPos(const engine::Vector3& worldPos);
    // The point of the interface root that lies over the world point; (0, 0), reported, when no
    // scene camera can see. A scene camera switched off for the frozen-scene backdrop is switched
    // on again by closing the backdrop.
    static engine::Vector2 Convert3DWorldPosToUIPos(const engine::Vector3& worldPos);
    // False without the engine's main camera (active and enabled); else whether the point lies on
    // the screen (edges included, depth not tested).
    static bool CameraCanLookPos(const engine::Vector3& worldPos);
    // Distance in the ground plane: heights ignored.
    static float NavMeshDistance(const engine::Vector3& a, const engine::Vector3& b);
    // Seconds of a turn from one rotation to the other at `speed` degrees per second.
    static float GetDOLocalRotateTime(const engine::Quaternion& orientation,
                                      const engine::Quaternion& targetOrientation, float speed);
    static engine::Vector3 GetRandomPos(const engine::Vector3& pos, float radius);
    // The four world corners of the box's bottom face.
    static std::vector<engine::Vector3> GetBoxColliderVertexPositions(const engine::BoxCollider& boxcollider);
    // Those corners as the scene camera shows them, taken into the world of the interface camera
    // at the same depth.
    static std::vector<engine::Vector3> GetBoxColliderVertex2DCameraPositions(
        const engine::BoxCollider& boxcollider);
    // Four points around the sphere's centre (half the radius out on each axis), mapped the same way.
    static std::vector<engine::Vector3> GetSphereColliderVertex2DCameraPositions(
        const engine::SphereCollider& sphereCollider);
    // The longer diagonal of the box's bottom face in interface units.
    static float GetBoxColliderDiagonalTo2DCamera(const engine::BoxCollider& boxcollider);
    // Copies target's local position, rotation, scale and name to copy; returns copy.
    static engine::GameObject& GameObjectCopyData(engine::GameObject& copy, const engine::GameObject& target);
};
