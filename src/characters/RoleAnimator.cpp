/*
 * Plays a logical stage in two steps: WriteStage picks the "Action" value and wraps the callback,
 * then SetStage brings the hand props, the stored stage and the speed into line with it. Stages
 * made of several clips chain them through callbacks, each writing the next value when the
 * previous clip ends. Such follow-ups mostly compare the stored stage first, so that a chain stops
 * once the character has moved on to something else.
 */
#include "characters/RoleAnimator.h"

#include <optional>
#include <unordered_map>

#include "characters/AnimatorExtend.h"
#include "characters/AnimatorOverCall.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "core/CSUtils.h"

namespace {

using AniStage = RoleAnimatorState;
using AniType = RoleAnimatorType;

// The stages that write one fixed value with the caller's callback.
const std::unordered_map<AniStage, AniType>& PlainStages() {
    // WriteStage looks here first, so a stage listed in this table never reaches its switch. A
    // stage that needs a prop, a random choice or a second clip belongs in the switch instead.
    static const std::unordered_map<AniStage, AniType> table = {
        {AniStage::Ani_Move, AniType::Walk},
        {AniStage::Ani_Idle, AniType::Idle},
        {AniStage::Ani_Talk, AniType::Talk},
        {AniStage::Ani_DefaultSit, AniType::Sit},
        {AniStage::Ani_Impatient, AniType::Impatient},
        {AniStage::Ani_Yawn, AniType::Yawn},
        {AniStage::Ani_Scratched, AniType::Scratched},
        {AniStage::Ani_Terrify, AniType::Terrify},
        {AniStage::Ani_Risus, AniType::Risus},
        {AniStage::Ani_Excited, AniType::Excited},
        {AniStage::Ani_Doubt, AniType::Doubt},
        {AniStage::Ani_BuyCoke, AniType::BuyCoke},
        {AniStage::Ani_Drink, AniType::Drink},
        {AniStage::Ani_ThrowCoke, AniType::ThrowCoke},
        {AniStage::Ani_Run, AniType::Run},
        {AniStage::Ani_OpenDoor, AniType::OpenDoor},
        {AniStage::Ani_CloseDoor, AniType::CloseDOOR},
        {AniStage::Ani_KISS, AniType::Kiss},
        {AniStage::Ani_Wash, AniType::Wash},
        {AniStage::Ani_Toilet, AniType::Toilet},
        {AniStage::Ani_ToiletPee, AniType::ToiletPee},
        {AniStage::Ani_Wipe, AniType::CleaningWipe},
        {AniStage::Ani_Take, AniType::CleaningTake},
        {AniStage::Ani_GiveBack, AniType::CleaningGiveBack},
        {AniStage::Ani_Sweep, AniType::CleaningSweep},
        {AniStage::Ani_DrinkWater, AniType::DrinkWater},
        {AniStage::Ani_Fix, AniType::Fix},
        {AniStage::Ani_OutPocket, AniType::OutPocket},
        {AniStage::Ani_CatchGhost, AniType::CatchGhost},
        {AniStage::Ani_Operate, AniType::Operate},
        {AniStage::Ani_HoldHead, AniType::HoldHead},
        {AniStage::Ani_Daoqian, AniType::DaoQian},
        {AniStage::Ani_Fuck, AniType::Dean_Fuck},
        {AniStage::Ani_ChaoJia, AniType::ChaoJia},
        {AniStage::Ani_JieDai, AniType::JieDai},
        {AniStage::Ani_DoctorSitTalk, AniType::Zuo_LiaoTian},
        {AniStage::Ani_DoctorSitDoubt, AniType::Zuo_SiKao},
        {AniStage::Ani_Catch, AniType::YaJie},
    };
    return table;
}

constexpr int32_t ActionValue(AniType type) {
    return static_cast<int32_t>(type);
}

}  // namespace

void RoleAnimator::Init(RoleBase* role) {
    engine::GameObject& obj = role ? role->gameObject() : gameObject();
    // Added only when absent, so a repeated Init on the same object does not stack receivers.
    if (!obj.GetComponent<AnimatorOverCall>()) obj.AddComponent<AnimatorOverCall>();
    roleBase = engine::Ref<RoleBase>(role);
    engine::Animator* found = obj.GetComponent<engine::Animator>();
    // The children are searched only when the object itself carries no animator.
    if (!found) found = obj.GetComponentInChildren<engine::Animator>(true);
    animator = engine::Ref<engine::Animator>(found);
    if (found) found->SetEnabled(true);
}

