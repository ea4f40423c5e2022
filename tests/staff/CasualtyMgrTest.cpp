// The emergency beds' bookkeeping: when an ambulance may come, the claim of a bed, and the
// stages a treatment passes through with the events the lying patient reacts to.

#include "staff/CasualtyFixture.h"

namespace {

// The cases switch off one condition at a time. Each is checked three ways: the answer of
// IsCanCasualty, the claim itself and the entry it leaves.
TEST_F(CasualtyTest, AnAmbulanceMayComeOnlyWhileTheRoomIsOpenAndABedIsFree) {
    struct Case {
        const char* name;
        bool open;
        int32_t beds;
        bool canCasualty;
    };
    const Case cases[] = {
        {"open, one bed", true, 1, true},
        {"locked, one bed", false, 1, false},
        {"open, no bed", true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager is shared by the cases. Without the clearing, the free bed of the locked
        // case would still be there in the case that has none.
        Mgr().Cleaner();
        OpenEmergencyRoom(c.open);
        for (int32_t i = 0; i < c.beds; ++i)
            Mgr().AddRoleEventBehaviour(world.Add(Kind::CasualtyCure, DepartmentType::Casualty));
        EXPECT_EQ(Mgr().IsCanCasualty(), c.canCasualty);
        Patient& patient = Plain<Patient>("lying");
        RoleEventBehaviour* bed = Mgr().GetCasualtyCureEvent(&patient);
        EXPECT_EQ(bed != nullptr, c.canCasualty) << "a bed is claimed exactly when an ambulance may come";
        EXPECT_EQ(Mgr().IsHavePatient(), c.canCasualty) << "a refused claim leaves no entry";
    }
}

TEST_F(CasualtyTest, OnlyEmergencyBedsAreKept) {
    ExpectError("not an emergency bed: NurseIdle");
    // A refused point must stay out of the free list, because claims hand out whatever stands
    // there.
    Mgr().AddRoleEventBehaviour(world.Add(Kind::NurseIdle, DepartmentType::Casualty));
    EXPECT_TRUE(Mgr().FreeBeds().empty());
}

TEST_F(CasualtyTest, ATreatmentPassesEveryStageOnceAndTheFreedBedGoesLast) {
    using Stage = CasualtyMgr::CasualtyCureState;
    OpenEmergencyRoom(true);
    const std::vector<RoleEventBehaviour*> beds = Beds(3);
    ASSERT_EQ(Mgr().FreeBeds().size(), 3u) << "the registry hands every bed in when the scene wakes";
    Patient& first = Plain<Patient>("first");
    Patient& second = Plain<Patient>("second");
    Nurse& nurse = Plain<Nurse>("nurse");
    Nurse& other = Plain<Nurse>("other");

    // Claims take beds from the front of the free list, so beds 0 and 1 go to the two patients and
    // bed 2 stays free.
    EXPECT_EQ(Mgr().GetCasualtyCureEvent(&first), beds[0]);
    EXPECT_EQ(Mgr().GetCasualtyCureEvent(&second), beds[1]);
    EXPECT_EQ(StageOf(first), Stage::WaitCasualty);

    // A round of calls out of turn. With nobody lying down StartCure binds no one, and the shake
    // and the finish of a nurse without a patient leave the entries as they were.
    Mgr().StartCure(&nurse);
    EXPECT_FALSE(Mgr().NurseHavePatient(&nurse)) << "nobody lies on a bed yet";
    Mgr().NurseCureTremble(&nurse, CasualtyCureType::ICD);
    Mgr().NurseCureFinish(&nurse);
    // The second patient lies down first on purpose. The first claimed earlier and so stands
    // earlier in the table, which is what StartCure goes by.
    Mgr().SetPatientWaitNurse(&second);
    EXPECT_TRUE(Mgr().IsHaveWaitNurse());
    Mgr().SetPatientWaitNurse(&first);

    Mgr().StartCure(&nurse);
    Mgr().StartCure(&other);
    EXPECT_EQ(StageOf(first), Stage::WaitCure)
        << "the first waiting entry in table order is taken, not the one that waited longest";
    EXPECT_EQ(StageOf(second), Stage::WaitCure) << "the second nurse takes the next unbound patient";
    EXPECT_FALSE(Mgr().IsHaveWaitNurse());

    Mgr().NurseCureTremble(&nurse, CasualtyCureType::ICD);
    EXPECT_TRUE(EventsOf(GameEvent::CasualtyCureICD).empty()) << "no shaking before she treats";
    // Asking for the nurse's bed is also what moves the entry from WaitCure to CureIng. The same
    // shake call sends no event before this line and one after it.
    EXPECT_EQ(Mgr().GerNurseCureEvent(&nurse), beds[0]);
    EXPECT_EQ(StageOf(first), Stage::CureIng);
    Mgr().NurseCureTremble(&nurse, CasualtyCureType::ICD);
    // The result points into the recorded list, so it is read before the next call adds to that
    // list.
    const auto shakes = EventsOf(GameEvent::CasualtyCureICD);
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_EQ(shakes[0]->args[0].AsRef<Patient>().Get(), &first);
    EXPECT_EQ(shakes[0]->args[1].AsEnum<CasualtyCureType>(), CasualtyCureType::ICD);

    // Sets the stage and sends the patient and its bed along with the event. The bed itself comes
    // back through the separate recycle call below.
    Mgr().NurseCureFinish(&nurse);
    EXPECT_EQ(StageOf(first), Stage::CureFinsh);
    const auto finished = EventsOf(GameEvent::CasualtyCureFinish);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0]->args[0].AsRef<Patient>().Get(), &first);
    EXPECT_EQ(finished[0]->args[1].AsRef<RoleEventBehaviour>().Get(), beds[0]);

    // The second call finds no entry left and must not hand the bed in again. The free list goes
    // from bed 2 alone to bed 2, bed 0, while bed 1 is still held by the second patient.
    Mgr().RecycleCasualtyCureEvent(&first);
    Mgr().RecycleCasualtyCureEvent(&first);
    EXPECT_FALSE(Mgr().NurseHavePatient(&nurse));
    ASSERT_EQ(Mgr().FreeBeds().size(), 2u) << "a bed is freed once";
    EXPECT_EQ(Mgr().FreeBeds()[0].Get(), beds[2]);
    EXPECT_EQ(Mgr().FreeBeds()[1].Get(), beds[0]) << "a freed bed goes to the end of the free list";
    Patient& third = Plain<Patient>("third");
    EXPECT_EQ(Mgr().GetCasualtyCureEvent(&third), beds[2]);
}

TEST_F(CasualtyTest, APatientTakenAwayBeforeItsCureGivesItsBedBack) {
    OpenEmergencyRoom(true);
    const std::vector<RoleEventBehaviour*> beds = Beds(1);
    Patient& patient = Plain<Patient>("lying");
    ASSERT_EQ(Mgr().GetCasualtyCureEvent(&patient), beds[0]);
    Mgr().SetPatientWaitNurse(&patient);
    EXPECT_FALSE(Mgr().IsCanCasualty());
    // Only the patient is recycled, with no call to RecycleCasualtyCureEvent from the test. Its
    // removal has to drop the claim, or the one bed would stay taken for good.
    patient.Recycle();
    EXPECT_FALSE(Mgr().IsHavePatient());
    EXPECT_TRUE(Mgr().IsCanCasualty()) << "the next ambulance may come";
}

}  // namespace
