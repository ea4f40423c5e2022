/*
 * Supplies the name table of the event kinds; a kind added to the enum needs a row here as well.
 */
#include "incidents/GameEventType.h"

// The unnamed argument only selects this overload by its type; its value is not read.
const engine::EnumTable<GameEventType>& EnumNames(GameEventType) {
    using enum GameEventType;
    // Built on the first call and kept, so the returned reference stays valid.
    static const engine::EnumTable<GameEventType> table{"GameEventType",
                                                        {{Unknown, "Unknown"},
                                                         {OffLineRewards, "OffLineRewards"},
                                                         {DoubleRevenues, "DoubleRevenues"},
                                                         {AutoClick, "AutoClick"},
                                                         {AddMoney, "AddMoney"},
                                                         {AddDiamond, "AddDiamond"},
                                                         {AddPatient, "AddPatient"},
                                                         {ReduceRevenues, "ReduceRevenues"},
                                                         {SpeedCureTime, "SpeedCureTime"}}};
    return table;
}
