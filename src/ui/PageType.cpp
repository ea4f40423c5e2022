/*
 * Supplies the names of the page bands as one lookup table.
 */
#include "ui/PageType.h"

// The unnamed argument only selects this overload by its type; its value is ignored.
const engine::EnumTable<PageType>& EnumNames(PageType) {
    using enum PageType;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const engine::EnumTable<PageType> table{"PageType",
                                                   {{Scene, "Scene"},
                                                    {Holding, "Holding"},
                                                    {Normal, "Normal"},
                                                    {Fixed, "Fixed"},
                                                    {PopUp, "PopUp"},
                                                    {TextTips, "TextTips"},
                                                    {Guide, "Guide"},
                                                    {Null, "Null"}}};
    return table;
}
