/*
 * Pins the tables for items, event offers, loudspeaker, radio and news messages, dialogues and
 * animation clips. Ids in several of them have gaps or are words, so the shape helper compares
 * only the row count and both ends. The other tests check what links the tables to the code: type
 * numbers that must be declared enum values, rows that repeat each other on purpose, and dialogue
 * lines that lead from one to the next. All of them read shared instances and leave them
 * unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ItemType.h"
#include "data/AnimationEventParameterConfig.h"
#include "data/EventConfig.h"
#include "data/ItemConfig.h"
#include "data/MsgInfoConfig.h"
#include "data/PlotDialogConfig.h"
#include "data/RadioMsgConfig.h"
#include "data/TopInfoConfig.h"
#include "engine/base/EnumNames.h"
#include "incidents/GameEventType.h"
#include "services/LogEventType.h"
#include "ui/SpeakerMsgType.h"

namespace {

// Compares the count and the first and last key only, because consecutive ids cannot be assumed
// here; what lies between the ends is left to other checks.
template <class Table>
void ExpectShape(const char* name, int32_t rowNum, const std::string& first, const std::string& last) {
    const auto keys = Table::getInstace().GetKeys();
    EXPECT_EQ(Table::getInstace().GetRowNum(), rowNum) << name;
    // The size must hold before front and back are used, which are undefined on an empty vector. A
    // failed ASSERT leaves only this helper, so the caller still checks the next table.
    ASSERT_EQ(keys.size(), static_cast<size_t>(rowNum)) << name;
    EXPECT_EQ(keys.front(), first) << name;
    EXPECT_EQ(keys.back(), last) << name;
}

TEST(ItemEventTablesTest, RowCountsAndKeyOrder) {
    // The ids are 100 to 108 and 200 to 204, nine and five rows, which makes the 14.
    ExpectShape<Config::ItemConfig>("Item", 14, "100", "204");
    ExpectShape<Config::EventConfig>("Event", 6, "1", "6");
    ExpectShape<Config::MsgInfoConfig>("MsgInfo", 13, "103", "115");
    ExpectShape<Config::RadioMsgConfig>("RadioMsg", 12, "100", "111");
    ExpectShape<Config::TopInfoConfig>("TopInfo", 10, "100", "109");
    ExpectShape<Config::PlotDialogConfig>("PlotDialog", 10, "1001", "2005");
    ExpectShape<Config::AnimationEventParameterConfig>("AnimationEventParameter", 132, "Npc_02_Idle",
                                                       "Wj_03");
    // Index 9 is the tenth row, the first one after the gap.
    EXPECT_EQ(Config::ItemConfig::getInstace().GetKeys()[9], "200") << "108 is followed by 200";
}

TEST(ItemEventTablesTest, Items) {
    const auto& items = Config::ItemConfig::getInstace();
    // Rules for the whole table: each type is a declared one, and two columns stay at their empty
    // values.
    for (const auto& [key, cell] : items.AllData) {
        EXPECT_TRUE(engine::IsDefined(static_cast<ItemType>(cell->type()))) << key;
        EXPECT_EQ(cell->desc_lang(), "") << key;
        EXPECT_EQ(cell->mount_num(), 0) << key;
    }
    // Items 101 and 202 are different ids for the same goods, so an id alone must not be used to
    // ask whether something is a diamond item.
    const auto a = items.getCell(101), b = items.getCell(202);
    EXPECT_EQ(a->type(), static_cast<int32_t>(ItemType::Diamond));
    EXPECT_EQ(b->type(), a->type());
    EXPECT_EQ(b->mount(), 5);
    EXPECT_EQ(b->mount(), a->mount());
    EXPECT_EQ(b->icon(), a->icon());
    EXPECT_EQ(b->name_lang(), a->name_lang());

    // These two share type and name and differ in the amount, 1000 against 2000.
    const auto gold1 = items.getCell(200), gold2 = items.getCell(201);
    EXPECT_EQ(gold1->type(), static_cast<int32_t>(ItemType::GoldMoney));
    EXPECT_EQ(gold1->name_lang(), "h_item_01");
    EXPECT_EQ(gold2->name_lang(), "h_item_01");
    EXPECT_EQ(gold1->mount(), 1000);
    EXPECT_EQ(gold2->mount(), 2000);

    const auto patients = items.getCell(107);
    EXPECT_EQ(patients->type(), static_cast<int32_t>(ItemType::NormalPatient));
    EXPECT_EQ(patients->icon(), "item001");
    EXPECT_EQ(patients->mount(), 5);
    EXPECT_EQ(items.getCell(204)->mount(), 20);
    EXPECT_EQ(items.getCell(-1), nullptr);
}

TEST(ItemEventTablesTest, EventOffers) {
    const auto& events = Config::EventConfig::getInstace();
    // The two offers without a diamond price hold -1, not 0, and they are also the ones with the
    // buttons "102,103".
    const struct {
        int32_t key;
        float cd;
        const char* buttons;
        int32_t diamond;
    } cases[] = {
        {1, 0.0f, "101,102", 5},  {2, 6.1f, "101,102", 5},  {3, 6.2f, "101,102", 5},
        {4, 2.1f, "102,103", -1}, {5, 5.1f, "102,103", -1}, {6, 3.1f, "101,102", 5},
    };
    for (const auto& c : cases) {
        const auto cell = events.getCell(c.key);
        ASSERT_NE(cell, nullptr) << c.key;
        // Key and type are the same number, so an event type can be used directly to find its
        // offer.
        EXPECT_EQ(cell->type(), c.key) << "one offer per GameEventType";
        EXPECT_FLOAT_EQ(cell->cd(), c.cd) << c.key;
        EXPECT_EQ(cell->buttonid(), c.buttons) << c.key;
        EXPECT_EQ(cell->diamond(), c.diamond) << c.key;
    }
    const auto offline = events.getCell(1);
    EXPECT_EQ(offline->type(), static_cast<int32_t>(GameEventType::OffLineRewards));
    // Unused columns have markers: -1 for a number and an empty text for a name. The third
    // animation below shows both, with no name and a time of -1.
    EXPECT_EQ(offline->num01(), -1);
    EXPECT_EQ(offline->anima_man01(), "aixin");
    EXPECT_EQ(offline->anima_man02(), "jiangshu");
    EXPECT_EQ(offline->anima_man03(), "");
    EXPECT_FLOAT_EQ(offline->anima_cd02(), 3.0f);
    EXPECT_FLOAT_EQ(offline->anima_cd03(), -1.0f);
    EXPECT_EQ(offline->spineResPath(), "hushi/hushi_SkeletonData");

    // This offer fills the optional button and icon columns, so a shifted column would show here.
    const auto autoClick = events.getCell(3);
    EXPECT_EQ(autoClick->miniicon(), "h_fur_ambulance");
    EXPECT_EQ(autoClick->miniicon02(), "h_fur_icon_add");
    EXPECT_EQ(autoClick->buttondesc02(), "h_eventbutton_03");
    EXPECT_EQ(autoClick->eventButtonIcon(), "item010");
    EXPECT_EQ(autoClick->icon_base(), "h_eventicon_03");
    EXPECT_EQ(events.getCell(6)->anima_idle(), "babala");
    EXPECT_EQ(events.getCell(4)->buttondesc02(), "h_eventbutton_05");
}

TEST(ItemEventTablesTest, LoudspeakerUsesTheFirstRowOfAType) {
    // Collects the keys in row order, which makes the front entry the one that a search for the
    // first match finds.
    std::vector<std::string> upgradeRoles;
    for (const auto& [key, cell] : Config::MsgInfoConfig::getInstace().AllData) {
        EXPECT_TRUE(engine::IsDefined(static_cast<SpeakerMsgType>(cell->type()))) << key;
        if (cell->type() == static_cast<int32_t>(SpeakerMsgType::UpgradeRoles)) upgradeRoles.push_back(key);
    }
    // Four rows share one type, and 108 comes first; moving another of them ahead would change the
    // message that is found.
    EXPECT_EQ(upgradeRoles, (std::vector<std::string>{"108", "110", "111", "112"}));
    const auto first = Config::MsgInfoConfig::getInstace().getCell(108);
    EXPECT_EQ(first->desc(), "h_labatip_09");
    EXPECT_EQ(first->loop(), 1);
    EXPECT_EQ(first->cd(), 3);
    const auto damage = Config::MsgInfoConfig::getInstace().getCell(114);
    EXPECT_EQ(damage->type(), static_cast<int32_t>(SpeakerMsgType::MachineDamage));
    // The loop figure is a number and not a flag: 1 in row 108 and 2 here.
    EXPECT_EQ(damage->loop(), 2);
}

TEST(ItemEventTablesTest, RadioMessagesRepeatEnglishForJapaneseAndKorean) {
    for (const auto& [key, cell] : Config::RadioMsgConfig::getInstace().AllData) {
        // A new English text must be copied to both other columns, or this comparison fails.
        EXPECT_EQ(cell->desc_jp(), cell->desc_en()) << key;
        EXPECT_EQ(cell->desc_kr(), cell->desc_en()) << key;
    }
    const auto idle = Config::RadioMsgConfig::getInstace().getCell(100);
    // Only the start is compared, as the list may go on: two names of 15 characters and the comma
    // between them make 31.
    EXPECT_EQ(idle->desc_cn().substr(0, 31), "hospital_cn_001,hospital_cn_002");
    EXPECT_EQ(Config::RadioMsgConfig::getInstace().getCell(106)->cd(), 5);
}

TEST(ItemEventTablesTest, NewsLogHasOneRowPerType) {
    // Types have to rise by one with each row, so the row order matters as well: key 100 has type
    // 1 and key 109 has type 10.
    int32_t expectedType = 1;
    for (const auto& [key, cell] : Config::TopInfoConfig::getInstace().AllData) {
        // The counter moves on inside the check, once per row, so the message must not use it.
        EXPECT_EQ(cell->type(), expectedType++) << key;
        EXPECT_TRUE(engine::IsDefined(static_cast<LogEventType>(cell->type()))) << key;
    }
    const auto parking = Config::TopInfoConfig::getInstace().getCell(109);
    EXPECT_EQ(parking->type(), static_cast<int32_t>(LogEventType::IllegalParking));
    EXPECT_EQ(parking->title(), "h_info_title10");
    EXPECT_EQ(parking->desc(), "h_info_desc10");
    EXPECT_EQ(parking->icon(), "c_lvup_42");
}

TEST(ItemEventTablesTest, DialoguesChainToTheEnd) {
    const auto& lines = Config::PlotDialogConfig::getInstace();
    // Follows a dialogue from its first line and returns the ids in the order they are shown.
    const auto follow = [&](int32_t start) {
        std::vector<int32_t> visited;
        // An id of -1 ends the chain. The limit of 20 stops a chain that runs in a circle, so a
        // bad link gives a wrong list and not an endless loop.
        for (int32_t id = start; id != -1 && visited.size() < 20; id = lines.getCell(id)->nextDialog())
            visited.push_back(id);
        return visited;
    };
    // From 1001 the links lead to 1005, whose next id is -1. With the second chain this visits ten
    // lines, the whole table.
    EXPECT_EQ(follow(1001), (std::vector<int32_t>{1001, 1002, 1003, 1004, 1005}));
    EXPECT_EQ(follow(2001), (std::vector<int32_t>{2001, 2002, 2003, 2004, 2005}));
    EXPECT_FLOAT_EQ(lines.getCell(1003)->showtime(), 0.5f);
    EXPECT_EQ(lines.getCell(1002)->roleType(), "patient");
    EXPECT_EQ(lines.getCell(1002)->roleDir(), 1);
    EXPECT_EQ(lines.getCell(2004)->content(), "dialog_upgrade04");
}

TEST(ItemEventTablesTest, ClipParameters) {
    const auto& clips = Config::AnimationEventParameterConfig::getInstace();
    // Several clips may share a parameter, such as the two idle clips with 1, so the number does
    // not identify a clip.
    const struct {
        const char* clip;
        int32_t parameter;
    } cases[] = {
        {"Npc_02_Idle", 1},
        {"Npc_idle", 1},
        {"Npc_02_Walk", 2},
        {"Npc_walk", 2},
        {"Npc_02_BuNaiFan", 3},
        {"Npc_02_Die", 60},
        {"Npc_02_GongRen_Shou", 109},
        {"Npc_SiShen_IdleWalk", 0},
        {"Npc_SiShen_XiaoShi", 4},
        {"Npc_GuiHun_Idle", 0},
        {"Npc_GuiHun_QingXing", 8},
        {"ZhenGuan_Over", 2},
        {"QiChui", 0},
        {"Wj_02", 1},
    };
    for (const auto& c : cases) {
        const auto cell = clips.getCell(c.clip);
        // Stops at a missing clip, since the next line reads through the row.
        ASSERT_NE(cell, nullptr) << c.clip;
        EXPECT_EQ(cell->parameter(), c.parameter) << c.clip;
    }
    // The clip exists as "Npc_02_Idle"; one letter in the wrong case is enough to miss it.
    EXPECT_EQ(clips.getCell("Npc_02_idle"), nullptr);
    // Index 110 is the 111th of 132 rows, so rows added or removed before it shift this check.
    EXPECT_EQ(clips.GetKeys()[110], "Npc_02_GongRen_Shou") << "the human clips come first";
}

}  // namespace
