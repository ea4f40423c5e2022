/*
 * Fills the page that offers a locked department and starts its build once it is paid for. Refresh
 * reads the department type and its table row, then writes the price, builds the animated preview
 * and sets up the bonus slots. The preview loops run on clip callbacks and scheduled jobs, and
 * Recycle ends them by raising m_previewLife, dropping the pending jobs and giving the models
 * back. It runs before a new preview is built as well as on Hide, so a second Refresh starts from
 * an empty stage. The table row can be null, and the methods that use it check for that first.
 */
#include "ui/UIUnlockDepartment.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "characters/AnimatorExtend.h"
#include "characters/RoleAnimator.h"
#include "characters/RoleBase.h"
#include "characters/RoleMgr.h"
#include "characters/RoleType.h"
#include "core/CSUtils.h"
#include "core/EffectName.h"
#include "core/PlayerMgr.h"
#include "core/ResourceMgr.h"
#include "data/IllusDepartRoleConfig.h"
#include "data/RoleConfigDataMgr.h"
#include "engine/anim/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/PowerUpMgr.h"
#include "patients/PatientAnimator.h"
#include "progression/IllustrateMgr.h"
#include "services/CrashlyticsMgr.h"
#include "staff/CasualtyNurse.h"
#include "staff/CasualtyNurseAnimator.h"
#include "staff/Cook.h"
#include "staff/CureDoctor.h"
#include "staff/Nurse.h"
#include "ui/PageWidgets.h"
#include "ui/PromptText.h"
#include "ui/TextExtension.h"
#include "ui/TipInfo.h"
#include "ui/UI3DModelMgr.h"
#include "ui/UIManager.h"
#include "ui/UISkillTips.h"

namespace {

// The preview rows of a department in table order: row i places device model i.
std::vector<Config::IllusDepartRoleConfig::CellPtr> PreviewRows(DepartmentType type) {
    return IllustrateMgr::GetInstance().GetIllusDepartRoleCell(type);
}

// A staff figure wears the staff character of its own kind: another kind's character left on
// the pooled model by an earlier life goes.
template <class T>
T& StaffFigure(engine::GameObject& figure) {
    T* kept = nullptr;
    for (RoleBase* role : figure.GetComponents<RoleBase>()) {
        // The exact type is compared, so a class derived from T also counts as another kind and is
        // destroyed.
        if (typeid(*role) == typeid(T))
            kept = static_cast<T*>(role);
        else
            engine::Destroy(role);
    }
    // AddComponent runs only when no character of exactly this type was found, so a reused model
    // doesn't collect a second one.
    return kept ? *kept : figure.AddComponent<T>();
}

// Short lists are filled up with zeros and extra entries are ignored: {2, 5} gives (2, 5, 0) and
// an empty list gives the origin.
engine::Vector3 Vec3(const std::vector<float>& v) {
    return {v.size() > 0 ? v[0] : 0.0f, v.size() > 1 ? v[1] : 0.0f, v.size() > 2 ? v[2] : 0.0f};
}

// The same rule for whole-number columns: {90} gives (90, 0, 0).
engine::Vector3 Vec3(const std::vector<int32_t>& v) {
    auto at = [&v](size_t i) { return i < v.size() ? static_cast<float>(v[i]) : 0.0f; };
    return {at(0), at(1), at(2)};
}

}  // namespace

UIUnlockDepartment::UIUnlockDepartment() : UIBase(kClassName) {
    m_pageType = PageType::Normal;
    // Both bonus entries exist from the start, so a tap on a bonus button finds an entry even
    // before the first Refresh has filled them.
    m_powerUpList.resize(2);
}

