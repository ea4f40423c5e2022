/*
 * Ties each SoundName value to the text that names its clip, in a single table that is built once
 * and shared by reference.
 */
#include "core/SoundName.h"

// The parameter has no name because its value is not read; its type alone selects the overload.
const engine::EnumTable<SoundName>& EnumNames(SoundName) {
    using enum SoundName;
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held. The text is part of a clip path: button02 is played from "Audio/button02", so a
    // spelling such as "toliet_flush" has to stay the same as the clip's. The bgm rows match the
    // names PlayBgMusic builds, where index 0 gives "bgm01". A new enumerator needs its own row,
    // as the compiler does not check that the list is complete.
    static const engine::EnumTable<SoundName> table{"SoundName",
                                                    {{bgm01, "bgm01"},
                                                     {bgm02, "bgm02"},
                                                     {bgm03, "bgm03"},
                                                     {burp, "burp"},
                                                     {button, "button"},
                                                     {button02, "button02"},
                                                     {buygun, "buygun"},
                                                     {car, "car"},
                                                     {collectcoin, "collectcoin"},
                                                     {death_man, "death_man"},
                                                     {death_woman, "death_woman"},
                                                     {eat, "eat"},
                                                     {fitin, "fitin"},
                                                     {ghost, "ghost"},
                                                     {hammerground, "hammerground"},
                                                     {levelup, "levelup"},
                                                     {lose, "lose"},
                                                     {mapcoin, "mapcoin"},
                                                     {merge_gun, "merge_gun"},
                                                     {merge_gun02, "merge_gun02"},
                                                     {right, "right"},
                                                     {swordswing, "swordswing"},
                                                     {toliet_flush, "toliet_flush"},
                                                     {ui_get_reward, "ui_get_reward"},
                                                     {unlock_gun, "unlock_gun"},
                                                     {win, "win"},
                                                     {wind, "wind"},
                                                     {wrong, "wrong"}}};
    return table;
}
