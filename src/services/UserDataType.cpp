/*
 * Supplies the text key for every UserDataType value from a single table that is built on first
 * use and shared by all later callers.
 */
#include "services/UserDataType.h"

// The parameter is unnamed and unread: its type alone selects this overload, so any UserDataType
// value returns the same table.
const engine::EnumTable<UserDataType>& EnumNames(UserDataType) {
    using enum UserDataType;
    // Being a local static, the table is built once and the returned reference stays valid after
    // the call. The word register is reserved in C++, hence the enumerator register_ with the text
    // "register"; the other texts equal their enumerators.
    static const engine::EnumTable<UserDataType> table{"UserDataType",
                                                       {{register_, "register"},
                                                        {last_login_time, "last_login_time"},
                                                        {version, "version"},
                                                        {clientType, "clientType"},
                                                        {diamond, "diamond"},
                                                        {pay, "pay"},
                                                        {player_level, "player_level"},
                                                        {gameLanguage, "gameLanguage"},
                                                        {systemLanguage, "systemLanguage"},
                                                        {unlockDepartCount, "unlockDepartCount"},
                                                        {unlockDepItemCount, "unlockDepItemCount"},
                                                        {upgradeDepItemCount, "upgradeDepItemCount"},
                                                        {channel, "channel"},
                                                        {money, "money"},
                                                        {gameRunTime, "gameRunTime"}}};
    return table;
}
