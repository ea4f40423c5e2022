#pragma once
// The base of every character: identity, bones, hand props and effects, and the entry points
// other systems call. A character is pooled: every life begins with Init and ends with Recycle,
// and Init starts a new life of its object, so nothing deferred in one life reaches the next.

#include <cstdint>
#include <string>

#include "characters/RoleTalkType.h"
#include "characters/RoleType.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hospital/DepartmentType.h"

class RoleAI;
class RoleAnimator;
class RoleData;
class RoleEventBehaviour;
class RoleNavMeshAgent;

class RoleBase : public engine::Component {
  public:
    virtual void Init(int32_t roleID, int32_t configID);
    // Fills each empty component reference by finding or adding the base kind; kinds find or add
    // their own first and then call this.
    virtual void RegisterComponent();
    // The key the registry files the character under within its department and kind.
    virtual int32_t Type() const { return ID; }
    virtual void Recycle();
    virtual void StartAI();

    int32_t GetID() const { return ID; }
    ::RoleData* GetRoleData() const;
    RoleAI* GetRoleAI() const;
    RoleAnimator* GetAnimator() const;
    RoleNavMeshAgent* GetNavMeshAgent() const;
    // The data's kind; Unkonwn without data.
    ::RoleType RoleType() const;
    RoleTalkType TalkType() const { return talkType; }
    void TalkType(RoleTalkType type) { talkType = type; }

    virtual void ClickRole();
    void CallQueueIndex(RoleEventBehaviour* eventBehaviour, int32_t index);
    bool IsCanScary() const;
    void ChangeScary(RoleBase* ghost);
    // Never while inside a department room.
    bool IsCanPersuade() const;
    bool IsCanKilled() const;
    void ChangePersuade(RoleBase* spy);
    void EnterDepartment(DepartmentType departmentType);
    void ExitDepartment(DepartmentType departmentType);
    bool IsEnterDepartment() const;
    void OnRecycle() { Recycle(); }

    // Hand props and effects: created on the first read and then kept.
    engine::GameObject* SpoonObj();
    engine::GameObject* SwitchObj();
    engine::GameObject* PhoneObj();
    engine::GameObject* BookObj();
    engine::GameObject* PenObj();
    engine::GameObject* NoteObj();
    engine::GameObject* MedicineObj();
    engine::GameObject* HammerObj();
    engine::GameObject* CokeObj();
    engine::GameObject* AttackHeadEffect();
    engine::GameObject* AttackHeadEffect2();
    bool CokeObjIsNull() const { return cokeObj == nullptr; }

    void ShowSpoon(bool show);
    void ShowSwitch(bool show);
    void ShowPhone(bool show);
    // The book is only ever deactivated: it stays attached for the next life.
    void ShowBook(bool show);
    void ShowMedicineObj(bool show);
    void ShowAttackHeadEffect(bool show);
    void ShowAttackHeadEffect2(bool show);
    bool IsHaveOrActivePen() const;
    bool IsHaveOrActiveNote() const;
    void HidePenNote();
    void ShowEffectAngry();
    void HideEffectAngry();
    bool IsShowAngry() const;
    void CreatShadow();

    engine::GameObject* CreatHandProp(const std::string& propName);
    engine::GameObject* CreatEffectProp(const std::string& propName);
    engine::GameObject* SetHandProp(const std::string& propName, engine::GameObject* obj);
    void FindHand();

    engine::Transform* LeftHand() const { return left_Hand.Get(); }
    engine::Transform* RightHand() const { return right_Hand.Get(); }
    engine::Transform* Spine() const { return spine.Get(); }
    engine::Transform* Head() const { return head.Get(); }

  protected:
    using ObjRef = engine::Ref<engine::GameObject>;
    // A kept prop: made on first use from "Prefab/Prop/<name>" or "Effects/<name>".
    engine::GameObject* Prop(ObjRef& slot, const std::string& name, bool effect);
    // Returns a prop to its pool and forgets it.
    static void RecycleProp(ObjRef& slot);

    int32_t ID = -1;
    engine::Ref<RoleNavMeshAgent> roleNavMeshAgent;
    engine::Ref<RoleAnimator> roleAnimator;
    engine::Ref<RoleAI> roleAi;
    engine::Ref<::RoleData> roleData;
    engine::Ref<engine::Transform> left_Hand;
    engine::Ref<engine::Transform> right_Hand;
    engine::Ref<engine::Transform> spine;
    engine::Ref<engine::Transform> head;
    ObjRef effectAngry;
    ObjRef shadowObj;
    ObjRef cokeObj;
    ObjRef spoonObj;
    ObjRef penObj;
    ObjRef noteObj;
    ObjRef medicineObj;
    ObjRef hammerObj;
    ObjRef switchObj;
    ObjRef phoneObj;
    ObjRef bookObj;
    ObjRef attackHeadEffect;
    ObjRef attackHeadEffect2;
    RoleTalkType talkType = RoleTalkType::RandomTalk;
};
