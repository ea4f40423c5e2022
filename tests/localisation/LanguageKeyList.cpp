/*
 * Writes out the expected keys of the language table so that tests can compare them with the table
 * itself. Each block is a constant array of ranges; Expand turns it into full key names, using
 * Split to find the number that counts up, and All joins the blocks. Nothing is cached: each call
 * builds a new vector that the caller owns. The order of the entries and of the blocks in All is
 * part of the data, because a test compares the whole sequence with the table's keys.
 */
#include "localisation/LanguageKeyList.h"

#include <cctype>
#include <stdexcept>
#include <string_view>

namespace language_keys {
namespace {

// The three pieces, joined in order, give the key again. They are views into the key's characters,
// so a Numbered must not outlive the string it was cut from; Expand only cuts strings that its
// ranges point to.
struct Numbered {
    std::string_view prefix;
    std::string_view digits;
    std::string_view suffix;
};

// Searches from the end, so only the last run of digits is taken. "h_patient_desc_01_05" gives the
// prefix "h_patient_desc_01_", the digits "05" and no suffix, and the earlier 01 stays fixed.
// "h_keshi_desc_19b" gives the suffix "b". A key without digits comes back with the whole key as
// suffix and the other two pieces empty.
Numbered Split(std::string_view key) {
    size_t end = key.size();
    // isdigit is defined only for unsigned char values and EOF, so a char that may be negative is
    // cast first. Testing end > 0 first keeps key[end - 1] inside the key.
    while (end > 0 && !std::isdigit(static_cast<unsigned char>(key[end - 1])))
        --end;
    size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(key[begin - 1])))
        --begin;
    return {key.substr(0, begin), key.substr(begin, end - begin), key.substr(end)};
}

