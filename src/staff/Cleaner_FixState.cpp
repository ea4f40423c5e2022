/*
 * Runs a handyman's repair as a small state machine nested inside one outer state. StartFix is the
 * hub: entering, a finished repair and a new breakdown can all lead to it, and it claims a device,
 * sends the wrench back or hands over to the think state. The claim lives in two places that must
 * agree, the assignment in CleanerData and his listing in DepartmentMgr, and the nested states
 * read it afresh when entered rather than pass it along. The fixing state has no end of its own:
 * the outer state hears FinishFixDepartmentDevice and chooses the next step.
 */
#include "staff/Cleaner_FixState.h"

#include "characters/RoleEventBehaviour.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "staff/Cleaner.h"
#include "staff/CleanerAI.h"
#include "staff/CleanerData.h"

namespace {

// Null when the brain, its handyman or his data is missing, so callers need to test only one
// pointer.
CleanerData* FixData(const CleanerAI* ai) {
    Cleaner* self = ai ? ai->Cleaner() : nullptr;
    return self ? self->CleanerData() : nullptr;
}

// A walk of the repair that ended short: the handyman drops the repair and his place at the device
// for another to take, and the round ends.
void GiveUpRepair(CleanerAI& ai, FSMState* machine) {
    // The listing goes before the assignment, because the removal takes its department and device
    // from the assignment. Cleared first, he would stay listed and keep one of the device's three
    // places from the others.
    CleanerData* data = FixData(&ai);
    if (Cleaner* self = ai.Cleaner(); data && self && data->HasAssignment())
        DepartmentMgr::GetInstance().RemoveDepartmentErrorCleaner(data->FixErrorDepartmentType(), *self,
                                                                  data->FixCureDeviceIndex());
    if (data) data->ClearAssignment();
    if (machine) machine->ChangeState<Cleaner_FixExitState>();
}

}  // namespace

// The nested states report the end of a round by changing to Cleaner_FixExitState, whose callback
// reaches FixFinish and, through it, the outer machine. The callback may hold this because the
// state owning it belongs to rootFixState, which this object owns.
Cleaner_FixState::Cleaner_FixState(CleanerAI& ai)
    : tool(*this, ai), rootFixState(std::make_unique<FSMState>()), cleanerAi(&ai) {
    rootFixState->UniRxAddObj(&ai.gameObject());
    rootFixState->AddState(std::make_unique<Cleaner_BackToolState>(ai))
        .AddState(std::make_unique<Cleaner_FindErrorDepartmentState>(ai))
        .AddState(std::make_unique<Cleaner_FixingState>(ai))
        .AddState(std::make_unique<Cleaner_FixExitState>([this] { FixFinish(); }))
        .AddState(std::make_unique<Cleaner_GetToolState>(ai));
}

void Cleaner_FixState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    tool.Listen(GameEvent::FinishFixDepartmentDevice,
                [this](const RoleStateTool::Args& args) { OnDepartmentDeviceFix(args); });
    tool.Listen(GameEvent::DepartmentDeviceError,
                [this](const RoleStateTool::Args& args) { OnDepartmentDeviceError(args); });
    // Comes after both Listen calls because StartFix may ask for the think state straight away.
    // Listeners added after that could outlast the Exit meant to remove them.
    StartFix();
}

void Cleaner_FixState::Exit() {
    tool.NewVisit();
    tool.Unlisten(GameEvent::FinishFixDepartmentDevice);
    tool.Unlisten(GameEvent::DepartmentDeviceError);
    StateBase::Exit();
}

