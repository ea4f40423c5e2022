#pragma once
// The overhead titles: pooled copies of the templates on the title page (UIRoleTitle) that follow
// characters, devices, litter, cars and buildings on screen. Progress rings, state bars, emoji,
// the spy's health bar, money and happiness floats, talk bubbles, tap buttons and build
// countdowns. Placement runs once a frame after everything moved, and only while a title is
// shown: a character without a title costs nothing.
//
// Every deferred callback of a title (its timers, its tweens, the bob of a button) belongs to the
// title's life: a title handed back to the pool and out again to another character never sees
// the callbacks of its previous use. A title whose followed object is gone, or whose pooled
// object began another life, is handed back at the next placement.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/AddStateType.h"
#include "characters/UIPointMapper.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Subscription.h"
#include "engine/time/Tween.h"
#include "hospital/DepartmentType.h"
#include "ui/TitleBtnInfo.h"

namespace engine {
class Button;
class Image;
class Slider;
class Transform;
}  // namespace engine
class RoleBase;
class RoleEventBehaviour;
class UIRoleTitle;

class RoleTitleMgr : public Strake::Common::Singleton<RoleTitleMgr> {
  public:
    using BuildingFinish = std::function<void(int32_t id)>;
    using BuildingResidue = std::function<int32_t(int32_t id)>;
    using ClickHandler = std::function<void(const std::string& buttonName)>;

    // Where titles stand above what they follow, in world units.
    static constexpr float kTitleHeight = 1.5f;
    static constexpr float kFixRingHeight = 3.0f;
    static constexpr float kTrashButtonHeight = 0.75f;
    // Where a new title waits for its first placement: off screen.
    static constexpr float kParked = 99999.0f;
    static constexpr float kEmojiSeconds = 2.0f;
    static constexpr float kBubblePopSeconds = 0.1f;
    static constexpr float kFloatSeconds = 1.0f;
    static constexpr float kFloatRise = 3.0f;
    static constexpr float kBobHeight = 0.6f;
    static constexpr float kBobSeconds = 0.7f;
    static constexpr float kSpyHp = 3.0f;

    RoleTitleMgr();
    ~RoleTitleMgr() override;
    void Init() override;

    // ---- talk slot: one title per followed object (rings, state bars, bubbles, countdowns) ----
    void AddToTalkRoleList(RoleBase* role, engine::Transform* title);
    void AddToTalkRoleList(engine::Transform* key, engine::Transform* title);
    void RemoveTalkEvent(RoleBase* role);
    void RemoveTalkEvent(engine::Transform* key);
    engine::Transform* GetRoleTalkTransform(engine::Transform* key);
    // Forgets every talk-slot title without handing it back.
    void ClearTalkEvent();

    // ---- passive titles ------------------------------------------------------------------------
    void AddCureTime(RoleBase* role, float seconds);
    void AddCureTime(engine::Transform* key, float seconds);
    // Fills the image from empty to full over the seconds, for as long as this use of its ring lasts.
    void SetCureTitleStayTime(engine::Image* fill, float seconds);
    // The fill image of the device's repair ring, made when missing; the caller drives it.
    engine::Image* AddFixDepartmentTime(engine::Transform* device);
    void RemoveFixDepartmentTime(engine::Transform* device);
    // Throws std::out_of_range naming "addState" for a kind outside the four.
    void AddStateTitle(RoleBase* role, AddStateType addState, int32_t initialNum, int32_t endNum, float time);
    void AddEmojiEvent(RoleBase* role, int32_t emojiId);
    void RemoveMoodEvent(RoleBase* role);
    void RecycleMood(RoleBase* role);
    void ShowMoodBubble(engine::Transform* bubble);
    void HideMoodBubble(engine::Transform* bubble, std::function<void()> callback);
    void AddSpyHpBar(RoleBase* spy);
    void ResetSpyHpBar(RoleBase* spy);
    engine::Slider* GetSpyHpBar(RoleBase* spy);
    void RecycleSpyHpBar(RoleBase* spy);
    void RemoveSpyHpBar(RoleBase* spy);
    // Credits the money (the cure pay through the game manager for CurePatient, plain gold for
    // anything else) and shows it rising from the point. Without a camera the credit is still made.
    void AddMoenyTitle(const engine::Vector3& worldPos, int32_t money, GameEvent gameEvent);
    void AddGoodRateEffect(RoleBase* role, int32_t rate);
    void RecycleRole(RoleBase* role);
    void Clear();
    void OnSceneMove(int32_t key, const QEventSystem::Args& args);
    void OnSceneScele(int32_t key, const QEventSystem::Args& args);

