#pragma once
// A new game as the player meets it, in the running engine: booted from the login scene into the
// hospital, and a finger's tap on a button (tests run with the tutorial off unless they turn it on).

#include <gtest/gtest.h>

#include "engine/base/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"

namespace testing_support {

// A new game from the login scene into the hospital scene.
inline void StartNewGame() {
    engine::Engine& running = engine::Engine::Current();
    ASSERT_TRUE(running.scenes().LoadScene("Login"));
    running.StepSeconds(8);
    ASSERT_EQ(running.scenes().activeScene().name(), "test03");
}

// A finger on the middle of the button and off again, then time for its press animation and what
// it opens.
inline void Tap(engine::Button* button, double settleSeconds = 1.0) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->gameObject().activeInHierarchy()) << button->gameObject().name();
    engine::Vector3 corners[4];
    engine::RectLayout::GetWorldCorners(*button->gameObject().rectTransform(), corners);
    const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine::Engine& running = engine::Engine::Current();
    engine::Input::Get().PointerDown(at);
    running.StepFrames(1);
    engine::Input::Get().PointerUp(at);
    running.StepSeconds(settleSeconds);
}

}  // namespace testing_support
