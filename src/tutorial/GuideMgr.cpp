#include "tutorial/GuideMgr.h"

#include "characters/RoleMgr.h"
#include "core/GameDefine.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "patients/Patient.h"
#include "patients/PatientData.h"

void GuideMgr::Init() {
    // The bus refuses a second registration with a warning; start from none so Init after Init is quiet.
    QEventSystem::UnRegisterEvent(GameEvent::GuidePatientGetDownWait, this, &GuideMgr::OnGuidePatientGetDownWait);
    QEventSystem::RegisterEvent(GameEvent::GuidePatientGetDownWait, this, &GuideMgr::OnGuidePatientGetDownWait);
}

bool GuideMgr::IsGuide() const {
    return currentGuideType != GuideType::None && currentGuideType != GuideType::Finish;
}

bool GuideMgr::IsGuideFinished(GuideType type) const {
    return !GameDefine::Current().EnableGuideStep || !CanRunGuides() ||
           PlayerMgr::GetInstance().GetData().guideDict.ContainsKey(type);
}

void GuideMgr::ResetGuideFlag() {
    PlayerMgr::GetInstance().GetData().guideDict.Clear();
}

void GuideMgr::StartGuide(GuideType type) {
    engine::log::Info("GuideMgr::StartGuide {}: no guide runner yet", engine::ToString(type));
}

void GuideMgr::SetCurrentGuideItem(engine::Transform& item) {
    currentGuideItem = &item;
}

void GuideMgr::OnGuidePatientGetDownWait(int32_t, const QEventSystem::Args& args) {
    if (CanRunGuides() || args.empty() || !args[0].IsObject()) return;
    const auto* patient = dynamic_cast<const Patient*>(args[0].AsObject().Get());
    const PatientData* data = patient ? patient->PatientData() : nullptr;
    if (!data || data->PatientDepartmentType() != DepartmentType::CosPlay ||
        RoleMgr::GetInstance().IsHidePatient(patient))
        return;
    QEventSystem::SendEvent(GameEvent::GuidePatientGetDownWaitFinish, {engine::Value(std::string())});
}
