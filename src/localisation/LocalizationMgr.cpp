/*
 * Maps a language to its font and carries out a language switch. The switch runs in a fixed order:
 * record, analytics, event, toast.
 */
#include "localisation/LocalizationMgr.h"

#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "localisation/LanguageMgr.h"
#include "services/ThirdPartTAEventTool.h"
#include "services/UserDataType.h"
#include "ui/PromptText.h"

std::string LocalizationMgr::GetFont(LanguageId lang) {
    return std::string(lang == LanguageId::Korean ? kKoreanFont : kDefaultFont);
}

void LocalizationMgr::SwitchLanguage(LanguageId lang) {
    PlayerData& data = PlayerMgr::GetInstance().GetData();
    if (static_cast<int32_t>(lang) == data.curLanguage || !CSUtils::IsSupportedLanguage(lang)) return;

    // Read before the record is overwritten, because the event carries the previous language.
    const auto oldLang = static_cast<LanguageId>(data.curLanguage);
    // Has to precede the event: TextLocalization answers it by asking GetSystemLanguage, which
    // reads this field.
    data.curLanguage = static_cast<int32_t>(lang);
    ThirdPartTAEventTool::GetInstance().SetUserData(UserDataType::gameLanguage,
                                                    engine::Value(engine::ToString(lang)));
    QEventSystem::SendEvent(GameEvent::SwitchLanguage, {engine::Value(oldLang)});
    // The text is already looked up; the toast shows a text that is no key as it stands.
    PromptText::CreatePromptText(LanguageMgr::GetInstance().GetLanguageText("kq_tip13"));
}
