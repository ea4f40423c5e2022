/*
 * Pairs the analytics enumerators with their strings, one table per enum. The functions share one
 * name and are told apart by the type of an argument whose value they ignore, so generic code can
 * pass an enum value and get the table of its enum. Each table is a function-local static: it is
 * built on the first call, the language makes that construction thread-safe, and the reference
 * stays valid until static destruction at exit. No table depends on another, so they may be asked
 * for in any order.
 */
#include "services/TAEventType.h"

// The word register is a C++ keyword, so its enumerator carries a trailing underscore that the
// string leaves out: register_ gives "register". The other thirty rows repeat the enumerator
// letter for letter.
const engine::EnumTable<TAEventType>& EnumNames(TAEventType) {
    using enum TAEventType;
    // The strings are literals of their own: renaming an enumerator leaves its string as it was,
    // and a new enumerator has no name until it gets a row. Spelling and case, as in
    // mission_tresure_today or signIn, are part of the name, so changing them changes what users
    // of the table receive.
    static const engine::EnumTable<TAEventType> table{"TAEventType",
                                                      {{register_, "register"},
                                                       {start_loading, "start_loading"},
                                                       {get_diamond, "get_diamond"},
                                                       {diamond, "diamond"},
                                                       {signIn, "signIn"},
                                                       {offlineReward, "offlineReward"},
                                                       {onlineReward, "onlineReward"},
                                                       {recruit_doctor, "recruit_doctor"},
                                                       {recruit_nurse, "recruit_nurse"},
                                                       {unlock_depart, "unlock_depart"},
                                                       {upgrade_depart, "upgrade_depart"},
                                                       {unlock_furniture, "unlock_furniture"},
                                                       {upgrade_furniture, "upgrade_furniture"},
                                                       {recruit_staff, "recruit_staff"},
                                                       {upgrade_staff, "upgrade_staff"},
                                                       {order_init, "order_init"},
                                                       {order_finish, "order_finish"},
                                                       {start_guide, "start_guide"},
                                                       {finish_guide, "finish_guide"},
                                                       {start_video, "start_video"},
                                                       {end_video, "end_video"},
                                                       {bounce_video, "bounce_video"},
                                                       {mission_today, "mission_today"},
                                                       {mission_week, "mission_week"},
                                                       {mission_tresure_today, "mission_tresure_today"},
                                                       {mission_tresure_week, "mission_tresure_week"},
                                                       {randMission_reward, "randMission_reward"},
                                                       {trophy_unlock, "trophy_unlock"},
                                                       {trophy_reward, "trophy_reward"},
                                                       {levelup, "levelup"},
                                                       {levelup_reward, "levelup_reward"}}};
    return table;
}

// Case differs between these names (language, but PlayerMoney and RunTime), so take them from the
// table rather than typing them again.
const engine::EnumTable<CommonEventType>& EnumNames(CommonEventType) {
    using enum CommonEventType;
    static const engine::EnumTable<CommonEventType> table{
        "CommonEventType", {{language, "language"}, {PlayerMoney, "PlayerMoney"}, {RunTime, "RunTime"}}};
    return table;
}

// Property keys and values stand side by side in this table, so having a row does not make a name
// a key: diamond_name is one, buy_Wheel is not.
const engine::EnumTable<DiamondEventType>& EnumNames(DiamondEventType) {
    using enum DiamondEventType;
    static const engine::EnumTable<DiamondEventType> table{"DiamondEventType",
                                                           {{diamond_name, "diamond_name"},
                                                            {diamond_mount, "diamond_mount"},
                                                            {left_diamond_mount, "left_diamond_mount"},
                                                            {buy_Wheel, "buy_Wheel"},
                                                            {get_diamond_name, "get_diamond_name"},
                                                            {get_diamond_mount, "get_diamond_mount"},
                                                            {get_SignInReward, "get_SignInReward"},
                                                            {get_SlotGetReward, "get_SlotGetReward"},
                                                            {get_VIP_Login, "get_VIP_Login"}}};
    return table;
}

