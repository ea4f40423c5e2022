/*
 * Gives the ghost's animator values their printable names, through a table shared by all callers.
 */
#include "incidents/GhostAnimatorType.h"

// The argument's value is ignored; its type alone picks this overload.
const engine::EnumTable<GhostAnimatorType>& EnumNames(GhostAnimatorType) {
    using enum GhostAnimatorType;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A new enum value needs its own entry here.
    static const engine::EnumTable<GhostAnimatorType> table{"GhostAnimatorType",
                                                            {{AIdle, "AIdle"},
                                                             {Move, "Move"},
                                                             {Scare, "Scare"},
                                                             {Laugh, "Laugh"},
                                                             {Run, "Run"},
                                                             {Die, "Die"},
                                                             {Beaten, "Beaten"},
                                                             {Faint, "Faint"},
                                                             {Awake, "Awake"}}};
    return table;
}
