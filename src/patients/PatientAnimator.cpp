/*
 * Turns a patient's stage into the integer its animator plays and sets the disease props and the
 * spoon to match. SetStage is the way in: Frog patients pass through a filter that replaces most
 * stages with idle, and SetPatientStage then finds the value in its own cases or in the table of
 * fixed stages. For walking, standing, talking and treatment the value depends on the illness, and
 * mostly on whether the patient is cured or wears its talisman. The last stage is kept in
 * roleAnimatorState, which the sleeping stages read to choose their clip. Init must run first, as
 * it finds the props, the shadow and the talisman.
 */
#include "patients/PatientAnimator.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "characters/StateDebug.h"
#include "core/CSUtils.h"
#include "engine/scene/Transform.h"
#include "patients/Patient.h"
#include "patients/PatientData.h"

namespace {

using PatientAniStage = RoleAnimatorState;

// What a stage does to the disease props after its clip is set.
enum class PatientPropsAfter { Shown, Hidden, Unchanged };

// Holds the value and the props rule together, so a stage that needs no choice takes one table row
// and no case in SetPatientStage.
struct PatientFixedStage {
    int32_t value;
    PatientPropsAfter props;
};

// The stages that always write the same Action value.
const std::unordered_map<PatientAniStage, PatientFixedStage>& FixedStages() {
    // Built on the first call and shared by all patients. The table is read only from the default
    // branch of SetPatientStage, so a row for a stage that has its own case there would have no
    // effect.
    static const std::unordered_map<PatientAniStage, PatientFixedStage> table = {
        {PatientAniStage::Ani_Impatient, {3, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_Yawn, {4, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_Scratched, {6, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_Terrify, {7, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_Risus, {5, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_Excited, {8, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_Doubt, {9, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_BuyCoke, {12, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_Drink, {13, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_ThrowCoke, {14, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_Run, {34, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_OpenDoor, {31, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_CloseDoor, {32, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_Wash, {41, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_Toilet, {33, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_ToiletPee, {46, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_DrinkWater, {47, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_RecoveryWalk, {52, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_HoldHead, {64, PatientPropsAfter::Unchanged}},
        {PatientAniStage::Ani_ICDShake, {83, PatientPropsAfter::Unchanged}},
        {PatientAniStage::Ani_BaseSleep, {53, PatientPropsAfter::Unchanged}},
        {PatientAniStage::Ani_ChaoJia, {66, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_TakeBoxing, {69, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_TakeKicking, {67, PatientPropsAfter::Hidden}},
        {PatientAniStage::Ani_Caught, {65, PatientPropsAfter::Hidden}},
    };
    return table;
}

// The stages a Frog patient plays as they are; it shows idle for every other one.
bool FrogPlaysAsIs(PatientAniStage stage) {
    switch (stage) {
        case PatientAniStage::Ani_Move:
        case PatientAniStage::Ani_Idle:
        case PatientAniStage::Ani_Sit:
        case PatientAniStage::Ani_Sleep:
        case PatientAniStage::Ani_Die:
        case PatientAniStage::Ani_ICDShake:
            return true;
        default:
            return false;
    }
}

// A missing child gives null, which lets a model without a shadow or talisman pass through Init.
engine::GameObject* FindChildObject(const engine::Transform& root, std::string_view name) {
    engine::Transform* found = CSUtils::FindChild(&root, name);
    return found ? &found->gameObject() : nullptr;
}

}  // namespace

// The base Init comes first because the mesh search starts from roleBase. When the role is not a
// Patient the reference stays null, and IsHealing and RoleSex then answer from the two fields
// reset here: false and Man.
void PatientAnimator::Init(RoleBase* role) {
    RoleAnimator::Init(role);
    patient = engine::Ref<Patient>(dynamic_cast<Patient*>(role));
    InitMeshRenderer();
    isHealing = false;
    roleSex = ::RoleSex::Man;
}

// The shadow and talisman are looked up on each Init, while the list of props is gathered once and
// kept for later lives.
void PatientAnimator::InitMeshRenderer() {
    const engine::Transform& root = roleBase ? roleBase->transform() : transform();
    shadow = engine::Ref<engine::GameObject>(FindChildObject(root, "sd_zs01"));
    engine::GameObject* talisman = FindChildObject(root, "Npc53");
    // Npc53 is preferred and Npc54 is tried only when the first is absent; with neither, the
    // reference is null.
    fuzhou = engine::Ref<engine::GameObject>(talisman ? talisman : FindChildObject(root, "Npc54"));
    // The props are the model's own meshes, collected before anything is ever attached: a pooled
    // patient keeps its cola can between lives, and the can must not be hidden as a disease prop.
    if (meshesCollected) return;
    meshesCollected = true;
    otherMeshRenderers.clear();
    // The shadow's mesh is left out of the list, or hiding the props would switch off the shadow
    // as well.
    for (engine::MeshRenderer* mesh : root.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        if (mesh->gameObject().name() != "sd_zs01") otherMeshRenderers.emplace_back(mesh);
}

// Reports the data's hide flag, not its healing flag: that one is read by IsCured. The two can
// differ, so they must not be swapped in the value methods below.
bool PatientAnimator::IsHealing() const {
    const Patient* owner = patient.Get();
    if (!owner) return isHealing;
    const ::PatientData* data = owner->PatientData();
    return data && data->IsHidePatient();
}

::RoleSex PatientAnimator::RoleSex() const {
    // Without a patient the animator's own field answers, while a patient without data gives Null.
    // IdleValue compares with Man only, so Null takes the same clip as a sex other than Man.
    const Patient* owner = patient.Get();
    if (!owner) return roleSex;
    const ::PatientData* data = owner->PatientData();
    return data ? data->RoleSex() : ::RoleSex::Null;
}

// Missing data counts as not cured, so the clips and props of the illness stay in use.
bool PatientAnimator::IsCured() const {
    const Patient* owner = patient.Get();
    const ::PatientData* data = owner ? owner->PatientData() : nullptr;
    return data && data->IsHealing();
}

// Keeps the component after the first search and searches again only if the reference has become
// empty. One is added when none exists, which is why it can return a reference.
StateDebug& PatientAnimator::StateDebugDisplay() {
    if (StateDebug* debug = stateDebug.Get()) return *debug;
    StateDebug* found = gameObject().GetComponent<StateDebug>();
    StateDebug& debug = found ? *found : gameObject().AddComponent<StateDebug>();
    stateDebug = engine::Ref<StateDebug>(&debug);
    return debug;
}

// The debug display gets the stage that was asked for. For a Frog patient this can differ from the
// stage that is played and recorded: asked to yawn, it displays the yawn but stands idle.
void PatientAnimator::SetStage(PatientAniStage stage, Action action) {
    StateDebugDisplay().SetDebugInfo("AnimatorState", std::string(engine::ToString(stage)));
    if (patientDepartmentType == DepartmentType::Frog)
        SetFrogStage(stage, std::move(action));
    else
        SetPatientStage(stage, std::move(action));
}

// A replaced stage goes through SetPatientStage as Ani_Idle, so that is also what gets recorded.
// Ani_Yawn on an uncured Frog patient, for example, ends as value 36 from IdleValue and not as the
// table's 4.
void PatientAnimator::SetFrogStage(PatientAniStage stage, Action action) {
    if (FrogPlaysAsIs(stage)) {
        SetPatientStage(stage, std::move(action));
    } else if (stage == PatientAniStage::Ani_BaseSleep) {
        // Sends the value that the table holds for this stage, but without going through
        // SetPatientStage, so props, spoon and recorded stage are left as they were.
        SetInteger(53, std::move(action));
    } else {
        SetPatientStage(PatientAniStage::Ani_Idle, std::move(action));
    }
}

void PatientAnimator::SetPatientStage(PatientAniStage stage, Action action) {
    // Read before the switch because the recorded stage is overwritten at the end, and the
    // sleeping cases need to know what the patient was doing before.
    const PatientAniStage previous = roleAnimatorState;
    RoleBase* role = roleBase.Get();
    // Hidden is the starting point: a case that says nothing about props, such as talking, sitting
    // or boxing, hides them.
    PatientPropsAfter props = PatientPropsAfter::Hidden;
    switch (stage) {
        case PatientAniStage::Ani_Move:
            SetMove(std::move(action));
            props = PatientPropsAfter::Shown;
            break;
        case PatientAniStage::Ani_Idle:
            SetIdle(std::move(action));
            props = PatientPropsAfter::Shown;
            break;
        case PatientAniStage::Ani_Talk:
            SetTalk();
            break;
        case PatientAniStage::Ani_Sit:
            // Picks one of two sitting clips by chance: a roll of 50 or less gives 11, a higher
            // one gives 10.
            SetInteger(CSUtils::RandomInt(0, 100) <= 50 ? 11 : 10, std::move(action));
            break;
        case PatientAniStage::Ani_Cure:
            SetCure(std::move(action));
            props = PatientPropsAfter::Shown;
            break;
        case PatientAniStage::Ani_Sleep:
            if (previous == PatientAniStage::Ani_SleepSide) {
                // Coming from the side, 58 is sent first and 53 follows only if the stage is still
                // Ani_Sleep, so a stage set in the meantime is not overwritten. The caller's
                // action goes with the second value, and is dropped if that value is not sent.
                SetInteger(58, Guarded([action](RoleAnimator& self) {
                               if (self.RoleAnimatorState() == PatientAniStage::Ani_Sleep)
                                   self.SetInteger(53, action);
                           }));
            } else {
                // Picks a sleeping clip by chance, counting up from 53: a roll of 1 gives 53 and a
                // roll of 3 gives 55.
                SetInteger(52 + CSUtils::RandomInt(1, 4), std::move(action));
            }
            break;
        case PatientAniStage::Ani_SleepSide:
            if (previous == PatientAniStage::Ani_SleepSide) {
                SetInteger(57, Guarded([action](RoleAnimator& self) {
                               if (self.RoleAnimatorState() == PatientAniStage::Ani_SleepSide)
                                   self.SetInteger(59, action);
                           }));
            } else {
                SetInteger(59, std::move(action));
            }
            break;
        case PatientAniStage::Ani_Die:
            // A Frog patient has a death clip of its own. The props stay as they were, so dying
            // does not change how the illness looks.
            SetInteger(patientDepartmentType == DepartmentType::Frog ? 61 : 60, std::move(action));
            props = PatientPropsAfter::Unchanged;
            break;
        case PatientAniStage::Ani_Eat:
            // The spoon is shown only for this stage; the end of the method puts it away for each
            // other one, so whoever ends a meal need not do it.
            if (role) role->ShowSpoon(true);
            SetInteger(89, std::move(action));
            props = PatientPropsAfter::Unchanged;
            break;
        case PatientAniStage::Ani_Boxing:
            SetInteger(70, std::move(action));
            if (role) role->ShowAttackHeadEffect(true);
            break;
        case PatientAniStage::Ani_Kicking:
            SetInteger(68, std::move(action));
            if (role) role->ShowAttackHeadEffect2(true);
            break;
        case PatientAniStage::NULL_:
            SetInteger(-1, std::move(action));
            props = PatientPropsAfter::Unchanged;
            break;
        default:
            // A stage found in neither place sends no value and does not pass its action on. The
            // animator then keeps its clip and the props stay, but the stage is still recorded
            // below.
            if (const auto fixed = FixedStages().find(stage); fixed != FixedStages().end()) {
                SetInteger(fixed->second.value, std::move(action));
                props = fixed->second.props;
            } else {
                props = PatientPropsAfter::Unchanged;
            }
            break;
    }
    if (props != PatientPropsAfter::Unchanged) SetOtherMeshReader(props == PatientPropsAfter::Shown);
    if (stage != PatientAniStage::Ani_Eat && role) role->ShowSpoon(false);
    roleAnimatorState = stage;
}

// Being cured overrides the illness, so the order matters: an uncured Zombie patient walks with
// 104 when it has its talisman and 39 when it has not, and with 2 once cured. Poor patients change
// to the plain walk as soon as IsHealing is true.
int32_t PatientAnimator::MoveValue() const {
    if (IsCured()) return 2;
    switch (patientDepartmentType) {
        case DepartmentType::Poor:
            return IsHealing() ? 2 : 18;
        case DepartmentType::Phone:
            return 22;
        case DepartmentType::OCD:
            return 17;
        case DepartmentType::BigHead:
            return 21;
        case DepartmentType::Frog:
            return 37;
        case DepartmentType::Zombie:
            return HasTalisman() ? 104 : 39;
        default:
            // An undiagnosed patient walks like anybody else.
            return 2;
    }
}

// Follows the same order as MoveValue but is not a copy of it. A CosPlay patient stands with 29 or
// 30 yet walks with the plain 2, and a Zombie patient with its talisman stands with the plain 1
// although it walks with 104.
int32_t PatientAnimator::IdleValue() const {
    if (IsCured()) return 1;
    switch (patientDepartmentType) {
        case DepartmentType::Poor:
            return IsHealing() ? 1 : 16;
        case DepartmentType::Phone:
            return 20;
        case DepartmentType::OCD:
            return 15;
        case DepartmentType::CosPlay:
            if (IsHealing()) return 1;
            return RoleSex() == ::RoleSex::Man ? 29 : 30;
        case DepartmentType::BigHead:
            return 19;
        case DepartmentType::Frog:
            return 36;
        case DepartmentType::Zombie:
            return HasTalisman() ? 1 : 38;
        default:
            // GreenHat patients have no idle of their own: they stand like anybody else.
            return 1;
    }
}

// Does not ask whether the patient is cured. Illnesses without a case, Frog and Zombie among them,
// share 23, which is also the ordinary talking value.
int32_t PatientAnimator::CureValue() const {
    switch (patientDepartmentType) {
        case DepartmentType::Poor:
            return 25;
        case DepartmentType::Phone:
            return 26;
        case DepartmentType::OCD:
            return 27;
        case DepartmentType::CosPlay:
            return 28;
        case DepartmentType::BigHead:
            return 24;
        default:
            return 23;
    }
}

void PatientAnimator::SetMove(Action action) {
    SetInteger(MoveValue(), std::move(action));
}

void PatientAnimator::SetIdle(Action action) {
    SetInteger(IdleValue(), std::move(action));
}

// Only an uncured Zombie patient without its talisman talks with 40; everyone else uses 23. It
// takes no action, so one given along with Ani_Talk is not passed on.
void PatientAnimator::SetTalk() {
    const bool zombieWithoutTalisman = patientDepartmentType == DepartmentType::Zombie && !HasTalisman();
    SetInteger(!IsCured() && zombieWithoutTalisman ? 40 : 23, {});
}

void PatientAnimator::SetCure(Action action) {
    SetInteger(CureValue(), std::move(action));
}

// A request to show the props is overruled while the patient sits in its car or once it is cured:
// a cured patient going idle asks for them and still has them hidden. Without a patient the
// request stands as it is, and missing data blocks nothing.
void PatientAnimator::SetOtherMeshReader(bool show) {
    const Patient* owner = patient.Get();
    const ::PatientData* data = owner ? owner->PatientData() : nullptr;
    bool enabled = show;
    if (owner) {
        const bool inCar = data && data->GetPatientCarState() == PatientCarState::GetOn;
        enabled = !inCar && show && !IsCured();
    }
    for (const engine::Ref<engine::MeshRenderer>& mesh : otherMeshRenderers)
        if (engine::MeshRenderer* live = mesh.Get()) live->SetEnabled(enabled);
    SetCokeShow();
}
