#include "core/GameRoot.h"

#include <vector>

#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/SingletonRegistry.h"
#include "core/SoundMgr.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace {

// Every active GameRoot of the persistent scene, then of the active one.
std::vector<GameRoot*> FindRoots() {
    std::vector<GameRoot*> found;
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    for (engine::Scene* scene : {&scenes.persistentScene(), &scenes.activeScene()})
        for (engine::GameObject* root : scene->roots())
            for (GameRoot* r : root->GetComponentsInChildren<GameRoot>())
                found.push_back(r);
    return found;
}

// Nothing is saved before a record was loaded: an empty record must never replace the player's.
PlayerMgr* LoadedPlayer() {
    if (!PlayerMgr::HasInstance()) return nullptr;
    PlayerMgr& player = PlayerMgr::GetInstance();
    return player.HasData() ? &player : nullptr;
}

}  // namespace

void GameRoot::RegisterComponentType() {
    engine::ComponentTypes::Register<GameRoot>("GameRoot");
}

GameRoot* GameRoot::Inst() {
    if (GameRoot* stored = _instance.Get()) return stored;
    const std::vector<GameRoot*> roots = FindRoots();
    if (roots.empty()) return nullptr;
    if (roots.size() > 1) engine::log::Error("不该出现多个GameRoot");
    _instance = roots.front();
    Strake::Common::SingletonRegistry::Add(&GameRoot::Forget);
    return roots.front();
}

void GameRoot::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    if (!_instance) _instance = this;
    Strake::Common::SingletonRegistry::Add(&GameRoot::Forget);
    _rootObject = &gameObject();
    SoundMgr::SetRootObjectLookup([]() -> engine::GameObject* {
        GameRoot* root = GameRoot::Inst();
        return root ? root->RootObject() : nullptr;
    });
}

void GameRoot::OnApplicationFocus(bool hasFocus) {
    if (hasFocus)
        Return();
    else
        Leave();
}

void GameRoot::OnApplicationPause(bool paused) {
    if (paused)
        Leave();
    else
        Return();
}

// The record always reaches the store on quit, even within 5 s of the last write: the changes
// made since would be lost otherwise.
void GameRoot::OnApplicationQuit() {
    if (Inst() != this) return;
    if (PlayerMgr* player = LoadedPlayer()) player->SaveDataNow();
}

// The listeners of the return read the absence's leave time; after them it is over.
void GameRoot::Return() {
    if (Inst() != this) return;  // a second root would announce everything twice
    QEventSystem::SendEvent(GameEvent::ApplicationFocus);
    if (PlayerMgr* player = LoadedPlayer()) player->NoteReturn();
}

// The leave time is noted whenever the game leaves, for the absence it begins. Within 5 s of the
// last write the save waits for the spacing (PlayerMgr); a write already waiting goes out now,
// before the application is away, even in the first 15 s: it was asked for.
void GameRoot::Leave() {
    if (Inst() != this) return;
    PlayerMgr* player = LoadedPlayer();
    if (player) player->NoteLeave();
    QEventSystem::SendEvent(GameEvent::ApplicationPause);
    if (!player) return;
    if (player->IsSavePending())
        player->FlushPendingSave();
    else if (engine::Time::GameTime() > kNoSaveSeconds)
        player->SaveData();
}
