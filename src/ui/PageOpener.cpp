/*
 * Both openers ask UIManager whether the page can be shown before requesting it, and differ only
 * in how they refuse: one raises a toast, the other writes a log line.
 */
#include "ui/PageOpener.h"

#include <utility>

#include "engine/base/Log.h"
#include "ui/PromptText.h"
#include "ui/UIManager.h"

bool PageOpener::ShowOrComingSoon(const std::string& pageName, engine::Value pageData) {
    UIManager& pages = UIManager::GetInstance();
    if (!pages.CanShowPage(pageName)) {
        ShowComingSoon();
        return false;
    }
    // The data is moved on here, so pageData must not be read after this call.
    pages.ShowPage(pageName, std::move(pageData));
    return true;
}

bool PageOpener::ShowIfBuilt(const std::string& pageName, engine::Value pageData) {
    UIManager& pages = UIManager::GetInstance();
    if (!pages.CanShowPage(pageName)) {
        engine::log::Info("pages: '{}' is not built yet; not opened", pageName);
        return false;
    }
    pages.ShowPage(pageName, std::move(pageData));
    return true;
}

void PageOpener::ShowComingSoon() {
    PromptText::CreatePromptText(kComingSoonTip);
}
