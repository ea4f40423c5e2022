#pragma once
// The rows of the language table as data, one source file per block of the table
// (LanguageRows<Block>.cpp), in table order: general, kq, dialog, t, h (h1 then h2), guide, newguide.

#include <span>

namespace Config {

struct LanguageRow {
    const char* key;
    const char* NoUse;
    const char* Chinese;
    const char* ChineseTraditional;
    const char* Japanese;
    const char* Korean;
    const char* English;
};

std::span<const LanguageRow> LanguageRowsGeneral();
std::span<const LanguageRow> LanguageRowsKq();
std::span<const LanguageRow> LanguageRowsDialog();
std::span<const LanguageRow> LanguageRowsT();
std::span<const LanguageRow> LanguageRowsH1();
std::span<const LanguageRow> LanguageRowsH2();
std::span<const LanguageRow> LanguageRowsGuide();
std::span<const LanguageRow> LanguageRowsNewGuide();

}  // namespace Config
