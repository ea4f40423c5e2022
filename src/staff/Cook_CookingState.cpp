/*
 * Takes one dish from the stove to the shelf and brings the cook back. Enter starts the cooking
 * animation and a timer, Cooked shows the food and starts the walk, and OnShelf plays the put-down
 * animation, whose callback hands the dish to DiningMgr. Each step is started by the end of the
 * one before it, so a step that never reports its end would hold up the rest.
 */
#include "staff/Cook_CookingState.h"

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "data/GlobalConfig.h"
#include "hospital/PowerUpMgr.h"
#include "staff/Cook.h"
#include "staff/CookAI.h"
#include "staff/DiningMgr.h"

Cook_CookingState::Cook_CookingState(CookAI& ai) : tool(*this, ai), cookAi(&ai) {}

void Cook_CookingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    cookAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Cooking, {});
    // Read once per visit, so a power-up gained while cooking counts from the next dish. The ring
    // and the timer share this figure and so run for the same time.
    const double seconds = Cook::CookingTime(
        PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::Dining, PowerUpType::AddCookSpeed));
    if (RoleBase* role = tool.Role()) {
        RoleTitleMgr::GetInstance().AddCureTime(role, static_cast<float>(seconds));
        ringShown = true;
    }
    cookTimer.Dispose();
    cookTimer = tool.After(seconds, [this] { Cooked(); });
}

void Cook_CookingState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
    cookTimer.Dispose();
    // ringShown is already false when Cooked has removed the ring, so this only acts when the cook
    // leaves before the dish is done.
    if (RoleBase* role = tool.Role(); role && ringShown) RoleTitleMgr::GetInstance().RemoveTalkEvent(role);
    ringShown = false;
}

void Cook_CookingState::Cooked() {
    if (Cook* cook = cookAi->GetCook()) cook->ShowFood(true);
    if (RoleBase* role = tool.Role(); role && ringShown) RoleTitleMgr::GetInstance().RemoveTalkEvent(role);
    ringShown = false;
    RoleEventBehaviour* shelf = cookAi->GetSetFootEventBehaviour();
    // With no shelf the walk is skipped and the dish is put down where the cook stands.
    if (!shelf) {
        OnShelf();
        return;
    }
    // Short of the shelf the dish is still set down there: no guest waits for ever on it.
    cookAi->Move(shelf->Pos(), shelf->Orientation(), tool.OnWalkEnd([this](bool) { OnShelf(); }), true, 0);
    tool.StopWalkAfter();
    cookAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Cook_CookingState::OnShelf() {
    cookAi->SetRoleAnimatorState(RoleAnimatorState::Ani_ThrowCoke, tool.IfCurrent([this] {
        Cook* cook = cookAi->GetCook();
        if (cook) cook->ShowFood(false);
        RoleEventBehaviour* shelf = cookAi->GetSetFootEventBehaviour();
        // Stays null without a shelf; otherwise it is the shelf's first child, or the shelf itself
        // when it has no children.
        engine::Transform* anchor = nullptr;
        if (shelf)
            anchor =
                shelf->transform().childCount() > 0 ? shelf->transform().GetChild(0) : &shelf->transform();
        DiningMgr::GetInstance().CookingFinish(cook, anchor);
        // The dish is already handed over at this point, so a true result here costs the guest
        // nothing; it only drops the walk back and the change to working.
        if (cookAi->SubtractPhysical(Config::GlobalConfig::getInstace().Rest_enery_cook)) return;
        RoleEventBehaviour* stove = cookAi->GetWorkEventBehaviour();
        if (!stove) {
            cookAi->ChangeWorking();
            return;
        }
        // The walk's result is ignored: the cook goes back to working even if it stops short of
        // the stove.
        cookAi->Move(stove->Pos(), stove->Orientation(),
                     tool.OnWalkEnd([this](bool) { cookAi->ChangeWorking(); }), true, 0);
        tool.StopWalkAfter();
        cookAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
    }));
}