void UIUnlockDepartment::RegisterComponents() {
    UIBase::RegisterComponents();
    btn_close = RegistBtnAndClick(kCloseButtonPath, [this](const std::string& n) { OnBtnClose(n); });
    btn_cancel =
        RegistBtnAndClick("bgImage/buttons/btn_cancel", [this](const std::string& n) { OnBtnClose(n); });
    btn_ok = RegistBtnAndClick("bgImage/buttons/btn_ok", [this](const std::string& n) { OnBtnOk(n); });
    btn_power0 = RegistBtnAndClick(
        "bgImage/node_power/power01", [this](const std::string& n) { OnBtnPower01(n); }, false, false, false);
    btn_power1 = RegistBtnAndClick(
        "bgImage/node_power/power02", [this](const std::string& n) { OnBtnPower02(n); }, false, false, false);
    btn_previewImg =
        RegistBtnAndClick("bgImage/img_preview", [this](const std::string& n) { OnPreviewImg(n); });
    m_icon = RegistCompent<engine::Image>("bgImage/img_preview/img_icon");
    m_model = RegistCompent<engine::RawImage>("bgImage/img_preview/img_model");
    m_txtTitle = RegistCompent<engine::Text>("bgImage/txt_title");
    m_txtContent = RegistCompent<engine::Text>("bgImage/txt_content");
    m_txtUnlockDesc = RegistCompent<engine::Text>("bgImage/txt_desc");
    m_txtWarning = RegistCompent<engine::Text>("bgImage/txt_warning");
    m_txtMoney = RegistCompent<engine::Text>("bgImage/buttons/btn_ok/money_num");
    m_txtTime = RegistCompent<engine::Text>("bgImage/time/Text");
    m_node_power = FindChild("bgImage/node_power");
}

void UIUnlockDepartment::Refresh() {
    UIBase::Refresh();
    try {
        // Page data that isn't an enum ends up as Unkown instead of keeping the department of the
        // previous showing.
        m_departmentType = m_pageData.IsEnum() ? m_pageData.AsEnum<DepartmentType>() : DepartmentType::Unkown;
        m_departmentCell = DepartmentDataMgr::GetInstance().GetDepartmentCell(m_departmentType);
        // The three steps below read m_departmentType and m_departmentCell, so both must be set
        // before them.
        UpdateUnlockResource();
        ShowDepartmentDetails();
        ShowDepartmentPowerUp();
    } catch (const std::exception& e) {
        // The department type is added to the report because the exception alone doesn't tell
        // which table row was being shown. The exception then goes on to the caller, and steps
        // that had not run yet are left out.
        CrashlyticsMgr::GetInstance().LogException(
            e, "m_departmentType = " + std::string(engine::ToString(m_departmentType)));
        throw;
    }
}

void UIUnlockDepartment::Hide() {
    UIBase::Hide();
    // The entries are reset but the size stays 2, which ShowPowerUpTips and ShowDepartmentPowerUp
    // rely on.
    m_powerUpList.assign(2, PowerUpData{});
    // Hides the stage even when no device model was recorded; Recycle does so only when m_dev3dObj
    // has entries.
    UI3DModelMgr::GetInstance().Hide();
    Recycle();
}

void UIUnlockDepartment::Recycle() {
    // Callbacks that can't be cancelled here compare the number they captured with this one. A
    // timer started in life 4 finds 5 after this line and does nothing.
    ++m_previewLife;
    // Drops the pending next-frame restarts, which would otherwise start a clip on a model that is
    // given back below.
    m_disposable.Dispose();
    m_roleDisposable.Dispose();
    // A character's own recycle gives its model back to the pool: each goes back once.
    for (const engine::Ref<engine::GameObject>& figure : m_role3dObj)
        if (engine::GameObject* object = figure.Get()) {
            // Staff figures carry a RoleBase and are returned through it. A figure that was given
            // just an animator has none, so its model goes straight to the resource manager.
            if (RoleBase* role = object->GetComponent<RoleBase>())
                role->OnRecycle();
            else
                ResourceMgr::GetInstance().Recycle(object, false);
        }
    m_role3dObj.clear();
    // The doctor is kept apart from m_role3dObj, so he needs the same choice of his own.
    if (engine::GameObject* doctor = m_cureDr3dObj.Get()) {
        if (RoleBase* role = doctor->GetComponent<RoleBase>())
            role->OnRecycle();
        else
            ResourceMgr::GetInstance().Recycle(doctor, false);
    }
    // The heart is parented to the stage and not to the doctor, so returning the doctor doesn't
    // return it.
    if (engine::GameObject* effect = m_cureDrEffect.Get()) ResourceMgr::GetInstance().Recycle(effect, false);
    m_cureDr3dObj = nullptr;
    m_cureDrEffect = nullptr;
    // The device models belong to the preview stage, which takes them back when it hides; left
    // there, a refresh for another department would be handed the last one's again.
    if (!m_dev3dObj.empty()) UI3DModelMgr::GetInstance().Hide();
    // The device's particles stop with the preview: the model goes back to the stage's pool.
    SetCurePlayEffect(false);
    m_dev3dObj.clear();
    // Cleared after the stop above, which walks this list to find the particles.
    particleSystems.clear();
}