void Cleaner_FixState::SelectErrorDepartment() {
    Cleaner* self = cleanerAi->Cleaner();
    CleanerData* data = FixData(cleanerAi);
    if (!self || !data) return;
    // Emptied first, so that HasAssignment below tells whether this search found a device, not
    // what an earlier one left behind.
    data->ClearAssignment();
    const DepartmentDataMgr& devices = DepartmentDataMgr::GetInstance();
    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    for (const DepartmentType type : devices.GetAllErrorDepartment()) {
        const auto* broken = devices.GetErrorDepartmentCureDeviceIndexs(type);
        if (!broken) continue;
        for (const int32_t device : *broken) {
            // A full device is still open to a handyman who is already on its list. With three
            // listed, one whose index is 1 may choose it again, while one whose index is -1 moves
            // on to the next device.
            if (departments.GetDepartmentErrorCleanerCount(type, device) >= kCleanersPerDevice &&
                departments.GetDepartmentErrorCleanerIndex(type, *self, device) < 0)
                continue;
            data->Assign(type, device);
            break;
        }
        if (data->HasAssignment()) break;
    }
    // Nothing found also means he is on the list of no device reported broken, since his own
    // listing would have passed the test above. There is no place to give up here.
    if (!data->HasAssignment()) return;
    // Listed on one device only: a place kept on another would hold a repair point he never uses.
    for (const DepartmentType type : devices.GetAllErrorDepartment())
        if (const auto* broken = devices.GetErrorDepartmentCureDeviceIndexs(type))
            for (const int32_t device : *broken)
                if (type != data->FixErrorDepartmentType() || device != data->FixCureDeviceIndex())
                    departments.RemoveDepartmentErrorCleaner(type, *self, device);
    departments.AddDepartmentErrorCleaner(data->FixErrorDepartmentType(), *self, data->FixCureDeviceIndex());
}

// Another repair comes before returning the wrench, so a handyman who has it goes from device to
// device without passing the tool point. Only with no device to take and no wrench in hand does he
// leave for the think state.
void Cleaner_FixState::StartFix() {
    SelectErrorDepartment();
    const CleanerData* data = FixData(cleanerAi);
    if (data && data->HasAssignment()) {
        GotoFix();
        return;
    }
    if (data && data->IsHaveTool()) {
        rootFixState->ChangeState<Cleaner_BackToolState>();
        return;
    }
    cleanerAi->ChangeThink();
}

void Cleaner_FixState::GotoFix() {
    const CleanerData* data = FixData(cleanerAi);
    if (data && data->IsHaveTool())
        rootFixState->ChangeState<Cleaner_FindErrorDepartmentState>();
    else
        rootFixState->ChangeState<Cleaner_GetToolState>();
}

// Ends the round only while this is still the outer machine's current state, so a late call from
// the nested machine can't pull him out of something else.
void Cleaner_FixState::FixFinish() {
    if (IsCurrentState()) cleanerAi->ChangeThink();
}

// Reads the department from the first argument and the device from the third, hence the minimum of
// three.
void Cleaner_FixState::OnDepartmentDeviceFix(const RoleStateTool::Args& args) {
    CleanerData* data = FixData(cleanerAi);
    Cleaner* self = cleanerAi->Cleaner();
    if (args.size() < 3 || !data || !self) return;
    // Only the department is compared: every handyman of that department chooses again.
    if (CleanerEventNumber(args[0]) != static_cast<int64_t>(data->FixErrorDepartmentType())) return;
    // Takes him off the repaired device, which need not be his. If he works at device 1 and device
    // 0 of the same department is finished, his listing at 1 stays, so the new search can still
    // accept him there even when it is full.
    DepartmentMgr::GetInstance().RemoveDepartmentErrorCleaner(
        data->FixErrorDepartmentType(), *self, static_cast<int32_t>(CleanerEventNumber(args[2])));
    data->ClearAssignment();
    StartFix();
}

void Cleaner_FixState::OnDepartmentDeviceError(const RoleStateTool::Args& args) {
    const CleanerData* data = FixData(cleanerAi);
    // A handyman with a repair keeps it, whatever else breaks. One without, such as a man walking
    // the wrench back, is turned round to the new device.
    if (args.empty() || !data || data->HasAssignment()) return;
    StartFix();
}

// ---- the walks to and from the tool point -------------------------------------------------------

Cleaner_GetThingsState::Cleaner_GetThingsState(CleanerAI& ai) : tool(*this, ai), cleanerAi(&ai) {}

void Cleaner_GetThingsState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleEventBehaviour* point = cleanerAi->GetCleanerToolEventBehaviour();
    if (!point) return;
    cleanerAi->Move(point->Pos(), point->Orientation(),
                    tool.OnWalkEnd([this](bool arrived) { MoveFinish(arrived); }), true, -1);
    tool.StopWalkAfter();
    cleanerAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Cleaner_GetThingsState::GiveUpFix() {
    GiveUpRepair(*cleanerAi, fsmState);
}

void Cleaner_GetThingsState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void Cleaner_GetThingsState::MoveFinish(bool) {}