// general (62)
const KeyRange kGeneralKeys[] = {
    {"Video_free"},
    {"freespin_title"},
    {"freespin_next"},
    {"task_name2"},
    {"offline_title"},
    {"offline_text1"},
    {"offline_x2Col"},
    {"offline_x3Col"},
    {"signIned"},
    {"videoReward"},
    {"loginSignIn"},
    {"Login"},
    {"DoubleReward"},
    {"dayIndex"},
    {"Slot_title"},
    {"freeCoin"},
    {"freeCoinText"},
    {"shoptitle"},
    {"freeLevelUp"},
    {"freeLevelUpText"},
    {"Setting_Sound"},
    {"Setting_On"},
    {"Setting_Off"},
    {"Setting_"},
    {"Setting_Map"},
    {"Setting_Music"},
    {"Setting_volume"},
    {"StartGame"},
    {"freeSpinText1"},
    {"Shop_Other_title01"},
    {"Shop_Other_title02"},
    {"Level_title"},
    {"Level_Back"},
    {"Level_Revive"},
    {"Level_Next"},
    {"Level_Double"},
    {"Level_Win"},
    {"Level_Fail"},
    {"Gem_Store"},
    {"Exchange_Title"},
    {"Exchange_Min"},
    {"Exchange_Max"},
    {"Exchange_Btn"},
    {"AD_Fail"},
    {"Sure"},
    {"Cancel"},
    {"Airdrop_Title"},
    {"Level_Up_Title"},
    {"Level_Up_Get"},
    {"Level_Up_Gun_Region"},
    {"Level_Up_Coin"},
    {"Level_Up_Diamonds"},
    {"Secret_Reward"},
    {"Secret_Next"},
    {"Get_Free"},
    {"Three_Get"},
    {"Click_Close"},
    {"Login_Intro"},
    {"Diamonds_insufficient"},
    {"Coins_insufficient"},
    {"Video_buffing_01"},
    {"Video_buffing_02"},
};
// kq (279)
const KeyRange kKqKeys[] = {
    {"kq_mainbutton"},
    {"kq_speedup"},
    {"kq_bonustip"},
    {"kq_delete"},
    {"kq_delete_dec01"},
    {"kq_yes"},
    {"kq_no"},
    {"kq_energy01", "kq_energy04"},
    {"kq_idiomdec01"},
    {"kq_idiomdec02"},
    {"kq_tip"},
    {"kq_freelvup01", "kq_freelvup03"},
    {"kq_levelclear01", "kq_levelclear03"},
    {"kq_unlock01"},
    {"kq_unlock03"},
    {"kq_unlock04"},
    {"kq_offline01", "kq_offline04"},
    {"kq_settings01", "kq_settings05"},
    {"kq_login01", "kq_login05"},
    {"kq_slot01", "kq_slot06"},
    {"kq_speedupdec01", "kq_speedupdec04"},
    {"kq_ufo01", "kq_ufo05"},
    {"kq_sidepagebut01"},
    {"kq_sidepagebut02"},
    {"kq_combinezonefull"},
    {"kq_wordfull"},
    {"kq_loading"},
    {"kq_sucbuy"},
    {"kq_got"},
    {"kq_get"},
    {"kq_levelclear"},
    {"kq_score01", "kq_score09"},
    {"kq_restart01", "kq_restart03"},
    {"kq_diamondshop01", "kq_diamondshop11"},
    {"kq_adfail"},
    {"kq_pushtip01"},
    {"kq_pushtip02"},
    {"kq_pushtip01head"},
    {"kq_pushtip02head"},
    {"kq_slotitem01", "kq_slotitem07"},
    {"kq_buydiamondsuccess"},
    {"kq_buydiamondfail"},
    {"kq_buydiamondduplicate"},
    {"kq_subscribe01", "kq_subscribe14"},
    {"kq_shopload"},
    {"kq_adremove01", "kq_adremove03"},
    {"kq_slotfail"},
    {"kq_demo01", "kq_demo03"},
    {"kq_logout01"},
    {"kq_logout02"},
    {"kq_present01", "kq_present04"},
    {"kq_idiomtip01"},
    {"kq_idiomtip02"},
    {"kq_presenttip01"},
    {"kq_idiomexp01"},
    {"kq_idiomexp02"},
    {"kq_guild01", "kq_guild09"},
    {"kq_guildfill01", "kq_guildfill03"},
    {"kq_tip02", "kq_tip16"},
    {"kq_freediamond01"},
    {"kq_freediamond02"},
    {"kq_appname"},
    {"kq_newguild01", "kq_newguild06"},
    {"kq_pause01"},
    {"kq_help01", "kq_help12"},
    {"kq_cleardata01"},
    {"kq_freesupertip01", "kq_freesupertip03"},
    {"kq_exchange01", "kq_exchange05"},
    {"kq_newword01", "kq_newword10"},
    {"kq_superpresent01", "kq_superpresent06"},
    {"kq_bonusmission01", "kq_bonusmission42"},
    {"kq_rebirth01", "kq_rebirth08"},
    {"kq_missionname01", "kq_missionname15"},
    {"kq_cat01", "kq_cat06"},
    {"kq_ufo"},
    {"kq_delete02"},
};
// dialog (10)
const KeyRange kDialogKeys[] = {
    {"dialog_new01", "dialog_new05"},
    {"dialog_upgrade01", "dialog_upgrade05"},
};
// t (86)
const KeyRange kTKeys[] = {
    {"t_nondoctor_01", "t_nondoctor_05"},
    {"t_poor_d_01", "t_poor_d_05"},
    {"t_poor_p_01", "t_poor_p_05"},
    {"t_ocd_d_01", "t_ocd_d_05"},
    {"t_ocd_p_01", "t_ocd_p_05"},
    {"t_bighead_d_01", "t_bighead_d_05"},
    {"t_bighead_p_01", "t_bighead_p_05"},
    {"t_cosplay_d_01", "t_cosplay_d_05"},
    {"t_cosplay_p_01", "t_cosplay_p_05"},
    {"t_phone_d_01", "t_phone_d_05"},
    {"t_phone_p_01", "t_phone_p_05"},
    {"t_frog_d_01", "t_frog_d_05"},
    {"t_frog_p_01", "t_frog_p_05"},
    {"t_zombie_d_01", "t_zombie_d_05"},
    {"t_zombie_p_01", "t_zombie_p_05"},
    {"t_reception_d_01", "t_reception_d_03"},
    {"t_reception_p_01", "t_reception_p_03"},
    {"t_trash_p_01", "t_trash_p_05"},
};
// h (975)
const KeyRange kHKeys[] = {
    {"h_hire_01", "h_hire_06"},
    {"h_keshi_01", "h_keshi_08"},
    {"h_keshi_desc_01", "h_keshi_desc_19"},
    {"h_keshi_desc_01b", "h_keshi_desc_19b"},
    {"h_keshi_desc02001", "h_keshi_desc02009"},
    {"h_patient_01", "h_patient_08"},
    {"h_patient_desc_01_01", "h_patient_desc_01_05"},
    {"h_patient_desc_02_01"},
    {"h_patient_desc_03_01"},
    {"h_patient_desc_04_01", "h_patient_desc_04_05"},
    {"h_patient_desc_05_01", "h_patient_desc_05_05"},
    {"h_patient_desc_06_01"},
    {"h_patient_desc_07_01", "h_patient_desc_07_05"},
    {"h_patient_desc_08_01", "h_patient_desc_08_05"},
    {"h_unlockdep_01", "h_unlockdep_06"},
    {"h_item_01", "h_item_12"},
    {"h_patient"},
    {"h_staff"},
    {"h_department"},
    {"h_buttontext_01", "h_buttontext_05"},
    {"h_levelup_01"},
    {"h_ownd"},
    {"h_slotdesc"},
    {"h_tip01", "h_tip31"},
    {"h_pushtitle01"},
    {"h_pushtitle02"},
    {"h_missionname_01", "h_missionname_29"},
    {"h_gender"},
    {"h_data"},
    {"h_name_man_01", "h_name_man_31"},
    {"h_name_woman_01", "h_name_woman_40"},
    {"h_name_npc_01", "h_name_npc_05"},
    {"h_desc_doctor_01", "h_desc_doctor_20"},
    {"h_desc_nurse_01", "h_desc_nurse_20"},
    {"h_desc_handyman_01", "h_desc_handyman_05"},
    {"h_desc_cleaner_01", "h_desc_cleaner_05"},
    {"h_desc_cook_01", "h_desc_cook_03"},
    {"h_desc_serve_01", "h_desc_serve_03"},
    {"h_desc_director"},
    {"h_desc_emer-nurse_01", "h_desc_emer-nurse_03"},
    {"h_desc_frontdesc_01", "h_desc_frontdesc_03"},
    {"h_help01", "h_help14"},
    {"h_powername01", "h_powername77"},
    {"h_powerdesc01", "h_powerdesc80"},
    {"h_furniture_01", "h_furniture_49"},
    {"h_furniture_desc_01", "h_furniture_desc_10"},
    {"h_furniture_desc_12", "h_furniture_desc_49"},
    {"h_furniture_skill_01", "h_furniture_skill_54"},
    {"h_level_num"},
    {"h_labatip_01", "h_labatip_16"},
    {"h_timeturesure_01"},
    {"h_eventname_01", "h_eventname_06"},
    {"h_eventdesc_01", "h_eventdesc_06"},
    {"h_eventdesc2_01", "h_eventdesc2_06"},
    {"h_eventbutton_01", "h_eventbutton_05"},
    {"h_trophy_txt_01", "h_trophy_txt_03"},
    {"h_trophy_name_01", "h_trophy_name_39"},
    {"h_trophy_desc_01", "h_trophy_desc_39"},
    {"h_trophy_bala_01", "h_trophy_bala_39"},
    {"h_staff_text01", "h_staff_text06"},
    {"H_delete_doc_01"},
    {"H_delete_doc_02"},
    {"h_dec_desc_01", "h_dec_desc_18"},
    {"h_name_room01", "h_name_room14"},
    {"h_icon_desc01", "h_icon_desc37"},
    {"h_bufftip01", "h_bufftip04"},
    {"h_haoping_01", "h_haoping_07"},
    {"h_info_title00", "h_info_title10"},
    {"h_info_desc01", "h_info_desc10"},
    {"h_speedup_01", "h_speedup_05"},
    {"h_hospitalname_01"},
    {"h_hospitalname_02"},
    {"h_hospitaldesc_01"},
    {"h_hospitaldesc_02"},
    {"h_rankname_01", "h_rankname_12"},
    {"h_overview_01", "h_overview_15"},
    {"h_unlock_region_01", "h_unlock_region_09"},
    {"h_map_01", "h_map_09"},
};
// guide (61)
const KeyRange kGuideKeys[] = {
    {"guide_00", "guide_59"},
    {"guide_03b"},
};
// newguide (65)
const KeyRange kNewguideKeys[] = {
    {"newguide_01", "newguide_65"},
};

}  // namespace