void UIUnlockDepartment::UpdateUnlockResource() {
    // The guard room can't be bought on this page, and without a table row there is no price to
    // compare. Both cases show the placeholder and hide a warning that an earlier department may
    // have left on.
    if (m_departmentType == DepartmentType::GuardRoom || !m_departmentCell) {
        PageWidgets::SetText(m_txtMoney.Get(), kUnknownPrice);
        PageWidgets::Show(m_txtWarning, false);
        return;
    }
    const int32_t price = m_departmentCell->money();
    TextExtension::SetMoney(m_txtMoney.Get(), price);
    // The warning appears when the gold falls short: at a price of 500 it shows with 499 gold and
    // not with 500.
    PageWidgets::Show(m_txtWarning, PlayerMgr::GetInstance().Gold() < price);
}

void UIUnlockDepartment::ShowDepartmentDetails() {
    // Must come before the stage is asked for new models, because Recycle hides the stage and
    // would take those away as well.
    Recycle();
    const std::vector<engine::GameObject*> models =
        UI3DModelMgr::GetInstance().ShowDepartmentCureDevice3DModel(m_departmentType);
    const bool preview = !models.empty();
    // The flat icon and the model image share the preview area, so exactly one of them is on. A
    // department without device models falls back to the icon.
    PageWidgets::Show(m_icon, !preview);
    PageWidgets::Show(m_model, preview);
    if (preview) {
        const auto rows = PreviewRows(m_departmentType);
        for (size_t i = 0; i < models.size(); ++i) {
            engine::GameObject* model = models[i];
            // A missing model is skipped without shifting the rows: model 2 still takes row 2,
            // although it may then be entry 1 of m_dev3dObj.
            if (!model) continue;
            m_dev3dObj.emplace_back(model);
            model->SetActive(true);
            // More models than rows: the extra ones stay where the stage put them.
            if (i >= rows.size()) continue;
            engine::Transform& t = model->transform();
            t.SetLocalPosition(Vec3(rows[i]->devpos()));
            // The table holds a single scale number, used on all three axes.
            t.SetLocalScale(engine::Vector3{1, 1, 1} * rows[i]->devscale());
            t.SetLocalEulerAngles(Vec3(rows[i]->devdir()));
        }
        // These three need m_dev3dObj filled: the first entry is the device that gets animated,
        // and its parent is the stage that the figures and the doctor are attached to.
        ShowDeviceCureAction();
        AddDepartmentRole(m_departmentType);
        AddCureDoctorRole(m_departmentType);
    }
    const std::string name = DepartmentDataMgr::GetInstance().GetDepartmentName(m_departmentType);
    TextExtension::SetText(m_txtTitle.Get(), kTitleKey, name);
    TextExtension::SetText(m_txtContent.Get(), kQuestionKey, name);
    // Without a table row the title and question are still written, while the description and time
    // keep their previous text.
    if (!m_departmentCell) return;
    TextExtension::SetText(m_txtUnlockDesc.Get(), m_departmentCell->desc02());
    // The table time is in minutes and the formatter takes seconds, so 90 minutes is passed on as
    // 5400. The cast drops a fraction of a minute.
    const auto minutes = static_cast<int32_t>(m_departmentCell->time());
    TextExtension::SetText(m_txtTime.Get(), CSUtils::ChangeSecondsToHourMinutes(minutes * 60));
}