void Cleaner_GetToolState::MoveFinish(bool arrived) {
    if (!arrived) {
        GiveUpFix();
        return;
    }
    CleanerAI* ai = cleanerAi;
    // The callback runs when the animation reports back, and by then this state may have been
    // left. It therefore captures copies instead of this, and touches the brain only after life
    // confirms that its game object still exists.
    const engine::ObjectLife life(&ai->gameObject());
    FSMState* machine = fsmState;
    // Once the take has begun the wrench is taken, whatever the handyman does meanwhile.
    ai->SetRoleAnimatorState(RoleAnimatorState::Ani_Take, [ai, life, machine] {
        if (!life.Alive()) return;
        if (Cleaner* self = ai->Cleaner()) self->ShowTool(true);
        if (machine) machine->ChangeState<Cleaner_FindErrorDepartmentState>();
    });
}

// A walk that ends short leaves the wrench in his hand. The think state sends a handyman who has
// the wrench to the repair state again, so the return is tried anew.
void Cleaner_BackToolState::MoveFinish(bool arrived) {
    if (!arrived) {
        GiveUpFix();
        return;
    }
    CleanerAI* ai = cleanerAi;
    const engine::ObjectLife life(&ai->gameObject());
    FSMState* machine = fsmState;
    ai->SetRoleAnimatorState(RoleAnimatorState::Ani_GiveBack, [ai, life, machine] {
        if (!life.Alive()) return;
        // The wrench is put away before the exit, because the exit leads to the think state, which
        // would choose the repair state again for a handyman still counted as having it.
        if (Cleaner* self = ai->Cleaner()) self->ShowTool(false);
        if (machine) machine->ChangeState<Cleaner_FixExitState>();
    });
}

// ---- at the device -------------------------------------------------------------------------------

Cleaner_FindErrorDepartmentState::Cleaner_FindErrorDepartmentState(CleanerAI& ai)
    : tool(*this, ai), cleanerAi(&ai) {}

// Turns his place in the device's list into a spot to stand on, so handymen sharing a device
// spread over its points. Without a place or a point the round ends through the exit state.
void Cleaner_FindErrorDepartmentState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    const CleanerData* data = FixData(cleanerAi);
    const Cleaner* self = cleanerAi->Cleaner();
    if (!data || !self) return;
    const int32_t place = DepartmentMgr::GetInstance().GetDepartmentErrorCleanerIndex(
        data->FixErrorDepartmentType(), *self, data->FixCureDeviceIndex());
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    auto* spots = points ? points->GetDepartmentFixEventBehaviours(data->FixErrorDepartmentType(),
                                                                   data->FixCureDeviceIndex())
                         : nullptr;
    if (place < 0 || !spots || spots->empty()) {
        ChangeState<Cleaner_FixExitState>();
        return;
    }
    // Fewer points than places: the last point is shared rather than the repair dropped.
    RoleEventBehaviour* spot =
        (*spots)[std::min<size_t>(static_cast<size_t>(place), spots->size() - 1)].Get();
    if (!spot) {
        ChangeState<Cleaner_FixExitState>();
        return;
    }
    // Arriving starts the repair. A walk cut short also frees his place on the device, which a
    // plain change to the exit state would not do.
    cleanerAi->Move(spot->Pos(), spot->Orientation(), tool.OnWalkEnd([this](bool arrived) {
        if (arrived)
            ChangeState<Cleaner_FixingState>();
        else
            GiveUpRepair(*cleanerAi, fsmState);
    }),
                    true, -1);
    tool.StopWalkAfter();
    cleanerAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Cleaner_FindErrorDepartmentState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

Cleaner_FixingState::Cleaner_FixingState(CleanerAI& ai) : tool(*this, ai), cleanerAi(&ai) {}

void Cleaner_FixingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    const CleanerData* data = FixData(cleanerAi);
    Cleaner* self = cleanerAi->Cleaner();
    if (!data || !self) return;
    const DepartmentType department = data->FixErrorDepartmentType();
    const int32_t device = data->FixCureDeviceIndex();
    // The device may have been repaired while he was walking, so its state is asked again here. If
    // it is no longer broken, he carries the wrench back instead of starting work.
    if (!DepartmentDataMgr::GetInstance().GetDepartmentDeviceIsError(department, device)) {
        ChangeState<Cleaner_BackToolState>();
        return;
    }
    cleanerAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Fix, {});
    DepartmentMgr::GetInstance().StartFixDepartment(department, *self, device);
    QEventSystem::SendEvent(GameEvent::StartFixDepartmentDevice, {engine::Value(department)});
}

void Cleaner_FixingState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void Cleaner_FixExitState::Enter() {
    StateBase::Enter();
    if (fixFinish) fixFinish();
}
