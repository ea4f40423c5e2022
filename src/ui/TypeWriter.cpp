#include "ui/TypeWriter.h"

#include <algorithm>
#include <utility>

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "localisation/LanguageMgr.h"

namespace {

// Byte offsets of the code points of a UTF-8 text, then its length.
std::vector<size_t> CodePointStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

int32_t Length(const std::vector<size_t>& starts) {
    return static_cast<int32_t>(starts.size()) - 1;
}

// The first n code points.
std::string Prefix(const std::string& text, const std::vector<size_t>& starts, int32_t n) {
    n = std::clamp(n, 0, Length(starts));
    return text.substr(0, starts[static_cast<size_t>(n)]);
}

// The code point index of a byte offset that starts a code point.
int32_t IndexOf(const std::vector<size_t>& starts, size_t byte) {
    return static_cast<int32_t>(std::lower_bound(starts.begin(), starts.end(), byte) - starts.begin());
}

constexpr std::string_view kColorOpen = "<color=#";
// "<color=#" + eight hex digits + ">".
constexpr int32_t kColorTagLength = 17;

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
    m_currentOffset = Length(fullStarts_);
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
    const int32_t length = Length(fullStarts_);
    while (m_currentOffset < length && m_nextChar <= now) {
        charsPerSecond = std::max(1, charsPerSecond);
        ParseSymbol();
        m_currentOffset = std::min(m_currentOffset + 1, length);
        // From the previous character's time: a slow frame types several characters at once.
        m_nextChar = (m_nextChar != 0 ? m_nextChar : static_cast<float>(now)) +
                     1.0f / static_cast<float>(charsPerSecond);
        ShowTyped();
    }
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
    m_reset = false;
    const bool rich = m_label != nullptr && m_label->supportRichText;
    realPosList.clear();
    m_fullText = rich ? ReplaceCharInTag(val) : val;
    fullStarts_ = CodePointStarts(m_fullText);
    valStarts_ = CodePointStarts(val);
}

// Jumps over colour tags at the cursor.
void TypeWriter::ParseSymbol() {
    const int32_t length = Length(fullStarts_);
    auto at = [&](int32_t i) { return m_fullText[fullStarts_[static_cast<size_t>(i)]]; };
    while (length - m_currentOffset >= kColorTagLength && at(m_currentOffset) == '<' &&
           at(m_currentOffset + kColorTagLength - 1) == '>' && at(m_currentOffset + 1) != '/' &&
           m_fullText.compare(fullStarts_[static_cast<size_t>(m_currentOffset)], kColorOpen.size(),
                              kColorOpen) == 0)
        m_currentOffset += kColorTagLength;
}

void TypeWriter::ShowTyped() {
    if (m_label == nullptr) return;
    if (!m_label->supportRichText) {
        m_label->text = Prefix(m_fullText, fullStarts_, m_currentOffset);
        return;
    }
    const int32_t index = m_currentOffset - 1;
    const auto found = realPosList.find(index);
    const cont entry = found != realPosList.end() ? found->second : cont{index, false};
    std::string shown = Prefix(val, valStarts_, entry.realIdx + 1);
    if (entry.bCont) shown += entry.endStr;
    m_label->text = std::move(shown);
}

std::string TypeWriter::ReplaceCharInTag(const std::string& text) {
    realPosList.clear();
    const std::vector<size_t> starts = CodePointStarts(text);
    std::string stripped;
    int32_t strippedIndex = 0;
    auto copy = [&](int32_t from, int32_t to, bool inside) {
        for (int32_t i = from; i < to; ++i) {
            stripped.append(text, starts[static_cast<size_t>(i)],
                            starts[static_cast<size_t>(i) + 1] - starts[static_cast<size_t>(i)]);
            realPosList[strippedIndex++] = cont{i, inside};
        }
    };
    int32_t copied = 0;  // code points of text handled so far
    bool any = false;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tagPattern); it != std::sregex_iterator();
         ++it) {
        any = true;
        const size_t matchBegin = static_cast<size_t>(it->position());
        const std::string element = it->str();
        copy(copied, IndexOf(starts, matchBegin), false);
        // The inside of the element, between its first '>' and its last '<' (the element's text
        // may hold line breaks, which the pattern's '.' does not cross).
        std::smatch inner;
        size_t innerBegin = 0;
        size_t innerEnd = 0;
        if (std::regex_search(element, inner, contPattern)) {
            innerBegin = static_cast<size_t>(inner.position()) + 1;
            innerEnd = static_cast<size_t>(inner.position() + inner.length()) - 1;
        } else {
            innerBegin = element.find('>') + 1;
            innerEnd = element.rfind('<');
        }
        copy(IndexOf(starts, matchBegin + innerBegin), IndexOf(starts, matchBegin + innerEnd), true);
        copied = IndexOf(starts, matchBegin + element.size());
    }
    if (!any) return text;
    copy(copied, Length(starts), false);
    return stripped;
}

int32_t TypeWriter::HexToDecimal(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'E') return c - 'A' + 10;
    if (c >= 'a' && c <= 'e') return c - 'a' + 10;
    return 15;
}
