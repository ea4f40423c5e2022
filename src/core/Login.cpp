/*
 * Starts the game's first page as soon as the scene awakes, after the base class has done its own
 * set-up, and sets the tween default.
 */
#include "core/Login.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/time/TweenService.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"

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
    UIManager::GetInstance().ShowPage<UILoading>(
        engine::Value{}, [](UIBase*) {}, true);
}