// The first device repeats its treatment clip for as long as the page is open, with its
// particles during each run.
void UIUnlockDepartment::ShowDeviceCureAction() {
    if (m_dev3dObj.empty() || !m_dev3dObj.front()) return;
    engine::GameObject& device = *m_dev3dObj.front();
    engine::Animator* animator = device.GetComponentInChildren<engine::Animator>(true);
    // The list is rebuilt on each round, so repeated rounds don't pile up the same particle
    // systems.
    particleSystems.clear();
    // Passing true includes inactive objects. The end of the previous round switches the particle
    // objects off, and without it the next round would not find them again.
    for (engine::ParticleSystem* system : device.GetComponentsInChildren<engine::ParticleSystem>(true))
        particleSystems.emplace_back(system);
    if (!animator) return;
    // The clip can finish after the model is gone, so the callback holds a Ref and asks it again
    // instead of keeping the raw pointer.
    const engine::Ref<engine::Animator> target(animator);
    const uint32_t life = m_previewLife;
    SetInteger(animator, 1, 1.0f, [this, target, life] {
        // A later preview's particles are not this clip's to stop.
        if (life != m_previewLife) return;
        if (engine::Animator* still = target.Get(); still && IsActive()) {
            // Action goes to 0 now and back to 1 in the next frame. Setting both in one frame
            // would leave the animator with the 1 it already had, and the clip would not start
            // anew.
            still->SetInteger("Action", 0);
            m_disposable =
                engine::Scheduler::Get().NextFrame([this] { ShowDeviceCureAction(); }, {.owner = gameObject});
        }
        SetCurePlayEffect(false);
    });
    // Starts the particles together with the clip; the callback above stops them when the clip
    // ends. If the page is no longer active by then, they still stop but no new round is
    // scheduled.
    SetCurePlayEffect(true);
}

void UIUnlockDepartment::SetCurePlayEffect(bool play) {
    for (const engine::Ref<engine::ParticleSystem>& effect : particleSystems) {
        engine::ParticleSystem* system = effect.Get();
        // A particle system can be destroyed along with its model while the list still refers to
        // it.
        if (!system) continue;
        if (play) {
            // The object is switched on before Play, since a particle system on an inactive object
            // doesn't run. Stopping goes the other way round.
            system->gameObject().SetActive(true);
            system->Play();
        } else {
            system->Stop();
            system->gameObject().SetActive(false);
        }
    }
}

// One figure per preview row that names a kind, placed beside the first device model.
void UIUnlockDepartment::AddDepartmentRole(DepartmentType departType) {
    const auto rows = PreviewRows(departType);
    // One slot per row, so figure i belongs to row i. Rows that are skipped below leave an empty
    // slot, which Recycle passes over.
    m_role3dObj.assign(rows.size(), {});
    // The figures stand beside the device, so they share its parent. Without a device there is no
    // stage, and a figure keeps the parent it was loaded with.
    engine::Transform* stage =
        !m_dev3dObj.empty() && m_dev3dObj.front() ? m_dev3dObj.front()->transform().parent() : nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Config::IllusDepartRoleCell& row = *rows[i];
        const auto kind = static_cast<RoleType>(row.roletype());
        if (kind == RoleType::Unkonwn) continue;
        std::optional<std::string> path;
        try {
            // The same id can stand for different characters in different kinds, so the lookup
            // takes both. Exceptions other than out_of_range pass through to Refresh, which logs
            // them.
            path = RoleConfigDataMgr::GetInstance().ConfigIDToResPath(row.role(), kind);
        } catch (const std::out_of_range&) {
            // A kind without a character table has no figure; the rest of the preview works.
        }
        if (!path) continue;
        engine::GameObject* figure = ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(*path);
        if (!figure) continue;
        switch (kind) {
            case RoleType::Patient: {
                // A reused model may still have its animator from an earlier showing; adding
                // another would leave two on one figure.
                auto* animator = figure->GetComponent<PatientAnimator>();
                if (!animator) animator = &figure->AddComponent<PatientAnimator>();
                animator->Init(nullptr);
                // Tells the animator which department the patient is shown in, so it has to be set
                // before the clip is started below.
                animator->PatientDepartmentType(departType);
                break;
            }
            // By configuration id: the figure stands at no post and joins no department.
            case RoleType::Nurse:
                StaffFigure<Nurse>(*figure).Init(-1, row.role(), DepartmentType::Unkown);
                break;
            case RoleType::Cook:
                StaffFigure<Cook>(*figure).Init(-1, row.role(), DepartmentType::Unkown);
                break;
            case RoleType::CasualtyNurse:
                StaffFigure<CasualtyNurse>(*figure).Init(-1, row.role(), DepartmentType::Unkown);
                break;
            // Kinds without a case of their own get a plain RoleAnimator and no staff character.
            default: {
                auto* animator = figure->GetComponent<RoleAnimator>();
                if (!animator) animator = &figure->AddComponent<RoleAnimator>();
                animator->Init(nullptr);
            }
        }
        // Stored before the clip and placement steps, so that Recycle can give the figure back
        // even if one of them throws.
        m_role3dObj[i] = figure;
        ShowPatientCureAction(*figure, departType, static_cast<RoleAnimatorState>(row.roleaction()), kind);
        engine::Transform& t = figure->transform();
        // The position, scale and angles below are relative to the parent, so the figure has to
        // join the stage first.
        if (stage) t.SetParent(stage, false);
        t.SetLocalPosition(Vec3(row.rolepos()));
        t.SetLocalScale(engine::Vector3{1, 1, 1} * row.rolescale());
        t.SetLocalEulerAngles(Vec3(row.roledir()));
        // Moves the figure from the layer of its prefab to the one used for models on the preview
        // stage.
        figure->SetLayer(engine::LayerMask::NameToLayer(UI3DModelMgr::kModelLayer));
    }
}

