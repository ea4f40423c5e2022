/*
 * Builds a small looping scene for one department from a page record: cure devices from the shared
 * preview rig, plus the characters that config rows place among them. Refresh stores the record
 * and rebuilds the scene through ClearScene, and Hide runs the same teardown. The loops are driven
 * by callbacks: the end of a clip resets the animator, and a next-frame subscription starts the
 * clip again. Callbacks capture m_sceneLife when they are set up and compare it when they run, so
 * a late one drops out. Devices come before characters, because characters are parented beside the
 * first device.
 */
#include "progression/UIIllustrateDepartmentDetails.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "characters/AnimatorExtend.h"
#include "characters/RoleAnimator.h"
#include "characters/RoleMgr.h"
#include "core/AtlasType.h"
#include "core/EffectName.h"
#include "core/ResourceMgr.h"
#include "data/IllusDepartRoleConfig.h"
#include "data/RoleConfigDataMgr.h"
#include "engine/anim/Animator.h"
#include "engine/physics/LayerMask.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentDataMgr.h"
#include "patients/PatientAnimator.h"
#include "progression/IllustrateMgr.h"
#include "staff/CasualtyNurse.h"
#include "staff/CasualtyNurseAnimator.h"
#include "staff/Cook.h"
#include "staff/CureDoctor.h"
#include "staff/Dean.h"
#include "staff/Nurse.h"
#include "ui/PageWidgets.h"
#include "ui/TextExtension.h"
#include "ui/UI3DModelMgr.h"

namespace {

// Components the config leaves out read as 0: {1.5} gives (1.5, 0, 0) and an empty list gives (0,
// 0, 0). Entries after the third are ignored.
engine::Vector3 Vec3(const std::vector<float>& v) {
    return {v.size() > 0 ? v[0] : 0.0f, v.size() > 1 ? v[1] : 0.0f, v.size() > 2 ? v[2] : 0.0f};
}

// Integer lists are padded the same way, so {0, 90} gives (0, 90, 0).
engine::Vector3 Vec3(const std::vector<int32_t>& v) {
    auto at = [&v](size_t i) { return i < v.size() ? static_cast<float>(v[i]) : 0.0f; };
    return {at(0), at(1), at(2)};
}

// A staff figure wears the character of its own kind: another kind's left by an earlier life goes.
template <class T>
T& StaffFigure(engine::GameObject& figure) {
    // The exact type is compared because Dean derives from Nurse: a dynamic_cast to Nurse would
    // also accept a Dean left on the figure, and the preview nurse would then behave as a dean.
    T* kept = nullptr;
    for (RoleBase* role : figure.GetComponents<RoleBase>()) {
        if (typeid(*role) == typeid(T))
            kept = static_cast<T*>(role);
        else
            engine::Destroy(role);
    }
    // A pooled figure that already wears the right character keeps it; the component is added only
    // when no exact match was found.
    return kept ? *kept : figure.AddComponent<T>();
}

}  // namespace

void UIIllustrateDepartmentDetails::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btnClose = RegistBtnAndClick(kCloseButtonPath, [this](const std::string&) { CloseMe(); });
    m_title = RegistCompent<engine::Text>("bgImage/txt_title");
    m_info = RegistCompent<engine::Text>("bgImage/base/txt_info");
    m_icon = RegistCompent<engine::Image>("bgImage/img_bg/img_icon");
    m_model = RegistCompent<engine::RawImage>("bgImage/img_bg/img_model");
}

void UIIllustrateDepartmentDetails::Refresh() {
    UIBase::Refresh();
    // Page data that is not a record leaves the stored info and the current scene as they are.
    if (!m_pageData.IsRecord()) return;
    m_illustrateInfo = m_pageData.AsRecord<IllustrateInfo>();
    ShowDepartmentDetails();
}

