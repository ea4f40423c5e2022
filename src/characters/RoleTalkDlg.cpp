/*
 * Runs a speech bubble on a TypeWriter found under the bubble's own transform. SelfTalk and
 * RandomTalk both pop the bubble in, start the writer and, when the typing ends, let the line stay
 * on a scheduler timer before the closing step. BindRole comes before RandomTalk, which draws its
 * line from the bound department and puts the bound id in its events. StopTalk shrinks the bubble,
 * stops the writer and clears that binding.
 */
#include "characters/RoleTalkDlg.h"

#include <exception>
#include <utility>

#include "characters/RoleTitleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "services/CrashlyticsMgr.h"
#include "ui/TypeWriter.h"

void RoleTalkDlg::RegisterComponentType() {
    engine::ComponentTypes::Register<RoleTalkDlg>("RoleTalkDlg", [](engine::Fields<RoleTalkDlg>&) {});
}

// The flag is set before the search, so a bubble without bg/txt is searched once and has no writer
// from then on. The methods that use the writer call this first, so they do not depend on Start
// having run, and test the writer for null.
void RoleTalkDlg::EnsureInit() {
    if (m_inited) return;
    m_inited = true;
    if (engine::Transform* txt = transform().Find("bg/txt"))
        m_text = engine::Ref<TypeWriter>(txt->gameObject().GetComponent<TypeWriter>());
}

void RoleTalkDlg::BindRole(int32_t id, DepartmentType departType, bool isDoctor) {
    m_roleId = id;
    m_departType = departType;
    m_isDoctor = isDoctor;
}

void RoleTalkDlg::SelfTalk(const std::string& text, std::function<void()> callback) {
    EnsureInit();
    ShowTalkBubble(true);
    TypeWriter* writer = m_text.Get();
    if (!writer) return;
    // The writer also finishes a line cut short by the next use of the bubble: only this use's
    // end counts.
    const engine::ObjectLife life(&gameObject());
    writer->StartTyper(text, [life, callback = std::move(callback)] {
        engine::GameObject* bubble = life.Get();
        if (!bubble) return;
        engine::Scheduler::Get().After(kLineStaySeconds,
                                       [callback] {
                                           if (callback) callback();
                                       },
                                       {.owner = engine::Ref<engine::GameObject>(bubble)});
    });
}

void RoleTalkDlg::RandomTalk(bool autoNext, std::function<void()> callback, int32_t targetRoleId) {
    EnsureInit();
    ShowTalkBubble(true);
    TypeWriter* writer = m_text.Get();
    const std::string line = RoleTitleMgr::GetInstance().GetRandomTalking(m_departType, m_isDoctor);
    const engine::ObjectLife life(&gameObject());
    const engine::Ref<RoleTalkDlg> self(this);
    // Runs when the typing ends: the callback comes at once, the end event only after the stay.
    // The timer looks the dialog up again, as it may be gone by then. With autoNext the next line
    // starts after EndRoleTalk has been sent, with the same callback and target.
    auto ended = [life, self, autoNext, callback, targetRoleId] {
        engine::GameObject* bubble = life.Get();
        if (!bubble) return;
        if (callback) callback();
        engine::Scheduler::Get().After(kLineStaySeconds,
                                       [self, autoNext, callback, targetRoleId] {
                                           RoleTalkDlg* dlg = self.Get();
                                           if (!dlg) return;
                                           QEventSystem::SendEvent(
                                               GameEvent::EndRoleTalk,
                                               {engine::Value(dlg->m_roleId), engine::Value(targetRoleId)});
                                           if (autoNext) dlg->RandomTalk(autoNext, callback, targetRoleId);
                                       },
                                       {.owner = engine::Ref<engine::GameObject>(bubble)});
    };
    if (writer) writer->StartTyper(line, std::move(ended));
    QEventSystem::SendEvent(GameEvent::BeginRoleTalk, {engine::Value(m_roleId), engine::Value(targetRoleId)});
    // With no writer there is no typing to wait for, so the line ends right after its start is
    // announced, and a listener waiting for EndRoleTalk still gets it.
    if (!writer) ended();
}

void RoleTalkDlg::ShowTalkBubble(bool enableScale) {
    gameObject().SetActive(true);
    if (!enableScale) return;
    // Starts from zero even when the bubble is already shown, so each use pops in anew.
    transform().SetLocalScale({0, 0, 0});
    engine::tweens::Scale(transform(), 1.0f, kPopSeconds).SetEase(engine::Ease::OutSine);
}

void RoleTalkDlg::HideTalkBubble(bool enableScale) {
    if (!enableScale) {
        gameObject().SetActive(false);
        return;
    }
    transform().SetLocalScale({1, 1, 1});
    engine::tweens::Scale(transform(), 0.0f, kPopSeconds)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([self = engine::Ref<RoleTalkDlg>(this)] {
            // The bubble is switched off only after the shrink, and the reference finds nothing if
            // the dialog has been destroyed meanwhile. A failure is logged with its place and then
            // passed on.
            try {
                if (RoleTalkDlg* dlg = self.Get()) dlg->gameObject().SetActive(false);
            } catch (const std::exception& e) {
                CrashlyticsMgr::GetInstance().LogException(e, "RoleTalkDlg.HideTalkBubble");
                throw;
            }
        });
}

void RoleTalkDlg::MinimizeDlg() {
    transform().SetLocalScale({0, 0, 0});
}

void RoleTalkDlg::StopTalk() {
    EnsureInit();
    MinimizeDlg();
    if (TypeWriter* writer = m_text.Get()) writer->StopTyper();
    m_roleId = -1;
    m_departType = DepartmentType::Unkown;
    m_isDoctor = false;
}
