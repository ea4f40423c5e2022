#include "ui/TypeWriter.h"

#include <algorithm>
#include <utility>

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "localisation/LanguageMgr.h"

namespace {

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool IsMarkupName(std::string_view name) {
    return name == "color" || name == "b" || name == "i" || name == "size";
}

// The length of a markup tag at `at` ("<color=#ff0000ff>", "</color>", "<b>"), and its name and
// whether it closes; 0 when the '<' there opens no tag.
size_t TagAt(std::string_view text, size_t at, std::string_view& name, bool& closing) {
    size_t i = at + 1;
    closing = i < text.size() && text[i] == '/';
    if (closing) ++i;
    const size_t nameBegin = i;
    while (i < text.size() && ((text[i] >= 'a' && text[i] <= 'z') || (text[i] >= 'A' && text[i] <= 'Z')))
        ++i;
    name = text.substr(nameBegin, i - nameBegin);
    if (!IsMarkupName(name)) return 0;
    if (closing) return i < text.size() && text[i] == '>' ? i + 1 - at : 0;
    if (i < text.size() && text[i] == '>') return i + 1 - at;
    if (i >= text.size() || text[i] != '=') return 0;
    const size_t close = text.find_first_of("<>", i);
    return close != std::string_view::npos && text[close] == '>' ? close + 1 - at : 0;
}

// One pass over a line: a cut after each visible code point, markup tags skipped (rich text
// only), with the closing tags each cut needs so that no element is left open. `closers` starts
// with the empty run.
void ScanLine(std::string_view text, bool rich, std::vector<TypeWriter::Cut>& cuts,
              std::vector<std::string>& closers) {
    // At most one cut a byte; written by index, then cut back to what was found.
    cuts.resize(text.size());
    size_t count = 0;
    closers.assign(1, std::string());
    std::vector<std::string_view> open;
    uint32_t close = 0;
    auto closeOpen = [&] {
        std::string closer;
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            closer.append("</").append(*it).append(">");
        const auto found = std::find(closers.begin(), closers.end(), closer);
        close = static_cast<uint32_t>(found - closers.begin());
        if (found == closers.end()) closers.push_back(std::move(closer));
    };
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        if (rich && text[i] == '<') {
            std::string_view name;
            bool closing = false;
            if (const size_t length = TagAt(text, i, name, closing); length != 0) {
                if (!closing)
                    open.push_back(name);
                else if (!open.empty() && open.back() == name)
                    open.pop_back();
                closeOpen();
                i += length;
                continue;
            }
        }
        ++i;
        while (i < size && IsContinuation(text[i]))
            ++i;
        cuts[count++] = {static_cast<uint32_t>(i), close};
    }
    cuts.resize(count);
}

// The byte where the code point that ends at `end` begins.
size_t CodePointBegin(std::string_view text, size_t end) {
    size_t begin = end - 1;
    while (begin > 0 && IsContinuation(text[begin]))
        --begin;
    return begin;
}

}  // namespace

void TypeWriter::RegisterComponentType() {
    engine::ComponentTypes::Register<TypeWriter>("TypeWriter", [](engine::Fields<TypeWriter>& f) {
        f.Add("charsPerSecond", &TypeWriter::charsPerSecond);
    });
}

void TypeWriter::Awake() {
    m_label = gameObject().GetComponent<engine::Text>();
    if (m_label != nullptr) m_label->text.clear();
    engine::Ref<TypeWriter> self(this);
    onFinished.AddListener([self] {
        if (self != nullptr) self->OnFinished();
    });
    if (LanguageMgr::GetInstance().GetSystemLanguage() == LanguageId::English) charsPerSecond = 40;
}

void TypeWriter::StartTyper(const std::string& text, std::function<void()> callback) {
    StopTyper();
    isComplete = false;
    val = text;
    m_reset = true;
    m_active = true;
    m_cb = std::move(callback);
}

void TypeWriter::StopTyper() {
    m_reset = false;
    Finish();
}

void TypeWriter::Finish() {
    if (!m_active) return;
    m_active = false;
    if (m_label != nullptr) m_label->text = val;
    m_currentOffset = static_cast<int32_t>(cuts_.size());
    onFinished.Invoke();
}

void TypeWriter::OnFinished() {
    isComplete = true;
    // Taken first: the callback may start the next text.
    auto cb = std::move(m_cb);
    m_cb = nullptr;
    if (cb) cb();
}

void TypeWriter::Update() {
    if (!m_active) return;
    if (m_reset) Prepare();
    const double now = engine::Time::UnscaledTime();
    const auto length = static_cast<int32_t>(cuts_.size());
    while (m_currentOffset < length && m_nextChar <= now) {
        charsPerSecond = std::max(1, charsPerSecond);
        ++m_currentOffset;
        // From the previous character's time: a slow frame types several characters at once.
        m_nextChar = (m_nextChar != 0 ? m_nextChar : static_cast<float>(now)) +
                     1.0f / static_cast<float>(charsPerSecond);
    }
    if (m_currentOffset != shownOffset_) ShowTyped();
    // Idle before the end is raised: a callback that starts the next text keeps it running.
    if (m_currentOffset == length) {
        m_active = false;
        onFinished.Invoke();
    }
}

void TypeWriter::Prepare() {
    m_nextChar = 0;
    if (m_label != nullptr) m_label->text.clear();
    m_currentOffset = 0;
    shownOffset_ = 0;
    shown_ = Cut{};
    m_reset = false;
    ScanLine(val, m_label != nullptr && m_label->supportRichText, cuts_, closers_);
}

// Only the newly typed bytes and the closing tags are written, so a long line costs no more per
// character than a short one.
void TypeWriter::ShowTyped() {
    shownOffset_ = m_currentOffset;
    if (m_label == nullptr) return;
    const Cut cut = cuts_[static_cast<size_t>(m_currentOffset - 1)];
    const std::string& oldClose = closers_[shown_.close];
    engine::TextString& text = m_label->text;
    if (text.size() == shown_.end + oldClose.size() && cut.end >= shown_.end) {
        // The base string's resize leaves the layout alone; the appends below mark it.
        text.std::string::resize(shown_.end);
        text.append(std::string_view(val).substr(shown_.end, cut.end - shown_.end));
        text.append(closers_[cut.close]);
    } else {
        text = val.substr(0, cut.end) + closers_[cut.close];
    }
    shown_ = cut;
}

std::string TypeWriter::ReplaceCharInTag(const std::string& text) {
    realPosList.clear();
    std::vector<Cut> cuts;
    std::vector<std::string> closers;
    ScanLine(text, true, cuts, closers);
    size_t visibleBytes = 0;
    for (const Cut& c : cuts)
        visibleBytes += c.end - CodePointBegin(text, c.end);
    if (visibleBytes == text.size()) return text;
    std::string stripped;
    int32_t index = 0;
    size_t counted = 0;  // bytes of text whose code points are in realIdx
    int32_t realIdx = 0;
    for (const Cut& c : cuts) {
        const size_t begin = CodePointBegin(text, c.end);
        for (; counted < begin; ++counted)
            if (!IsContinuation(text[counted])) ++realIdx;
        stripped.append(text, begin, c.end - begin);
        realPosList[index++] = c.close != 0 ? cont{realIdx, true, closers[c.close]} : cont{realIdx};
    }
    return stripped;
}

int32_t TypeWriter::HexToDecimal(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'E') return c - 'A' + 10;
    if (c >= 'a' && c <= 'e') return c - 'a' + 10;
    return 15;
}
