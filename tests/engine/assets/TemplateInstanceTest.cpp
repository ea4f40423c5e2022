// An object of a template may be a copy of another template ("template"), changed in place
// ("set") and repeated ("repeat"): a room is written once and placed many times.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/TestComponents.h"
#include "engine/base/Log.h"
#include "support/EngineFixture.h"

namespace {

using assets_test::Door;
using assets_test::Knob;
using engine::GameObject;
using engine::Json;
using engine::Vector3;

// Serves templates from a map in memory through a rule for the "Inst/" folder, so each test writes
// its files as text and loads them by path. Files must be written before the first load that needs
// them, because results are cached by path.
class TemplateInstances : public testing_support::EngineTest {
  protected:
    TemplateInstances() {
        assets_test::RegisterTestComponents();
        // The templates of each test, served by path from memory.
        assets().AddRule("Inst/", [this](std::string_view path) -> std::optional<Json> {
            auto it = files_.find(std::string(path));
            if (it == files_.end()) return std::nullopt;
            return it->second;
        });
    }
    engine::Assets& assets() { return engine().Service<engine::Assets>(); }
    // Writing the same name again replaces the text, but a template already loaded under that path
    // stays cached until the cache is dropped.
    void File(const std::string& path, const char* text) { files_["Inst/" + path] = Json::parse(text); }
    // Every call makes a new tree from the same cached template, so two builds can be compared.
    GameObject& Build(const char* path) {
        auto t = assets().Load(path);
        EXPECT_NE(t, nullptr) << path;
        return assets().Instantiate(*t);
    }
    // The path starts below the given root and does not include its name. A wrong path throws,
    // which fails the test, since there is no object to return a reference to.
    static GameObject& At(GameObject& root, const char* path) {
        engine::Transform* t = root.transform().Find(path);
        if (!t) throw std::runtime_error(std::string("no object ") + path);
        return t->gameObject();
    }

    // A plot sized by its parameters, with a ground whose grip is its own parameter.
    void Plot() {
        // A field that consists only of "${size}" takes the parameter's own type, so the float
        // field receives a number and not text.
        File("Ground", R"({ "name": "Ground", "params": { "size": 1 },
            "components": [ { "type": "TestKnob", "fields": { "grip": "${size}" } } ] })");
        // Uses parameters in each supported place: inside a longer text, as a whole value, as
        // array items, in an object's name, and handed on as the parameter of a nested instance.
        File("Plot", R"({ "name": "Plot", "params": { "width": 10, "depth": 4, "region": 0, "names": ["a"] },
            "components": [ { "type": "TestDoor", "fields": { "label": "plot ${region} of ${width}m",
              "width": "${width}", "offset3": ["${width}", 0.5, "${depth}"], "names": "${names}" } } ],
            "children": [ { "template": "Inst/Ground", "name": "Floor${region}", "params": { "size": "${depth}" } } ] })");
    }

    // A room: a desk with a point under it, and a shelf.
    void Room() {
        // The root and the desk have a door, the seat has a knob, and the shelf has no component.
        // The changes addressed to "**" and the error case for a missing component depend on this
        // layout.
        File("Room",
             R"({ "name": "Room", "components": [ { "type": "TestDoor", "fields": { "label": "room" } } ],
            "children": [
              { "name": "Desk", "transform": { "position": [1, 0, 0] },
                "components": [ { "type": "TestDoor", "fields": { "label": "desk", "width": 2 } } ],
                "children": [ { "name": "Seat", "components": [ { "type": "TestKnob", "fields": { "grip": 1 } } ] } ] },
              { "name": "Shelf", "transform": { "position": [0, 0, 2] } } ] })");
    }

  private:
    std::map<std::string, Json> files_;
};