void RoleAnimator::SetInteger(int32_t value, Action action) {
    // Without a live animator nothing is written and the action is dropped uncalled, so a caller
    // must not count on it to go on.
    if (engine::Animator* a = animator.Get())
        AnimatorExtend::SetInteger(a, "Action", value, std::move(action), 0);
}

void RoleAnimator::SetSpeed(float speed) {
    if (engine::Animator* a = animator.Get()) a->speed(speed);
}

RoleAnimator::Action RoleAnimator::Guarded(std::function<void(RoleAnimator&)> then) {
    // The closure holds a Ref rather than a bare this and resolves it at call time, because a clip
    // can end after the component is gone. The follow-up receives the live component as its
    // argument.
    engine::Ref<RoleAnimator> self(this);
    return [self, then = std::move(then)] {
        if (RoleAnimator* animator = self.Get()) then(*animator);
    };
}

// Needs the earlier stage as an argument because the two sleep stages choose their clip by it. The
// follow-ups below read roleAnimatorState instead: they run at a clip's end, when SetStage has
// already stored the new stage.
bool RoleAnimator::WriteStage(AniStage stage, AniStage previous, Action action) {
    RoleBase* role = roleBase.Get();
    const auto plain = PlainStages().find(stage);
    if (plain != PlainStages().end()) {
        SetInteger(ActionValue(plain->second), std::move(action));
        return true;
    }
    switch (stage) {
        case AniStage::Ani_Sit:
            SetInteger(
                CSUtils::RandomInt(0, 100) <= 50 ? ActionValue(AniType::Sit2) : ActionValue(AniType::Sit),
                std::move(action));
            return true;
        case AniStage::Ani_InPocket:
            // The pen and note stay visible while they are being put away and vanish at the clip's
            // end, before the caller hears of it.
            SetInteger(ActionValue(AniType::InPocket), Guarded([action](RoleAnimator& self) {
                           if (RoleBase* r = self.roleBase.Get()) r->HidePenNote();
                           if (action) action();
                       }));
            return true;
        case AniStage::Ani_Notebook:
            // With the pen already out, or with no role to ask, writing starts directly. Otherwise
            // the pocket clip plays first, the props appear at its end, and the caller's action
            // waits for the end of the Notebook clip that follows.
            if (!role || role->IsHaveOrActivePen()) {
                SetInteger(ActionValue(AniType::Notebook), std::move(action));
            } else {
                SetInteger(ActionValue(AniType::OutPocket), Guarded([action](RoleAnimator& self) {
                               if (RoleBase* r = self.roleBase.Get()) {
                                   if (engine::GameObject* pen = r->PenObj()) pen->SetActive(true);
                                   if (engine::GameObject* note = r->NoteObj()) note->SetActive(true);
                               }
                               self.SetInteger(ActionValue(AniType::Notebook), action);
                           }));
            }
            return true;
        case AniStage::Ani_Sleep:
            // Coming from the side, the character turns back first and settles into SleepBase only
            // if the stage is still Ani_Sleep by then.
            if (previous == AniStage::Ani_SleepSide) {
                SetInteger(ActionValue(AniType::SleepTurnBack), Guarded([action](RoleAnimator& self) {
                               if (self.roleAnimatorState == AniStage::Ani_Sleep)
                                   self.SetInteger(ActionValue(AniType::SleepBase), action);
                           }));
            } else {
                // Picks a variant by offset: a draw of 1 writes SleepBase itself and a draw of 3
                // writes SleepBase + 2. The enum values following SleepBase must therefore stay
                // consecutive sleep variants.
                SetInteger(ActionValue(AniType::SleepBase) + CSUtils::RandomInt(1, 4) - 1, std::move(action));
            }
            return true;
        case AniStage::Ani_SleepSide:
            // Asking for the side again while already on it plays a turn before SleepSide; the
            // first request goes straight there.
            if (previous == AniStage::Ani_SleepSide) {
                SetInteger(ActionValue(AniType::SleepTurn), Guarded([action](RoleAnimator& self) {
                               if (self.roleAnimatorState == AniStage::Ani_SleepSide)
                                   self.SetInteger(ActionValue(AniType::SleepSide), action);
                           }));
            } else {
                SetInteger(ActionValue(AniType::SleepSide), std::move(action));
            }
            return true;
        case AniStage::Ani_Eat:
            if (role) role->ShowSpoon(true);
            SetInteger(ActionValue(AniType::Zuo_ChiFan), std::move(action));
            return true;
        case AniStage::Ani_PlayGame:
            if (role) role->ShowSwitch(true);
            // The game and the shout alternate for as long as the stage stays.
            SetInteger(ActionValue(AniType::Zuo_DaYouXi), Guarded([action](RoleAnimator& self) {
                           // The caller's action runs once, after the first game clip, since the
                           // loop restarts the stage with an empty one. The stage is tested after
                           // the action because the action itself may change it.
                           if (action) action();
                           if (self.roleAnimatorState != AniStage::Ani_PlayGame) return;
                           self.SetInteger(ActionValue(AniType::Zuo_NaHan),
                                           self.Guarded([](RoleAnimator& again) {
                                               if (again.roleAnimatorState == AniStage::Ani_PlayGame)
                                                   again.SetStage(AniStage::Ani_PlayGame, {});
                                           }));
                       }));
            return true;
        case AniStage::Ani_SitRest:
            // The action is handed to the second clip, so it runs only after both have played, and
            // not at all if the stage changes during the first.
            SetInteger(ActionValue(AniType::Zuo_DaHaQian), Guarded([action](RoleAnimator& self) {
                           if (self.roleAnimatorState == AniStage::Ani_SitRest)
                               self.SetInteger(ActionValue(AniType::Zuo_DaXiao), action);
                       }));
            return true;
        case AniStage::Ani_SitCallPhone:
            if (role) role->ShowPhone(true);
            SetInteger(ActionValue(AniType::Dean_CallPhone), std::move(action));
            return true;
        case AniStage::Ani_Book:
            if (role) role->ShowBook(true);
            SetInteger(ActionValue(AniType::Dean_Book), std::move(action));
            return true;
        case AniStage::Ani_DoctorSitNote:
            SetInteger(ActionValue(AniType::Zuo_JiLu), std::move(action));
            // Here the props appear as soon as the stage starts, with no pocket clip before them.
            if (role) {
                if (engine::GameObject* pen = role->PenObj()) pen->SetActive(true);
                if (engine::GameObject* note = role->NoteObj()) note->SetActive(true);
            }
            return true;
        case AniStage::NULL_:
            SetInteger(-1, std::move(action));
            return true;
        default:
            // No value is written and the action is dropped, but SetStage ignores this result and
            // still stores the stage and updates the props.
            return false;
    }
}

