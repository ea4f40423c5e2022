/*
 * Carries a character's body through its lives: it wires up the components, hangs props and
 * effects on the skeleton, and hands the model back at the end. Init starts a life and must come
 * first, since it attaches the data, animator, agent and brain and finds the bones that
 * SetHandProp hangs props on. Questions and orders about behaviour are passed on to RoleAI, and a
 * missing brain means no or nothing done. Props are made on first request through Prop and kept in
 * slots; Recycle ends the life and leaves through RoleMgr.
 */
#include "characters/RoleBase.h"

#include <string_view>

#include "characters/RoleAI.h"
#include "characters/RoleAnimator.h"
#include "characters/RoleData.h"
#include "characters/RoleMgr.h"
#include "characters/RoleNavMeshAgent.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "core/ResourceMgr.h"
#include "data/GlobalConfig.h"
#include "engine/physics/LayerMask.h"
#include "engine/time/Scheduler.h"

namespace {

// Looks for the component on the object before adding one, so a pooled object that starts another
// life keeps its old components instead of gaining a second set.
template <class T>
void FindOrAdd(engine::GameObject& obj, engine::Ref<T>& slot) {
    if (slot) return;
    T* found = obj.GetComponent<T>();
    slot = engine::Ref<T>(found ? found : &obj.AddComponent<T>());
}

// Null is accepted because a prop whose prefab did not load comes back from its getter as null.
void SetShown(engine::GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

bool ActiveProp(const engine::Ref<engine::GameObject>& slot) {
    const engine::GameObject* obj = slot.Get();
    return obj && obj->activeSelf();
}

}  // namespace

// RegisterComponent has to run before the four component Init calls, which use the slots without
// checking them.
void RoleBase::Init(int32_t roleID, int32_t configID) {
    // Whatever the last life left pending (timers, clip ends, arrivals) ends here.
    gameObject().BeginNewLife();
    ID = roleID;
    talkType = RoleTalkType::RandomTalk;
    transform().SetLocalScale(engine::Vector3(2, 2, 2));
    gameObject().SetName("role" + std::to_string(roleID));
    gameObject().SetLayer(engine::LayerMask::NameToLayer("Role"));
    gameObject().SetActive(true);
    RegisterComponent();
    roleData->Init(configID, this);
    roleAnimator->Init(this);
    roleNavMeshAgent->Init();
    roleAi->Init(this);
    FindHand();
}

void RoleBase::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    FindOrAdd(obj, roleAnimator);
    FindOrAdd(obj, roleNavMeshAgent);
    FindOrAdd(obj, roleAi);
    FindOrAdd(obj, roleData);
}

// A bone already found is kept for later lives. One that is not found leaves its slot empty, is
// looked for again at the next Init, and until then its props hang from the character's root.
void RoleBase::FindHand() {
    const Config::GlobalConfig& config = Config::GlobalConfig::getInstace();
    const auto find = [this](engine::Ref<engine::Transform>& bone, const std::string& path) {
        if (!bone) bone = engine::Ref<engine::Transform>(transform().Find(path));
    };
    find(left_Hand, config.RoleLeftHandPath);
    find(right_Hand, config.RoleRightHandPath);
    find(spine, config.RoleSpinePath);
    find(head, config.RoleHeadPath);
}

