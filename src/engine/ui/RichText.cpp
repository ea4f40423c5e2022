/*
 * Splits marked-up text into styled runs in one pass from left to right. At each '<' the parser
 * asks ReadTag for a tag; a known one ends the pending run and changes the stack of open tags, and
 * other characters gather in the pending text. A run takes its style from the stack at the moment
 * it is flushed, so the flush has to come before the push or pop.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace engine {

namespace {

// Gives -1 for a character that is no hex digit; ParseHtmlColor rules those out before it computes
// with the result.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

enum class Tag { Bold, Italic, Color, Size };

struct Open {
    Tag tag;
    std::optional<Color> color;
    std::optional<int32_t> size;
};

struct Parsed {
    Tag tag;
    bool closing = false;
    // False makes ParseRichText reject the whole text, whereas no Parsed at all leaves the '<' as
    // an ordinary character.
    bool valid = true;  // a known tag with a bad value
    std::optional<Color> color;
    std::optional<int32_t> size;
    // Characters from the '<' up to and including the '>', which is how far the parser jumps.
    size_t length = 0;
};

// Names match exactly and in lower case, so an upper-case B is no tag.
std::optional<Tag> TagNamed(std::string_view name) {
    if (name == "b") return Tag::Bold;
    if (name == "i") return Tag::Italic;
    if (name == "color") return Tag::Color;
    if (name == "size") return Tag::Size;
    return std::nullopt;
}

// A tag at text[at] (which is '<'); none when the '<' does not open a known tag.
std::optional<Parsed> ReadTag(std::string_view text, size_t at) {
    size_t i = at + 1;
    Parsed p;
    if (i < text.size() && text[i] == '/') {
        p.closing = true;
        ++i;
    }
    const size_t nameStart = i;
    // The cast matters: isalpha is undefined for negative values, which bytes of non-ASCII text
    // can be where char is signed.
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])))
        ++i;
    const auto tag = TagNamed(text.substr(nameStart, i - nameStart));
    if (!tag) return std::nullopt;
    p.tag = *tag;
    const size_t close = text.find('>', i);
    // A known name with no '>' anywhere after it is a bad tag, not plain text.
    if (close == std::string_view::npos) {
        p.valid = false;
        p.length = text.size() - at;
        return p;
    }
    p.length = close + 1 - at;
    const std::string_view rest = text.substr(i, close - i);
    const bool takesValue = !p.closing && (p.tag == Tag::Color || p.tag == Tag::Size);
    if (!takesValue) {
        // Even a space between the name and the '>' makes these tags bad.
        p.valid = rest.empty();
        return p;
    }
    if (rest.size() < 2 || rest[0] != '=') {
        p.valid = false;
        return p;
    }
    const std::string_view value = rest.substr(1);
    if (p.tag == Tag::Color) {
        p.color = ParseHtmlColor(value);
        p.valid = p.color.has_value();
    } else {
        int32_t n = 0;
        for (char c : value) {
            // The limit is tested before the next digit is added, so n can reach at most 100000 *
            // 10 + 9 = 1000009 and never overflows.
            if (!std::isdigit(static_cast<unsigned char>(c)) || n > 100000) {
                p.valid = false;
                return p;
            }
            n = n * 10 + (c - '0');
        }
        p.size = n;
    }
    return p;
}

TextRun Styled(std::string text, const std::vector<Open>& stack) {
    TextRun run;
    run.text = std::move(text);
    // The stack runs from outermost to innermost, so with nested colours or sizes the innermost is
    // written last and wins.
    for (const Open& o : stack) {
        switch (o.tag) {
            case Tag::Bold:
                run.bold = true;
                break;
            case Tag::Italic:
                run.italic = true;
                break;
            case Tag::Color:
                run.color = o.color;
                break;
            case Tag::Size:
                run.size = o.size;
                break;
        }
    }
    return run;
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    const std::string_view hex = text.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    for (char c : hex)
        if (HexDigit(c) < 0) return std::nullopt;
    const bool shortForm = hex.size() <= 4;
    auto channel = [&](size_t i) -> float {
        // A short digit stands for itself doubled: 8 gives 8 * 17 = 136, the same as 88 in the
        // long form, and f gives 255.
        const int v =
            shortForm ? HexDigit(hex[i]) * 17 : HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]);
        return static_cast<float>(v) / 255.0f;
    };
    const size_t channels = shortForm ? hex.size() : hex.size() / 2;
    return Color{channel(0), channel(1), channel(2), channels == 4 ? channel(3) : 1.0f};
}

std::optional<std::vector<TextRun>> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<Open> stack;
    std::string pending;
    // Empty pending text adds no run, so neighbouring tags leave no empty runs behind. The clear
    // puts the moved-from string back into a known state.
    auto flush = [&] {
        if (!pending.empty()) runs.push_back(Styled(std::move(pending), stack));
        pending.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (const auto tag = ReadTag(text, i)) {
                if (!tag->valid) return std::nullopt;
                flush();
                if (tag->closing) {
                    // Only the innermost open tag may be closed, which forces proper nesting.
                    if (stack.empty() || stack.back().tag != tag->tag) return std::nullopt;
                    stack.pop_back();
                } else {
                    stack.push_back({tag->tag, tag->color, tag->size});
                }
                i += tag->length;
                continue;
            }
        }
        pending += text[i++];
    }
    if (!stack.empty()) return std::nullopt;
    // The stack is empty here, so text after the last closing tag gets no style.
    flush();
    return runs;
}

}  // namespace engine