void RoleAnimator::SetStage(AniStage stage, Action action) {
    // Read before the new stage overwrites it below.
    const AniStage previous = roleAnimatorState;
    WriteStage(stage, previous, std::move(action));
    if (RoleBase* role = roleBase.Get()) {
        // WriteStage has just shown the new stage's own prop, so only the others are hidden. Going
        // from Ani_Eat to Ani_Book, for example, shows the book and then hides the spoon.
        if (stage != AniStage::Ani_Eat) role->ShowSpoon(false);
        if (stage != AniStage::Ani_PlayGame) role->ShowSwitch(false);
        if (stage != AniStage::Ani_Book) role->ShowBook(false);
        if (stage != AniStage::Ani_SitCallPhone) role->ShowPhone(false);
    }
    roleAnimatorState = stage;
    SetCokeShow();
    // Every stage change resets the speed, so a caller wanting another speed must set it after
    // SetStage. The restarts of the Ani_PlayGame loop reset it too.
    SetSpeed(1);
    // These stages manage the pen and note themselves; hiding them here would take them away at
    // the start of Ani_InPocket instead of at the end of its clip.
    const bool penStage = stage == AniStage::Ani_InPocket || stage == AniStage::Ani_OutPocket ||
                          stage == AniStage::Ani_Notebook || stage == AniStage::Ani_DoctorSitNote;
    if (!penStage)
        if (RoleBase* role = roleBase.Get()) role->HidePenNote();
}

void RoleAnimator::SetCokeShow() {
    RoleBase* role = roleBase.Get();
    const RoleData* data = role ? role->GetRoleData() : nullptr;
    // Missing role data counts as holding nothing.
    const bool holds = data && data->RoleCokeState() != RoleCokeStateType::NoHave;
    if (holds) {
        if (engine::GameObject* coke = role->CokeObj()) coke->SetActive(true);
    } else if (role && !role->CokeObjIsNull()) {
        role->CokeObj()->SetActive(false);
    }
}