// Whether the rig hands out a device decides between the flat picture and the 3D scene. With no
// device the method returns early, and characters are not added even if the config has rows for
// them.
void UIIllustrateDepartmentDetails::ShowDepartmentDetails() {
    // Another department's scene never shows under this one.
    ClearScene();
    // The department is found by the record's title, so TitleText must match a config name. The
    // member is set before the character loops start because their callbacks compare against it.
    departmentType = DepartmentDataMgr::GetDepartmentTypeWithConfigName(m_illustrateInfo.TitleText);
    TextExtension::SetText(m_title.Get(), m_illustrateInfo.TitleText);
    TextExtension::SetText(m_info.Get(), m_illustrateInfo.InfoText);
    // Null entries are dropped here, so a device's index below counts the kept devices, not the
    // rig's own slots.
    for (engine::GameObject* device :
         UI3DModelMgr::GetInstance().ShowDepartmentCureDevice3DModel(departmentType))
        if (device) m_dev3dObj.emplace_back(device);
    if (m_dev3dObj.empty()) {
        PageWidgets::SetSprite(m_icon.Get(), AtlasType::furniture, m_illustrateInfo.IconPath);
        PageWidgets::Show(m_icon, true);
        PageWidgets::Show(m_model, false);
        return;
    }
    PageWidgets::Show(m_icon, false);
    PageWidgets::Show(m_model, true);
    // One set of rows places both devices and characters: row i carries the transform of device i
    // and also that of character i. With 2 devices and 3 rows, the first two rows place devices,
    // while all three may add a character.
    const auto rows = IllustrateMgr::GetInstance().GetIllusDepartRoleCell(departmentType);
    for (size_t i = 0; i < m_dev3dObj.size() && i < rows.size(); ++i) {
        engine::GameObject* device = m_dev3dObj[i].Get();
        if (!device) break;
        device->SetActive(true);
        engine::Transform& t = device->transform();
        t.SetLocalPosition(Vec3(rows[i]->devpos()));
        // The scale is uniform: a devscale of 2 gives (2, 2, 2).
        t.SetLocalScale(engine::Vector3{1, 1, 1} * rows[i]->devscale());
        t.SetLocalEulerAngles(Vec3(rows[i]->devdir()));
    }
    ShowDeviceCureAction();
    AddDepartmentRole(departmentType);
    AddCureDoctorRole(departmentType);
}

// One round of the device loop, for the first device only. It sets Action 1 and starts the
// effects; the clip's end sets Action back to 0, stops the effects and books the next round.
void UIIllustrateDepartmentDetails::ShowDeviceCureAction() {
    if (m_dev3dObj.empty() || !m_dev3dObj.front()) return;
    engine::GameObject& device = *m_dev3dObj.front();
    engine::Animator* animator = device.GetComponentInChildren<engine::Animator>(true);
    // Each round of the loop comes through here again, so the list is emptied first; otherwise it
    // would grow by the same systems every time.
    particleSystems.clear();
    for (engine::ParticleSystem* system : device.GetComponentsInChildren<engine::ParticleSystem>(true))
        particleSystems.emplace_back(system);
    // Without an animator there is no clip end to drive the loop, so the effects are collected but
    // not started.
    if (!animator) return;
    // The callback holds a Ref instead of the raw pointer because the device may be gone when the
    // clip ends, and life records which scene the clip belongs to.
    const engine::Ref<engine::Animator> target(animator);
    const uint32_t life = m_sceneLife;
    SetInteger(animator, 1, 1.0f, [this, target, life] {
        if (life != m_sceneLife) return;
        // When the page is inactive or the animator is gone, the loop ends here, but the effects
        // are still switched off below.
        if (engine::Animator* still = target.Get(); still && IsActive()) {
            still->SetInteger("Action", 0);
            // Waiting for the next frame keeps Action at 0 for a while; set back to 1 at once, the
            // reset would be overwritten. ClearScene disposes this subscription to cancel a round
            // already booked.
            m_disposable =
                engine::Scheduler::Get().NextFrame([this] { ShowDeviceCureAction(); }, {.owner = gameObject});
        }
        SetCurePlayEffect(false);
    });
    SetCurePlayEffect(true);
}

