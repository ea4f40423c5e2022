// Every object template the game loads by path exists and holds what its loader relies on: furniture
// models of every level, characters with the bones their hand props hang on and an animator for every
// "Action" value their animation code writes, hand props, cars and effects. Clips end with the value
// the animation-event table gives them, soon enough for the clip end (not the fall-back timer) to
// complete a callback.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <numeric>
#include <set>

#include "core/EffectName.h"
#include "data/AnimationEventParameterConfig.h"
#include "data/GlobalConfig.h"
#include "data/OtherRoleConfig.h"
#include "data/PatientConfig.h"
#include "data/tables/Cure_2ciyuanConfig.h"
#include "data/tables/Cure_bigheadConfig.h"
#include "data/tables/Cure_frogConfig.h"
#include "data/tables/Cure_poorConfig.h"
#include "data/tables/Cure_zombieConfig.h"
#include "data/tables/Function_directorConfig.h"
#include "data/tables/Function_frontdeskConfig.h"
#include "data/tables/Function_restConfig.h"
#include "data/tables/Function_securityConfig.h"
#include "data/tables/Function_toiletConfig.h"
#include "data/tables/Function_toolConfig.h"
#include "data/tables/Income_emergencyConfig.h"
#include "data/tables/Income_pharmacyConfig.h"
#include "data/tables/Income_rehabConfig.h"
#include "data/tables/Income_restaurantConfig.h"
#include "data/tables/Income_wardConfig.h"
#include "data/tables/StaffConfig.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/base/Split.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using testing::IsEmpty;

// What the animation code of a kind of character writes, and what else its loader looks for.
struct RoleNeeds {
    // Put in brackets after the model name in the character test's messages, so a report shows
    // which set of needs was applied.
    const char* kind;
    // Left empty, the animator check on the character itself is skipped altogether, so a kind
    // without actions may have no animator at all.
    std::vector<int32_t> actions = {};       // "Action" values its animator must play
    // Stands for four paths from GlobalConfig: left hand, right hand, spine and head. One missing
    // path gives one problem.
    bool bones = true;                       // hand props hang on the hands and the spine
    bool skinned = true;                     // a replacement model hides the character's own skinned meshes
    // Looked up with Transform::Find from the character's root, so an entry has to be a path that
    // works from there.
    std::vector<const char*> children = {};  // objects found by name (doors, wheels, bearers)
    std::vector<const char*> animated = {};  // children with an animator of their own
    // One list shared by the children named in animated: they are held to the same values, and it
    // has no effect while animated is empty.
    std::vector<int32_t> animatedActions = {};  // what those animators must play
};

// Both ends are included: Range(0, 4) has size 4 - 0 + 1 = 5 and holds 0, 1, 2, 3, 4. The upper
// end must not lie more than one below the lower, because a negative size would turn into a huge
// one in the cast to size_t.
std::vector<int32_t> Range(int32_t from, int32_t to) {
    std::vector<int32_t> values(static_cast<size_t>(to - from + 1));
    std::iota(values.begin(), values.end(), from);
    return values;
}