// Keys come out in the order of the ranges, each counting up with both ends included. Repeated
// keys are kept, which lets a test find them by counting.
std::vector<std::string> Expand(std::span<const KeyRange> ranges) {
    std::vector<std::string> keys;
    for (const KeyRange& range : ranges) {
        // A null last marks a single key. It is copied as written and never split, so it needs no
        // digits ("Video_free") and digits inside it have no effect ("kq_pushtip01head").
        if (!range.last) {
            keys.emplace_back(range.first);
            continue;
        }
        const Numbered a = Split(range.first);
        const Numbered b = Split(range.last);
        // The two ends may differ only in the value of their digits; otherwise the keys would
        // quietly take the name and width of the first end. "kq_tip02" to "kq_tip16" passes, while
        // "a_1" to "a_10" throws because the widths are 1 and 2. A bad range shows up when its
        // block is expanded, not when the code is built.
        if (a.prefix != b.prefix || a.suffix != b.suffix || a.digits.size() != b.digits.size())
            throw std::logic_error(std::string("bad key range ") + range.first);
        // stoi reads base ten by default, so "08" is 8 and not a faulty octal number. It throws on
        // empty digits, so a range whose ends are the same key without a number also ends in an
        // exception.
        const int from = std::stoi(std::string(a.digits));
        const int to = std::stoi(std::string(b.digits));
        for (int n = from; n <= to; ++n) {
            std::string number = std::to_string(n);
            // to_string drops leading zeros, and this puts them back up to the width of the first
            // end. For "h_keshi_desc02001" the digits are "02001", so n = 2001 gives "2001" and
            // gets one zero; for "h_tip01" n = 10 already has two characters and gets none. The
            // min keeps the unsigned subtraction from wrapping should a number ever be longer than
            // the width.
            number.insert(0, a.digits.size() - std::min(a.digits.size(), number.size()), '0');
            keys.push_back(std::string(a.prefix) + number + std::string(a.suffix));
        }
    }
    return keys;
}