// Only the frog clinic has a doctor acting out the treatment, with a heart beside him.
void UIUnlockDepartment::AddCureDoctorRole(DepartmentType departType) {
    if (departType != DepartmentType::Frog) return;
    // By configuration id: the preview's doctor stands at no post and joins no department.
    RoleBase* doctor = RoleMgr::GetInstance().CreateCureDoctor(kFrogDoctorId);
    if (!doctor) return;
    engine::Transform* stage =
        !m_dev3dObj.empty() && m_dev3dObj.front() ? m_dev3dObj.front()->transform().parent() : nullptr;
    engine::Transform& t = doctor->transform();
    if (stage) t.SetParent(stage, false);
    t.SetLocalPosition({0.59f, 0.35f, 0.57f});
    t.SetLocalScale({2, 2, 2});
    t.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    // ShowCureDoctorAction finds the doctor through this field, and Recycle returns him through
    // it.
    m_cureDr3dObj = &doctor->gameObject();
    if (engine::GameObject* effect = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_Love)) {
        engine::Transform& e = effect->transform();
        if (stage) e.SetParent(stage, false);
        e.SetLocalPosition({0.2f, 1.54f, 1.16f});
        e.SetLocalScale({1, 1, 1});
        // The heart starts hidden; the timers in ShowCureDoctorAction switch it on and off.
        effect->SetActive(false);
        m_cureDrEffect = effect;
    }
    // Comes last because it copies m_cureDrEffect into its timers. Called earlier, it would
    // capture an empty Ref and the first round would show no heart.
    ShowCureDoctorAction(departType);
}

