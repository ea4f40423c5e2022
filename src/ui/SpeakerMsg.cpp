/*
 * Moves a text through the mask with a looping tween sequence and reports the end by an event.
 * ShowRollingMsg places the text and defers to RollingMoveText, which builds the sequence; its
 * completion leads to OnFinishMsgRolling. StopRolling comes before each new sequence, so at most
 * one moves the text.
 */
#include "ui/SpeakerMsg.h"

#include <exception>

#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "services/CrashlyticsMgr.h"

void SpeakerMsg::RegisterComponentType() {
    engine::ComponentTypes::Register<SpeakerMsg>("SpeakerMsg");
}

// Looks the children up once: one that is missing at the first call is not searched for again. The
// mask's width is read here too, and half of it is the start position, so a width of 400 gives x =
// 200.
void SpeakerMsg::EnsureInit() {
    if (m_inited) return;
    m_inited = true;
    if (engine::Transform* mask = transform().Find("img_mask")) {
        m_mask = engine::Ref<engine::Image>(mask->gameObject().GetComponent<engine::Image>());
        if (auto* rect = mask->gameObject().rectTransform())
            m_maskWidth = engine::RectLayout::GetRect(*rect).width;
    }
    if (engine::Transform* content = transform().Find("img_mask/txt_content"))
        m_content = engine::Ref<engine::Text>(content->gameObject().GetComponent<engine::Text>());
    m_originPos = engine::Vector3(m_maskWidth * 0.5f, 0, 0);
    m_targetPos = engine::Vector3(0, 0, 0);
}

engine::Transform* SpeakerMsg::ContentTransform() const {
    return m_content ? &m_content->transform() : nullptr;
}

void SpeakerMsg::ShowRollingMsg(const std::string& text, int32_t loop) {
    EnsureInit();
    if (!m_content) return;
    m_content->text = text;
    m_content->transform().SetLocalPosition(m_originPos);
    const engine::Ref<SpeakerMsg> self(this);
    const engine::TimerOptions options{.owner = engine::Ref<engine::GameObject>(&gameObject())};
    // The wait comes before the roll because RollingMoveText measures the text's preferred width,
    // which has just changed with the new text.
    engine::Scheduler::Get().NextFrame(
        [self, loop, options] {
            engine::Scheduler::Get().EndOfFrame(
                [self, loop] {
                    if (self) self->RollingMoveText(loop);
                },
                options);
        },
        options);
}

void SpeakerMsg::RollingMoveText(int32_t loop) {
    engine::Transform* content = ContentTransform();
    if (!content) return;
    // With a mask 400 wide and a text of 250, the text goes from 200 to -450, 650 units in
    // kPassSeconds. The time is fixed, so a longer text moves faster.
    m_targetPos = engine::Vector3(-m_maskWidth * 0.5f - m_content->preferredWidth(), 0, 0);
    StopRolling();
    const engine::Ref<SpeakerMsg> self(this);
    const engine::Ref<engine::Transform> text(content);
    const engine::Vector3 origin = m_originPos;
    m_doTweenSequence = engine::tweens::NewSequence();
    // The callback is part of the loop: it puts the text back at the start after each pass.
    m_doTweenSequence
        .Append(engine::tweens::LocalMove(*content, m_targetPos, kPassSeconds).SetEase(engine::Ease::Linear))
        .AppendCallback([text, origin] {
            if (text) text->SetLocalPosition(origin);
        });
    m_doTweenSequence.SetLoops(loop).SetLink(engine::Ref<engine::Object>(&gameObject())).OnComplete([self] {
        if (self) self->OnFinishMsgRolling();
    });
}

void SpeakerMsg::OnFinishMsgRolling() {
    CrashlyticsMgr::Reported([this] {
        // The finished sequence is dropped before the event goes out.
        StopRolling();
        QEventSystem::SendEvent(GameEvent::SpeakerMsgFinished);
    });
}

void SpeakerMsg::Reset() {
    CrashlyticsMgr::Reported([this] {
        // Needed here as well, since the manager calls Reset on a new banner before any text is
        // shown.
        EnsureInit();
        if (m_content) {
            m_content->text.clear();
            m_content->transform().SetLocalPosition(m_originPos);
        }
        StopRolling();
    });
}

void SpeakerMsg::StopRolling() {
    if (m_doTweenSequence.IsActive()) m_doTweenSequence.Kill();
    m_doTweenSequence = {};
}
