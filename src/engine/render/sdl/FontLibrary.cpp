/*
 * Finds the installed faces once at construction, then opens fonts and measures glyphs on demand.
 * Font is the centre: it swaps a missing face for the other one, opens the file and keeps the
 * result, and the measuring methods go through it. FaceFor picks the face for a code point before
 * a key is built. The const methods fill mutable caches, so calls from several threads must not
 * overlap.
 */
#include "engine/render/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

#include "engine/base/Log.h"
#include "engine/ui/TextMetrics.h"

namespace engine::sdl {

namespace {

// A font file and the style drawn in it. The constructor reads kFiles by index, 0 for plain Latin
// and 4 for CJK, so reordering the table means changing those indices too.
struct FaceFile {
    Face face;
    bool bold;
    bool italic;
    const char* path;
};

// The Latin face has real bold and oblique files; the CJK face is slanted and emboldened by SDL_ttf.
constexpr std::array<FaceFile, 5> kFiles{{
    {Face::Latin, false, false, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {Face::Latin, true, false, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    {Face::Latin, false, true, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf"},
    {Face::Latin, true, true, "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf"},
    {Face::Cjk, false, false, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
}};

// Names under which texts ask for the default faces.
constexpr std::array<std::string_view, 4> kKnownNames{"", "DejaVu Sans", "DejaVuSans", "WenQuanYi Micro Hei"};

// Looks for the exact style first, then for the face's plain file, to which Font adds the missing
// style. Bold CJK therefore ends at the plain CJK file.
const FaceFile* FileFor(FontKey key) {
    for (const FaceFile& f : kFiles)
        if (f.face == key.face && f.bold == key.bold && f.italic == key.italic) return &f;
    for (const FaceFile& f : kFiles)
        if (f.face == key.face && !f.bold && !f.italic) return &f;
    return nullptr;
}

bool Exists(const char* path) {
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

FontLibrary::FontLibrary(std::string emojiFile) : emojiFile_(std::move(emojiFile)) {
    if (TTF_Init() != 0) {
        log::Error("fonts: SDL_ttf cannot start: {}", TTF_GetError());
        return;
    }
    // Set only after a successful start: it lets Font open files and makes the destructor call
    // TTF_Quit. After a failed start all presence flags stay false too.
    ttf_ = true;
    hasLatin_ = Exists(kFiles[0].path);
    hasCjk_ = Exists(kFiles[4].path);
    if (!hasLatin_) log::Error("fonts: '{}' is missing; Latin text uses the CJK face", kFiles[0].path);
    if (!hasCjk_) log::Error("fonts: '{}' is missing; CJK text is drawn as boxes", kFiles[4].path);
    hasEmoji_ = Exists(emojiFile_.c_str());
    if (!hasEmoji_) log::Info("fonts: no emoji font '{}'; sprites are drawn as colour blocks", emojiFile_);
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit. Entries are null where opening failed.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    if (emoji_) TTF_CloseFont(emoji_);
    if (ttf_) TTF_Quit();
}

TTF_Font* FontLibrary::Font(FontKey key) const {
    if (!ttf_) return nullptr;
    // A missing Latin face becomes CJK here; if that is missing as well, the next test returns
    // nullptr instead of switching back.
    if (key.face == Face::Latin && !hasLatin_) key.face = Face::Cjk;
    if (key.face == Face::Cjk && !hasCjk_) {
        if (!hasLatin_) return nullptr;
        key.face = Face::Latin;
    }
    key.size = std::clamp(key.size, 1, kMaxSize);
    // Packed after the face swap and the clamp, so requests that end at the same font share one
    // entry. Latin bold at size 20 gives 20 * 8 + 2 = 162.
    const uint32_t packed = key.Packed();
    if (auto it = fonts_.find(packed); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (const FaceFile* file = FileFor(key)) {
        font = TTF_OpenFont(file->path, key.size);
        if (!font) {
            log::Error("fonts: cannot open '{}': {}", file->path, TTF_GetError());
        } else {
            // Only what the file lacks is synthesized; adding bold to the real bold file would
            // thicken it twice.
            const int synthetic = (key.bold && !file->bold ? TTF_STYLE_BOLD : 0) |
                                  (key.italic && !file->italic ? TTF_STYLE_ITALIC : 0);
            if (synthetic) TTF_SetFontStyle(font, synthetic);
        }
    }
    // A failed open is stored as nullptr, so it is neither retried nor logged again.
    fonts_.emplace(packed, font);
    return font;
}

TTF_Font* FontLibrary::EmojiFont() const {
    if (emoji_ || !hasEmoji_ || !ttf_) return emoji_;
    emoji_ = TTF_OpenFont(emojiFile_.c_str(), kEmojiStrike);
    if (!emoji_) {
        log::Warning("fonts: cannot open '{}' ({}); sprites are drawn as colour blocks", emojiFile_,
                     TTF_GetError());
        // Ends further attempts and makes hasEmoji() answer false from now on.
        hasEmoji_ = false;
    }
    return emoji_;
}

bool FontLibrary::Provides(Face face, uint32_t cp) const {
    // Without this test Font would swap in the other face, and the answer would be about the wrong
    // one.
    if ((face == Face::Latin && !hasLatin_) || (face == Face::Cjk && !hasCjk_)) return false;
    TTF_Font* probe = Font(FontKey{face, false, false, 16});
    return probe && TTF_GlyphIsProvided32(probe, cp) != 0;
}

Face FontLibrary::FaceFor(uint32_t cp) const {
    if (cp < 0x80) return hasLatin_ ? Face::Latin : Face::Cjk;
    if (auto it = faces_.find(cp); it != faces_.end()) return it->second;
    const Face first = TextMetrics::IsWide(cp) ? Face::Cjk : Face::Latin;
    const Face second = first == Face::Cjk ? Face::Latin : Face::Cjk;
    Face face = first;
    // Switches only when the second face really has the glyph; if neither has it, the first choice
    // stays.
    if (!Provides(first, cp) && Provides(second, cp)) face = second;
    if (face == Face::Cjk && !hasCjk_) face = Face::Latin;
    if (face == Face::Latin && !hasLatin_) face = Face::Cjk;
    faces_.emplace(cp, face);
    return face;
}

float FontLibrary::Advance(FontKey key, uint32_t cp) const {
    key.size = std::clamp(key.size, 1, kMaxSize);
    // The packed key takes the upper 32 bits and the code point the lower, so no two pairs
    // collide.
    const uint64_t cacheKey = (static_cast<uint64_t>(key.Packed()) << 32) | cp;
    if (auto it = advances_.find(cacheKey); it != advances_.end()) return it->second;
    // Estimate for when no font or metrics can be had: at size 20, a wide glyph takes 20 and any
    // other 10.
    float advance = static_cast<float>(key.size) * (TextMetrics::IsWide(cp) ? 1.0f : 0.5f);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (TTF_Font* font = Font(key);
        font && TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &adv) == 0)
        advance = static_cast<float>(adv);
    advances_.emplace(cacheKey, advance);
    return advance;
}

float FontLibrary::LineSkip(int32_t size) const {
    size = std::clamp(size, 1, kMaxSize);
    const auto key = static_cast<uint32_t>(size);
    if (auto it = lineSkips_.find(key); it != lineSkips_.end()) return it->second;
    float skip = 0;
    for (Face face : {Face::Latin, Face::Cjk})
        if ((face == Face::Latin && hasLatin_) || (face == Face::Cjk && hasCjk_))
            if (TTF_Font* font = Font(FontKey{face, false, false, size}))
                skip = std::max(skip, static_cast<float>(TTF_FontLineSkip(font)));
    // Without a usable font, size 20 gives 24.
    if (skip <= 0) skip = 1.2f * static_cast<float>(size);
    lineSkips_.emplace(key, skip);
    return skip;
}

float FontLibrary::Ascent(FontKey key) const {
    if (TTF_Font* font = Font(key)) return static_cast<float>(TTF_FontAscent(font));
    return 0.9f * static_cast<float>(key.size);
}

void FontLibrary::CheckFontName(std::string_view name) const {
    if (std::find(kKnownNames.begin(), kKnownNames.end(), name) != kKnownNames.end()) return;
    // The game's own fonts are art, and there is no art: expected, so said once, for all of them.
    if (name.starts_with(kArtFontFolder)) {
        if (artFontNoted_) return;
        artFontNoted_ = true;
        log::Info(
            "fonts: the game's art fonts ({}...) are not installed; texts are drawn with DejaVu Sans / "
            "WenQuanYi Micro Hei",
            kArtFontFolder);
        return;
    }
    // The transparent hash allows looking up a string_view directly; a string is built only for a
    // new name.
    if (warned_.find(name) != warned_.end()) return;
    warned_.emplace(name);
    log::Warning("fonts: no font '{}'; its texts are drawn with DejaVu Sans / WenQuanYi Micro Hei", name);
}

}  // namespace engine::sdl
