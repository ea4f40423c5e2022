/*
 * These tests load JSON templates through the engine's asset service, build live object trees from
 * them, and check fields, references, hook order and error reports. A tree reaches a test by three
 * routes: from a loaded template, from a template parsed out of JSON that was written from a live
 * tree, or as a copy of a live tree. References are checked by address, so a reference into the
 * wrong tree fails even when the names agree. Probe components append to one static list that
 * outlives a single test, so the fixture empties it before each test body runs.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/TestComponents.h"
#include "engine/base/Log.h"
#include "support/EngineFixture.h"

namespace {

using assets_test::Door;
using assets_test::Knob;
using assets_test::Mood;
using assets_test::Probe;
using engine::GameObject;
using engine::Json;
using engine::Vector3;
using engine::log::Level;

// A quaternion and its negation describe the same rotation, so the sign of the dot product is
// dropped. For unit quaternions, q against -q gives -1, whose absolute value 1 differs from 1 by 0
// and passes. The tolerance absorbs rounding from the Euler conversion.
bool SameRotation(const engine::Quaternion& a, const engine::Quaternion& b) {
    return std::abs(std::abs(glm::dot(a, b)) - 1.0f) < 1e-5f;
}

class Templates : public testing_support::EngineTest {
  protected:
    Templates() {
        assets_test::RegisterTestComponents();
        Probe::Calls().clear();
    }
    engine::Assets& assets() { return engine().Service<engine::Assets>(); }
    // The template handle is local to this function, while the tests go on using the returned tree
    // after it has gone.
    GameObject& Make(const char* path) {
        auto t = assets().Load(path);
        EXPECT_NE(t, nullptr) << path;
        return assets().Instantiate(*t);
    }
};

// Every field kind and the tree must come back the same after writing and reading again.
void ExpectSameDoorTree(GameObject& a, GameObject& b) {
    EXPECT_EQ(a.name(), b.name());
    EXPECT_EQ(a.layer(), b.layer());
    EXPECT_EQ(a.tag(), b.tag());
    EXPECT_EQ(a.transform().localPosition(), b.transform().localPosition());
    EXPECT_TRUE(SameRotation(a.transform().localRotation(), b.transform().localRotation()));
    EXPECT_EQ(a.transform().localScale(), b.transform().localScale());

    // The components are compared field by field, so a field added to Door needs its own line here
    // or its loss on the way through JSON goes unnoticed.
    const Door& da = *a.GetComponent<Door>();
    const Door& db = *b.GetComponent<Door>();
    EXPECT_EQ(da.label, db.label);
    EXPECT_EQ(da.width, db.width);
    EXPECT_EQ(da.floors, db.floors);
    EXPECT_EQ(da.big, db.big);
    EXPECT_EQ(da.ratio, db.ratio);
    EXPECT_EQ(da.open, db.open);
    EXPECT_EQ(da.offset2, db.offset2);
    EXPECT_EQ(da.offset3, db.offset3);
    EXPECT_EQ(da.offset4, db.offset4);
    EXPECT_TRUE(SameRotation(da.facing, db.facing));
    EXPECT_EQ(da.tint, db.tint);
    EXPECT_EQ(da.mood, db.mood);
    EXPECT_EQ(da.steps, db.steps);
    EXPECT_EQ(da.names, db.names);
    EXPECT_EQ(da.flags, db.flags);
    // References point into each tree's own objects, by the same path.
    EXPECT_EQ(db.target.Get(),
              b.transform().Find("Frame") ? &b.transform().Find("Frame")->gameObject() : nullptr);
    // ASSERT guards the dereference on the next line. In a helper it leaves only this function,
    // and the calling test carries on.
    ASSERT_NE(db.knob.Get(), nullptr);
    EXPECT_EQ(&db.knob->gameObject(), &b.transform().Find("Frame/Knob")->gameObject());
    EXPECT_EQ(db.self.Get(), &b);
    // The size is checked first because the lines below index up to 2. The last entry shows that
    // an empty reference keeps its slot in the list instead of being dropped.
    ASSERT_EQ(db.hinges.size(), 3u);
    EXPECT_EQ(db.hinges[1].Get(), &b.transform().Find("Frame/Knob")->gameObject());
    EXPECT_EQ(db.hinges[2].Get(), nullptr);

    const GameObject& ha = a.transform().Find("Frame/Knob")->gameObject();
    const GameObject& hb = b.transform().Find("Frame/Knob")->gameObject();
    // The active flag and the enabled flag belong to the object and the component, not to the
    // registered fields, so they need their own checks.
    EXPECT_EQ(ha.activeSelf(), hb.activeSelf());
    EXPECT_EQ(ha.GetComponent<Knob>()->grip, hb.GetComponent<Knob>()->grip);
    EXPECT_EQ(ha.GetComponent<Knob>()->enabled(), hb.GetComponent<Knob>()->enabled());

    const engine::RectTransform* ra = a.transform().Find("Sign")->gameObject().rectTransform();
    const engine::RectTransform* rb = b.transform().Find("Sign")->gameObject().rectTransform();
    ASSERT_NE(ra, nullptr);
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(ra->anchorMin, rb->anchorMin);
    EXPECT_EQ(ra->anchorMax, rb->anchorMax);
    EXPECT_EQ(ra->pivot, rb->pivot);
    EXPECT_EQ(ra->anchoredPosition, rb->anchoredPosition);
    EXPECT_EQ(ra->sizeDelta, rb->sizeDelta);
}

TEST_F(Templates, ATemplateBuildsItsTreeWithEveryFieldKind) {
    GameObject& door = Make("Test/Door");
    EXPECT_EQ(door.name(), "DoorRoot");
    EXPECT_EQ(door.layer(), 3);
    EXPECT_EQ(door.tag(), "Door");
    EXPECT_EQ(door.transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(SameRotation(door.transform().localRotation(), engine::math::Euler(0, 90, 0)));

    const Door& d = *door.GetComponent<Door>();
    EXPECT_EQ(d.label, "front");
    EXPECT_FLOAT_EQ(d.width, 2.5f);
    EXPECT_EQ(d.floors, -3);
    // The value is above the 32-bit limit of 2147483647, so passing through an int32 on the way
    // would change it.
    EXPECT_EQ(d.big, 9000000000LL);
    EXPECT_EQ(d.mood, Mood::Angry);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(d.tint, (engine::Color{1, 0.5f, 0.25f, 1}));
    EXPECT_EQ(d.flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(d.target.Get(), &door.transform().Find("Frame")->gameObject());
    EXPECT_EQ(d.self.Get(), &door);

    // Both lookups must reach the object although it is inactive and its component is disabled.
    GameObject& handle = door.transform().Find("Frame/Knob")->gameObject();
    EXPECT_FALSE(handle.activeSelf());
    EXPECT_FALSE(handle.GetComponent<Knob>()->enabled());
    EXPECT_EQ(d.knob.Get(), handle.GetComponent<Knob>());
    EXPECT_FALSE(engine::log::Contains(Level::Error, "Test/Door"));
}

TEST_F(Templates, WritingATreeAndReadingItBackGivesTheSameTree) {
    GameObject& original = Make("Test/Door");
    const Json written = assets().Write(original);
    auto again = engine::Template::Parse(written, "Test/Door", "written");
    EXPECT_EQ(again->errors(), 0);
    // The original is still alive here, so a reference that resolved into the first tree instead
    // of the second would be caught.
    ExpectSameDoorTree(original, assets().Instantiate(*again));
    // The enum is written by name, the rotation as Euler degrees.
    EXPECT_EQ(written["components"][1]["fields"]["mood"], "Angry");
    // A component reference is written as the path of the object that holds it, relative to the
    // root.
    EXPECT_EQ(written["components"][1]["fields"]["knob"], "Frame/Knob");
}

TEST_F(Templates, HooksRunAfterTheWholeTreeIsBuiltInTreeOrder) {
    Make("Test/Door");
    // All three OnDeserialized calls come before any Awake, and then each object gets Awake and
    // OnEnable together. The 2 counts the root's direct children, Frame and Sign; Knob sits below
    // Frame and is not counted. Since root.Awake already sees 2, the children exist before their
    // own Awake has run.
    EXPECT_EQ(Probe::Calls(),
              (std::vector<std::string>{"root.OnDeserialized", "frame.OnDeserialized", "sign.OnDeserialized",
                                        "root.Awake(2)", "root.OnEnable", "frame.Awake(2)", "frame.OnEnable",
                                        "sign.Awake(2)", "sign.OnEnable"}));
}

TEST_F(Templates, UnderAnInactiveParentNothingWakesUntilItIsActivated) {
    GameObject& shelf = GameObject::Create("shelf");
    shelf.SetActive(false);
    GameObject& door = assets().Instantiate(*assets().Load("Test/Door"), &shelf.transform());
    EXPECT_EQ(door.transform().parent(), &shelf.transform());
    // activeSelf is the door's own flag, which an inactive parent leaves untouched.
    EXPECT_TRUE(door.activeSelf());
    EXPECT_EQ(Probe::Calls().size(), 3u);  // after-read hooks only
    shelf.SetActive(true);
    // The 3 earlier calls are joined by one Awake and one OnEnable for each of the three probes: 3
    // + 3 + 3 = 9.
    EXPECT_EQ(Probe::Calls().size(), 9u);
}

TEST_F(Templates, ACopyOfALiveTreeRefersToItsOwnObjectsAndKeepsOutsideOnes) {
    GameObject& original = Make("Test/Door");
    GameObject& outside = GameObject::Create("outside");
    Door& d = *original.GetComponent<Door>();
    // This lands at index 3, behind the template's three hinges, and points outside the tree that
    // is copied.
    d.hinges.push_back(engine::Ref<GameObject>(outside));
    d.width = 7;  // live state, not the template's
    // Two siblings of one name: the second is still found in the copy.
    GameObject& twin1 = GameObject::Create("Twin", &original.transform());
    GameObject& twin2 = GameObject::Create("Twin", &original.transform());
    // The twins share a name and a parent, so the layer is the mark that tells which one the
    // copy's reference found.
    twin2.SetLayer(5);
    d.target = engine::Ref<GameObject>(twin2);

    GameObject& copy = assets().Instantiate(original);
    const Door& c = *copy.GetComponent<Door>();
    EXPECT_FLOAT_EQ(c.width, 7.0f);
    EXPECT_EQ(c.self.Get(), &copy);
    EXPECT_EQ(&c.knob->gameObject(), &copy.transform().Find("Frame/Knob")->gameObject());
    ASSERT_EQ(c.hinges.size(), 4u);
    // A reference to an object outside the copied tree keeps its target, while those inside are
    // moved to the copy's own objects.
    EXPECT_EQ(c.hinges[3].Get(), &outside);
    ASSERT_NE(c.target.Get(), nullptr);
    // Together these checks say that the target is not the original twin, is the second of the two
    // by its layer 5, and hangs directly under the copy.
    EXPECT_NE(c.target.Get(), &twin2);
    EXPECT_EQ(c.target->layer(), 5);
    EXPECT_EQ(c.target->transform().parent(), &copy.transform());
    (void)twin1;
}

TEST_F(Templates, BadInputIsReportedWithFileAndJsonPathAndTheRestLoads) {
    // Text that cannot be parsed yields no template at all, whereas a parseable file with bad
    // entries still yields one.
    EXPECT_EQ(assets().Load("Test/BadJson"), nullptr);
    auto t = assets().Load("Test/Bad");
    ASSERT_NE(t, nullptr);
    // The tree must be built before the messages are checked, because the one about the target
    // arises only at this step.
    GameObject& bad = assets().Instantiate(*t);

    // Indexes in the paths count from 0, so /children/1/components/0 is the first component of the
    // second child.
    const char* expected[] = {
        "Test/BadJson.json: not valid JSON",
        "Test/Bad.json: /children/1/components/0: unknown component type 'Foo'",
        "Test/Bad.json: /children/1/components/1/fields/colour: unknown field 'colour' of 'TestDoor'",
        "Test/Bad.json: /children/1/components/1/fields/width: field 'width' of 'TestDoor' expects float",
        "Test/Bad.json: /children/1/components/1/fields/floors: field 'floors' of 'TestDoor' expects int32",
        // A reference path that names nothing is reported when the tree is built.
        "Test/Bad.json: /children/1/components/1/fields/target: the referenced object is not in the tree",
    };
    for (const char* message : expected)
        ExpectError(message);
    // Five messages name Test/Bad.json, but the count covers only the four found while reading.
    // The unresolved target is not added to it, even though the tree has been built by now.
    EXPECT_EQ(t->errors(), 4);

    // Everything else of the file is there.
    ASSERT_EQ(bad.transform().childCount(), 2);
    EXPECT_FLOAT_EQ(bad.transform().Find("Fine")->gameObject().GetComponent<Knob>()->grip, 1.0f);
    const Door* door = bad.transform().Find("Broken")->gameObject().GetComponent<Door>();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->label, "kept");
    // A rejected value leaves the member at its initializer, which is 1 for width.
    EXPECT_FLOAT_EQ(door->width, 1.0f);
}

TEST_F(Templates, ComponentTypeNamesAreUnique) {
    struct Other : engine::Component {};
    EXPECT_NE(engine::ComponentTypes::Register<Probe>("TestProbe"), nullptr);  // again: kept
    // A name stays with the type that took it first: the same type may register again, a different
    // one gets null, and the lookup below still finds Probe.
    EXPECT_EQ(engine::ComponentTypes::Register<Other>("TestProbe"), nullptr);
    ExpectError("'TestProbe' is already registered");
    EXPECT_EQ(engine::ComponentTypes::Find("TestProbe")->type(), std::type_index(typeid(Probe)));
}

}  // namespace