// Without an animator or a controller this returns without running the action. The device loop
// then has no second round, and its effects run until ClearScene stops them.
void UIIllustrateDepartmentDetails::SetInteger(engine::Animator* animator, int32_t actionID, float speed,
                                               std::function<void()> action) {
    if (!animator || !animator->runtimeAnimatorController()) return;
    animator->speed(speed);
    AnimatorExtend::SetInteger(animator, "Action", actionID, std::move(action));
}

// The two branches mirror each other: an object is activated before its system plays, and the
// system is stopped before its object is deactivated. Systems that no longer exist are skipped.
void UIIllustrateDepartmentDetails::SetCurePlayEffect(bool play) {
    for (const engine::Ref<engine::ParticleSystem>& effect : particleSystems) {
        engine::ParticleSystem* system = effect.Get();
        if (!system) continue;
        if (play) {
            system->gameObject().SetActive(true);
            system->Play();
        } else {
            system->Stop();
            system->gameObject().SetActive(false);
        }
    }
}

// Both lists get a slot for each row before the loop, so a skipped row leaves its slot empty and
// the indices stay aligned. With the rows patient, Unkonwn, nurse, slot 1 stays empty and slot 2
// holds the nurse.
void UIIllustrateDepartmentDetails::AddDepartmentRole(DepartmentType departType) {
    const auto rows = IllustrateMgr::GetInstance().GetIllusDepartRoleCell(departType);
    m_role3dObj.assign(rows.size(), {});
    m_roleBase.assign(rows.size(), {});
    // Characters hang under the first device's parent, so the positions in their rows are measured
    // in the same space as that device's.
    engine::Transform* stage =
        !m_dev3dObj.empty() && m_dev3dObj.front() ? m_dev3dObj.front()->transform().parent() : nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Config::IllusDepartRoleCell& row = *rows[i];
        const auto kind = static_cast<RoleType>(row.roletype());
        if (kind == RoleType::Unkonwn) continue;
        std::optional<std::string> path;
        try {
            path = RoleConfigDataMgr::GetInstance().ConfigIDToResPath(row.role(), kind);
        } catch (const std::out_of_range&) {
            // A kind without a model table has no figure; the rest of the scene plays.
        }
        if (!path) continue;
        engine::GameObject* figure = ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(*path);
        if (!figure) continue;
        // Staff kinds named here get a character and enter m_roleBase, which later sends them
        // through their own recycle. Patients and the remaining kinds get just an animator, so
        // ClearScene hands their model straight to ResourceMgr.
        switch (kind) {
            case RoleType::Patient: {
                auto* animator = figure->GetComponent<PatientAnimator>();
                if (!animator) animator = &figure->AddComponent<PatientAnimator>();
                animator->Init(nullptr);
                animator->PatientDepartmentType(departType);
                break;
            }
            case RoleType::Nurse: {
                Nurse& nurse = StaffFigure<Nurse>(*figure);
                nurse.Init(-1, row.role(), DepartmentType::Unkown);
                m_roleBase[i] = &nurse;
                break;
            }
            case RoleType::Cook: {
                Cook& cook = StaffFigure<Cook>(*figure);
                cook.Init(-1, row.role(), DepartmentType::Unkown);
                m_roleBase[i] = &cook;
                break;
            }
            case RoleType::CasualtyNurse: {
                CasualtyNurse& nurse = StaffFigure<CasualtyNurse>(*figure);
                nurse.Init(-1, row.role(), DepartmentType::Unkown);
                m_roleBase[i] = &nurse;
                break;
            }
            case RoleType::Dean: {
                // Initialised as the member of staff he is, not through Dean::Init, which would make
                // the preview the hospital's dean and end the scolding when the card closes.
                Dean& dean = StaffFigure<Dean>(*figure);
                dean.Nurse::Init(-1, row.role(), DepartmentType::Unkown);
                m_roleBase[i] = &dean;
                break;
            }
            default: {
                auto* animator = figure->GetComponent<RoleAnimator>();
                if (!animator) animator = &figure->AddComponent<RoleAnimator>();
                animator->Init(nullptr);
            }
        }
        m_role3dObj[i] = figure;
        // Despite its name this starts the action of staff figures too. It comes after the switch
        // because it needs the animator that the switch or the character's Init has put in place.
        ShowPatientCureAction(*figure, departType, static_cast<RoleAnimatorState>(row.roleaction()), kind);
        engine::Transform& t = figure->transform();
        // The parent is set first, as the local position, scale and angles that follow are
        // relative to it.
        if (stage) t.SetParent(stage, false);
        t.SetLocalPosition(Vec3(row.rolepos()));
        t.SetLocalScale(engine::Vector3{1, 1, 1} * row.rolescale());
        t.SetLocalEulerAngles(Vec3(row.roledir()));
        figure->SetLayer(engine::LayerMask::NameToLayer(UI3DModelMgr::kModelLayer));
    }
}