void UIUnlockDepartment::ShowCureDoctorAction(DepartmentType departType) {
    engine::GameObject* doctor = m_cureDr3dObj.Get();
    engine::Animator* animator = doctor ? doctor->GetComponentInChildren<engine::Animator>(true) : nullptr;
    // Without an animator no clip starts, and the heart isn't scheduled either.
    if (!animator) return;
    const engine::Ref<engine::Animator> target(animator);
    // One round: Action 35 plays the treatment, the callback returns the animator to 1, and the
    // next frame calls this method again, which also schedules the heart anew.
    AnimatorExtend::SetInteger(animator, "Action", 35, [this, target, departType] {
        // Ends the loop once the page is no longer active, because nothing else schedules the next
        // round.
        if (!IsActive()) return;
        if (engine::Animator* still = target.Get()) still->SetInteger("Action", 1);
        m_roleDisposable = engine::Scheduler::Get().NextFrame(
            [this, departType] { ShowCureDoctorAction(departType); }, {.owner = gameObject});
    });
    // The heart shows 0.3 s into the clip for 1 s.
    const engine::Ref<engine::GameObject> heart = m_cureDrEffect;
    // With the round starting at 0 s, the heart goes on at 0.3 s and off at 1.3 s. Both timers
    // compare this number, since the page may have moved to another preview in between.
    const uint32_t life = m_previewLife;
    engine::Scheduler::Get().After(0.3,
                                   [this, heart, life] {
                                       engine::GameObject* effect = heart.Get();
                                       // The Ref alone isn't enough: a heart returned to the pool
                                       // can still exist and be in use elsewhere, and the life
                                       // number shows that it is no longer ours.
                                       if (!effect || life != m_previewLife) return;
                                       effect->SetActive(true);
                                       engine::Scheduler::Get().After(
                                           1.0,
                                           [this, heart, life] {
                                               if (engine::GameObject* again = heart.Get();
                                                   again && life == m_previewLife)
                                                   again->SetActive(false);
                                           },
                                           {.owner = gameObject});
                                   },
                                   {.owner = gameObject});
}