// RoleData::Init does not reset the spoon, switch, phone and book flags, so the Show calls here
// are what clears them for the next life. The book is only hidden and stays in its slot; the other
// three go back to the pool.
void RoleBase::Recycle() {
    // The life ends: the state it was in is left, which gives back what it holds (seats, toilets,
    // places in line), before the next life builds a fresh machine.
    if (RoleAI* ai = roleAi.Get(); ai && ai->RootState()) ai->RootState()->ClearState();
    ShowSwitch(false);
    ShowBook(false);
    ShowPhone(false);
    ShowSpoon(false);
    const ::MainCameraCtrl* camera =
        GameMgr::HasInstance() ? GameMgr::GetInstance().MainCameraCtrl() : nullptr;
    // A character the camera is watching is hidden at once but stays registered for two more
    // seconds, so during that time RoleMgr can still find it by its id.
    if (camera && camera->LookAtTransform() == &transform()) {
        // The camera glides off the character before it leaves the registry.
        gameObject().SetActive(false);
        // The callback holds a Ref rather than a bare this: if the character is destroyed within
        // the two seconds, Get gives null and nothing is recycled.
        engine::Ref<RoleBase> self(this);
        engine::Scheduler::Get().After(2.0,
                                       [self] {
                                           if (RoleBase* role = self.Get())
                                               RoleMgr::GetInstance().Recycle(role);
                                       },
                                       {.owner = engine::Ref<engine::GameObject>(&gameObject())});
    } else {
        RoleMgr::GetInstance().Recycle(this);
    }
    // Runs straight away in both branches, so the agent is given up without waiting for the
    // delayed recycle.
    if (RoleAnimator* animator = roleAnimator.Get()) animator->SetStage(RoleAnimatorState::Ani_Idle, {});
    if (RoleNavMeshAgent* agent = roleNavMeshAgent.Get()) agent->Recycle();
    gameObject().SetActive(false);
}

void RoleBase::StartAI() {
    if (RoleAI* ai = roleAi.Get()) ai->StartAI();
}

::RoleType RoleBase::RoleType() const {
    // Without data the kind reads as Unkonwn, so callers need no null check of their own.
    const ::RoleData* data = roleData.Get();
    return data ? data->RoleType() : ::RoleType::Unkonwn;
}

void RoleBase::ClickRole() {
    if (RoleAI* ai = roleAi.Get()) ai->ClickRole();
}

void RoleBase::CallQueueIndex(RoleEventBehaviour* eventBehaviour, int32_t index) {
    if (RoleAI* ai = roleAi.Get()) ai->CallQueueIndex(eventBehaviour, index);
}

// Unlike IsCanPersuade and IsCanKilled, this does not ask whether the character is inside a
// department; the brain alone decides.
bool RoleBase::IsCanScary() const {
    const RoleAI* ai = roleAi.Get();
    return ai && ai->IsCanScary();
}

void RoleBase::ChangeScary(RoleBase* ghost) {
    if (RoleAI* ai = roleAi.Get()) ai->ChangeScary(ghost);
}

bool RoleBase::IsCanPersuade() const {
    const RoleAI* ai = roleAi.Get();
    return !IsEnterDepartment() && ai && ai->IsCanPersuade();
}

bool RoleBase::IsCanKilled() const {
    const RoleAI* ai = roleAi.Get();
    return !IsEnterDepartment() && ai && ai->IsCanKilled();
}

void RoleBase::ChangePersuade(RoleBase* spy) {
    if (RoleAI* ai = roleAi.Get()) ai->ChangePersuade(spy);
}

// The departments form a set, so entering the same one twice is undone by a single ExitDepartment.
void RoleBase::EnterDepartment(DepartmentType departmentType) {
    if (::RoleData* data = roleData.Get()) data->EnterDepartmentList.Add(departmentType);
}

void RoleBase::ExitDepartment(DepartmentType departmentType) {
    if (::RoleData* data = roleData.Get()) data->EnterDepartmentList.Remove(departmentType);
}

bool RoleBase::IsEnterDepartment() const {
    const ::RoleData* data = roleData.Get();
    return data && !data->EnterDepartmentList.Empty();
}

// Makes the prop on the first call and returns the same one afterwards. A failed load leaves the
// slot empty, so the next call tries again. A new prop arrives inactive from SetHandProp; the
// caller has to show it.
engine::GameObject* RoleBase::Prop(ObjRef& slot, const std::string& name, bool effect) {
    if (!slot) slot = ObjRef(effect ? CreatEffectProp(name) : CreatHandProp(name));
    return slot.Get();
}

// The slot must be emptied along with the return: the pool may hand the object to another
// character, and a kept reference would let this one go on switching it.
void RoleBase::RecycleProp(ObjRef& slot) {
    if (engine::GameObject* obj = slot.Get()) ResourceMgr::GetInstance().Recycle(obj, false);
    slot = nullptr;
}

