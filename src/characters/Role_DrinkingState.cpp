/*
 * Holds one water dispenser for the length of a visit. The reference is set in Enter and cleared
 * in FreeDispenser, which is reached by a broken walk, by the end of the drinking clip and by
 * Exit. With no dispenser to be had, the character goes straight back to thinking.
 */
#include "characters/Role_DrinkingState.h"

#include "characters/RoleAI.h"
#include "characters/RoleEventBehaviour.h"
#include "hospital/GameSceneEventTarget.h"

Role_DrinkingState::Role_DrinkingState(RoleAI& ai) : tool(*this, ai), roleAi(&ai) {}

void Role_DrinkingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    // Availability is asked first, so GetUseDrinking is called only when there is something to
    // reserve.
    RoleEventBehaviour* dispenser = points && points->IsHaveDrinking() ? points->GetUseDrinking() : nullptr;
    drinkingEventBehaviour = engine::Ref<RoleEventBehaviour>(dispenser);
    if (!dispenser) {
        ChangeThink();
        return;
    }
    MoveDrinkingEventPos();
}

void Role_DrinkingState::MoveDrinkingEventPos() {
    RoleEventBehaviour* dispenser = drinkingEventBehaviour.Get();
    if (!dispenser) return;
    roleAi->Move(dispenser->Pos(), dispenser->Orientation(),
                 tool.OnWalkEnd([this](bool arrived) { MoveFinish(arrived); }), true, -1);
    roleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Role_DrinkingState::MoveFinish(bool finish) {
    // A walk cut off short gives the dispenser back.
    if (!finish) {
        FreeDispenser();
        ChangeThink();
        return;
    }
    roleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_DrinkWater,
                                 tool.IfCurrent([this] { DrinkWaterFinish(); }));
}

void Role_DrinkingState::DrinkWaterFinish() {
    FreeDispenser();
    ChangeThink();
}

void Role_DrinkingState::ChangeThink() {
    if (IsCurrentState()) roleAi->ChangeThink();
}

void Role_DrinkingState::Exit() {
    tool.NewVisit();
    FreeDispenser();
    StateBase::Exit();
}

void Role_DrinkingState::FreeDispenser() {
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (RoleEventBehaviour* dispenser = drinkingEventBehaviour.Get(); dispenser && points)
        points->RecycleDrinking(dispenser);
    // Forgetting the dispenser makes a second call do nothing. DrinkWaterFinish frees it and Exit
    // then comes here again; without this line that would recycle a dispenser another character
    // may have taken meanwhile.
    drinkingEventBehaviour = nullptr;
}
