/*
 * Maps a tutorial type to a newly made handler, which the caller owns.
 */
#include "tutorial/GuideHandlerFactory.h"

#include "tutorial/CleanTrashGuideHandler.h"
#include "tutorial/CureFirstPatientGuideHandler.h"
#include "tutorial/RecruitNurseGuideHandler.h"
#include "tutorial/WelcomeGuideHandler.h"

std::unique_ptr<BaseGuideHandler> GuideHandlerFactory::CreateHandler(GuideType type) {
    switch (type) {
        case GuideType::WelcomeNew:
            return std::make_unique<WelcomeGuideHandler>();
        case GuideType::CleanTrash:
            return std::make_unique<CleanTrashGuideHandler>();
        case GuideType::CuredFirstPatient:
            return std::make_unique<CureFirstPatientGuideHandler>();
        case GuideType::RecruitNurse:
            return std::make_unique<RecruitNurseGuideHandler>();
        // A value added to GuideType also lands here until it gets a case, so callers must check
        // for null before using the result.
        default:
            return nullptr;
    }
}
