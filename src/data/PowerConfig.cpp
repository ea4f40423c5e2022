/*
 * Fills the table of bonus kinds with 36 rows, ids 1 to 36, each giving a name, icon, small icon,
 * description key and priority. Ids and priorities are separate numberings: the priorities use
 * each value from 1 to 36 once, but equal the id only from row 17 on. Row 1, for example, has
 * priority 7, while row 3 has priority 1.
 */
#include "data/PowerConfig.h"

namespace Config {

// Neither the icon nor the description key identifies a kind. Rows 34, 35 and 36 reuse the icons
// and description keys of rows 1, 3 and 15, so a change to one of those texts reaches both kinds
// of the pair.
void PowerConfig::InitData() {
    // No single rule leads from the id to the description key: rows 8 to 17 use id + 1, so 8 has
    // h_icon_desc09, rows 18 to 33 use id + 4, so 18 has h_icon_desc22, and the others have to be
    // looked up. The small icon doesn't follow the name either: SubtractFail carries
    // h_fur_icon_add, SubtractTrash h_fur_icon_reduce.
    AddRows({
        {"1", {"AddHappy", "h_fur_happiness01", "h_fur_icon_add", "h_icon_desc06", 7}},
        {"2", {"AddCureSpeed", "h_fur_time", "", "h_icon_desc02", 4}},
        {"3", {"AddDepartmentPay", "h_fur_money", "", "h_icon_desc07", 1}},
        {"4", {"AddAllDepartmentPay", "h_fur_money", "h_fur_icon_all", "h_icon_desc08", 2}},
        {"5", {"SubtractFail", "h_fur_cure", "h_fur_icon_add", "h_icon_desc04", 9}},
        {"6", {"AddClean", "h_fur_cleaness", "h_fur_icon_add", "h_icon_desc05", 8}},
        {"7", {"SubtractDeviceError", "h_fur_maintain", "h_fur_icon_add", "h_icon_desc03", 10}},
        {"8", {"AddMachinePay", "h_fur_money", "h_fur_icon_shouhuoji", "h_icon_desc09", 3}},
        {"9", {"AddRoleSpeed", "h_fur_timec", "", "h_icon_desc10", 5}},
        {"10", {"AddTriageSpeed", "h_fur_timeb", "", "h_icon_desc11", 6}},
        {"11", {"SubtractTrash", "h_fur_cleaness", "h_fur_icon_reduce", "h_icon_desc12", 15}},
        {"12", {"SubtractTrashPatientOut", "h_fur_cleaness", "h_fur_icon_reduce", "h_icon_desc13", 16}},
        {"13", {"AddCleanerSweepSpeed", "h_fur_clean", "h_fur_icon_add", "h_icon_desc14", 11}},
        {"14", {"AddCleanerFixSpeed", "h_fur_repair", "h_fur_icon_add", "h_icon_desc15", 12}},
        {"15", {"AddCleanerMoveSpeed", "h_fur_move", "h_fur_icon_add", "h_icon_desc16", 13}},
        {"16", {"AddGhostCount", "h_fur_ghost", "h_fur_icon_add", "h_icon_desc17", 14}},
        {"17", {"AddTrashMoney", "h_fur_money", "h_fur_icon_trash", "h_icon_desc18", 17}},
        {"18", {"AddAllCureSpeed", "h_fur_alltime", "", "h_icon_desc22", 18}},
        {"19", {"AddCookSpeed", "h_fur_eat", "h_fur_icon_add", "h_icon_desc23", 19}},
        {"20", {"AddWaiterMoveSpeed", "h_fur_move", "h_fur_icon_add", "h_icon_desc24", 20}},
        {"21", {"AddEatSpeed", "h_fur_eattime", "", "h_icon_desc25", 21}},
        {"22", {"AddDiningPay", "h_fur_money", "", "h_icon_desc26", 22}},
        {"23", {"AddRestSpeed", "h_fur_time", "", "h_icon_desc27", 23}},
        {"24", {"AddStaffPhysical", "h_fur_heart", "h_fur_icon_add", "h_icon_desc28", 24}},
        {"25", {"AddPharmacyPay", "h_fur_money", "", "h_icon_desc29", 25}},
        {"26", {"AddPharmaSpeed", "h_fur_time", "", "h_icon_desc30", 26}},
        {"27", {"AddCasualtyRoleSpeed", "h_fur_ambulance", "", "h_icon_desc31", 27}},
        {"28", {"AddCasualtyCureSpeed", "h_fur_time", "", "h_icon_desc32", 28}},
        {"29", {"AddCasualtyPay", "h_fur_money", "", "h_icon_desc33", 29}},
        {"30", {"AddSecurityATK", "h_fur_attack", "h_fur_icon_add", "h_icon_desc34", 30}},
        {"31", {"AddSecurityMediation", "h_fur_mouse", "h_fur_icon_add", "h_icon_desc35", 31}},
        {"32", {"SubtractFightDie", "h_fur_aed", "h_fur_icon_add", "h_icon_desc36", 32}},
        {"33", {"AddSecurityMove", "h_fur_move", "h_fur_icon_add", "h_icon_desc37", 33}},
        {"34", {"StaffRestAddComment", "h_fur_happiness01", "h_fur_icon_add", "h_icon_desc06", 34}},
        {"35", {"StaffRestAddMoney", "h_fur_money", "", "h_icon_desc07", 35}},
        {"36", {"cleaners walk faster", "h_fur_move", "h_fur_icon_add", "h_icon_desc16", 36}},
    });
}

}  // namespace Config
