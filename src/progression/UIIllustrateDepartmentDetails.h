#pragma once
// The collection book's department card: name, description and a small scene of the department's
// cure devices with the characters who work or are treated there, looping while the card is open.
// The scene's models are held by Ref, returned to their pools once when the card hides; the
// preview's staff register nowhere (the preview dean does not become the hospital's dean).

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "characters/RoleAnimatorState.h"
#include "characters/RoleBase.h"
#include "characters/RoleType.h"
#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "hospital/DepartmentType.h"
#include "progression/IllustrateInfo.h"
#include "ui/UIBase.h"

namespace engine {
class Animator;
}

class RoleAnimator;

class UIIllustrateDepartmentDetails final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIIllustrateDepartmentDetails";
    static constexpr int32_t kFrogDoctorId = 300001;

    UIIllustrateDepartmentDetails() : UIBase(kClassName) { m_pageType = PageType::Normal; }

    void RegisterComponents() override;
    void Refresh() override;
    void Hide() override;

    void ShowDepartmentDetails();
    void ShowDeviceCureAction();
    void AddDepartmentRole(DepartmentType departType);
    void AddCureDoctorRole(DepartmentType departType);
    void ShowPatientCureAction(engine::GameObject& role, DepartmentType departType,
                               RoleAnimatorState aniState, RoleType roleType);
    void ShowCureDoctorAction(DepartmentType departType);
    void SetInteger(engine::Animator* animator, int32_t actionID, float speed, std::function<void()> action);
    void SetCurePlayEffect(bool play);

    IllustrateInfo m_illustrateInfo;
    DepartmentType departmentType = DepartmentType::Unkown;
    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_info;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::RawImage> m_model;
    std::vector<engine::Ref<engine::GameObject>> m_dev3dObj;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;  // under the first device model
    std::vector<engine::Ref<engine::GameObject>> m_role3dObj;  // one slot per scene row; empty without one
    std::vector<engine::Ref<RoleBase>> m_roleBase;             // the slot's staff character, else none
    engine::Ref<engine::GameObject> m_cureDr3dObj;
    engine::Ref<engine::GameObject> m_cureDrEffect;
    engine::Subscription m_disposable;
    engine::Subscription m_roleDisposable;

  private:
    // Returns the scene's models and cancels its loops.
    void ClearScene();
    static RoleAnimator* FigureAnimator(engine::GameObject& role, RoleType roleType);
    // Bumped when a scene ends: a late clip end or timer of an earlier scene does nothing.
    uint32_t m_sceneLife = 0;
};
