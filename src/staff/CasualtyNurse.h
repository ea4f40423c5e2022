#pragma once
// The emergency room's nurse: treats a patient lying on an emergency bed with an injector or a
// defibrillator, which she fetches from a tool point and brings back.

#include <array>
#include <functional>
#include <optional>

#include "engine/base/Ref.h"
#include "staff/CasualtyNurseData.h"
#include "staff/InjectorCtrl.h"
#include "staff/Nurse.h"

class AnimatorCallBack;
class CasualtyNurseAI;

class CasualtyNurse : public Nurse {
  public:
    void RegisterComponent() override;
    void Recycle() override;

    engine::GameObject* InjectorObj();
    std::array<engine::GameObject*, 2> ICDObj();
    void ShowInjector(bool show);
    void ShowICDObj(bool show);
    void SetInjectorState(InjectorState state, std::function<void()> callback);
    // Her animation events: the injection's two pricks make the patient shake.
    void AnimatorCall(int32_t number);

    bool IsHaveInjector() const { return casualtyNurseData && casualtyNurseData->IsHaveInjector(); }
    bool IsHaveICD() const { return casualtyNurseData && casualtyNurseData->isHaveICD; }
    bool IsHaveTool() const { return IsHaveInjector() || IsHaveICD(); }
    CasualtyNurseData* GetCasualtyNurseData() const { return casualtyNurseData.Get(); }
    CasualtyNurseAI* GetCasualtyNurseAI() const;

  private:
    // She hurries while she carries a tool.
    void SetToolSpeed(bool raised);

    ObjRef injectorObj;
    std::optional<InjectorCtrl> injectorCtrl;
    std::array<ObjRef, 2> iCDobj;
    engine::Ref<CasualtyNurseData> casualtyNurseData;
    engine::Ref<AnimatorCallBack> animatorCallBack;
    engine::Ref<CasualtyNurseAI> casualtyNurseAi;
};
