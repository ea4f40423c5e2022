#include "services/CrashlyticsMgr.h"

#include "core/PlayerMgr.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace {

engine::CrashReporter& Reporter() {
    return engine::Platform::Get().crashReporter();
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\r\f\v") == std::string_view::npos;
}

}  // namespace

void CrashlyticsMgr::InitFinish() {
    _initFinish = true;
    engine::log::Info("Crashlytics init finish!!!!!!!");
}

void CrashlyticsMgr::SetUserId(std::string_view id) {
    if (!_initFinish) return;
    Reporter().SetUserId(id);
}

void CrashlyticsMgr::SetCustomKey(std::string_view key, std::string_view value) {
    if (!_initFinish) return;
    Reporter().SetCustomKey(key, value);
}

void CrashlyticsMgr::ClickButton(const std::string& buttonName) {
    if (!_initFinish || IsBlank(buttonName)) return;
    Breadcrumb(buttonList, "Button", buttonName);
}

void CrashlyticsMgr::ShowPage(const std::string& pageName) {
    if (!_initFinish) return;
    Breadcrumb(openPage, "openPage", pageName);
}

// Key <prefix>0 holds the oldest name. While the list grows only the new key is written; once
// it is full every name moves down one key, so all are written again.
void CrashlyticsMgr::Breadcrumb(std::vector<std::string>& list, std::string_view prefix,
                                const std::string& name) {
    const std::string keyPrefix(prefix);
    if (list.size() >= kMaxBreadcrumbs) {
        list.erase(list.begin());
        list.push_back(name);
        for (size_t i = 0; i < list.size(); ++i)
            SetCustomKey(keyPrefix + std::to_string(i), list[i]);
        return;
    }
    list.push_back(name);
    SetCustomKey(keyPrefix + std::to_string(list.size() - 1), name);
}

void CrashlyticsMgr::Log(std::string_view message) {
    if (!_initFinish) return;
    Reporter().Log(message);
}

void CrashlyticsMgr::LogException(const std::exception& error, const std::string& note) {
    if (!_initFinish) return;
    // Only a manager that exists sends its record: an error report does not create one.
    if (PlayerMgr::HasInstance()) PlayerMgr::GetInstance().SendDataLog();
    if (!IsBlank(note)) SetCustomKey("Error" + std::to_string(index), note);
    Reporter().RecordException(error);
    ++index;
}
