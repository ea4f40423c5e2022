/*
 * Gathers the registration of the interface's components in one function, including some that live
 * with the characters, services and tutorial code. Each class supplies a static
 * RegisterComponentType; those of RunningNumText and ScrollPage show the pattern, giving a type
 * name and the fields exposed under it.
 */
#include "ui/RegisterUITypes.h"

#include "characters/RoleTalkDlg.h"
#include "characters/SpineTalkRole.h"
#include "services/LogEventCtrl.h"
#include "tutorial/GuidanceEventPenetrate.h"
#include "tutorial/GuideMask.h"
#include "ui/AutoScrollText.h"
#include "ui/BubbleTips.h"
#include "ui/DotShaking.h"
#include "ui/EffectAudoOrder.h"
#include "ui/EventTriggerListener.h"
#include "ui/LinkButton.h"
#include "ui/MoneyEffectCell.h"
#include "ui/PlayerLevelProgress.h"
#include "ui/RunningNumText.h"
#include "ui/ScrollPage.h"
#include "ui/SpeakerMsg.h"
#include "ui/TweenSlider.h"
#include "ui/TypeWriter.h"
#include "ui/TyperText.h"
#include "ui/UIRoot.h"
#include "ui/VerticalScrollMove.h"

// There is no guard here, so a repeated call reaches each RegisterComponentType again and relies
// on it accepting that. The calls pass nothing to one another; a new component needs its header
// above and one more line here.
void RegisterUITypes() {
    AutoScrollText::RegisterComponentType();
    BubbleTips::RegisterComponentType();
    DotShaking::RegisterComponentType();
    EffectAudoOrder::RegisterComponentType();
    EventTriggerListener::RegisterComponentType();
    GuideMask::RegisterComponentType();
    GuidanceEventPenetrate::RegisterComponentType();
    LinkButton::RegisterComponentType();
    LogEventCtrl::RegisterComponentType();
    MoneyEffectCell::RegisterComponentType();
    PlayerLevelProgress::RegisterComponentType();
    RoleTalkDlg::RegisterComponentType();
    RunningNumText::RegisterComponentType();
    ScrollPage::RegisterComponentType();
    SpeakerMsg::RegisterComponentType();
    SpineTalkRole::RegisterComponentType();
    TweenSlider::RegisterComponentType();
    TypeWriter::RegisterComponentType();
    TyperText::RegisterComponentType();
    UIRoot::RegisterComponentType();
    VerticalScrollMove::RegisterComponentType();
}
