/*
 * Checks that engine::Ref notices the destruction of its target, testing as null and throwing on
 * access, even when a new object takes the slot.
 */
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Thing : engine::Object {
    int value = 7;
};

TEST(Ref, TestsAsNoneOnceTheTargetIsGone) {
    auto thing = std::make_unique<Thing>();
    engine::Ref<Thing> ref(thing.get());
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->value, 7);
    thing.reset();
    EXPECT_TRUE(ref == nullptr);
    EXPECT_THROW((void)ref->value, engine::MissingReferenceError);
}

TEST(Ref, AReusedSlotDoesNotResolveToTheNewObject) {
    auto first = std::make_unique<Thing>();
    engine::Ref<Thing> old(first.get());
    first.reset();
    auto second = std::make_unique<Thing>();  // takes the freed slot
    // A match on the slot alone would return second here.
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(engine::Ref<Thing>(second.get()).Get(), second.get());
}

}  // namespace