TEST_F(TemplateInstances, AnInstanceIsTheTemplatesTreeWithItsOwnNamePlaceAndChanges) {
    Room();
    // The changes to East build on each other. Desk is renamed to Counter, and the next key then
    // has to use the new name to reach the seat. The "**" entry changes single fields, so it sets
    // labels without undoing the width given to the desk.
    File("Plan", R"({ "name": "Plan", "children": [
        { "template": "Inst/Room", "name": "West", "transform": { "position": [-10, 0, 0] } },
        { "template": "Inst/Room", "name": "East", "transform": { "position": [10, 0, 0] },
          "children": [ { "name": "Extra" } ],
          "set": { "Desk": { "name": "Counter", "position": [3, 0, 0], "TestDoor": { "width": 5 } },
                   "Counter/Seat": { "active": false },
                   "**": { "TestDoor": { "label": "east" }, "TestKnob": { "grip": 7 } } } } ] })");
    GameObject& plan = Build("Inst/Plan");

    GameObject& west = At(plan, "West");
    EXPECT_EQ(west.transform().localPosition(), Vector3(-10, 0, 0));
    EXPECT_EQ(At(west, "Desk").GetComponent<Door>()->label, "desk") << "the first copy is left as written";
    EXPECT_FLOAT_EQ(At(west, "Desk/Seat").GetComponent<Knob>()->grip, 1);

    GameObject& east = At(plan, "East");
    EXPECT_EQ(east.transform().localPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(east.transform().Find("Desk"), nullptr) << "renamed";
    GameObject& counter = At(east, "Counter");
    EXPECT_EQ(counter.transform().localPosition(), Vector3(3, 0, 0));
    // The "**" entry touches this same door, but only its label; the width of 5 must survive.
    EXPECT_FLOAT_EQ(counter.GetComponent<Door>()->width, 5);
    EXPECT_FALSE(At(east, "Counter/Seat").activeSelf());
    EXPECT_FLOAT_EQ(At(east, "Counter/Seat").GetComponent<Knob>()->grip, 7) << "\"**\" reaches every object";
    // "**" includes the instance's own root, not only the objects below it.
    EXPECT_EQ(east.GetComponent<Door>()->label, "east");
    EXPECT_EQ(counter.GetComponent<Door>()->label, "east");
    // Two children come from the room, Counter and Shelf, and the plan adds the third.
    ASSERT_EQ(east.transform().childCount(), 3);
    EXPECT_EQ(east.transform().GetChild(2)->gameObject().name(), "Extra") << "added after the template's own";

    // The same files give the same tree.
    const Json first = assets().Write(plan);
    EXPECT_EQ(assets().Write(Build("Inst/Plan")), first);
    // The room is used twice but listed once.
    EXPECT_EQ(assets().Load("Inst/Plan")->instanced(), (std::vector<std::string>{"Inst/Room"}));
}

TEST_F(TemplateInstances, ARepeatPlacesCopiesAStepApartUnderTheirNames) {
    File("Toilet", R"({ "name": "Toilet", "components": [ { "type": "TestKnob" } ] })");
    // With names given, their number sets the count: three copies. A count without names leaves
    // every copy with the same name, and a count of 0 is valid and places nothing.
    File("Row", R"({ "name": "Row", "children": [
        { "template": "Inst/Toilet", "transform": { "position": [1, 0, 0] },
          "repeat": { "step": [1.5, 0, 0], "names": ["T_a", "T_b", "T_c"] } },
        { "name": "Seat", "transform": { "position": [0, 0, 4] }, "repeat": { "count": 2, "step": [0, 0, -1] } },
        { "name": "None", "repeat": { "count": 0 } } ] })");
    GameObject& row = Build("Inst/Row");

    ASSERT_EQ(row.transform().childCount(), 5);
    const char* names[] = {"T_a", "T_b", "T_c", "Seat", "Seat"};
    // Copy i stands at the object's own position plus i steps: x is 1, 1 + 1.5 = 2.5 and 1 + 3 =
    // 4, and the seats run from z 4 down to 3.
    const Vector3 positions[] = {{1, 0, 0}, {2.5f, 0, 0}, {4, 0, 0}, {0, 0, 4}, {0, 0, 3}};
    for (int i = 0; i < 5; ++i) {
        const GameObject& copy = row.transform().GetChild(i)->gameObject();
        EXPECT_EQ(copy.name(), names[i]);
        EXPECT_EQ(copy.transform().localPosition(), positions[i]) << names[i];
    }
    // A repeated instance brings its template's components along, not just a named, placed object.
    EXPECT_NE(row.transform().GetChild(0)->gameObject().GetComponent<Knob>(), nullptr);
}