// Patients and casualty nurses are looked up by their own animator class, other kinds by the base
// class. The result is null when the figure has no such component, and the caller then plays
// nothing.
RoleAnimator* UIIllustrateDepartmentDetails::FigureAnimator(engine::GameObject& role, RoleType roleType) {
    switch (roleType) {
        case RoleType::Patient:
            return role.GetComponent<PatientAnimator>();
        case RoleType::CasualtyNurse:
            return role.GetComponent<CasualtyNurseAnimator>();
        default:
            return role.GetComponent<RoleAnimator>();
    }
}

// These departments play the character's clip once; the others repeat it while the card shows them.
void UIIllustrateDepartmentDetails::ShowPatientCureAction(engine::GameObject& role, DepartmentType departType,
                                                          RoleAnimatorState aniState, RoleType roleType) {
    RoleAnimator* animator = FigureAnimator(role, roleType);
    if (!animator) return;
    const engine::Ref<engine::GameObject> figure(&role);
    const uint32_t life = m_sceneLife;
    animator->SetStage(aniState, [this, figure, departType, aniState, roleType, life] {
        using enum DepartmentType;
        static constexpr DepartmentType kOnce[] = {Poor, Frog, Zombie, Recovery, Toilet, Lounge, Dining};
        // A department in the list returns before the stage is reset, so its figure is left in the
        // stage it was given.
        if (std::ranges::find(kOnce, departType) != std::end(kOnce)) return;
        engine::GameObject* still = figure.Get();
        // The loop goes on only for the same scene, a living figure, an active page and an
        // unchanged department.
        if (life != m_sceneLife || !still || !IsActive() || departmentType != departType) return;
        RoleAnimator* a = FigureAnimator(*still, roleType);
        if (!a) return;
        // The stage passes through NULL_ before aniState is set again a frame later, the same
        // reset and restart as in the device loop.
        a->SetStage(RoleAnimatorState::NULL_);
        m_roleDisposable = engine::Scheduler::Get().NextFrame(
            [this, figure, departType, aniState, roleType] {
                if (engine::GameObject* again = figure.Get())
                    ShowPatientCureAction(*again, departType, aniState, roleType);
            },
            {.owner = gameObject});
    });
}

// Only the frog clinic has a doctor acting out the treatment, with a heart beside him.
void UIIllustrateDepartmentDetails::AddCureDoctorRole(DepartmentType departType) {
    if (departType != DepartmentType::Frog) return;
    RoleBase* doctor = RoleMgr::GetInstance().CreateCureDoctor(kFrogDoctorId);
    if (!doctor) return;
    engine::Transform* stage =
        !m_dev3dObj.empty() && m_dev3dObj.front() ? m_dev3dObj.front()->transform().parent() : nullptr;
    engine::Transform& t = doctor->transform();
    if (stage) t.SetParent(stage, false);
    t.SetLocalPosition({0.59f, 0.35f, 0.57f});
    t.SetLocalScale({2, 2, 2});
    t.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    m_cureDr3dObj = &doctor->gameObject();
    if (engine::GameObject* effect = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_Love)) {
        engine::Transform& e = effect->transform();
        if (stage) e.SetParent(stage, false);
        e.SetLocalPosition({0.2f, 1.54f, 1.16f});
        e.SetLocalScale({1, 1, 1});
        effect->SetActive(false);
        // Stored before ShowCureDoctorAction runs, because that method copies this Ref for its
        // timers.
        m_cureDrEffect = effect;
    }
    ShowCureDoctorAction(departType);
}

