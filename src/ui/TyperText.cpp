/*
 * Types a sentence into a label, adding one code point each time the interval has passed on the
 * engine clock. StartTyper stores the sentence and clears the label; Update then moves a character
 * count and a byte offset forward together. The natural end and StopTyper both go through
 * OnFinish, which puts the full sentence in the label, but only the natural end calls the
 * callback. Init takes the label once, so Start and StartTyper may run in either order.
 */
#include "ui/TyperText.h"

#include <utility>

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "localisation/LanguageMgr.h"

namespace {

// Counts the bytes that are not UTF-8 continuation bytes: "né" has three bytes, the last is
// skipped, and the result is 2.
int32_t CodePointCount(const std::string& text) {
    int32_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// The byte just past the code point that starts at `at`.
size_t NextCodePoint(const std::string& text, size_t at) {
    if (at < text.size()) ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

}  // namespace

void TyperText::RegisterComponentType() {
    engine::ComponentTypes::Register<TyperText>("TyperText");
}

void TyperText::Start() {
    m_timer = 0;
    Init();
}

void TyperText::Init() {
    if (m_inited) return;
    m_text = gameObject().GetComponent<engine::Text>();
    m_inited = true;
    if (LanguageMgr::GetInstance().GetSystemLanguage() == LanguageId::English) m_typeInterval = 0.03f;
}

void TyperText::StartTyper(const std::string& text, std::function<void()> callback) {
    Init();
    if (text.empty() || m_text == nullptr) return;
    m_isActive = true;
    m_sentence = text;
    m_text->text.clear();
    m_cursor = 0;
    m_typedEnd = 0;
    m_length = CodePointCount(text);
    m_cb = std::move(callback);
}

void TyperText::StopTyper(bool /*autoComplete*/) {
    OnFinish();
    m_cb = nullptr;
}

void TyperText::ResetText() {
    if (m_text != nullptr) m_text->text.clear();
}

void TyperText::Update() {
    if (!m_isActive) return;
    m_timer += engine::Time::DeltaTime();
    if (m_timer < m_typeInterval) return;
    // The surplus is dropped, not carried over: a frame of 0.12 s at an interval of 0.05 s types
    // one character and waits a full interval for the next.
    m_timer = 0;
    ++m_cursor;
    const size_t end = NextCodePoint(m_sentence, m_typedEnd);
    if (m_text != nullptr) {
        // Only the new character is written while the label still shows the typed part.
        if (m_text->text.size() == m_typedEnd)
            m_text->text.append(std::string_view(m_sentence).substr(m_typedEnd, end - m_typedEnd));
        else
            m_text->text = m_sentence.substr(0, end);
    }
    m_typedEnd = end;
    if (m_cursor < m_length) return;
    // The typing state is reset and the callback moved out before it runs, so a StartTyper inside
    // the callback is not undone afterwards.
    OnFinish();
    auto cb = std::move(m_cb);
    m_cb = nullptr;
    if (cb) cb();
}

void TyperText::OnFinish() {
    m_isActive = false;
    m_timer = 0;
    m_cursor = 0;
    m_typedEnd = 0;
    if (m_text != nullptr) m_text->text = m_sentence;
}