// The needs are function-local statics because RoleModels stores their addresses in its map. They
// must outlive that map, so returning a temporary or a local copy here would leave dangling
// pointers.
const RoleNeeds& Person() {
    // Every "Action" value the base animator and the patient and staff animators write.
    static const RoleNeeds needs{.kind = "person", .actions = Range(1, 109)};
    return needs;
}
// A big-head patient swaps its head for the big one: both are direct children.
const RoleNeeds& Patient() {
    // The bones and skinned flags are not set, so their defaults apply and a patient is also
    // checked for hand, spine and head bones and for a skinned mesh.
    static const RoleNeeds needs{
        .kind = "patient", .actions = Range(1, 109), .children = {"Head_01", "HeadMax_01"}};
    return needs;
}
const RoleNeeds& Ghost() {
    // Actions start at 0 here, not at 1 as for people, so nine states are needed. Both flags are
    // switched off, which leaves the child and the animator as the things checked.
    static const RoleNeeds needs{
        .kind = "ghost", .actions = Range(0, 8), .bones = false, .skinned = false, .children = {"guihun"}};
    return needs;
}
const RoleNeeds& Reaper() {
    // With both flags at their defaults, an empty object fails six checks: four bones, the skinned
    // mesh and the animator. ARoleMissingABoneOrAnActionIsReported counts on that number, so a
    // change to these needs must be carried over there.
    static const RoleNeeds needs{.kind = "reaper", .actions = Range(0, 4)};
    return needs;
}
const RoleNeeds& Excavator() {
    static const RoleNeeds needs{
        .kind = "excavator", .actions = Range(0, 2), .bones = false, .skinned = false};
    return needs;
}
const RoleNeeds& Ambulance() {
    // There are no actions, so the animator is not looked at; an ambulance passes with just its
    // two children in place.
    static const RoleNeeds needs{
        .kind = "ambulance", .bones = false, .skinned = false, .children = {"men_L", "men_R"}};
    return needs;
}
const RoleNeeds& Stretcher() {
    // The stretcher's own animator is not checked. Instead Npc1 and Npc2 must each have an
    // animator on the child object itself that plays 1, 77 and 78.
    static const RoleNeeds needs{.kind = "stretcher",
                                 .bones = false,
                                 .skinned = false,
                                 .animated = {"Npc1", "Npc2"},
                                 .animatedActions = {1, 77, 78}};
    return needs;
}

// The first two constants are compared with patientType() of the patient table. The ambulance and
// stretcher values are compared with roletype() of the staff table, and the excavator value with
// roletype() of the other-role table.
constexpr int32_t kPatientGhost = 3;
constexpr int32_t kPatientReaper = 5;
constexpr int32_t kRoleAmbulance = 17;
constexpr int32_t kRoleStretcher = 18;
constexpr int32_t kRoleExcavator = 101;

// Each furniture table with its rows, by name for the messages.
template <class Table>
void VisitFurniture(const char* name,
                    const std::function<void(const std::string&, const FurnitureDataCell&)>& visit) {
    // The keys come from the same table as the cells, which is why the cell is dereferenced
    // without a null check. The row reference is handed straight to the visitor, which should copy
    // what it wants to keep.
    Table& table = Table::getInstace();
    for (const std::string& key : table.GetKeys())
        visit(std::string(name) + " row " + key, *table.getCell(key));
}

// The list is written out by hand. A new furniture table needs its own line here and its include
// above, otherwise its models go unchecked while the test still passes.
void ForEachFurnitureRow(const std::function<void(const std::string&, const FurnitureDataCell&)>& visit) {
    using namespace Config;
    VisitFurniture<Cure_2ciyuanConfig>("Cure_2ciyuan", visit);
    VisitFurniture<Cure_bigheadConfig>("Cure_bighead", visit);
    VisitFurniture<Cure_frogConfig>("Cure_frog", visit);
    VisitFurniture<Cure_poorConfig>("Cure_poor", visit);
    VisitFurniture<Cure_zombieConfig>("Cure_zombie", visit);
    VisitFurniture<Function_directorConfig>("Function_director", visit);
    VisitFurniture<Function_frontdeskConfig>("Function_frontdesk", visit);
    VisitFurniture<Function_restConfig>("Function_rest", visit);
    VisitFurniture<Function_securityConfig>("Function_security", visit);
    VisitFurniture<Function_toiletConfig>("Function_toilet", visit);
    VisitFurniture<Function_toolConfig>("Function_tool", visit);
    VisitFurniture<Income_emergencyConfig>("Income_emergency", visit);
    VisitFurniture<Income_pharmacyConfig>("Income_pharmacy", visit);
    VisitFurniture<Income_rehabConfig>("Income_rehab", visit);
    VisitFurniture<Income_restaurantConfig>("Income_restaurant", visit);
    VisitFurniture<Income_wardConfig>("Income_ward", visit);
}

