/*
 * Supplies the table that pairs the SystemLanguage values with their names as text, built once and
 * shared by its callers.
 */
#include "engine/platform/SystemLanguage.h"

namespace engine {

// The parameter has no name because its value is never read: its type alone selects this overload
// among the EnumNames functions, so any SystemLanguage value gives the same table. The using enum
// below brings the enumerators into this function's scope only, which lets the rows say English
// without a qualifier and keeps such common words out of the rest of the namespace.
const EnumTable<SystemLanguage>& EnumNames(SystemLanguage) {
    using enum SystemLanguage;
    // Built on the first call and kept until the program ends; the language makes that first
    // initialisation happen once even when threads call together. Each text repeats its
    // enumerator's spelling exactly, without spaces, as in "SerboCroatian" and
    // "ChineseSimplified". Chinese, ChineseSimplified and ChineseTraditional are three separate
    // rows, and Unknown is a row like the others, so it has a name too. The rows are written by
    // hand: a new enumerator needs its own row here, as nothing in this function derives them from
    // the enum.
    static const EnumTable<SystemLanguage> table{"SystemLanguage",
                                                 {
                                                     {Afrikaans, "Afrikaans"},
                                                     {Arabic, "Arabic"},
                                                     {Basque, "Basque"},
                                                     {Belarusian, "Belarusian"},
                                                     {Bulgarian, "Bulgarian"},
                                                     {Catalan, "Catalan"},
                                                     {Chinese, "Chinese"},
                                                     {Czech, "Czech"},
                                                     {Danish, "Danish"},
                                                     {Dutch, "Dutch"},
                                                     {English, "English"},
                                                     {Estonian, "Estonian"},
                                                     {Faroese, "Faroese"},
                                                     {Finnish, "Finnish"},
                                                     {French, "French"},
                                                     {German, "German"},
                                                     {Greek, "Greek"},
                                                     {Hebrew, "Hebrew"},
                                                     {Hungarian, "Hungarian"},
                                                     {Icelandic, "Icelandic"},
                                                     {Indonesian, "Indonesian"},
                                                     {Italian, "Italian"},
                                                     {Japanese, "Japanese"},
                                                     {Korean, "Korean"},
                                                     {Latvian, "Latvian"},
                                                     {Lithuanian, "Lithuanian"},
                                                     {Norwegian, "Norwegian"},
                                                     {Polish, "Polish"},
                                                     {Portuguese, "Portuguese"},
                                                     {Romanian, "Romanian"},
                                                     {Russian, "Russian"},
                                                     {SerboCroatian, "SerboCroatian"},
                                                     {Slovak, "Slovak"},
                                                     {Slovenian, "Slovenian"},
                                                     {Spanish, "Spanish"},
                                                     {Swedish, "Swedish"},
                                                     {Thai, "Thai"},
                                                     {Turkish, "Turkish"},
                                                     {Ukrainian, "Ukrainian"},
                                                     {Vietnamese, "Vietnamese"},
                                                     {ChineseSimplified, "ChineseSimplified"},
                                                     {ChineseTraditional, "ChineseTraditional"},
                                                     {Unknown, "Unknown"},
                                                 }};
    // Returning a reference is sound because the table is static and outlives the call.
    return table;
}

}  // namespace engine