// The animator a figure of the kind acts with; none when it has none.
RoleAnimator* UIUnlockDepartment::FigureAnimator(engine::GameObject& role, RoleType roleType) {
    // The kind must match the component the figure was set up with, as the result decides whether
    // it moves: on null, ShowPatientCureAction leaves the figure standing.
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
void UIUnlockDepartment::ShowPatientCureAction(engine::GameObject& role, DepartmentType departType,
                                               RoleAnimatorState aniState, RoleType roleType) {
    RoleAnimator* animator = FigureAnimator(role, roleType);
    if (!animator) return;
    // The callback keeps a Ref to the figure instead of the reference parameter, which would
    // dangle if the figure were destroyed during the clip.
    const engine::Ref<engine::GameObject> figure(&role);
    animator->SetStage(aniState, [this, figure, departType, aniState, roleType] {
        using enum DepartmentType;
        static constexpr DepartmentType kOnce[] = {Poor, Frog, Zombie, Recovery, Toilet, Lounge, Dining};
        // For these departments the figure stays in the state it reached: the stage isn't reset
        // and no new round is scheduled. A figure in Frog, for example, acts a single time.
        if (std::find(std::begin(kOnce), std::end(kOnce), departType) != std::end(kOnce)) return;
        engine::GameObject* still = figure.Get();
        // The department is compared too, because the page can stay active while a Refresh
        // switches it to another one.
        if (!still || !IsActive() || m_departmentType != departType) return;
        // The stage is reset now and set again one frame later, so the animator sees a change and
        // plays the same clip again. The animator is looked up afresh, as the callback holds only
        // the figure.
        if (RoleAnimator* a = FigureAnimator(*still, roleType)) a->SetStage(RoleAnimatorState::NULL_);
        m_roleDisposable = engine::Scheduler::Get().NextFrame(
            [this, figure, departType, aniState, roleType] {
                // A frame has passed since the check above, so the figure is tested once more.
                if (engine::GameObject* again = figure.Get())
                    ShowPatientCureAction(*again, departType, aniState, roleType);
            },
            {.owner = gameObject});
    });
}

void UIUnlockDepartment::SetInteger(engine::Animator* animator, int32_t actionID, float speed,
                                    std::function<void()> action) {
    // Without a controller there is no clip to wait for. The callback is dropped, not called, so a
    // loop built on it ends here.
    if (!animator || !animator->runtimeAnimatorController()) return;
    animator->speed(speed);
    AnimatorExtend::SetInteger(animator, "Action", actionID, std::move(action));
}

void UIUnlockDepartment::ShowDepartmentPowerUp() {
    // Clears the bonus of the previous department, so that a department without a second bonus
    // doesn't keep the old entry.
    m_powerUpList.assign(2, PowerUpData{});
    engine::Transform* node = m_node_power.Get();
    engine::Transform* slot1 = node ? node->Find("power01") : nullptr;
    engine::Transform* slot2 = node ? node->Find("power02") : nullptr;
    const float pay = DepartmentDataMgr::GetInstance().GetDepartmentPayMoney(m_departmentType);
    if (slot1)
        if (engine::Transform* num = slot1->Find("num"))
            PageWidgets::SetText(num->gameObject().GetComponent<engine::Text>(), engine::FormatNumber(pay));
    // Entry 0 is the pay for every department. It is stored even when its widget is missing, since
    // the tip reads the list and not the widget.
    m_powerUpList[0] = {PowerUpType::AddDepartmentPay, pay};
    // A missing table row is treated like a row without a bonus; both give -1.
    const int32_t kind = m_departmentCell ? m_departmentCell->powertype() : -1;
    // Set in both directions because the page is reused: a slot hidden for one department has to
    // come back for the next.
    if (slot2) slot2->gameObject().SetActive(kind != -1);
    if (kind == -1) return;
    const auto type = static_cast<PowerUpType>(kind);
    if (slot2) {
        if (engine::Transform* icon = slot2->Find("icon"))
            PageWidgets::SetSprite(icon->gameObject().GetComponent<engine::Image>(), AtlasType::main,
                                   PowerUpMgr::GetPowerUpIcon(type));
        if (engine::Transform* num = slot2->Find("num"))
            PageWidgets::SetText(num->gameObject().GetComponent<engine::Text>(), kSpeedStepText);
    }
    // The row can't be null here, as a null row gave -1 and returned above.
    m_powerUpList[1] = {type, m_departmentCell->powermount()};
}

void UIUnlockDepartment::ShowPowerUpTips(int32_t index) {
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number. With
    // two entries, 0 and 1 pass.
    if (index < 0 || static_cast<size_t>(index) >= m_powerUpList.size()) return;
    ShowPowerUpItemTips((index == 0 ? btn_power0 : btn_power1).Get(),
                        m_powerUpList[static_cast<size_t>(index)]);
}

void UIUnlockDepartment::ShowPowerUpItemTips(engine::Button* btn, const PowerUpData& powerData) {
    TipInfo tip;
    tip.TipData = PowerUpMgr::GetPowerUpDesc(powerData.PowerUpType);
    // This is the world position of the button, which UISkillTips::Refresh applies before it adds
    // the local offset. Without a button, Pos keeps its initial value.
    if (btn) tip.Pos = btn->transform().position();
    // The tip travels as a record because UISkillTips::Refresh takes over page data of that form
    // only.
    UIManager::GetInstance().ShowPage<UISkillTips>(engine::Value::Record(tip));
}

void UIUnlockDepartment::OnBtnPower01(const std::string&) {
    ShowPowerUpTips(0);
}

void UIUnlockDepartment::OnBtnPower02(const std::string&) {
    ShowPowerUpTips(1);
}

void UIUnlockDepartment::OnBtnOk(const std::string&) {
    // A tap that lands while the paid page shrinks away must not pay again.
    if (!IsActive()) return;
    // Answered before a purchase begins: the player gets a hint, nothing is charged and the page
    // stays open.
    if (m_departmentType == DepartmentType::GuardRoom) {
        PromptText::CreatePromptText(kGuardRoomTip);
        return;
    }
    // The price and the build it starts reach the store together, at once.
    const auto purchase = PlayerMgr::GetInstance().BeginPurchase();
    // The row is tested first, so a null row never reaches the price calls. A missing row and a
    // failed payment show the same prompt and leave the page open. The purchase object above has
    // to keep its name, as an unnamed one would be destroyed before this line.
    if (!m_departmentCell || !PlayerMgr::GetInstance().ConsumeGoldAndDiamond(m_departmentCell->money(),
                                                                             m_departmentCell->diamond())) {
        PromptText::CreatePromptText(kNotPaidTip);
        return;
    }
    // Reached only after the payment went through. The page closes last, when the build has
    // already been handed over.
    DepartmentMgr::GetInstance().StartUnlockDepartment(m_departmentType);
    CloseMe();
}

void UIUnlockDepartment::OnBtnClose(const std::string&) {
    CloseMe();
}

void UIUnlockDepartment::OnPreviewImg(const std::string&) {}
