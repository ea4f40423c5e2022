#pragma once
// A page's small scene of a department: its cure devices placed by the department's preview rows,
// one figure per row that names a kind, and in the frog clinic a doctor with a heart beside him,
// looping while the page is open. The models are held by Ref and each goes back to its pool once
// (Recycle); the figures' staff characters register nowhere (a preview dean is not the hospital's).

#include <cstdint>
#include <functional>
#include <vector>

#include "characters/RoleAnimatorState.h"
#include "characters/RoleBase.h"
#include "characters/RoleType.h"
#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Subscription.h"
#include "hospital/DepartmentType.h"

namespace engine {
class Animator;
}

class RoleAnimator;
class UIBase;

class DepartmentPreview {
  public:
    static constexpr int32_t kFrogDoctorId = 300001;

    // The page whose open state the loops follow and whose root owns their timers.
    explicit DepartmentPreview(UIBase& page) : m_page(page) {}
    DepartmentPreview(const DepartmentPreview&) = delete;
    DepartmentPreview& operator=(const DepartmentPreview&) = delete;

    // Drops the last scene and shows this department's; false when it has no device models.
    bool ShowPreview(DepartmentType departType);
    // Returns the scene's models and cancels its loops.
    void Recycle();

    void ShowDeviceCureAction();
    void AddDepartmentRole(DepartmentType departType);
    void AddCureDoctorRole(DepartmentType departType);
    void ShowPatientCureAction(engine::GameObject& role, DepartmentType departType,
                               RoleAnimatorState aniState, RoleType roleType);
    void ShowCureDoctorAction(DepartmentType departType);
    void SetInteger(engine::Animator* animator, int32_t actionID, float speed, std::function<void()> action);
    // Plays and shows, or stops and hides, the particles of the first device model.
    void SetCurePlayEffect(bool play);

    std::vector<engine::Ref<engine::GameObject>> m_dev3dObj;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;  // under the first device model
    std::vector<engine::Ref<engine::GameObject>> m_role3dObj;  // one slot per preview row; empty without one
    std::vector<engine::Ref<RoleBase>> m_roleBase;             // the slot's staff character, else none
    engine::Ref<engine::GameObject> m_cureDr3dObj;             // the frog clinic's doctor, else none
    engine::Ref<engine::GameObject> m_cureDrEffect;            // the heart beside that doctor
    // Counts the scenes ended: a late clip end or timer of an earlier scene does nothing, so a pooled
    // model taken by a later scene never sees it.
    uint32_t m_previewLife = 0;
    engine::Subscription m_disposable;
    engine::Subscription m_roleDisposable;

  private:
    static RoleAnimator* FigureAnimator(engine::GameObject& role, RoleType roleType);
    engine::Transform* Stage() const;
    bool PageOpen() const;
    engine::Ref<engine::GameObject> PageRoot() const;

    UIBase& m_page;
    engine::Ref<RoleBase> m_cureDr;  // the doctor's character, recycled through its own recycle
};