TEST_F(TemplateInstances, ParametersFillAnInstanceWithItsValuesOverTheDefaults) {
    Plot();
    // East gives every parameter but the depth, Plain gives none, and the last instance gives not
    // even a name, so it is found under its template's name, "Ground".
    File("Plan", R"({ "name": "Plan", "children": [
        { "template": "Inst/Plot", "name": "East", "params": { "width": 44, "region": 2, "names": ["x", "y"] } },
        { "template": "Inst/Plot", "name": "Plain" },
        { "template": "Inst/Ground" } ] })");
    GameObject& plan = Build("Inst/Plan");

    const Door& east = *At(plan, "East").GetComponent<Door>();
    EXPECT_EQ(east.label, "plot 2 of 44m") << "values inside a longer text";
    EXPECT_FLOAT_EQ(east.width, 44);
    EXPECT_EQ(east.offset3, Vector3(44, 0.5f, 4)) << "values as array items, the default depth among them";
    EXPECT_EQ(east.names, (std::vector<std::string>{"x", "y"})) << "a whole value";
    // Two levels are at work: the plot's default depth of 4 becomes the ground's size and replaces
    // the ground's own default of 1. The name "Floor2" comes from the region.
    EXPECT_FLOAT_EQ(At(plan, "East/Floor2").GetComponent<Knob>()->grip, 4)
        << "passed on to a nested instance";

    const Door& plain = *At(plan, "Plain").GetComponent<Door>();
    EXPECT_EQ(plain.label, "plot 0 of 10m");
    EXPECT_EQ(plain.offset3, Vector3(10, 0.5f, 4));
    EXPECT_FLOAT_EQ(At(plan, "Plain/Floor0").GetComponent<Knob>()->grip, 4);
    EXPECT_FLOAT_EQ(At(plan, "Ground").GetComponent<Knob>()->grip, 1) << "the template's default";

    // The file keeps its defaults for the next instance; the same plan gives the same tree.
    EXPECT_EQ(assets().Load("Inst/Plot")->params()["width"], 10);
    EXPECT_EQ(assets().Write(Build("Inst/Plan")), assets().Write(plan));
}

TEST_F(TemplateInstances, SiblingsStandBesideEachInstanceAndMoveWithIt) {
    // The post is a sibling of a sibling, so its offset adds to that of the sign: z 2 + 1 = 3 in
    // the frame of the area.
    File("Area", R"({ "name": "Area", "params": { "n": 0 }, "children": [ { "name": "Floor" } ],
        "siblings": [ { "name": "Lock${n}", "transform": { "position": [1, 0, 0] } },
                      { "name": "Sign", "transform": { "position": [0, 0, 2] },
                        "siblings": [ { "name": "Post", "transform": { "position": [0, 0, 1] } } ] } ] })");
    // The quarter turn about y shows that siblings follow the rotation as well as the position.
    // The repeated row shows that each copy brings its own set of siblings.
    File("Plan", R"({ "name": "Plan", "children": [
        { "template": "Inst/Area", "name": "A", "params": { "n": 2 },
          "transform": { "position": [10, 0, 0], "rotation": [0, 90, 0] } },
        { "name": "Row", "repeat": { "count": 2, "step": [0, 0, 5] },
          "siblings": [ { "name": "Gap", "transform": { "position": [0, 0, 1] } } ] },
        { "name": "Last" } ] })");
    GameObject& plan = Build("Inst/Plan");

    // The turn maps +z to +x and +x to -z. So the lock at (1, 0, 0) lands at (10, 0, -1), the sign
    // at z 2 at x 10 + 2 = 12, and the post at z 3 at x 13. The siblings of an object follow it
    // directly, before the next copy or child.
    struct Expected {
        const char* name;
        Vector3 position;
    } expected[] = {{"A", {10, 0, 0}},    {"Lock2", {10, 0, -1}}, {"Sign", {12, 0, 0}},
                    {"Post", {13, 0, 0}}, {"Row", {0, 0, 0}},     {"Gap", {0, 0, 1}},
                    {"Row", {0, 0, 5}},   {"Gap", {0, 0, 6}},     {"Last", {0, 0, 0}}};
    ASSERT_EQ(plan.transform().childCount(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < plan.transform().childCount(); ++i) {
        const engine::Transform& t = *plan.transform().GetChild(i);
        EXPECT_EQ(t.gameObject().name(), expected[i].name) << "child " << i;
        // The turned positions carry float rounding, so they are compared by distance and not for
        // equality.
        const Vector3 d = t.localPosition() - expected[i].position;
        EXPECT_LT(glm::length(d), 1e-4f) << expected[i].name << " is off by (" << d.x << ", " << d.z << ")";
    }
    // Only the area's own floor is below it; the lock, the sign and the post went to the plan.
    EXPECT_EQ(At(plan, "A").transform().childCount(), 1) << "siblings are not children";
    EXPECT_EQ(Build("Inst/Area").transform().childCount(), 1)
        << "a root's siblings come only with its instances";
}

