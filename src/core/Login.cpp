#include "core/Login.h"

#include <string>

#include "core/FPSMonitor.h"
#include "core/SceneManager.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/time/TweenService.h"

namespace {

// UILoading::Hide, reached through the page's CloseMe once the hospital scene is active: the
// frame-rate watch covers the play after the loading screen.
void CloseLoadingPage() {
    FPSMonitor::GetInstance().Start();
}

// UIManager::ShowPage<UILoading>: the page manager and the loading page are not built yet. Until
// they are, what the page does stands in, without its bar: showing stops the frame-rate watch,
// then the hospital scene is asked for with a progress bar and the page closes once it is active.
void ShowLoadingPage() {
    FPSMonitor::GetInstance().Stop();
    Game::SceneManager::LoadScene(std::string(Login::kGameSceneName), Game::LoadSceneType::LoadingBar,
                                  CloseLoadingPage, nullptr);
}

}  // namespace

void Login::RegisterComponentType() {
    engine::ComponentTypes::Register<Login>("Login");
}

// The application's run-in-background switch has no counterpart on the desktop.
void Login::Awake() {
    SceneBase::Awake();
    Init();
    engine::TweenService::Current().defaultAutoKill = true;
}

void Login::Init() {
    ShowLoadingPage();
}
