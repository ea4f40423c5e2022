#include "ui/DepartmentPreview.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "characters/AnimatorExtend.h"
#include "characters/RoleAnimator.h"
#include "characters/RoleMgr.h"
#include "core/EffectName.h"
#include "core/ResourceMgr.h"
#include "data/IllusDepartRoleConfig.h"
#include "data/RoleConfigDataMgr.h"
#include "engine/anim/Animator.h"
#include "engine/base/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/time/Scheduler.h"
#include "patients/PatientAnimator.h"
#include "progression/IllustrateMgr.h"
#include "staff/CasualtyNurse.h"
#include "staff/CasualtyNurseAnimator.h"
#include "staff/Cook.h"
#include "staff/CureDoctor.h"
#include "staff/Dean.h"
#include "staff/Nurse.h"
#include "ui/UI3DModelMgr.h"
#include "ui/UIBase.h"

namespace {

// The preview rows of a department in table order: row i places device model i.
std::vector<Config::IllusDepartRoleConfig::CellPtr> PreviewRows(DepartmentType type) {
    return IllustrateMgr::GetInstance().GetIllusDepartRoleCell(type);
}

engine::Vector3 Vec3(const std::vector<float>& v) {
    return {v.size() > 0 ? v[0] : 0.0f, v.size() > 1 ? v[1] : 0.0f, v.size() > 2 ? v[2] : 0.0f};
}

engine::Vector3 Vec3(const std::vector<int32_t>& v) {
    auto at = [&v](size_t i) { return i < v.size() ? static_cast<float>(v[i]) : 0.0f; };
    return {at(0), at(1), at(2)};
}

// A staff figure wears the character of its own kind: another kind's left by an earlier life goes.
template <class T>
T& StaffFigure(engine::GameObject& figure) {
    T* kept = nullptr;
    for (RoleBase* role : figure.GetComponents<RoleBase>()) {
        if (typeid(*role) == typeid(T))
            kept = static_cast<T*>(role);
        else
            engine::Destroy(role);
    }
    return kept ? *kept : figure.AddComponent<T>();
}

}  // namespace

bool DepartmentPreview::PageOpen() const {
    return m_page.IsActive();
}

engine::Ref<engine::GameObject> DepartmentPreview::PageRoot() const {
    return m_page.gameObject;
}

// The stage the device models stand on; the figures join them there.
engine::Transform* DepartmentPreview::Stage() const {
    return !m_dev3dObj.empty() && m_dev3dObj.front() ? m_dev3dObj.front()->transform().parent() : nullptr;
}

bool DepartmentPreview::ShowPreview(DepartmentType departType) {
    // Another department's scene never shows under this one.
    Recycle();
    for (engine::GameObject* device : UI3DModelMgr::GetInstance().ShowDepartmentCureDevice3DModel(departType))
        if (device) m_dev3dObj.emplace_back(device);
    if (m_dev3dObj.empty()) return false;
    const auto rows = PreviewRows(departType);
    for (size_t i = 0; i < m_dev3dObj.size(); ++i) {
        engine::GameObject& device = *m_dev3dObj[i];
        device.SetActive(true);
        // More models than rows: the extra ones stay where the stage put them.
        if (i >= rows.size()) continue;
        engine::Transform& t = device.transform();
        t.SetLocalPosition(Vec3(rows[i]->devpos()));
        t.SetLocalScale(engine::Vector3{1, 1, 1} * rows[i]->devscale());
        t.SetLocalEulerAngles(Vec3(rows[i]->devdir()));
    }
    ShowDeviceCureAction();
    AddDepartmentRole(departType);
    AddCureDoctorRole(departType);
    return true;
}

