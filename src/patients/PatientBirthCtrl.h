#pragma once
// Where the next arrival appears: the scene's foot and car arrival points, nearest to the
// reception first, taken in turn and passing over points the main camera can see. Every third
// arrival comes by car while a parking place is free. A plain object owned by the registry.

#include <cstdint>
#include <vector>

#include "characters/RoleEventBehaviour.h"
#include "engine/base/Ref.h"

class PatientBirthCtrl {
  public:
    using PointList = std::vector<engine::Ref<RoleEventBehaviour>>;

    // Fills both lists from the scene's point registry while the foot list is empty (or holds
    // only points of a scene that is gone).
    void Init();
    // Counts the arrival; the 3rd, 6th, 9th ... comes from a car point when a parking place is
    // free, every other one from a foot point. None without a point of the kind.
    RoleEventBehaviour* GetBirthEventBehaviour();
    RoleEventBehaviour* GetPatientBirthEvent();
    RoleEventBehaviour* GetCarBirthEvent();
    // The cursors, wrapped to 0 once past the end of their list.
    int32_t patientBirthIndex();
    int32_t carBirthIndex();
    void Clear();

    PointList PatientBirthEventBehaviour;
    PointList CarBirthEventBehaviour;

  private:
    int32_t m_patientBirthIndex = 0;
    int32_t m_carBirthIndex = 0;
    int32_t creatNum = 0;
};
