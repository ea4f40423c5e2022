/*
 * Checks a value that calls its listeners when it changes, and what happens when a listener alters
 * the value or the list during a call.
 */
#include "engine/time/ReactiveProperty.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Subscription.h"

namespace {

using engine::ReactiveProperty;
using engine::Subscription;

TEST(ReactivePropertyTest, NotifiesChangesOnlyInSubscriptionOrder) {
    ReactiveProperty<int> count;
    std::vector<std::string> heard;
    Subscription first = count.Subscribe([&](int v) { heard.push_back(fmt::format("a{}", v)); });
    // The returned subscription is dropped, yet this listener hears every later change: letting go
    // of the handle does not unsubscribe.
    count.Subscribe([&](int v) { heard.push_back(fmt::format("b{}", v)); });
    EXPECT_TRUE(heard.empty()) << "subscribing called back with the current value";
    count.Value(1);
    count.Value(1);
    count.Value(2);
    first.Dispose();
    count.Value(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2", "b2", "b3"}));
    EXPECT_EQ(count.Value(), 3);
}

TEST(ReactivePropertyTest, ListenersMayChangeTheListenersAndTheValueWhileNotified) {
    ReactiveProperty<float> waited(0.0f);
    std::vector<std::string> heard;
    Subscription late, second;
    waited.Subscribe([&](float v) {
        heard.push_back(fmt::format("first {}", v));
        if (v == 1.0f) {
            // Disposed before its turn, so it must not be called even for the change being
            // announced.
            second.Dispose();
            late = waited.Subscribe([&](float w) { heard.push_back(fmt::format("late {}", w)); });
            // A nested change: its own round gives "first 2" and "late 2" before the outer one
            // goes on. The new listener hears 2 but never 1, and the test on v stops further
            // nesting.
            waited.Value(2.0f);
        }
    });
    second = waited.Subscribe([&](float) { heard.push_back("second"); });
    waited.Value(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
}

}  // namespace