const engine::EnumTable<PayEventType>& EnumNames(PayEventType) {
    using enum PayEventType;
    // Each row names its enumerator, so a string is tied to its value by the pair and not by its
    // place in the list.
    static const engine::EnumTable<PayEventType> table{"PayEventType",
                                                       {{order_id, "order_id"},
                                                        {pay_amount, "pay_amount"},
                                                        {is_first_pay, "is_first_pay"},
                                                        {item_id, "item_id"}}};
    return table;
}

// The names department and level occur in other enums too. Bringing the enumerators in inside the
// function body keeps them apart; at file scope the same declarations would clash.
const engine::EnumTable<RecruitEventType>& EnumNames(RecruitEventType) {
    using enum RecruitEventType;
    static const engine::EnumTable<RecruitEventType> table{
        "RecruitEventType", {{department, "department"}, {staffId, "staffId"}, {level, "level"}}};
    return table;
}

// The number alone does not identify a key: 1 is furnitureType here but staffId in
// RecruitEventType. Keep the enum type until the name has been looked up.
const engine::EnumTable<DepartmentEventDataType>& EnumNames(DepartmentEventDataType) {
    using enum DepartmentEventDataType;
    static const engine::EnumTable<DepartmentEventDataType> table{
        "DepartmentEventDataType",
        {{department, "department"}, {furnitureType, "furnitureType"}, {level, "level"}}};
    return table;
}

// Both keys end in a capital ID, unlike staffId and guideid in the neighbouring tables.
const engine::EnumTable<MissionEventType>& EnumNames(MissionEventType) {
    using enum MissionEventType;
    static const engine::EnumTable<MissionEventType> table{"MissionEventType",
                                                           {{taskID, "taskID"}, {boxID, "boxID"}}};
    return table;
}

// The string "level" belongs to value 1 here, to 2 in RecruitEventType and to 0 in
// LevelUpEventType.
const engine::EnumTable<TrophyEventType>& EnumNames(TrophyEventType) {
    using enum TrophyEventType;
    static const engine::EnumTable<TrophyEventType> table{"TrophyEventType",
                                                          {{trophy, "trophy"}, {level, "level"}}};
    return table;
}

const engine::EnumTable<GuideEventType>& EnumNames(GuideEventType) {
    using enum GuideEventType;
    static const engine::EnumTable<GuideEventType> table{
        "GuideEventType", {{guideid, "guideid"}, {guide_duration, "guide_duration"}}};
    return table;
}

// The outer braces are the list of rows and the inner pair is its single row; a further key goes
// beside that pair.
const engine::EnumTable<LevelUpEventType>& EnumNames(LevelUpEventType) {
    using enum LevelUpEventType;
    static const engine::EnumTable<LevelUpEventType> table{"LevelUpEventType", {{level, "level"}}};
    return table;
}

const engine::EnumTable<RandMissionEventType>& EnumNames(RandMissionEventType) {
    using enum RandMissionEventType;
    static const engine::EnumTable<RandMissionEventType> table{"RandMissionEventType",
                                                               {{missionType, "missionType"}}};
    return table;
}

// Even a SignInEventType value that matches no enumerator selects this same table, since the
// argument is never read.
const engine::EnumTable<SignInEventType>& EnumNames(SignInEventType) {
    using enum SignInEventType;
    static const engine::EnumTable<SignInEventType> table{"SignInEventType", {{signin_days, "signin_days"}}};
    return table;
}

// Has the same department key as the upgrade table below, yet stays a separate type, so a key
// added to one does not appear in the other.
const engine::EnumTable<UnlockDepartEventType>& EnumNames(UnlockDepartEventType) {
    using enum UnlockDepartEventType;
    static const engine::EnumTable<UnlockDepartEventType> table{"UnlockDepartEventType",
                                                                {{department, "department"}}};
    return table;
}

// The second key is spelled furnitrue_id and is distinct from the furnitureType key of
// DepartmentEventDataType.
const engine::EnumTable<UpgradeDepartEventType>& EnumNames(UpgradeDepartEventType) {
    using enum UpgradeDepartEventType;
    static const engine::EnumTable<UpgradeDepartEventType> table{
        "UpgradeDepartEventType", {{department, "department"}, {furnitrue_id, "furnitrue_id"}}};
    return table;
}