// One round of the doctor's loop: Action 35 plays, its end sets Action to 1, and the next frame
// calls this again. The heart's timers start anew with each round, so heart and clip repeat
// together.
void UIIllustrateDepartmentDetails::ShowCureDoctorAction(DepartmentType departType) {
    engine::GameObject* doctor = m_cureDr3dObj.Get();
    engine::Animator* animator = doctor ? doctor->GetComponentInChildren<engine::Animator>(true) : nullptr;
    if (!animator) return;
    const engine::Ref<engine::Animator> target(animator);
    const uint32_t life = m_sceneLife;
    AnimatorExtend::SetInteger(animator, "Action", 35, [this, target, departType, life] {
        engine::Animator* still = target.Get();
        if (life != m_sceneLife || departType != DepartmentType::Frog || !still || !IsActive()) return;
        still->SetInteger("Action", 1);
        m_roleDisposable = engine::Scheduler::Get().NextFrame(
            [this, departType] { ShowCureDoctorAction(departType); }, {.owner = gameObject});
    });
    // The heart shows 0.3 s into the clip, for 1 s.
    const engine::Ref<engine::GameObject> heart = m_cureDrEffect;
    // Neither heart timer is kept in a member, so the Dispose calls in ClearScene do not reach
    // them; the comparison of life is what makes them harmless after the scene ends.
    engine::Scheduler::Get().After(0.3,
                                   [this, heart, life] {
                                       engine::GameObject* effect = heart.Get();
                                       if (!effect || life != m_sceneLife) return;
                                       effect->SetActive(true);
                                       engine::Scheduler::Get().After(
                                           1.0,
                                           [this, heart, life] {
                                               // Runs 1.3 s after the round began. By then the
                                               // effect may have been recycled and be in use
                                               // elsewhere, so a timer from an earlier scene must
                                               // not hide it.
                                               if (engine::GameObject* again = heart.Get();
                                                   again && life == m_sceneLife)
                                                   again->SetActive(false);
                                           },
                                           {.owner = gameObject});
                                   },
                                   {.owner = gameObject});
}

void UIIllustrateDepartmentDetails::Hide() {
    UIBase::Hide();
    ClearScene();
}

void UIIllustrateDepartmentDetails::ClearScene() {
    // Raised before anything is returned, so a callback set off during the teardown already counts
    // as late.
    ++m_sceneLife;
    m_disposable.Dispose();
    m_roleDisposable.Dispose();
    // This needs particleSystems still filled and the devices not yet handed back, so it comes
    // before the rig's Hide and before the lists are cleared.
    SetCurePlayEffect(false);
    // The rig takes its device models back to their pool.
    if (!m_dev3dObj.empty()) UI3DModelMgr::GetInstance().Hide();
    ResourceMgr& resources = ResourceMgr::GetInstance();
    for (size_t i = 0; i < m_role3dObj.size(); ++i) {
        engine::GameObject* figure = m_role3dObj[i].Get();
        if (!figure) continue;
        // A staff character goes back through its own recycle, which returns the model; once only.
        if (RoleBase* role = i < m_roleBase.size() ? m_roleBase[i].Get() : nullptr)
            role->OnRecycle();
        else
            resources.Recycle(figure, false);
    }
    resources.Recycle(m_cureDr3dObj.Get(), false);
    resources.Recycle(m_cureDrEffect.Get(), false);
    // Emptying the lists keeps a model from being returned twice: when Refresh follows Hide, the
    // second teardown finds no devices or figures.
    m_role3dObj.clear();
    m_roleBase.clear();
    m_dev3dObj.clear();
    particleSystems.clear();
    m_cureDr3dObj = nullptr;
    m_cureDrEffect = nullptr;
}
