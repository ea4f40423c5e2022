/*
 * Checks template catalogues, which make templates for model names that have no file of their own.
 * A name is looked up among the listed names first and then against the patterns in file order;
 * the entry's values are laid over the defaults of its base and handed to the base's template as
 * parameters. Most tests go through the asset service, where a file or a matching rule takes
 * precedence over the catalogue. The others parse a catalogue directly or call the pattern matcher
 * alone.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateCatalog.h"
#include "engine/render/MeshFilter.h"
#include "support/EngineFixture.h"

namespace {

using engine::Json;

class TemplateCatalogTest : public testing_support::EngineTest {
  protected:
    engine::Assets& assets() { return engine().Service<engine::Assets>(); }

    // The object a catalogue path makes, with its mesh name and size; fails the test when none.
    engine::GameObject& Make(std::string_view path) {
        auto t = assets().Load(path);
        // The function returns a reference, so it cannot use a fatal assertion, which needs a void
        // function. GoogleTest reports the exception as a failure of the test.
        if (!t) throw std::runtime_error(std::string(path) + " does not load");
        return assets().Instantiate(*t);
    }
};

// assets/Test/Catalog/catalog.json: patterns "bed*" then "b*", listed "bed_royal" and "sofa", "*_lamp_*".
TEST_F(TemplateCatalogTest, FolderPathsResolveByListedNameThenPatternsInFileOrder) {
    struct Case {
        const char* name;
        const char* mesh;
        engine::Vector3 size;
    };
    for (const Case& c : {Case{"bed_03", "Bed", {1, 0.5f, 2}},      // first pattern
                          Case{"bench", "Other", {1, 1, 1}},        // second pattern, default size
                          Case{"bed_royal", "Fancy", {1, 1, 1}},    // listed beats the earlier pattern
                          Case{"sofa", "Fancy", {1, 1, 1}},         // listed
                          Case{"desk_lamp_2", "Lamp", {1, 1, 1}}})  // '*' on both sides
    {
        SCOPED_TRACE(c.name);
        engine::GameObject& object = Make(std::string("Test/Catalog/") + c.name);
        EXPECT_EQ(object.name(), c.name) << "the model name is the object's name";
        const auto* mesh = object.GetComponent<engine::MeshFilter>();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->sharedMesh().name, c.mesh);
        EXPECT_EQ(mesh->sharedMesh().size, c.size);
        // The child's name is written in the base with a parameter inside it, so for "bed_03" it
        // reads "Label Bed".
        ASSERT_EQ(object.transform().childCount(), 1);
        EXPECT_EQ(object.transform().GetChild(0)->gameObject().name(), std::string("Label ") + c.mesh)
            << "a parameter inside a longer text is replaced by its text";
    }
    EXPECT_EQ(assets().Load("Test/Catalog/bed_03"), assets().Load("Test/Catalog/bed_03")) << "cached";
    // The name "bed_file" also fits the pattern "bed*", so the catalogue could have answered; the
    // file is still preferred.
    EXPECT_EQ(assets().Load("Test/Catalog/bed_file")->name(), "FromFile") << "a file wins over the catalogue";
}

TEST_F(TemplateCatalogTest, NamesNoEntryKnowsStillFail) {
    // Each path fails for its own reason: no entry fits "chair", a catalogue does not serve
    // subfolders, the third folder has none, and "lamp_" lacks the underscore that "*_lamp_*"
    // wants before the word.
    for (const char* path :
         {"Test/Catalog/chair", "Test/Catalog/sub/bed_01", "Test/NoCatalog/bed_01", "Test/Catalog/lamp_"}) {
        SCOPED_TRACE(path);
        ExpectError(std::string("asset '") + path + "' not found");
        EXPECT_FALSE(assets().Exists(path));
        EXPECT_EQ(assets().Load(path), nullptr);
    }
    EXPECT_TRUE(assets().Exists("Test/Catalog/bed_royal"));
}

TEST_F(TemplateCatalogTest, ARuleWinsOverTheCatalogue) {
    assets().AddRule("Test/Catalog/", [](std::string_view path) -> std::optional<Json> {
        // Returning nullopt passes the path on, so "bed_04" still reaches the catalogue although
        // the rule's prefix covers it.
        if (!path.ends_with("bed_03")) return std::nullopt;
        return Json{{"name", "FromRule"}};
    });
    EXPECT_EQ(assets().Load("Test/Catalog/bed_03")->name(), "FromRule");
    EXPECT_EQ(assets().Load("Test/Catalog/bed_04")->name(), "bed_04");
}

TEST_F(TemplateCatalogTest, BadLinesAreReportedAndLeftOutAndTheRestIsKept) {
    const Json catalogue = Json::parse(R"({
      "bases": { "Box": { "defaults": { "size": [1, 1, 1] },
                          "template": { "name": "${name}", "components": [
                            { "type": "MeshFilter", "fields": { "mesh": "${kind}", "size": "${size}" } } ] } },
                 "Broken": { "defaults": [] } },
      "entries": [
        { "match": "good*", "base": "Box", "set": { "kind": "Good" } },
        "chair",
        { "base": "Box", "set": { "kind": "X" } },
        { "match": "a*", "names": ["a"], "base": "Box", "set": { "kind": "X" } },
        { "match": "", "base": "Box", "set": { "kind": "X" } },
        { "names": ["b*"], "base": "Box", "set": { "kind": "X" } },
        { "names": ["c"], "base": "Nope", "set": { "kind": "X" } },
        { "names": ["d"], "base": "Box" },
        { "names": ["e"], "base": "Box", "set": [1] },
        { "names": ["good_twice", "f"], "base": "Box", "set": { "kind": "First" } },
        { "names": ["good_twice"], "base": "Box", "set": { "kind": "Second" } }
      ] })");
    // The indices count every entry from zero, broken ones included. Entry 7 is absent because it
    // is well formed: its missing value shows only when its template is parsed, further down.
    const char* expected[] = {
        "bases.Broken: needs a \"template\" object",   "entries[1]: must be an object",
        "entries[2]: needs either \"match\"",          "entries[3]: needs either \"match\"",
        "entries[4]: match: must be a name pattern",   "entries[5]: names: must be a list of model names",
        "entries[6]: base: \"Nope\" is no base",       "entries[8]: set: must be an object",
        "entries[10]: 'good_twice' is listed already",
    };
    for (const char* line : expected)
        ExpectError(line);
    auto catalog = engine::TemplateCatalog::Parse(catalogue, "test catalogue");
    ASSERT_NE(catalog, nullptr);
    // One error per bad line; a line that raised two would break the equality.
    EXPECT_EQ(catalog->errors(), static_cast<int>(std::size(expected)));
    // Names come in the order of listing. The repeated one appears once, and the names of rejected
    // entries are gone.
    EXPECT_EQ(catalog->listedNames(), (std::vector<std::string>{"d", "good_twice", "f"}));
    // The parameters are the base's defaults, then the entry's own values, then the requested
    // name, which no entry has to supply.
    EXPECT_EQ(catalog->Generate("good_1")->at("params"), Json::parse(R"({ "size": [1, 1, 1], "kind": "Good",
        "name": "good_1" })"));
    // The name also fits the pattern "good*", but a listed name goes first, and of the two
    // listings the earlier one is kept.
    EXPECT_EQ(catalog->Generate("good_twice")->at("params")["kind"], "First");
    // A bad entry is dropped whole. For example "a" stays unknown although its entry gives both a
    // pattern and a name that would fit.
    for (const char* name : {"chair", "a", "b", "c", "e"})
        EXPECT_FALSE(catalog->Knows(name)) << name;

    // A value the base needs and the entry lacks is reported by the template, as in any file.
    ExpectError("/components/0/fields/mesh: no parameter 'kind' is declared");
    const auto d = engine::Template::Parse(*catalog->Generate("d"), "Test/d", "d");
    EXPECT_GT(d->errors(), 0);

    ExpectError("not a template catalogue");
    // A document of the wrong shape gives no catalogue at all, unlike single bad lines, which are
    // only left out and counted.
    EXPECT_EQ(engine::TemplateCatalog::Parse(Json::array(), "list"), nullptr);
}

// The matcher is a free function, so a plain test without an engine is enough.
TEST(TemplatePattern, StarStandsForAnyRun) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // A star may stand for nothing, as in "bed*" with "bed", and may run over a letter that
    // follows it in the pattern: in "aXbYbZc" one star has to cover a further "b". The pattern
    // must use up the whole name, so "exact" does not fit "exactly".
    for (const Case& c :
         {Case{"bed*", "bed", true}, Case{"bed*", "bed_02", true}, Case{"bed*", "abed", false},
          Case{"*_02", "bed_02", true}, Case{"*_02", "bed_02x", false}, Case{"a*b*c", "aXbYbZc", true},
          Case{"a*b*c", "aXbYc_", false}, Case{"exact", "exact", true}, Case{"exact", "exactly", false},
          Case{"*", "", true}})
        EXPECT_EQ(engine::MatchesPattern(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
}

}  // namespace
