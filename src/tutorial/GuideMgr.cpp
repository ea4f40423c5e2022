#include "tutorial/GuideMgr.h"

#include "core/GameDefine.h"
#include "core/PlayerMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"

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