// Every character model the tables name, with what its kind needs (a model used by several rows
// keeps the first row's needs; they agree).
std::map<std::string, const RoleNeeds*> RoleModels() {
    // The values point to the static needs above, so the map can be returned by value and copied
    // freely.
    std::map<std::string, const RoleNeeds*> models;
    const auto& patients = Config::PatientConfig::getInstace();
    for (const std::string& key : patients.GetKeys()) {
        const auto row = patients.getCell(key);
        // Patient types other than 3 and 5 fall through to the ordinary patient's needs, so a new
        // special type is held to those until it gets a case here.
        const RoleNeeds* needs = row->patientType() == kPatientGhost    ? &Ghost()
                                 : row->patientType() == kPatientReaper ? &Reaper()
                                                                        : &Patient();
        // One patient row may name several models separated by commas; each becomes an entry of
        // its own with the row's needs.
        for (const std::string& model : engine::Split(row->model(), ','))
            models.emplace(model, needs);
    }
    // The order of the three tables matters: emplace leaves an existing entry alone, so a model
    // named by both a patient row and a staff row is checked with the patient's needs.
    const auto& others = Config::OtherRoleConfig::getInstace();
    for (const std::string& key : others.GetKeys()) {
        const auto row = others.getCell(key);
        models.emplace(row->model(), row->roletype() == kRoleExcavator ? &Excavator() : &Person());
    }
    const auto& staff = Config::StaffConfig::getInstace();
    for (const std::string& key : staff.GetKeys()) {
        const auto row = staff.getCell(key);
        models.emplace(row->model(), row->roletype() == kRoleAmbulance   ? &Ambulance()
                                     : row->roletype() == kRoleStretcher ? &Stretcher()
                                                                         : &Person());
    }
    return models;
}

// Searches the first layer only and returns the first state with a matching "Action" condition and
// a clip. A state that has the condition but no clip is passed over, since it would have nothing
// to play, and the search goes on to later states.
const engine::AnimatorState* StateFor(const engine::RuntimeAnimatorController& controller, int32_t action) {
    // Calling front() on an empty list would be undefined, so a controller without layers counts
    // as playing nothing.
    if (controller.layers().empty()) return nullptr;
    for (const engine::AnimatorState& state : controller.layers().front().states)
        for (const engine::AnimatorCondition& c : state.conditions)
            if (c.parameter == "Action" && c.value == action && state.clip) return &state;
    return nullptr;
}

class TemplateCheckTest : public testing_support::EngineTest {
  protected:
    engine::Assets& assets() { return engine().Service<engine::Assets>(); }

    // The object a path makes, or none (the load logs why).
    engine::GameObject* Make(const std::string& path) {
        // The template is dereferenced only after a successful load. Callers get a plain pointer
        // that may be null and must test it before use.
        auto t = assets().Load(path);
        return t ? &assets().Instantiate(*t) : nullptr;
    }

    // The "Action" values the animator's controller lacks, as text; the controller is remembered
    // for the clip check.
    std::string MissingActions(const engine::Animator* animator, const std::vector<int32_t>& actions) {
        // Callers pass on whatever their component search returned, so a null animator is expected
        // here and reported as text, in the same words as an animator without a controller.
        if (!animator || !animator->runtimeAnimatorController()) return "no animator controller";
        const auto& controller = *animator->runtimeAnimatorController();
        // Recorded before any action is looked up, so a call with an empty action list still
        // stores the controller; the clip test depends on that. Keying by path means a controller
        // shared by several models is stored once.
        controllers_.emplace(controller.path(), animator->runtimeAnimatorController());
        std::string missing;
        for (int32_t action : actions)
            if (!StateFor(controller, action)) missing += fmt::format(" {}", action);
        // Each missing number brings its own leading space: for actions 1 and 500 with only 1
        // present, the text is "no state for Action 500". An empty result means nothing is
        // missing, and callers test for exactly that.
        return missing.empty() ? "" : "no state for Action" + missing;
    }