std::vector<std::string> General() {
    return Expand(kGeneralKeys);
}
std::vector<std::string> Kq() {
    return Expand(kKqKeys);
}
std::vector<std::string> Dialog() {
    return Expand(kDialogKeys);
}
std::vector<std::string> T() {
    return Expand(kTKeys);
}
// Two keys of this block, H_delete_doc_01 and H_delete_doc_02, start with a capital H. Lookups and
// the key comparison are case-sensitive, so that spelling has to stay.
std::vector<std::string> H() {
    return Expand(kHKeys);
}
// guide_00 to guide_59 make 60 keys, and guide_03b is the 61st: it stands at the end of the block,
// not beside guide_03.
std::vector<std::string> Guide() {
    return Expand(kGuideKeys);
}
std::vector<std::string> NewGuide() {
    return Expand(kNewguideKeys);
}

std::vector<std::string> All() {
    std::vector<std::string> all;
    // This order fixes each key's position: General fills 0 to 61, so "kq_mainbutton" comes at 62.
    // Moving a block here breaks the comparison with the table even though the set of keys stays
    // the same.
    for (auto block : {General, Kq, Dialog, T, H, Guide, NewGuide}) {
        // The block is held in a variable because begin and end must belong to the same vector;
        // two calls of block() would give iterators into different ones.
        std::vector<std::string> keys = block();
        all.insert(all.end(), keys.begin(), keys.end());
    }
    return all;
}

}  // namespace language_keys
