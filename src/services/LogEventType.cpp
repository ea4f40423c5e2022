/*
 * Gives each news-log kind its string through one shared table, picked by the argument's type
 * while its value is ignored. The table is built on the first call and returned by reference, so
 * callers must not expect a copy.
 */
#include "services/LogEventType.h"

const engine::EnumTable<LogEventType>& EnumNames(LogEventType) {
    using enum LogEventType;
    // Kinds start at 1, so a zero LogEventType has no row here.
    static const engine::EnumTable<LogEventType> table{"LogEventType",
                                                       {{CleanTrash, "CleanTrash"},
                                                        {FixEquipment, "FixEquipment"},
                                                        {CatchGhost, "CatchGhost"},
                                                        {UnlockDepart, "UnlockDepart"},
                                                        {UpgradeDepart, "UpgradeDepart"},
                                                        {HidePatient, "HidePatient"},
                                                        {MedicalIncident, "MedicalIncident"},
                                                        {CureFailed, "CureFailed"},
                                                        {DropTrash, "DropTrash"},
                                                        {IllegalParking, "IllegalParking"}}};
    return table;
}
