/*
 * Gives the emergency nurse her own AI, data and animator, and manages the tool in her hands.
 * Showing one tool first puts the other away, so she carries one kind at a time, and her speed
 * rises and falls with it. The injector counts as held by the state stored in her data, the
 * defibrillator by a flag there; her animator and the treatment states read both through
 * IsHaveInjector and IsHaveTool.
 */
#include "staff/CasualtyNurse.h"

#include "characters/AnimatorCallBack.h"
#include "characters/RoleNavMeshAgent.h"
#include "characters/RoleOwnComponent.h"
#include "staff/CasualtyMgr.h"
#include "staff/CasualtyNurseAI.h"
#include "staff/CasualtyNurseAnimator.h"

void CasualtyNurse::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    casualtyNurseAi = engine::Ref<CasualtyNurseAI>(&RoleOwnComponent<NurseAI, CasualtyNurseAI>(obj));
    casualtyNurseData =
        engine::Ref<CasualtyNurseData>(&RoleOwnComponent<::NurseData, CasualtyNurseData>(obj));
    roleAnimator = engine::Ref<RoleAnimator>(&RoleOwnComponent<RoleAnimator, CasualtyNurseAnimator>(obj));
    Nurse::RegisterComponent();
    AnimatorCallBack* receiver = obj.GetComponent<AnimatorCallBack>();
    if (!receiver) receiver = &obj.AddComponent<AnimatorCallBack>();
    animatorCallBack = engine::Ref<AnimatorCallBack>(receiver);
    // The callback looks the nurse up through a reference on each event, so an event that finds
    // her gone does nothing.
    const engine::Ref<CasualtyNurse> self(this);
    receiver->SetCallBack([self](int32_t number) {
        if (CasualtyNurse* nurse = self.Get()) nurse->AnimatorCall(number);
    });
}

CasualtyNurseAI* CasualtyNurse::GetCasualtyNurseAI() const {
    return casualtyNurseAi.Get();
}

void CasualtyNurse::Recycle() {
    // Both tools go before the base recycles her, so that she does not come back into use with a
    // prop in hand or the raised speed.
    ShowInjector(false);
    ShowICDObj(false);
    RoleBase::Recycle();
}

engine::GameObject* CasualtyNurse::InjectorObj() {
    // Remembers whether the prop existed before Prop may make one: a new prop needs a new
    // controller, while an existing one keeps its own.
    const bool made = static_cast<bool>(injectorObj);
    engine::GameObject* injector = Prop(injectorObj, "ZhenGuan_R", false);
    if (injector && (!made || !injectorCtrl)) {
        injector->SetName("ZhenGuan_R");
        injectorCtrl.emplace(injector);
    }
    return injector;
}

std::array<engine::GameObject*, 2> CasualtyNurse::ICDObj() {
    return {Prop(iCDobj[0], "ChuChanQi_L", false), Prop(iCDobj[1], "ChuChanQi_R", false)};
}

void CasualtyNurse::SetToolSpeed(bool raised) {
    RoleNavMeshAgent* agent = GetNavMeshAgent();
    if (!agent) return;
    if (raised)
        agent->SpeedUpMaking();
    else
        agent->DefaultSpeedMaking();
}

void CasualtyNurse::ShowInjector(bool show) {
    if (show) {
        // The other tool goes first: putting it away would slow her down again.
        ShowICDObj(false);
        if (gameObject().activeInHierarchy())
            if (engine::GameObject* injector = InjectorObj()) injector->SetActive(true);
        SetToolSpeed(true);
        return;
    }
    // The speed is reset only when a prop was really there, so putting away a tool she does not
    // hold leaves her speed alone.
    if (injectorObj) {
        RecycleProp(injectorObj);
        injectorCtrl.reset();
        SetToolSpeed(false);
    }
    if (casualtyNurseData) casualtyNurseData->injectorState = InjectorState::Null;
}

void CasualtyNurse::ShowICDObj(bool show) {
    if (show) {
        ShowInjector(false);
        for (engine::GameObject* paddle : ICDObj())
            if (paddle) paddle->SetActive(true);
        SetToolSpeed(true);
        if (casualtyNurseData) casualtyNurseData->isHaveICD = true;
        return;
    }
    if (iCDobj[0] || iCDobj[1]) {
        RecycleProp(iCDobj[0]);
        RecycleProp(iCDobj[1]);
        SetToolSpeed(false);
    }
    if (casualtyNurseData) casualtyNurseData->isHaveICD = false;
}

void CasualtyNurse::SetInjectorState(InjectorState state, std::function<void()> callback) {
    ShowInjector(true);
    if (injectorCtrl) injectorCtrl->SetInjectorAnimator(state, std::move(callback));
    // This is what makes IsHaveInjector true; ShowInjector(true) alone shows the prop but leaves
    // the state as it was.
    if (casualtyNurseData) casualtyNurseData->injectorState = state;
}

void CasualtyNurse::AnimatorCall(int32_t number) {
    // Other event numbers are ignored, and NurseCureTremble drops these two as well unless her
    // treatment is under way.
    if (number == 100 || number == 200)
        CasualtyMgr::GetInstance().NurseCureTremble(this, CasualtyCureType::Injection);
}
