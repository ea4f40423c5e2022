/*
 * Checks that copies of a handle share one disposal and that a group disposes its handles on
 * request, on destruction and, once disposed, on adding.
 */
#include "engine/time/Subscription.h"

#include <gtest/gtest.h>

namespace {

using engine::Subscription;
using engine::SubscriptionGroup;

TEST(SubscriptionTest, HandlesShareOneStateAndGroupsDisposeTogether) {
    int disposed = 0;
    Subscription a = Subscription::FromAction([&] { ++disposed; });
    Subscription copy = a;
    // Disposing the copy runs the action; the original then finds the shared state already spent,
    // so the count stays at 1.
    copy.Dispose();
    a.Dispose();
    EXPECT_EQ(disposed, 1);
    EXPECT_TRUE(a.IsDisposed());
    EXPECT_TRUE(Subscription().IsDisposed());

    disposed = 0;
    {
        SubscriptionGroup scope;
        scope.Add(Subscription::FromAction([&] { ++disposed; }));
    }
    EXPECT_EQ(disposed, 1) << "a destroyed group left its handles running";

    disposed = 0;
    SubscriptionGroup group;
    for (int i = 0; i < 40; ++i)
        group.Add(Subscription::FromAction([&] { ++disposed; }));
    group.Dispose();
    EXPECT_EQ(disposed, 40);
    group.Add(Subscription::FromAction([&] { ++disposed; }));
    EXPECT_EQ(disposed, 41) << "adding to a disposed group did not dispose at once";
}

}  // namespace
