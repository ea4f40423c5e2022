#pragma once
// The 3D view of pages: a patient, a staff member or a department's treatment devices, placed in
// one of two rigs ("Prefab/3DModel" for characters, "Prefab/Depart3DModel" for devices) parked at
// height 9999, far above the hospital. Models sit under the rig's "ModelCamera/Model".
//   UI3DModelMgr::GetInstance().Show3DModel(configId);
//   UI3DModelMgr::GetInstance().Hide();

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "characters/RoleAnimatorState.h"
#include "core/Singleton.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentType.h"

class UI3DModelMgr : public Strake::Common::Singleton<UI3DModelMgr> {
  public:
    static constexpr std::string_view kModelRigPath = "Prefab/3DModel";
    static constexpr std::string_view kDeviceRigPath = "Prefab/Depart3DModel";
    static constexpr std::string_view kModelParentPath = "ModelCamera/Model";
    static constexpr std::string_view kModelLayer = "Role";
    static constexpr float kParkingHeight = 9999.0f;
    static constexpr float kDeviceHeight = 0.35f;
    static constexpr float kModelTurn = 90.0f;  // degrees about the vertical axis

    // The states a shown character plays, one drawn at random per show.
    static constexpr std::array<RoleAnimatorState, 10> roleAnimatorStates{
        RoleAnimatorState::Ani_Move,      RoleAnimatorState::Ani_Idle,  RoleAnimatorState::Ani_Talk,
        RoleAnimatorState::Ani_Impatient, RoleAnimatorState::Ani_Yawn,  RoleAnimatorState::Ani_Scratched,
        RoleAnimatorState::Ani_Terrify,   RoleAnimatorState::Ani_Risus, RoleAnimatorState::Ani_Excited,
        RoleAnimatorState::Ani_Doubt,
    };

    void Init() override {}

    // The patient of the id; else the staff member; else the devices of the department row of the id.
    void Show3DModel(int32_t configID);
    void Show3DModel_deprecated(int32_t configID);
    bool ShowPatient3DModel(int32_t configID);
    bool ShowStaff3DModel(int32_t configID);
    // Devices already held are returned as they are, whichever department they show.
    std::vector<engine::GameObject*> ShowDepartmentCureDevice3DModel(DepartmentType departType);
    bool ShowDepartmentCureDevice3DModel(int32_t configID);
    void Hide();

    void LoadUI3DModel();
    void LoadUICureMachine3DModel();

    engine::Ref<engine::GameObject> uiModelObject;
    engine::Ref<engine::GameObject> uiCureMachineModelObj;
    engine::Ref<engine::Transform> modelParent;
    engine::Ref<engine::GameObject> model;
    std::vector<engine::Ref<engine::GameObject>> cureDevice;

  private:
    // Creates the rig once; makes it the one in use and parks the other.
    void UseRig(engine::Ref<engine::GameObject>& rig, std::string_view path,
                engine::Ref<engine::GameObject>& other);
    // Gives a shown, active model back to the pool.
    void RecycleModel();
    void PlaceModel(engine::GameObject& obj, const engine::Vector3& localPosition);
    static RoleAnimatorState RandomState();
};