// The ending of the name picks the bone in SetHandProp: "_R" hangs the prop on the right hand,
// "_L" on the left.
engine::GameObject* RoleBase::SpoonObj() {
    return Prop(spoonObj, "ShaoZi_R", false);
}
engine::GameObject* RoleBase::SwitchObj() {
    return Prop(switchObj, "YouXiJi_R", false);
}
engine::GameObject* RoleBase::PhoneObj() {
    return Prop(phoneObj, "DaGeDa_R", false);
}
engine::GameObject* RoleBase::BookObj() {
    return Prop(bookObj, "Book_L", false);
}
engine::GameObject* RoleBase::PenObj() {
    return Prop(penObj, "Bi_L", false);
}
engine::GameObject* RoleBase::NoteObj() {
    return Prop(noteObj, "BiJiBen_R", false);
}
engine::GameObject* RoleBase::MedicineObj() {
    return Prop(medicineObj, "YaoHe_R", false);
}
engine::GameObject* RoleBase::HammerObj() {
    return Prop(hammerObj, "ChuiZi_R", false);
}
// The ending "01" names no bone, so this effect hangs from the character's root, as does the one
// ending in "02".
engine::GameObject* RoleBase::AttackHeadEffect() {
    return Prop(attackHeadEffect, "Fx_Attack_01", true);
}
engine::GameObject* RoleBase::AttackHeadEffect2() {
    return Prop(attackHeadEffect2, "Fx_Attack_02", true);
}

// Overrides the position and scale that SetHandProp kept from the prefab. This happens only when
// the can is made; later calls return it as it is.
engine::GameObject* RoleBase::CokeObj() {
    if (!cokeObj) {
        engine::GameObject* coke = CreatHandProp("YinLiao_R");
        if (coke) {
            coke->transform().SetLocalPosition(engine::Vector3(0, 0, 0));
            coke->transform().SetLocalScale(engine::Vector3(0.6f, 0.6f, 0.6f));
        }
        cokeObj = ObjRef(coke);
    }
    return cokeObj.Get();
}

// Hiding returns the spoon to the pool, and the next show takes one anew. The data flag follows
// the request, even when no prefab could be loaded.
void RoleBase::ShowSpoon(bool show) {
    if (show)
        SetShown(SpoonObj(), true);
    else
        RecycleProp(spoonObj);
    if (::RoleData* data = roleData.Get()) data->IsHaveSpoon(show);
}

void RoleBase::ShowSwitch(bool show) {
    if (show)
        SetShown(SwitchObj(), true);
    else
        RecycleProp(switchObj);
    if (::RoleData* data = roleData.Get()) data->IsHaveSwitch(show);
}

void RoleBase::ShowPhone(bool show) {
    if (show)
        SetShown(PhoneObj(), true);
    else
        RecycleProp(phoneObj);
    if (::RoleData* data = roleData.Get()) data->IsHavePhone(show);
}

// Hiding reads the slot directly, because BookObj would load a book merely to hide it. The hidden
// book is kept for the next show.
void RoleBase::ShowBook(bool show) {
    SetShown(show ? BookObj() : bookObj.Get(), show);
    if (::RoleData* data = roleData.Get()) data->IsHaveBook(show);
}

void RoleBase::ShowMedicineObj(bool show) {
    if (show)
        SetShown(MedicineObj(), true);
    else
        RecycleProp(medicineObj);
}

void RoleBase::ShowAttackHeadEffect(bool show) {
    if (show)
        SetShown(AttackHeadEffect(), true);
    else
        RecycleProp(attackHeadEffect);
}

void RoleBase::ShowAttackHeadEffect2(bool show) {
    if (show)
        SetShown(AttackHeadEffect2(), true);
    else
        RecycleProp(attackHeadEffect2);
}

// True only while the pen is switched on; one that was made but is hidden counts as absent.
bool RoleBase::IsHaveOrActivePen() const {
    return ActiveProp(penObj);
}