    // ---- talk texts and bubbles ------------------------------------------------------------------
    void InitTalkingDict();
    std::vector<std::string> GetTalkDictWithType(DepartmentType type, bool isDoctor);
    std::string GetRandomTalking(DepartmentType type, bool isDoctor);
    std::string GetDoctorRandomTalking(DepartmentType type) { return GetRandomTalking(type, true); }
    std::string GetPatientRandomTalking(DepartmentType type) { return GetRandomTalking(type, false); }
    void AddRoleSelfTalk(RoleBase* role, const std::string& text);
    // Consultations show no bubble.
    void AddTalkEvent(RoleBase*, RoleBase*) {}
    void OnEndRoleTalk(int32_t key, const QEventSystem::Args& args);

    // ---- tap buttons and build countdowns ----------------------------------------------------
    void SetTitleBtnTween(TitleBtnInfo& info);
    void AddFixDeviceClick(RoleEventBehaviour* point);
    void AddFixDeviceClickList(RoleEventBehaviour* point, engine::Transform* title);
    void RemoveFixDeviceClickList(DepartmentType departmentType, int32_t cureDeviceIndex);
    void RemoveFixDeviceClickList(RoleEventBehaviour* point);
    void AddCleanTrashClick(engine::Transform* trash);
    void AddCleanTrashClickList(engine::Transform* trash, engine::Transform* title);
    void RemoveCleanTrashClickList(engine::Transform* trash);
    void AddClickAwardCar(engine::Transform* car, ClickHandler onClick);
    void AddClickAwardCarList(engine::Transform* car, engine::Transform* title);
    engine::Button* GetClickAwardCar(engine::Transform* car);
    void RemoveClickAwardCarList(engine::Transform* car);
    void AddBuildingTimeDepartment(engine::Transform* lockMarker, int32_t residueSecond, int32_t totalSecond,
                                   DepartmentType departmentType, BuildingFinish finish,
                                   BuildingResidue residue);
    void AddBuildingTimeRegion(engine::Transform* lockBox, int32_t residueSecond, int32_t totalSecond,
                               int32_t regionId, BuildingFinish finish, BuildingResidue residue);
    void AddBuildingTime(engine::Transform* key, engine::Transform* title, int32_t residueSecond,
                         int32_t totalSecond, int32_t id, BuildingFinish finish, BuildingResidue residue);
    // The countdown bar's fill: the part of the build done. A build of no length is done.
    static float BuildingProgress(int32_t residueSecond, int32_t totalSecond);

    // ---- what tests and the tutorial read ------------------------------------------------------
    engine::Transform* GetMoodBubble(RoleBase* role);
    engine::Transform* GetFixDepartmentRing(engine::Transform* device);
    engine::Transform* GetFixDeviceClick(RoleEventBehaviour* point);
    engine::Transform* GetCleanTrashClick(engine::Transform* trash);
    // Money and happiness floats rising now.
    std::vector<engine::Transform*> MoneyTitles() const;
    std::vector<engine::Transform*> GoodRateTitles() const;
    // Titles of every kind shown now.
    size_t TitleCount() const;
    // The placement step runs each frame while this is true.
    bool IsPlacing() const { return !placement_.IsDisposed(); }

    const engine::Dictionary<DepartmentType, std::vector<std::string>>& DoctorTalkDict() const {
        return m_doctorTalkDict;
    }
    const engine::Dictionary<DepartmentType, std::vector<std::string>>& PatientTalkDict() const {
        return m_patientTalkDict;
    }

    float LastClickTime = 0;
    // Scratch: the world point an emoji bubble or a spy's health bar is being placed over.
    engine::Vector3 moodPos{0, 0, 0};

