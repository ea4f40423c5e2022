/*
 * Supplies the name table of the page event keys. The unnamed parameter serves to pick the
 * overload by enum type; the table is built on the first call and the same object is returned
 * afterwards.
 */
#include "ui/UIEvent.h"

const engine::EnumTable<UIEvent>& EnumNames(UIEvent) {
    using enum UIEvent;
    static const engine::EnumTable<UIEvent> table{"UIEvent",
                                                  {{OpenPage, "OpenPage"},
                                                   {ClosePage, "ClosePage"},
                                                   {UIViewOpened, "UIViewOpened"},
                                                   {UIViewClosed, "UIViewClosed"},
                                                   {UISetSortOrder, "UISetSortOrder"},
                                                   {ClickBtn, "ClickBtn"}}};
    return table;
}