// Each broken plan is reported with its file and JSON path; the rest of the plan still loads.
TEST_F(TemplateInstances, BrokenInstancesAreReportedAndLeftOut) {
    Room();
    Plot();
    // The field asks for "szie" while "size" is declared, so the parameter is unknown and the text
    // stays unusable for a float field. That is why its case expects two log lines.
    File("Typo", R"({ "params": { "size": 1, "names": [] },
        "components": [ { "type": "TestKnob", "fields": { "grip": "${szie}" } } ] })");
    // A list can fill a whole field, but it has no text form to put inside a longer string.
    File("Listed", R"({ "params": { "names": [] },
        "components": [ { "type": "TestDoor", "fields": { "label": "for ${names}" } } ] })");
    // These two form a cycle of two templates, and Self below is a cycle of one. The reported
    // chain starts at the file being loaded and ends at the first repeated path.
    File("A", R"({ "children": [ { "template": "Inst/B" } ] })");
    File("B", R"({ "children": [ { "template": "Inst/A" } ] })");
    File("Self", R"({ "children": [ { "template": "Inst/Self" } ] })");
    // A chain one longer than allowed.
    const int chain = engine::Template::kMaxInstanceDepth + 1;
    for (int i = 0; i < chain; ++i) {
        // The raw literal stops inside the path so that the number and the closing quote can be
        // appended: for i = 0 the result is { "template": "Inst/Deep1" }.
        const std::string next =
            i + 1 < chain ? R"({ "template": "Inst/Deep)" + std::to_string(i + 1) + "\" }" : "";
        File("Deep" + std::to_string(i), ("{ \"children\": [ " + next + " ] }").c_str());
    }

    struct Case {
        // The text of one child object. It becomes the second child of the plan, which is why the
        // expected paths begin with "/children/1".
        const char* plan;
        // A part of the expected message. Inside a JSON path a slash in a key is written "~1", so
        // the key "Desk/Bench" appears as "Desk~1Bench".
        const char* error;
        // A second message that the same mistake causes elsewhere, or null when there is only one.
        const char* alsoLogged = nullptr;
        // The child that must still exist after the load. A bad repeat without a usable count
        // keeps the object itself, so those cases look for "S" instead of its neighbour.
        const char* kept = "Kept";
    } cases[] = {
        {R"({ "template": "Inst/A" })",
         "templates instance each other: Inst/Case > Inst/A > Inst/B > Inst/A"},
        {R"({ "template": "Inst/Self" })",
         "templates instance each other: Inst/Case > Inst/Self > Inst/Self"},
        {R"({ "template": "Inst/Deep0" })", "instances nest deeper than 16 templates"},
        {R"({ "template": "Inst/Nowhere" })", "/children/1/template: template 'Inst/Nowhere' does not load",
         "asset 'Inst/Nowhere' not found"},
        {R"({ "template": 3 })", "/children/1/template: a template path is expected"},
        {R"({ "template": "Inst/Room", "set": { "Desk/Bench": {} } })",
         "/children/1/set/Desk~1Bench: no object 'Desk/Bench' in the instance"},
        {R"({ "template": "Inst/Room", "set": { "Shelf": { "TestKnob": { "grip": 2 } } } })",
         "/children/1/set/Shelf/TestKnob: 'Shelf' has no 'TestKnob' component"},
        {R"({ "template": "Inst/Room", "set": { "Desk": { "TestDoor": { "width": "wide" } } } })",
         "field 'width' of 'TestDoor' expects float"},
        {R"({ "template": "Inst/Room", "set": { "Desk": { "Colour": 1 } } })",
         "unknown member or component type 'Colour'"},
        {R"({ "template": "Inst/Room", "set": { "**": { "TestProbe": { "label": "x" } } } })",
         "/children/1/set/**/TestProbe: no object of the instance has a 'TestProbe' component"},
        {R"({ "template": "Inst/Room", "set": { "**": { "Colour": {} } } })",
         "/children/1/set/**/Colour: unknown member or component type 'Colour'"},
        {R"({ "name": "S", "repeat": { "count": 2, "names": ["x"] } })",
         "/children/1/repeat/names: 1 names for 2 copies"},
        {R"({ "name": "S", "repeat": { "count": 5000 } })", "more than 1000 copies"},
        {R"({ "name": "S", "repeat": { "step": [1, 0, 0] } })",
         "/children/1/repeat: repeat needs a count or names", nullptr, "S"},
        {R"({ "name": "S", "repeat": { "count": -2 } })",
         "/children/1/repeat/count: a count of copies cannot be", nullptr, "S"},
        // Read once for the whole instance: reported once, not once per object.
        {R"({ "template": "Inst/Room", "set": { "**": { "TestDoor": { "width": "wide" } } } })",
         "/children/1/set/**/TestDoor/width: field 'width' of 'TestDoor' expects float"},
        {R"({ "template": "Inst/Room", "set": { "**": { "layer": "top" } } })",
         "/children/1/set/**/layer: int32 expected"},
        {R"({ "template": "Inst/Plot", "params": { "widht": 3 } })",
         "/children/1/params/widht: template 'Inst/Plot' has no parameter 'widht'"},
        {R"({ "template": "Inst/Room", "params": { "width": 3 } })",
         "/children/1/params: template 'Inst/Room' declares no parameters"},
        {R"({ "template": "Inst/Plot", "params": [3] })",
         "/children/1/params: an object of parameter values"},
        {R"({ "name": "S", "params": { "width": 3 } })", "/children/1/params: parameters are given to a"},
        {R"({ "template": "Inst/Typo" })", "/components/0/fields/grip: no parameter 'szie' is declared",
         "field 'grip' of 'TestKnob' expects float"},
        {R"({ "template": "Inst/Listed" })", "parameter 'names' is no text to put in \"for ${names}\""},
        {R"({ "name": "S", "siblings": 3 })", "/children/1/siblings: an array is expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plan);
        // The count at the end of the loop must see only the lines of this case.
        ClearLog();
        // Each case is a new file: what was loaded before is cached under its path.
        assets().SetRoot(assets().root());
        File("Case",
             (std::string(R"({ "name": "Case", "children": [ { "name": "Kept" }, )") + c.plan + " ] }")
                 .c_str());
        ExpectError(c.error);
        if (c.alsoLogged) ExpectError(c.alsoLogged);
        auto t = assets().Load("Inst/Case");
        // A broken child never makes the whole plan fail: the template exists, carries an error
        // count and can be instantiated.
        ASSERT_NE(t, nullptr);
        EXPECT_GT(t->errors(), 0);
        GameObject& plan = assets().Instantiate(*t);
        EXPECT_NE(plan.transform().Find(c.kept), nullptr) << c.kept;
        int times = 0;
        // Adds 1 for each captured line that contains the message. The exact count matters most
        // for "**", where a wrong value could otherwise be reported again for every object it
        // reaches.
        for (const engine::log::Line& line : engine::log::Captured())
            times += line.text.find(c.error) != std::string::npos;
        EXPECT_EQ(times, 1) << c.error;
    }
}

}  // namespace
