// Talk texts, self-talk bubbles and the relay that lets two bubbles answer each other.

#include <algorithm>
#include <cctype>
#include <string>

#include <fmt/format.h>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleMgr.h"
#include "characters/RoleTalkDlg.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "engine/time/Scheduler.h"
#include "localisation/LanguageMgr.h"
#include "ui/UIRoleTitle.h"

namespace {

// The departments with talk lines, in the order the lists are built.
constexpr DepartmentType kTalkDepartments[] = {
    DepartmentType::Poor,    DepartmentType::OCD,     DepartmentType::Phone, DepartmentType::Reception,
    DepartmentType::BigHead, DepartmentType::CosPlay, DepartmentType::Frog,  DepartmentType::Zombie,
};

// Pause between a bubble's end and the answer that OnEndRoleTalk starts.
constexpr float kRelaySeconds = 0.5f;

// The lambda takes unsigned char because std::tolower is undefined for negative char values. A
// name "Poor" becomes "poor", the form used inside the talk keys.
std::string LowerName(DepartmentType type) {
    std::string name(engine::ToString(type));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

RoleTalkDlg* TalkDlgOf(engine::Transform* title) {
    return title ? title->gameObject().GetComponent<RoleTalkDlg>() : nullptr;
}

}  // namespace

// Fills both dictionaries in one pass, so GetRandomTalking can take either one being empty as the
// sign to build them. A department outside kTalkDepartments gets no entry.
void RoleTitleMgr::InitTalkingDict() {
    for (const DepartmentType type : kTalkDepartments) {
        m_doctorTalkDict.Set(type, GetTalkDictWithType(type, true));
        m_patientTalkDict.Set(type, GetTalkDictWithType(type, false));
    }
}

// With the name "poor", doctor keys start with "t_poor_d_" and patient keys with "t_poor_p_",
// followed by the formatted number. Only keys are gathered; the text is looked up when a line is
// drawn.
std::vector<std::string> RoleTitleMgr::GetTalkDictWithType(DepartmentType type, bool isDoctor) {
    LanguageMgr& language = LanguageMgr::GetInstance();
    const std::string prefix = fmt::format("t_{}_{}_", LowerName(type), isDoctor ? 'd' : 'p');
    std::vector<std::string> keys;
    // The lines are numbered without gaps: the first number without a text ends the list.
    for (int32_t n = 1;; ++n) {
        std::string key = prefix + CSUtils::IntToTwoLengthString(n);
        // This is the loop's only exit, and it relies on GetLanguageText handing back the key
        // itself when there is no text for it.
        if (language.GetLanguageText(key) == key) break;
        keys.push_back(std::move(key));
    }
    return keys;
}

std::string RoleTitleMgr::GetRandomTalking(DepartmentType type, bool isDoctor) {
    if (m_doctorTalkDict.Empty() || m_patientTalkDict.Empty()) InitTalkingDict();
    const std::vector<std::string>* keys = (isDoctor ? m_doctorTalkDict : m_patientTalkDict).Find(type);
    // Must come before the draw: an empty list would make the upper bound -1. With three keys the
    // bounds are 0 and 2.
    if (!keys || keys->empty()) return "";
    const std::string& key =
        (*keys)[static_cast<size_t>(CSUtils::RandomInt(0, static_cast<int32_t>(keys->size()) - 1))];
    return LanguageMgr::GetInstance().GetLanguageText(key);
}

// A role has one live bubble at a time: a text that arrives while one is up is dropped, not
// queued.
void RoleTitleMgr::AddRoleSelfTalk(RoleBase* role, const std::string& text) {
    engine::Transform* key = KeyTransform(role);
    if (!key || Live(talkRoleList, key)) return;
    const UIRoleTitle* page = Page();
    engine::Transform* bubble = TakeTitle(page ? page->Talk() : nullptr);
    if (!bubble) return;
    AddToTalkRoleList(key, bubble);
    RoleTalkDlg* dlg = TalkDlgOf(bubble);
    if (!dlg) return;
    // Unseen in its first frame; it pops in when it starts talking on the next.
    dlg->MinimizeDlg();
    // Taken now, so that the end callback asks to remove the talk of this bubble and not whatever
    // the same key holds by then.
    const engine::ObjectLife life(&bubble->gameObject());
    engine::Scheduler::Get().NextFrame(
        [roleRef = engine::Ref<RoleBase>(role), dlgRef = engine::Ref<RoleTalkDlg>(dlg),
         keyRef = engine::Ref<engine::Transform>(key), life, text] {
            // A frame has passed and either object may be gone, so both references are resolved
            // again before use.
            RoleTalkDlg* shown = dlgRef.Get();
            const RoleBase* speaker = roleRef.Get();
            if (!shown || !speaker) return;
            const RoleData* data = speaker->GetRoleData();
            shown->BindRole(speaker->GetID(), data ? data->BelongDepartmentType() : DepartmentType::Unkown,
                            false);
            shown->SelfTalk(text, [keyRef, life] {
                if (RoleTitleMgr* titles = Running()) titles->RemoveTalkEventIf(keyRef.Get(), life);
            });
        },
        {.owner = engine::Ref<engine::GameObject>(bubble->gameObject())});
}

// The arguments are the speaker's id, then the target's. Nothing is scheduled unless both roles
// exist and the speaker has a talk bubble; the target's bubble is looked up only after the pause.
void RoleTitleMgr::OnEndRoleTalk(int32_t, const QEventSystem::Args& args) {
    if (args.size() < 2) return;
    const int32_t speakerId = args[0].AsInt();
    RoleBase* speaker = RoleMgr::GetInstance().GetRole(speakerId);
    RoleBase* target = RoleMgr::GetInstance().GetRole(args[1].AsInt());
    if (!speaker || !target) return;
    if (!GetRoleTalkTransform(&speaker->transform())) return;
    engine::Scheduler::Get().After(
        kRelaySeconds,
        [speakerRef = engine::Ref<RoleBase>(speaker), targetRef = engine::Ref<RoleBase>(target), speakerId] {
            RoleTitleMgr* titles = Running();
            if (!titles) return;
            // The speaker's bubble is hidden first, then the target answers with the speaker's id.
            // The two steps are independent: a target without a bubble stays silent, yet the
            // speaker's is still hidden.
            if (RoleBase* s = speakerRef.Get())
                if (RoleTalkDlg* dlg = TalkDlgOf(titles->GetRoleTalkTransform(&s->transform())))
                    dlg->HideTalkBubble(true);
            if (RoleBase* t = targetRef.Get())
                if (RoleTalkDlg* dlg = TalkDlgOf(titles->GetRoleTalkTransform(&t->transform())))
                    dlg->RandomTalk(false, {}, speakerId);
        },
        {.owner = engine::Ref<engine::GameObject>(speaker->gameObject())});
}
