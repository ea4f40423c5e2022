// Language rows, block "dialog": the two short story chains of the dialogue page, alternating
// between the assistant (lines 01, 03, 04) and a patient (lines 02, 05).
// Columns: key, NoUse, Chinese, ChineseTraditional, Japanese, Korean, English.

#include "localisation/LanguageRows.h"

namespace Config {

// Keeps the dialogue texts as constant data and hands them out as a span, so a reader works on the
// array in place. The initialisers are positional: the strings of a row must follow the member
// order of LanguageRow. Two swapped strings still compile and show up only as a text in the wrong
// language, and a string left out at the end of a row becomes a null pointer.
static constexpr LanguageRow kRows[] = {
    {"dialog_new01", "", "欢迎来到我们医院！哪里不舒服呀？", "歡迎來到我們醫院！哪裡不舒服呀？",
     "ようこそ当院へ！今日はどうされました？", "저희 병원에 오신 걸 환영해요! 어디가 불편하세요?",
     "Welcome to our hospital! What seems to be the trouble?"},
    {"dialog_new02", "", "护士，我浑身都不舒服……", "護士，我渾身都不舒服……",
     "看護師さん、体じゅう調子が悪くて…", "간호사님, 온몸이 다 아파요…", "Nurse, I feel awful all over…"},
    {"dialog_new03", "", "别担心！", "別擔心！", "ご安心を！", "걱정 마세요!", "Don't worry!"},
    {"dialog_new04", "", "我们的医生很快就能治好你。", "我們的醫生很快就能治好你。",
     "うちの先生がすぐに治してくれますよ。", "저희 의사 선생님이 금방 낫게 해 드릴 거예요.",
     "Our doctors will fix you up in no time."},
    {"dialog_new05", "", "太好了，那我就放心了！", "太好了，那我就放心了！", "よかった、これで安心です！",
     "다행이다, 이제 안심이에요!", "Phew, I'm in good hands!"},
    {"dialog_upgrade01", "", "我们科室刚换了全新的设备！", "我們科室剛換了全新的設備！",
     "うちの科に新しい設備が入りました！", "저희 진료과에 새 장비가 들어왔어요!",
     "Our clinic just got brand-new equipment!"},
    {"dialog_upgrade02", "", "哇，那是不是不用排那么久了？", "哇，那是不是不用排那麼久了？",
     "わあ、じゃあ待ち時間も短くなるの？", "와, 그럼 이제 오래 안 기다려도 되나요?",
     "Wow, does that mean a shorter wait?"},
    {"dialog_upgrade03", "", "没错！现在治疗更快了。", "沒錯！現在治療更快了。",
     "その通り！治療がもっと早くなりました。", "맞아요! 이제 치료가 더 빨라졌어요.",
     "Yes! Treatment is faster now."},
    {"dialog_upgrade04", "", "服务更好，病人也更开心。", "服務更好，病人也更開心。",
     "サービスが良くなって、患者さんも笑顔です。", "서비스가 좋아져서 환자분들도 더 행복해요.",
     "Better care means happier patients."},
    {"dialog_upgrade05", "", "那我要叫朋友们都来这里看病！", "那我要叫朋友們都來這裡看病！",
     "じゃあ友達にもここを勧めなきゃ！", "그럼 친구들한테도 여기 오라고 해야겠어요!",
     "Then I'll tell all my friends to come here!"},
};

// The span takes its length from the array, so a row added above needs no change here. The array
// has static storage, which keeps the span valid for the whole run.
std::span<const LanguageRow> LanguageRowsDialog() {
    return kRows;
}

}  // namespace Config
