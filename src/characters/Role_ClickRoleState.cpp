/*
 * Plays one random clip from roleAnimators with its matching emoji, then sends the character back
 * to thinking. The end of the clip and a timer of MaxSeconds both lead to ChangeThink, which acts
 * only while this state is current. Enter and Exit each start a new visit and drop the timer.
 */
#include "characters/Role_ClickRoleState.h"

#include <vector>

#include "characters/RoleAI.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"

int32_t Role_ClickRoleState::EmojiOf(RoleAnimatorState roleAnimator) {
    switch (roleAnimator) {
        case RoleAnimatorState::Ani_Terrify:
            return 8;
        case RoleAnimatorState::Ani_Scratched:
            return 27;
        case RoleAnimatorState::Ani_Doubt:
            return 21;
        default:
            return 0;
    }
}

void Role_ClickRoleState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    if (RoleAI* ai = tool.Ai()) ai->StopMove();
    PlayAni(
        CSUtils::RandomArrayItem(std::vector<RoleAnimatorState>(roleAnimators.begin(), roleAnimators.end())));
    iDisposable.Dispose();
    // Covers a clip whose end callback doesn't come, which would otherwise hold the character
    // here.
    iDisposable = tool.After(MaxSeconds, [this] { ChangeThink(); });
}

void Role_ClickRoleState::PlayAni(RoleAnimatorState roleAnimator) {
    RoleAI* ai = tool.Ai();
    if (!ai) return;
    ai->SetRoleAnimatorState(roleAnimator, tool.IfCurrent([this] { ChangeThink(); }));
    if (const int32_t emoji = EmojiOf(roleAnimator))
        RoleTitleMgr::GetInstance().AddEmojiEvent(tool.Role(), emoji);
}

void Role_ClickRoleState::ChangeThink() {
    if (tool.IsCurrent()) tool.Ai()->ChangeThink();
}

void Role_ClickRoleState::Exit() {
    tool.NewVisit();
    iDisposable.Dispose();
    StateBase::Exit();
}