    // What the role object lacks for its kind, one problem per entry.
    std::vector<std::string> RoleProblems(const engine::GameObject& role, const RoleNeeds& needs) {
        // Checks do not stop at the first failure, so one run lists everything the model lacks.
        std::vector<std::string> problems;
        const Config::GlobalConfig& paths = Config::GlobalConfig::getInstace();
        if (needs.bones)
            for (const std::string* bone : {&paths.RoleLeftHandPath, &paths.RoleRightHandPath,
                                            &paths.RoleSpinePath, &paths.RoleHeadPath})
                if (!role.transform().Find(*bone)) problems.push_back("no bone " + *bone);
        if (needs.skinned && !role.GetComponentInChildren<engine::SkinnedMeshRenderer>(true))
            problems.push_back("no skinned mesh");
        for (const char* child : needs.children)
            if (!role.transform().Find(child)) problems.push_back(std::string("no child ") + child);
        // Without this guard, a kind that needs no actions would be reported for having no
        // animator controller.
        if (!needs.actions.empty()) {
            // As the character's animation component finds it: on the object, else below it.
            const auto* animator = role.GetComponent<engine::Animator>();
            if (!animator) animator = role.GetComponentInChildren<engine::Animator>(true);
            if (std::string missing = MissingActions(animator, needs.actions); !missing.empty())
                problems.push_back(missing);
        }
        for (const char* child : needs.animated) {
            const engine::Transform* t = role.transform().Find(child);
            // A missing child leads to a null animator, so it is reported as the child's name
            // followed by "no animator controller" and needs no separate check.
            const auto* animator = t ? t->gameObject().GetComponent<engine::Animator>() : nullptr;
            if (std::string missing = MissingActions(animator, needs.animatedActions); !missing.empty())
                problems.push_back(std::string(child) + ": " + missing);
        }
        return problems;
    }

    // Filled by MissingActions and read by the clip test. GoogleTest builds a new fixture object
    // for each test, so the map starts empty and holds only what the running test has looked at.
    std::map<std::string, std::shared_ptr<engine::RuntimeAnimatorController>> controllers_;
};

TEST_F(TemplateCheckTest, EveryFurnitureModelOfEveryLevelHasATemplateThatShowsItsKind) {
    std::vector<std::string> problems;
    std::set<std::string> models;
    ForEachFurnitureRow([&](const std::string& where, const FurnitureDataCell& row) {
        // Rows sharing a model are checked once, so a message about a missing template names the
        // first row that uses it.
        if (!models.insert(row.model()).second) return;
        const engine::GameObject* model = Make("Prefab/Scene/" + row.model());
        const auto* mesh = model ? model->GetComponentInChildren<engine::MeshFilter>(true) : nullptr;
        // The branches run from the most basic failure on: the later ones dereference the model
        // and its mesh, which is only valid once the earlier ones have been ruled out. A model
        // therefore adds at most one problem.
        if (!model)
            problems.push_back(where + " level " + std::to_string(row.level()) + ": no template for " +
                               row.model());
        else if (!mesh || mesh->sharedMesh().name.empty())
            problems.push_back(row.model() + ": no shape naming its kind for the drawing");
        else if (model->name() != row.model())
            problems.push_back(row.model() + ": the object is named " + model->name());
    });
    EXPECT_THAT(problems, IsEmpty());
    // Empty tables would leave the problem list empty too, so the number of distinct models is
    // checked as well.
    EXPECT_GT(models.size(), 100u) << "the furniture tables were read";
}