void DepartmentPreview::Recycle() {
    ++m_previewLife;
    m_disposable.Dispose();
    m_roleDisposable.Dispose();
    SetCurePlayEffect(false);
    // The device models belong to the preview stage, which takes them back when it hides; left
    // there, a show for another department would be handed the last one's again.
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
    if (RoleBase* doctor = m_cureDr.Get())
        doctor->OnRecycle();
    else
        resources.Recycle(m_cureDr3dObj.Get(), false);
    resources.Recycle(m_cureDrEffect.Get(), false);
    m_role3dObj.clear();
    m_roleBase.clear();
    m_dev3dObj.clear();
    particleSystems.clear();
    m_cureDr = nullptr;
    m_cureDr3dObj = nullptr;
    m_cureDrEffect = nullptr;
}

// The first device repeats its treatment clip for as long as the page is open, with its
// particles during each run.
void DepartmentPreview::ShowDeviceCureAction() {
    if (m_dev3dObj.empty() || !m_dev3dObj.front()) return;
    engine::GameObject& device = *m_dev3dObj.front();
    engine::Animator* animator = device.GetComponentInChildren<engine::Animator>(true);
    particleSystems.clear();
    for (engine::ParticleSystem* system : device.GetComponentsInChildren<engine::ParticleSystem>(true))
        particleSystems.emplace_back(system);
    if (!animator) return;
    const engine::Ref<engine::Animator> target(animator);
    const uint32_t life = m_previewLife;
    SetInteger(animator, 1, 1.0f, [this, target, life] {
        // A later scene's particles are not this clip's to stop.
        if (life != m_previewLife) return;
        if (engine::Animator* still = target.Get(); still && PageOpen()) {
            still->SetInteger("Action", 0);
            m_disposable =
                engine::Scheduler::Get().NextFrame([this] { ShowDeviceCureAction(); }, {.owner = PageRoot()});
        }
        SetCurePlayEffect(false);
    });
    SetCurePlayEffect(true);
}

void DepartmentPreview::SetInteger(engine::Animator* animator, int32_t actionID, float speed,
                                   std::function<void()> action) {
    if (!animator || !animator->runtimeAnimatorController()) return;
    animator->speed(speed);
    AnimatorExtend::SetInteger(animator, "Action", actionID, std::move(action));
}

void DepartmentPreview::SetCurePlayEffect(bool play) {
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

// One figure per preview row that names a kind, placed beside the first device model.
void DepartmentPreview::AddDepartmentRole(DepartmentType departType) {
    const auto rows = PreviewRows(departType);
    m_role3dObj.assign(rows.size(), {});
    m_roleBase.assign(rows.size(), {});
    engine::Transform* stage = Stage();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Config::IllusDepartRoleCell& row = *rows[i];
        const auto kind = static_cast<RoleType>(row.roletype());
        if (kind == RoleType::Unkonwn) continue;
        std::optional<std::string> path;
        try {
            path = RoleConfigDataMgr::GetInstance().ConfigIDToResPath(row.role(), kind);
        } catch (const std::out_of_range&) {
            // A kind without a character table has no figure; the rest of the scene plays.
        }
        if (!path) continue;
        engine::GameObject* figure = ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(*path);
        if (!figure) continue;
        // By configuration id: a staff figure stands at no post and joins no department.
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
                // the preview the hospital's dean and end the scolding when the page closes.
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
        ShowPatientCureAction(*figure, departType, static_cast<RoleAnimatorState>(row.roleaction()), kind);
        engine::Transform& t = figure->transform();
        if (stage) t.SetParent(stage, false);
        t.SetLocalPosition(Vec3(row.rolepos()));
        t.SetLocalScale(engine::Vector3{1, 1, 1} * row.rolescale());
        t.SetLocalEulerAngles(Vec3(row.roledir()));
        figure->SetLayer(engine::LayerMask::NameToLayer(UI3DModelMgr::kModelLayer));
    }
}

