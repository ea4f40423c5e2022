/*
 * Turns a POSIX-style locale name into a language and a country. FromEnvironment picks the first
 * locale variable that has a value and passes it to Parse, which strips the suffixes, splits the
 * name and looks up the two parts separately, so an unknown language does not prevent a country
 * from being found. The lookup is a parameter, with the process environment as the default.
 */
#include "engine/platform/DeviceLocale.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

using enum SystemLanguage;

// ISO 639 codes of the languages the platform names (old codes "iw", "in" included).
constexpr std::pair<std::string_view, SystemLanguage> kLanguageCodes[] = {
    {"af", Afrikaans},     {"ar", Arabic},        {"eu", Basque},        {"be", Belarusian},
    {"bg", Bulgarian},     {"ca", Catalan},       {"zh", Chinese},       {"cs", Czech},
    {"da", Danish},        {"nl", Dutch},         {"en", English},       {"et", Estonian},
    {"fo", Faroese},       {"fi", Finnish},       {"fr", French},        {"de", German},
    {"el", Greek},         {"he", Hebrew},        {"iw", Hebrew},        {"hu", Hungarian},
    {"is", Icelandic},     {"id", Indonesian},    {"in", Indonesian},    {"it", Italian},
    {"ja", Japanese},      {"ko", Korean},        {"lv", Latvian},       {"lt", Lithuanian},
    {"no", Norwegian},     {"nb", Norwegian},     {"nn", Norwegian},     {"pl", Polish},
    {"pt", Portuguese},    {"ro", Romanian},      {"ru", Russian},       {"sh", SerboCroatian},
    {"hr", SerboCroatian}, {"sr", SerboCroatian}, {"bs", SerboCroatian}, {"sk", Slovak},
    {"sl", Slovenian},     {"es", Spanish},       {"sv", Swedish},       {"th", Thai},
    {"tr", Turkish},       {"uk", Ukrainian},     {"vi", Vietnamese},
};

// These helpers use plain ASCII ranges instead of the C library's functions, whose results depend
// on the process locale and which are undefined for negative char values.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
char ToLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char ToUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The comparison ignores case: "EN" finds English. Three-letter codes pass the length test, but
// the table has two-letter codes only, so "eng" gives Unknown.
SystemLanguage LanguageOfCode(std::string_view code) {
    if (code.size() < 2 || code.size() > 3 || !std::all_of(code.begin(), code.end(), IsAsciiLetter))
        return Unknown;
    std::string lower(code);
    std::transform(lower.begin(), lower.end(), lower.begin(), ToLower);
    for (const auto& [c, language] : kLanguageCodes)
        if (c == lower) return language;
    return Unknown;
}

// Two or three letters, or a three-digit region; anything else names no country.
std::string CountryOfCode(std::string_view code) {
    const bool letters =
        code.size() >= 2 && code.size() <= 3 && std::all_of(code.begin(), code.end(), IsAsciiLetter);
    const bool region = code.size() == 3 && std::all_of(code.begin(), code.end(), IsAsciiDigit);
    if (!letters && !region) return {};
    std::string upper(code);
    // Digits pass through ToUpper unchanged: "us" becomes "US" and "419" stays "419".
    std::transform(upper.begin(), upper.end(), upper.begin(), ToUpper);
    return upper;
}

}  // namespace

// "de_DE.UTF-8@euro" loses "@euro", then ".UTF-8", and "de_DE" splits into German and "DE". Where
// a mark is missing, find returns npos and substr keeps the whole name. The test for "C" has to
// follow the stripping so that "C.UTF-8" matches too.
DeviceLocale DeviceLocale::Parse(std::string_view name) {
    name = name.substr(0, name.find('@'));
    name = name.substr(0, name.find('.'));
    if (name.empty() || name == "C" || name == "POSIX") return DeviceLocale{};
    const size_t split = name.find_first_of("_-");
    DeviceLocale locale;
    locale.language = LanguageOfCode(name.substr(0, split));
    // Everything after the first separator is taken as the country, so a name with a further part,
    // such as "zh-Hant-TW", gets an empty country.
    if (split != std::string_view::npos) locale.country = CountryOfCode(name.substr(split + 1));
    return locale;
}

DeviceLocale DeviceLocale::FromEnvironment(const EnvironmentLookup& lookup) {
    // The order is the POSIX precedence for messages. An empty variable counts as unset, but the
    // first with a value decides even if Parse makes nothing of it: with LC_ALL set to "C", LANG
    // is not consulted.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::optional<std::string> value = lookup(variable);
        if (value && !value->empty()) return Parse(*value);
    }
    return DeviceLocale{};
}

DeviceLocale DeviceLocale::FromEnvironment() {
    return FromEnvironment(ProcessEnvironment);
}

std::optional<std::string> ProcessEnvironment(const char* name) {
    // Copied at once, because the text getenv points to may change when the environment is
    // modified.
    if (const char* value = std::getenv(name)) return std::string(value);
    return std::nullopt;
}

}  // namespace engine