TEST_F(TemplateCheckTest, EveryCharacterModelHasItsBonesAndAnAnimatorForEveryActionItsKindWrites) {
    std::vector<std::string> problems;
    const auto models = RoleModels();
    for (const auto& [model, needs] : models) {
        const engine::GameObject* role = Make("Prefab/Role/" + model);
        if (!role) {
            problems.push_back(model + ": no template");
            continue;
        }
        for (const std::string& problem : RoleProblems(*role, *needs))
            problems.push_back(model + " (" + needs->kind + "): " + problem);
    }
    EXPECT_THAT(problems, IsEmpty());
    // One known model from each of the three tables shows that none of them was skipped, which an
    // empty problem list alone would not reveal.
    EXPECT_TRUE(models.contains("Npc_GuiHun") && models.contains("Excavator") &&
                models.contains("Npc_HuShi_01"))
        << "patients, other characters and staff were all read";
}

// A role without what its kind needs is reported, so the check above can fail.
TEST_F(TemplateCheckTest, ARoleMissingABoneOrAnActionIsReported) {
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    const auto problems = RoleProblems(bare, Reaper());
    // Four bones, one skinned mesh and one animator make six.
    EXPECT_EQ(problems.size(), 6u) << testing::PrintToString(problems);
    EXPECT_THAT(problems, testing::Contains("no skinned mesh"));
    EXPECT_THAT(problems, testing::Contains("no animator controller"));

    engine::GameObject* nurse = Make("Prefab/Role/Npc_HuShi_01");
    ASSERT_NE(nurse, nullptr);
    // The bone and skinned-mesh defaults stay on in these needs, so the nurse must pass those
    // checks too: ElementsAre accepts exactly one problem, the one for 500, while 1 is found.
    EXPECT_THAT(RoleProblems(*nurse, RoleNeeds{.kind = "odd", .actions = {1, 500}}),
                testing::ElementsAre("no state for Action 500"));
}

