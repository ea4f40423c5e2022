#pragma once
// A fresh engine per test with the interface root and no manager, bus handler or page left over
// afterwards (the base fixture resets them).

#include <string>
#include <vector>

#include "core/QEventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/ShownToasts.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"

class UITest : public testing_support::EngineTest {
  protected:
    UIManager& ui() { return UIManager::GetInstance(); }

    // Shows the page and steps until its show has finished (its view visible and the pop done).
    template <class T>
    T* OpenPage(engine::Value pageData = {}, double seconds = 1.0) {
        ui().ShowPage<T>(std::move(pageData));
        StepSeconds(seconds);
        return ui().GetPage<T>();
    }

    std::vector<std::string> ShownToasts() { return testing_support::ShownToasts(); }
};

// Records the page notifications of the bus as "<event> <page name>".
class PageEventLog {
  public:
    PageEventLog() {
        for (UIEvent key :
             {UIEvent::OpenPage, UIEvent::ClosePage, UIEvent::UIViewOpened, UIEvent::UIViewClosed})
            QEventSystem::RegisterEvent(key, this, &PageEventLog::OnEvent);
    }
    ~PageEventLog() {
        for (UIEvent key :
             {UIEvent::OpenPage, UIEvent::ClosePage, UIEvent::UIViewOpened, UIEvent::UIViewClosed})
            QEventSystem::UnRegisterEvent(key, this, &PageEventLog::OnEvent);
    }
    void OnEvent(int32_t key, const QEventSystem::Args& args) {
        events.push_back(std::string(engine::ToString(static_cast<UIEvent>(key))) + " " +
                         (args.empty() ? "" : args[0].AsString()));
    }
    std::vector<std::string> events;
};
