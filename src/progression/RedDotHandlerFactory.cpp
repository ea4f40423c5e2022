/*
 * Maps a marker kind to a new handler object, which the caller owns. RedDotMgr calls this when a
 * kind is first bound and keeps the result for later updates and queries, so a handler outlives
 * the marker it was made for. The concrete handler headers are included here alone, which leaves
 * the manager working through the RedDotHandler interface.
 */
#include "progression/RedDotHandlerFactory.h"

#include "progression/EventRedDotHandler.h"
#include "progression/HelpRedDotHandler.h"
#include "progression/IllustrateRedDotHandler.h"
#include "progression/MapRedDotHandler.h"
#include "progression/MissionRedDotHandler.h"
#include "progression/ProjectRedDotHandler.h"
#include "progression/PromotionRedDotHandler.h"
#include "progression/SettingRedDotHandler.h"
#include "progression/SidePanelRedDotHandler.h"
#include "progression/SignInRedDotHandler.h"
#include "progression/SlotRedDotHandler.h"
#include "progression/SpeedUpDotHandler.h"
#include "progression/SurgeryRedDotHandler.h"
#include "progression/TrophyRedDotHandler.h"

std::unique_ptr<RedDotHandler> RedDotHandlerFactory::CreateHandler(RedDotType type) {
    switch (type) {
        case RedDotType::SidePanel:
            return std::make_unique<SidePanelRedDotHandler>();
        case RedDotType::SignIn:
            return std::make_unique<SignInRedDotHandler>();
        case RedDotType::Slot:
            return std::make_unique<SlotRedDotHandler>();
        case RedDotType::Setting:
            return std::make_unique<SettingRedDotHandler>();
        case RedDotType::Help:
            return std::make_unique<HelpRedDotHandler>();
        case RedDotType::Event:
            return std::make_unique<EventRedDotHandler>();
        case RedDotType::Map:
            return std::make_unique<MapRedDotHandler>();
        case RedDotType::Promotion:
            return std::make_unique<PromotionRedDotHandler>();
        case RedDotType::Surgery:
            return std::make_unique<SurgeryRedDotHandler>();
        case RedDotType::Illustrate:
            return std::make_unique<IllustrateRedDotHandler>();
        case RedDotType::Trophy:
            return std::make_unique<TrophyRedDotHandler>();
        case RedDotType::Mission:
            return std::make_unique<MissionRedDotHandler>();
        case RedDotType::Project:
            return std::make_unique<ProjectRedDotHandler>();
        case RedDotType::SpeedUp:
            return std::make_unique<SpeedUpDotHandler>();
        // With no default label, a compiler that checks switches over enumerations can report a
        // new kind left out here. Such a kind would end in the null return, and RedDotMgr calls
        // through the stored pointer without testing it, so a kind that passes IsDefined needs its
        // own case.
        case RedDotType::Unkonwn:
            break;
    }
    return nullptr;
}