TEST_F(TemplateCheckTest, EveryPropCarAndEffectPathLoads) {
    std::vector<std::string> paths = {"Prefab/3DModel",        "Prefab/Depart3DModel",
                                      "Prefab/Prop/XuanZhong", "Effects/Fx_Attack_01",
                                      "Effects/Fx_Attack_02",  "Prefab/Car/car_low_06_jingche"};
    // The paths follow the enum's names, so a new EffectName entry is covered without a change
    // here but needs a template of the same name under Effects.
    for (const auto& [value, name] : EnumNames(EffectName{}).Entries())
        paths.push_back("Effects/" + std::string(name));
    for (const char* prop : {"ShaoZi_R",   "YouXiJi_R",   "DaGeDa_R",    "Book_L",
                             "Bi_L",       "BiJiBen_R",   "YaoHe_R",     "ChuiZi_R",
                             "YinLiao_R",  "PanZi_R",     "Cook_R",      "SaoBa_R",
                             "BoJi_L",     "BanShou_R",   "XiChenQi_R",  "XiChenQiBeiBao_Spine",
                             "ZhenGuan_R", "ChuChanQi_L", "ChuChanQi_R", "ChuiZi_2_R",
                             "DianJu_R",   "XueJia_R"})
        paths.push_back(std::string("Prefab/Prop/") + prop);
    // The number is padded to two digits: car 1 gives car_low_01 and car 12 gives car_low_12.
    for (int car = 1; car <= 12; ++car)
        paths.push_back(fmt::format("Prefab/Car/car_low_{:02}", car));
    for (int litter = 1; litter <= 4; ++litter)
        paths.push_back(fmt::format("Prefab/Scene/laji0{}", litter));

    std::vector<std::string> problems;
    for (const std::string& path : paths)
        if (!Make(path)) problems.push_back(path + ": does not load");
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(TemplateCheckTest, AnimatedPropsAndCarsPlayEveryActionTheirCodeWrites) {
    struct Case {
        std::string path;
        std::vector<int32_t> actions;
    };
    std::vector<Case> cases = {{"Prefab/Prop/ZhenGuan_R", {0, 1, 2}}, {"Effects/QiChui", {0}}};
    // A comma-separated list of paths, split below and looked up from the root of each car.
    const std::string wheels = Config::GlobalConfig::getInstace().CarWheelPath;
    for (int car = 1; car <= 12; ++car)
        cases.push_back({fmt::format("Prefab/Car/car_low_{:02}", car), {0, 1}});
    cases.push_back({"Prefab/Car/car_low_06_jingche", {0, 1}});
    std::vector<std::string> problems;
    for (const Case& c : cases) {
        const engine::GameObject* object = Make(c.path);
        if (!object) {
            problems.push_back(c.path + ": does not load");
            continue;
        }
        const auto* animator = object->GetComponentInChildren<engine::Animator>(true);
        if (std::string missing = MissingActions(animator, c.actions); !missing.empty())
            problems.push_back(c.path + ": " + missing);
        // The prop and the effect in the list have no wheels to look for, so the path prefix
        // limits this check to the cars.
        if (c.path.starts_with("Prefab/Car/"))
            for (const std::string& wheel : engine::Split(wheels, ','))
                if (!object->transform().Find(wheel)) problems.push_back(c.path + ": no wheel " + wheel);
    }
    EXPECT_THAT(problems, IsEmpty());
}

// A clip's end event carries its row's value (1 without a row), and a callback waits for the value
// it wrote: a clip must end with the value that plays it, within the 5.5 s after which the fall-back
// timer would complete the callback instead.
TEST_F(TemplateCheckTest, EveryClipEndsWithTheValueThatPlaysItAndBeforeTheFallBackTimer) {
    constexpr float kFallBackSeconds = 5.5f;
    // This loop only fills controllers_ for the checks below. It asserts instead of collecting
    // problems, because a template that failed to load would leave its clips silently unchecked.
    for (const char* path :
         {"Prefab/Role/Npc_HuShi_01", "Prefab/Role/Npc_GuiHun", "Prefab/Role/Npc_SiShen",
          "Prefab/Role/Excavator", "Prefab/Prop/ZhenGuan_R", "Effects/QiChui", "Prefab/Car/car_low_01"}) {
        const engine::GameObject* object = Make(path);
        ASSERT_NE(object, nullptr) << path;
        const auto* animator = object->GetComponentInChildren<engine::Animator>(true);
        // With no actions to look for, the result is empty exactly when the animator has a
        // controller, which has then been stored.
        ASSERT_EQ(MissingActions(animator, {}), "") << path;
    }
    const auto& table = Config::AnimationEventParameterConfig::getInstace();
    std::vector<std::string> problems;
    size_t clips = 0;
    for (const auto& [path, controller] : controllers_)
        for (const auto& layer : controller->layers())
            for (const engine::AnimatorState& state : layer.states) {
                // A state without a clip has no end event and no length to check, and it is not
                // counted.
                if (!state.clip) continue;
                ++clips;
                const std::string where = path + " " + state.clip->name() + ": ";
                const auto row = table.getCell(state.clip->name());
                // A clip without a row reports 1, so if it does not loop it may only be played by
                // Action 1; played by Action 5 it would be listed as a problem.
                const int32_t reported = row ? row->parameter() : 1;
                // A looping clip without a row is exempt from the match, but one that has a row
                // must still agree with it. Conditions on other parameters are ignored.
                for (const engine::AnimatorCondition& c : state.conditions)
                    if (c.parameter == "Action" && c.value != reported && !(state.clip->isLooping() && !row))
                        problems.push_back(where + "plays for Action " + std::to_string(c.value) +
                                           " but its end reports " + std::to_string(reported));
                if (state.clip->length() <= 0)
                    problems.push_back(where + "has no length");
                else if (!state.clip->isLooping() && state.clip->length() > kFallBackSeconds)
                    problems.push_back(where + "ends after the fall-back timer");
            }
    EXPECT_THAT(problems, IsEmpty());
    // Guards against passing on an empty or thinly filled map: at least 110 states with a clip
    // must have been examined, more than the 109 actions asked of a person.
    EXPECT_GT(clips, 109u);
}

}  // namespace