  private:
    // What a title was last placed from. While the world point it stands over, its own pose and
    // the frame's mapping are as they were, the title already stands where it belongs: nothing is
    // mapped and the interface is not touched (a character that turns or is handed to another
    // parent on the spot keeps its title as it is).
    struct Placement {
        uint64_t mapping = 0;  // 0 before the first placement
        uint32_t titlePose = 0;
        engine::Vector3 point{0, 0, 0};  // the world point placed over
        bool Holds(const engine::Transform& title, const engine::Vector3& at, uint64_t frameMapping) const {
            return mapping == frameMapping && titlePose == title.poseVersion() && point == at;
        }
    };
    // A title and the object it follows; each is checked against the life it had when shown.
    struct FollowedTitle {
        engine::Ref<engine::Transform> key;
        engine::ObjectLife keyLife;
        engine::Ref<engine::Transform> title;
        engine::ObjectLife titleLife;
        Placement placed;
        bool Stale() const { return !keyLife.Alive() || !titleLife.Alive(); }
    };
    // A float and the world point it stands at now.
    struct FloatTitle {
        engine::Ref<engine::Transform> title;
        engine::ObjectLife titleLife;
        engine::Vector3 point{0, 0, 0};
        engine::Tween rise;
        Placement placed;
    };
    struct ButtonTitle {
        FollowedTitle followed;
        engine::Ref<RoleEventBehaviour> point;  // repair buttons only
        std::shared_ptr<TitleBtnInfo> info;
    };
    using TitleMap = engine::Dictionary<uint64_t, FollowedTitle>;
    using FloatMap = engine::Dictionary<uint64_t, FloatTitle>;
    using ButtonMap = engine::Dictionary<uint64_t, ButtonTitle>;

    // The manager while it exists: deferred callbacks ask for it rather than keep it.
    static RoleTitleMgr* Running();
    static uint64_t KeyOf(const engine::Object& object);
    static engine::Transform* KeyTransform(RoleBase* role);
    static FollowedTitle Follow(engine::Transform& key, engine::Transform& title);
    // The live entry of the key; a stale one is dropped (its title handed back when it still
    // belongs to it) and reads as none.
    static FollowedTitle* Live(TitleMap& map, engine::Transform* key);
    static ButtonTitle* Live(ButtonMap& map, engine::Transform* key);
    static void Release(const FollowedTitle& entry);
    static void ReleaseButton(const ButtonTitle& entry);

    UIRoleTitle* Page() const;
    // A copy of the template from the pool, put into the template's container.
    engine::Transform* TakeTitle(engine::Transform* prefab);
    static void Park(engine::Transform& title);
    void StartPlacement();
    void PlaceTitles();
    bool AnyTitle() const;
    // Each places nothing without a mapper (no camera), but still hands back stale titles.
    // `at` is scratch for the world point each title is placed over.
    void PlaceFollowed(TitleMap& map, float height, const UIPointMapper* mapper, engine::Vector3& at);
    void PlaceButtons(ButtonMap& map, float height, bool shown, const UIPointMapper* mapper);
    void PlaceFloats(FloatMap& map, const UIPointMapper* mapper);
    // Places the title over the key's position plus the offset (over the offset alone without a key).
    void PlaceOver(engine::Transform& title, const engine::Transform* key, const engine::Vector3& offset,
                   Placement& placed, const UIPointMapper& mapper) const;
    // Removes the key's talk-slot title only while it is still this one.
    void RemoveTalkEventIf(engine::Transform* key, const engine::ObjectLife& title);
    void RemoveMoodEventIf(engine::Transform* key, const engine::ObjectLife& bubble);
    void RiseFloat(FloatMap RoleTitleMgr::*which, engine::Transform& title,
                   std::function<engine::Vector3()> origin);
    ButtonTitle* AddButton(ButtonMap& map, engine::Transform* key, engine::Transform* title);
    static void RemoveButton(ButtonMap& map, engine::Transform* key);
    void AddBuilding(engine::Transform* key, engine::Transform* prefab, bool isRegion, int32_t residueSecond,
                     int32_t totalSecond, int32_t id, BuildingFinish finish, BuildingResidue residue);

    engine::Ref<engine::GameObject> uiRoleTitle;  // the title page's root
    TitleMap talkRoleList;
    TitleMap moodRoleList;
    TitleMap spyHpBarList;
    FloatMap addMoneyList;
    FloatMap goodRateList;
    TitleMap fixDepartmentList;
    ButtonMap fixDeviceClickList;
    ButtonMap cleanTrashClickList;
    ButtonMap clickAwardCarList;
    engine::Dictionary<DepartmentType, std::vector<std::string>> m_doctorTalkDict;
    engine::Dictionary<DepartmentType, std::vector<std::string>> m_patientTalkDict;

    engine::Subscription placement_;
    std::vector<uint64_t> scratch_;
    // Counts the frames' mappings, moving on whenever one maps differently from the last.
    uint64_t mapping_ = 0;
    std::optional<UIPointMapper::Fold> lastFold_;
    std::optional<UIPointMapper> lastMapper_;  // taken again while nothing it is made from moved
};
