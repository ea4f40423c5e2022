#pragma once
// The longest each state of the hospital's characters may last, from the game's rules: its walks
// (none longer than the longest walk), its clips (a clip's end comes 5.5 s after its start at the
// latest), its timers and the work it waits for. A state that waits on others without end (staff
// at the post until someone comes, a patient in a line, a visitor until it is caught or tapped)
// has no limit. For a StuckWatcher sampling once a second.

#include <optional>

#include "support/StuckWatcher.h"

namespace testing_support {

struct StateLimits {
    // The grounds are 96 by 82; a walk from corner to corner along the corridors, with its turns
    // around the rooms, at the slowest walking speed (2).
    static constexpr double kLongestWalk = 1.5 * (96 + 82) / 2;
    static constexpr double kClip = 5.5;
    // A sample a second sees a state up to a second late and leaves it up to a second late.
    static constexpr double kSampling = 2;

    static StuckWatcher::Limits Hospital() {
        constexpr double W = kLongestWalk, C = kClip;
        const auto within = [](double s) { return std::optional<double>(s + kSampling); };
        const std::optional<double> endless;
        return {
            // Staff at their post until someone comes.
            {"Nurse_WorkingState", endless},
            {"Doctor_WorkingState", endless},
            {"CureDoctor_WorkingState", endless},
            {"Cook_WorkingState", endless},
            {"Waiter_WorkingState", endless},
            {"CasualtyNurse_WorkingState", endless},
            {"Worker_WorkingState", endless},
            {"Excavator_WorkingState", endless},
            // A walk to the post; deciding takes a frame.
            {"Nurse_MovingState", within(W)},
            {"Doctor_MovingState", within(W)},
            {"CureDoctor_MovingState", within(W)},
            {"Cook_MovingState", within(W)},
            {"Waiter_MovingState", within(W)},
            {"Dean_MovingState", within(W)},
            {"Nurse_ThinkState", within(1)},
            {"Nurse_RecycleState", within(C)},
            {"Doctor_ThinkState", within(1)},
            {"CureDoctor_ThinkState", within(1)},
            {"Cook_ThinkState", within(1)},
            {"Waiter_ThinkState", within(1)},
            {"Dean_ThinkState", within(1)},
            {"Cleaner_ThinkState", within(1)},
            {"RealCleaner_ThinkState", within(1)},
            // Duties: to the bench and the device's treatment (6 s at most); to a shelf and back.
            {"Nurse_WorkbenchState", within(W + 6)},
            {"CureDoctor_CureState", within(W + 6)},
            {"Nurse_FindMedicineState", within(2 * W + C)},
            // Cooking takes 4 s at the stove; the waiter carries from the stove to the seat.
            {"Cook_CookingState", within(W + 4 + C)},
            {"Waiter_GetFoodState", within(2 * W + C)},
            // The emergency nurse fetches her tool, treats for 15 s, takes it back.
            {"CasualtyNurse_CureState", within(3 * W + 15 + C)},
            // To the lounge and 10 s there; to the scolding spot and 10 s there.
            {"Staff_RestState", within(W + 10)},
            {"Staff_Scolded_State", within(W + 10)},
            // The dean: 20 s at the desk; a visit of 10 s or a clip; a scolding lasts the walk
            // of the scolded and its 10 s; a quarrel of at most 25 s.
            {"Dean_WorkingState", within(W + 20)},
            {"Dean_Sofa_State", within(W + 10)},
            {"Dean_Drinking_State", within(W + C)},
            {"Dean_Find_State", within(W + C)},
            {"Dean_VisitState", within(W + 10)},
            {"Dean_StaffScolded_State", within(2 * W + 10 + 1)},
            {"Dean_FindStaffScolded_State", within(2 * W + 25)},
            // Handymen: a repair (tool, device, 30 s of work at least one point a second, the
            // tool back); a ghost hunt runs until the ghost lets itself be caught.
            {"Cleaner_FixState", within(3 * W + 30 + 2 * C)},
            {"Cleaner_CatchGhostState", endless},
            // Sweepers sweep piece after piece while litter lies about; a wipe is a clip.
            {"RealCleaner_SweepState", endless},
            {"RealCleaner_MovingState", within(W)},
            {"RealCleaner_WipeState", within(W + C)},
            // Shared states. A machine's or a basin's line and a partner's coming have no end;
            // a cubicle takes 8 s, a meal 4 s after the dish; a fright at most a clip, a 5 s
            // flight and a clip; a tap reaction 3 s.
            {"Role_ChatState", endless},
            {"Role_CokeState", endless},
            {"Role_DrinkingState", endless},
            {"Role_ToiletState", endless},
            {"Role_WashState", endless},
            {"Role_EatState", endless},
            {"Role_FightState", endless},
            {"Role_ScareState", within(2 * C + 5)},
            {"Role_ClickRoleState", within(3)},
            {"Role_StrollState", within(W + C)},
            // Patients: a walk; a talk of the admission time (5 s) or a consultation (4 s); the
            // lines at a desk, for a doctor, a device or its repair, a room's bed or device have no end.
            {"Patient_MovingState", within(W)},
            {"Patient_ThinkState", within(1)},
            {"Patient_TalkState", within(5 + C)},
            {"Patient_WaitState", endless},
            {"Patient_TalkWaitState", endless},
            {"Patient_WaitDoctorState", endless},
            {"Patient_WaitDeviceErrorState", endless},
            // A tutorial's wait lasts until its step is played.
            {"Patient_GuideWaitState", endless},
            {"Patient_WaitGhostGuideState", endless},
            {"Ghost_WaitGuideState", endless},
            {"Ambulance_GuideWaitState", endless},
            {"Stretcher_GuideWaitState", endless},
            {"Patient_PharmacyState", endless},
            {"Patient_InHospitalState", endless},
            {"Patient_RecoveryState", endless},
            {"Patient_Stretcher_LieDown_State", endless},
            // The treatment: to the device, 6 s at most; the result and its clip.
            {"Patient_CureState", within(W + 6)},
            {"Patient_CureFinishState", within(W + 1 + C)},
            {"Patient_CureFailState", within(1)},
            {"Patient_SeatState", within(2 * W + 5)},
            {"Patient_TrashState", within(W + C)},
            {"Patient_CaughtState", within(W + C)},
            {"Patient_OnKillState", within(C)},
            {"Patient_PersuadeState", endless},
            {"Patient_GetOnCar", within(C)},
            {"Patient_GetDownCar", within(C)},
            {"Patient_RecycleState", within(1)},
            // Visitors: a spy's wander ends at its point or after 5 s; ghosts wander until they
            // are caught, the reaper from point to point until his kills are done, cars wait
            // until they are tapped.
            {"Ghost_WanderState", endless},
            {"Ghost_ThinkState", within(1)},
            {"Ghost_ScaryRoleState", within(2 * C)},
            {"Ghost_FlightState", within(W)},
            {"Ghost_CaughtState", within(W)},
            {"Ghost_RecycleState", within(C)},
            {"Ghost_ClickRoleState", within(2 * C)},
            {"Death_ClickRoleState", within(2 * C)},
            {"Spy_ClickRoleState", within(W + 2 * C)},
            {"Spy_RecycleState", within(C)},
            {"Spy_WanderState", within(W)},
            {"Spy_ObserveState", within(W)},
            {"Spy_TrickyState", within(2 * W + 25)},
            {"Spy_LeavingState", within(W)},
            {"Death_WanderState", endless},
            {"Death_ThinkState", within(1)},
            {"Death_KillPatientState", within(W + C)},
            {"Death_RecycleState", within(C)},
            {"Police_MovingState", within(W)},
            {"Police_CatchState", within(W)},
            {"Police_GetOnCar", within(C)},
            {"Police_GetDownCar", within(C)},
            {"Police_RecycleState", within(1)},
            {"Car_MovingState", within(W)},
            {"Car_WaitClickState", endless},
            {"Car_ExitParkingState", within(W)},
            {"Car_RecycleState", within(W)},
            // The ambulance waits for its stretcher's round.
            {"Ambulance_MovingState", within(W)},
            {"Ambulance_WaitState", endless},
            {"Ambulance_RecycleState", within(C)},
            {"Stretcher_MovingState", within(W)},
            {"Stretcher_PutPatientState", within(C)},
            {"Stretcher_RecycleState", within(C)},
            // A stretcher with its patient waits for a free bed.
            {"Stretcher_WaitBedState", endless},
            // The building crews come and go by their area's build.
            {"Worker_MovingState", within(W)},
            {"Worker_RecycleState", within(C)},
            {"Excavator_MovingState", within(W)},
            {"Excavator_RecycleState", within(C)},
        };
    }
};

}  // namespace testing_support
