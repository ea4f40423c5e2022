#pragma once
// The hospital scene's controller: brings the hospital up in a fixed order when it is created,
// starts the background music, and dispatches taps on the scene (SceneEvent::ClickUp).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/QEventSystem.h"
#include "core/SceneBase.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentType.h"

class MainScene final : public SceneBase {
  public:
    // Template type "MainScene".
    static void RegisterComponentType();
    std::string_view TypeName() const override { return "MainScene"; }

    // The base (events, components), then the hospital start order.
    void Awake() override;
    void Start() override;
    void RegisterEvents() override;

    void OnSceneClickDown(int32_t key, const QEventSystem::Args& args);
    void OnSceneClickUp(int32_t key, const QEventSystem::Args& args);
    void OnSwitchLanguage(int32_t key, const QEventSystem::Args& args);

  private:
    // Every manager of the hospital, in the order in which each relies on the ones before it.
    void InitHospital();

    std::optional<DepartmentType> DepartmentTypeOf(engine::GameObject& obj) const;
    void ClickDepartment(engine::GameObject& obj, DepartmentType type);
    bool ClickTrash(engine::GameObject& obj);
    // Closes the furniture level-up page, then clicks a character or a car wheel.
    void ClickOther(engine::GameObject* obj);
    bool IsToolRoomJump(DepartmentType type) const;
    void LookAtToolRoom();
};