bool RoleBase::IsHaveOrActiveNote() const {
    return ActiveProp(noteObj);
}

// Hides without giving back, so PenObj and NoteObj return the same objects next time.
void RoleBase::HidePenNote() {
    if (ActiveProp(penObj)) penObj->SetActive(false);
    if (ActiveProp(noteObj)) noteObj->SetActive(false);
}

// A filled slot means the effect is already there, so repeated calls never stack a second one.
// Init scales the character by 2, so the local height of 1 puts the effect two units above its
// origin.
void RoleBase::ShowEffectAngry() {
    if (effectAngry) return;
    engine::GameObject* effect = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_Angry);
    if (!effect) return;
    engine::Transform& t = effect->transform();
    t.SetParent(&transform(), false);
    t.SetLocalPosition(engine::Vector3(0, 1, 0));
    t.SetLocalRotation(engine::math::Identity());
    t.SetLocalScale(engine::Vector3(1, 1, 1));
    effectAngry = ObjRef(effect);
}

void RoleBase::HideEffectAngry() {
    RecycleProp(effectAngry);
}

// The second test makes this false while the character itself is inactive, even if the effect's
// own flag is still on.
bool RoleBase::IsShowAngry() const {
    return ActiveProp(effectAngry) && effectAngry->activeInHierarchy();
}

void RoleBase::CreatShadow() {
    if (shadowObj) return;
    engine::GameObject* shadow =
        ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>("TestRes/Prefab/Npc/sd_zs01");
    if (!shadow) return;
    engine::Transform& t = shadow->transform();
    t.SetParent(&transform(), false);
    t.SetLocalPosition(engine::Vector3(0, 0, 0));
    t.SetLocalEulerAngles(engine::Vector3(-90, 0, 0));
    t.SetLocalScale(engine::Vector3(0.002f, 0.002f, 0.002f));
    shadowObj = ObjRef(shadow);
}

engine::GameObject* RoleBase::CreatHandProp(const std::string& propName) {
    return SetHandProp(propName, ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(
                                     "Prefab/Prop/" + propName));
}

engine::GameObject* RoleBase::CreatEffectProp(const std::string& propName) {
    return SetHandProp(
        propName, ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>("Effects/" + propName));
}

// Hangs the prop on its bone with the local position, scale and rotation it was loaded with, so
// the prefab's own offsets set how it sits in the hand. Returns null for a failed load.
engine::GameObject* RoleBase::SetHandProp(const std::string& propName, engine::GameObject* obj) {
    if (!obj) return nullptr;
    engine::Transform& t = obj->transform();
    const engine::Vector3 position = t.localPosition();
    const engine::Vector3 scale = t.localScale();
    const engine::Quaternion rotation = t.localRotation();
    obj->SetName(propName);
    // Takes what follows the last underscore: "ShaoZi_R" is cut at 6 and gives "R", "Fx_Attack_01"
    // gives "01". A name without an underscore is compared whole.
    const size_t cut = propName.rfind('_');
    const std::string_view ending =
        cut == std::string::npos ? std::string_view(propName) : std::string_view(propName).substr(cut + 1);
    // The root is the fallback both for an ending that names no bone and for a bone FindHand did
    // not find.
    engine::Transform* parent = &transform();
    if (ending == "R" && right_Hand)
        parent = right_Hand.Get();
    else if (ending == "Spine" && spine)
        parent = spine.Get();
    else if (ending == "L" && left_Hand)
        parent = left_Hand.Get();
    t.SetParent(parent, false);
    t.SetLocalPosition(position);
    t.SetLocalScale(scale);
    t.SetLocalRotation(rotation);
    obj->SetActive(false);
    return obj;
}

::RoleData* RoleBase::GetRoleData() const {
    return roleData.Get();
}
RoleAI* RoleBase::GetRoleAI() const {
    return roleAi.Get();
}
RoleAnimator* RoleBase::GetAnimator() const {
    return roleAnimator.Get();
}
RoleNavMeshAgent* RoleBase::GetNavMeshAgent() const {
    return roleNavMeshAgent.Get();
}
