/*
 * Fills the language table from its row blocks and picks a cell's text by language.
 */
#include "localisation/LanguageConfig.h"

#include <span>

#include "localisation/LanguageRows.h"

namespace Config {

const std::string& LanguageCell::Text(LanguageId lang) const {
    switch (lang) {
        case LanguageId::English:
            return English_;
        case LanguageId::Japanese:
            return Japanese_;
        case LanguageId::Korean:
            return Korean_;
        case LanguageId::ChineseTraditional:
            return ChineseTraditional_;
        // Unlisted languages get simplified Chinese rather than an error.
        default:
            return Chinese_;
    }
}

void LanguageConfig::InitData() {
    using Block = std::span<const LanguageRow> (*)();
    // Table order.
    static constexpr Block kBlocks[] = {LanguageRowsGeneral, LanguageRowsKq,      LanguageRowsDialog,
                                        LanguageRowsT,       LanguageRowsH1,      LanguageRowsH2,
                                        LanguageRowsGuide,   LanguageRowsNewGuide};
    // A new block must be added to kBlocks or its keys stay out of the table. The cell takes six
    // texts in a row, so two swapped columns would still compile and show the wrong language.
    for (Block block : kBlocks)
        for (const LanguageRow& row : block())
            AddRow(row.key, LanguageCell(row.NoUse, row.Chinese, row.ChineseTraditional, row.Japanese,
                                         row.Korean, row.English));
}

}  // namespace Config
