#pragma once
// A fresh engine with a portrait 1080 x 1920 screen, the UI components registered, and helpers that
// build small canvases and drive the pointer.

#include <string>
#include <vector>

#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

namespace ui_test {

class UiTest : public testing_support::EngineTest {
  protected:
    UiTest() {
        engine::RegisterUIComponents();
        engine::Screen::SetResolution(1080, 1920);
        engine::EventSystem::Get();
    }

    static engine::RectTransform& RectOf(engine::GameObject& go) { return *go.rectTransform(); }

    // A screen-space overlay canvas at the root of the scene.
    engine::Canvas& NewCanvas(const std::string& name, int32_t sortingOrder = 0) {
        engine::GameObject& go = engine::GameObject::Create(name, nullptr, true);
        engine::Canvas& canvas = go.AddComponent<engine::Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }

    // A rect of this size at this anchored position under `parent`, anchors and pivot centred.
    engine::GameObject& NewRect(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                engine::Vector2 position = {0, 0}) {
        engine::GameObject& go = engine::GameObject::Create(name, &parent, true);
        go.rectTransform()->sizeDelta = size;
        go.rectTransform()->anchoredPosition = position;
        return go;
    }
    engine::GameObject& NewRect(const std::string& name, engine::Component& parent, engine::Vector2 size,
                                engine::Vector2 position = {0, 0}) {
        return NewRect(name, parent.transform(), size, position);
    }
    engine::GameObject& NewRect(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                                engine::Vector2 position = {0, 0}) {
        return NewRect(name, parent.transform(), size, position);
    }

    template <class Parent>
    engine::Image& NewImage(const std::string& name, Parent& parent, engine::Vector2 size,
                            engine::Vector2 position = {0, 0}) {
        return NewRect(name, parent, size, position).template AddComponent<engine::Image>();
    }

    engine::Input& input() { return engine::Input::Get(); }
    engine::UISystem& ui() { return engine::UISystem::Get(); }

    void Tap(engine::Vector2 at) {
        input().PointerDown(at);
        StepFrames(1);
        input().PointerUp(at);
        StepFrames(1);
    }
    // Moves the pressed pointer in a straight line, one frame per step.
    void MoveTo(engine::Vector2 from, engine::Vector2 to, int steps) {
        for (int i = 1; i <= steps; ++i) {
            input().PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            StepFrames(1);
        }
    }
};

}  // namespace ui_test
