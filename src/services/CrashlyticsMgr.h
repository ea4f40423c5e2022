#pragma once
// Feeds the crash reporter: a user id, log lines, custom keys (the last buttons pressed and pages
// opened as breadcrumbs) and non-fatal exceptions with a numbered note. Until InitFinish every
// call is dropped, not queued.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"

class CrashlyticsMgr final : public Strake::Common::Singleton<CrashlyticsMgr> {
  public:
    // Breadcrumb lists keep this many names, oldest first.
    static constexpr size_t kMaxBreadcrumbs = 11;

    void Init() override { index = 0; }

    void InitFinish();
    bool CrashlyticsInitFinish() const { return _initFinish; }

    void SetUserId(std::string_view id);
    void SetCustomKey(std::string_view key, std::string_view value);
    // Keys "Button0".. ; an empty or blank name is ignored.
    void ClickButton(const std::string& buttonName);
    // Keys "openPage0".. ; any name is recorded.
    void ShowPage(const std::string& pageName);
    void Log(std::string_view message);
    // Sends the save record to the crash log, stores a non-blank note under "Error<n>", reports
    // the error and counts n up (also for a blank note). The caller raises the error again.
    void LogException(const std::exception& error, const std::string& note = {});
    // Runs fn (a callback of a page, a tween or a timer); an exception escaping it is reported
    // with the note and raised again.
    template <class F>
    static void Reported(F&& fn, const std::string& note = {}) {
        try {
            fn();
        } catch (const std::exception& e) {
            GetInstance().LogException(e, note);
            throw;
        }
    }

    const std::vector<std::string>& ButtonList() const { return buttonList; }
    const std::vector<std::string>& OpenPageList() const { return openPage; }

  private:
    void Breadcrumb(std::vector<std::string>& list, std::string_view prefix, const std::string& name);

    bool _initFinish = false;
    std::vector<std::string> buttonList;
    std::vector<std::string> openPage;
    int32_t index = 0;
};
