/*
 * Gives the message kinds their names through one shared table.
 */
#include "ui/SpeakerMsgType.h"

// The parameter has no name and its value is not read: its type alone selects this overload, as in
// EnumNames(DepartmentType{}). The table is filled by hand, so a new enumerator needs an entry
// here too.
const engine::EnumTable<SpeakerMsgType>& EnumNames(SpeakerMsgType) {
    using enum SpeakerMsgType;
    // Static because the function returns a reference: the table is built at the first call and
    // outlives it.
    static const engine::EnumTable<SpeakerMsgType> table{"SpeakerMsgType",
                                                         {{Unknown, "Unknown"},
                                                          {NoPatientQueue, "NoPatientQueue"},
                                                          {MissionReward, "MissionReward"},
                                                          {UnlockDepart, "UnlockDepart"},
                                                          {TrophyReward, "TrophyReward"},
                                                          {TooManyTrash, "TooManyTrash"},
                                                          {UpgradeDepart, "UpgradeDepart"},
                                                          {UpgradeToilet, "UpgradeToilet"},
                                                          {SpyAppearance, "SpyAppearance"},
                                                          {MachineDamage, "MachineDamage"},
                                                          {IllegalParking, "IllegalParking"},
                                                          {UpgradeRoles, "UpgradeRoles"}}};
    return table;
}
