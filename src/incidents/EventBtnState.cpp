/*
 * Pairs each button state with its text name in one table, built on first use and returned by
 * reference.
 */
#include "incidents/EventBtnState.h"

const engine::EnumTable<EventBtnState>& EnumNames(EventBtnState) {
    using enum EventBtnState;
    // NULL is a standard macro, hence the underscore in the enumerator; its text stays "NULL".
    static const engine::EnumTable<EventBtnState> table{"EventBtnState",
                                                        {{Show, "Show"},
                                                         {ShowMoving, "ShowMoving"},
                                                         {Hide, "Hide"},
                                                         {HideScale, "HideScale"},
                                                         {NULL_, "NULL"}}};
    return table;
}