// Only the frog clinic has a doctor acting out the treatment, with a heart beside him.
void DepartmentPreview::AddCureDoctorRole(DepartmentType departType) {
    if (departType != DepartmentType::Frog) return;
    // By configuration id: the preview's doctor stands at no post and joins no department.
    RoleBase* doctor = RoleMgr::GetInstance().CreateCureDoctor(kFrogDoctorId);
    if (!doctor) return;
    engine::Transform* stage = Stage();
    engine::Transform& t = doctor->transform();
    if (stage) t.SetParent(stage, false);
    t.SetLocalPosition({0.59f, 0.35f, 0.57f});
    t.SetLocalScale({2, 2, 2});
    t.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    m_cureDr = doctor;
    m_cureDr3dObj = &doctor->gameObject();
    if (engine::GameObject* effect = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_Love)) {
        engine::Transform& e = effect->transform();
        if (stage) e.SetParent(stage, false);
        e.SetLocalPosition({0.2f, 1.54f, 1.16f});
        e.SetLocalScale({1, 1, 1});
        effect->SetActive(false);
        m_cureDrEffect = effect;
    }
    ShowCureDoctorAction(departType);
}

void DepartmentPreview::ShowCureDoctorAction(DepartmentType departType) {
    engine::GameObject* doctor = m_cureDr3dObj.Get();
    engine::Animator* animator = doctor ? doctor->GetComponentInChildren<engine::Animator>(true) : nullptr;
    if (!animator) return;
    const engine::Ref<engine::Animator> target(animator);
    const uint32_t life = m_previewLife;
    AnimatorExtend::SetInteger(animator, "Action", 35, [this, target, departType, life] {
        engine::Animator* still = target.Get();
        if (life != m_previewLife || !still || !PageOpen()) return;
        still->SetInteger("Action", 1);
        m_roleDisposable = engine::Scheduler::Get().NextFrame(
            [this, departType] { ShowCureDoctorAction(departType); }, {.owner = PageRoot()});
    });
    // The heart shows 0.3 s into the clip, for 1 s.
    const engine::Ref<engine::GameObject> heart = m_cureDrEffect;
    engine::Scheduler::Get().After(0.3,
                                   [this, heart, life] {
                                       engine::GameObject* effect = heart.Get();
                                       if (!effect || life != m_previewLife) return;
                                       effect->SetActive(true);
                                       engine::Scheduler::Get().After(
                                           1.0,
                                           [this, heart, life] {
                                               if (engine::GameObject* again = heart.Get();
                                                   again && life == m_previewLife)
                                                   again->SetActive(false);
                                           },
                                           {.owner = PageRoot()});
                                   },
                                   {.owner = PageRoot()});
}

// The animator a figure of the kind acts with; none when it has none.
RoleAnimator* DepartmentPreview::FigureAnimator(engine::GameObject& role, RoleType roleType) {
    switch (roleType) {
        case RoleType::Patient:
            return role.GetComponent<PatientAnimator>();
        case RoleType::CasualtyNurse:
            return role.GetComponent<CasualtyNurseAnimator>();
        default:
            return role.GetComponent<RoleAnimator>();
    }
}

// These departments play the figure's clip once; the others repeat it while the page shows them.
void DepartmentPreview::ShowPatientCureAction(engine::GameObject& role, DepartmentType departType,
                                              RoleAnimatorState aniState, RoleType roleType) {
    RoleAnimator* animator = FigureAnimator(role, roleType);
    if (!animator) return;
    const engine::Ref<engine::GameObject> figure(&role);
    const uint32_t life = m_previewLife;
    animator->SetStage(aniState, [this, figure, departType, aniState, roleType, life] {
        using enum DepartmentType;
        static constexpr DepartmentType kOnce[] = {Poor, Frog, Zombie, Recovery, Toilet, Lounge, Dining};
        if (std::ranges::find(kOnce, departType) != std::end(kOnce)) return;
        engine::GameObject* still = figure.Get();
        if (life != m_previewLife || !still || !PageOpen()) return;
        RoleAnimator* a = FigureAnimator(*still, roleType);
        if (!a) return;
        a->SetStage(RoleAnimatorState::NULL_);
        m_roleDisposable = engine::Scheduler::Get().NextFrame(
            [this, figure, departType, aniState, roleType] {
                if (engine::GameObject* again = figure.Get())
                    ShowPatientCureAction(*again, departType, aniState, roleType);
            },
            {.owner = PageRoot()});
    });
}
