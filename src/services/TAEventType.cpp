#include "services/TAEventType.h"

const engine::EnumTable<TAEventType>& EnumNames(TAEventType) {
    using enum TAEventType;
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

const engine::EnumTable<CommonEventType>& EnumNames(CommonEventType) {
    using enum CommonEventType;
    static const engine::EnumTable<CommonEventType> table{
        "CommonEventType", {{language, "language"}, {PlayerMoney, "PlayerMoney"}, {RunTime, "RunTime"}}};
    return table;
}
