// The hospital scene as the plan and its rooms expand: every point of a known kind and key, nested
// under its desk; every department of the first hospital with its objects (scene root, models,
// devices and covers, furniture, click box, door, lock marker); the points every staffed
// role and every shared activity needs; each point on its agent's mesh and reachable once all areas
// are open; taps land on rooms and ground.
#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "characters/RoleEventBehaviour.h"
#include "core/RegisterAllTypes.h"
#include "data/DepartmentConfig.h"
#include "data/FurnitureDataMgr.h"
#include "data/RegionConfig.h"
#include "data/tables/StaffConfig.h"
#include "engine/assets/Assets.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshFloor.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Transform.h"
#include "hospital/DepartmentBehaviour.h"
#include "hospital/DepartmentLock.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/DepartmentNameLabel.h"
#include "hospital/DepartmentTransformMono.h"
#include "hospital/DoorCtrl.h"
#include "hospital/RegionLock.h"
#include "patients/PharmacyPoleCtrl.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Kind = SceneEventType;

// Rows of other hospitals are skipped wherever the department, region and staff tables are read,
// so the tests below say nothing about them.
constexpr int32_t kHospital = 1;

// The kinds that belong to one device of a desk. Their department is read from the desk above them
// in the tree rather than from the point itself, see DepartmentOf, and each holds a single key.
bool IsCureSide(Kind k) {
    return k == Kind::Cure || k == Kind::PrepareCure || k == Kind::CureFinish || k == Kind::CureMoveTarget ||
           k == Kind::CureFinishMoney;
}

// Decides which agent and which area mask ExpectReachable tests a point with. The stretcher's
// points are not in the list, so they are tested on the walking mesh like those of people.
bool IsCarPoint(Kind k) {
    return k == Kind::carBirth || k == Kind::carParking || k == Kind::carExit || k == Kind::carRecycle ||
           k == Kind::AmbulanceBirth || k == Kind::AmbulanceParking || k == Kind::PoliceParking;
}

// Cuts a table cell at its commas. Empty items are dropped, so "a,,b" gives two items, and an
// empty cell gives an empty list, on which the callers' at(0) throws. Blanks around a name are
// kept and would make a lookup by that name miss.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

// A treatment clinic: its cure devices are named objects, numbered from 1.
bool IsClinic(const Config::DepartmentCell& row) {
    // Rests on the order of the enum: every type numbered below Reception counts as a clinic. A
    // new type placed before Reception is at once asked for devices, cure points and device staff.
    return row.type() < static_cast<int32_t>(DepartmentType::Reception);
}

// Names a point in failure messages by its full path, since many points can share an object name.
// The walk goes upward and puts each parent in front, so a point "1" under "desk" under "room"
// reads "room/desk/1" followed by its kind.
std::string Where(const RoleEventBehaviour& p) {
    std::string path = p.gameObject().name();
    for (const Transform* t = p.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path + " (" + engine::ToString(p.GetSceneEventType()) + ")";
}

// Gives each test its own freshly built hospital: SetUp reads the scene's JSON, takes out the
// controller, instantiates the rest and collects the points and department rows. The helpers then
// answer from these three members, and nothing is carried from one test to the next, so a test may
// switch areas on and off.
class SceneCheck : public testing_support::EngineTest {
  protected:
    // The types are registered before the scene is parsed, as the template names its components by
    // type. A failed ASSERT leaves SetUp early, and GoogleTest then skips the test's body, so the
    // tests can rely on scene_ being set.
    void SetUp() override {
        RegisterAllTypes();
        engine::Assets& assets = engine().Service<engine::Assets>();
        // The hospital's tree without its controller, whose start-up is not what is checked here.
        std::shared_ptr<const engine::Json> file = assets.LoadJson("Scenes/test03");
        ASSERT_NE(file, nullptr);
        // Stays null when no root child is called "scene1", which the assertion after the loop
        // catches. If several carry that name, the last one wins.
        engine::Json scene1;
        for (const engine::Json& root : (*file)["children"])
            if (root["name"] == "scene1") scene1 = root;
        ASSERT_FALSE(scene1.is_null());
        // Only the root's own components go; those of its descendants are what the tests look at.
        scene1.erase("components");
        auto& children = scene1["children"];
        // remove_if only moves the kept children to the front. The outer erase is what shortens
        // the array, and without it leftovers would stay at the end and be parsed too.
        children.erase(std::remove_if(children.begin(), children.end(),
                                      [](const engine::Json& child) { return child["name"] == "MainScene"; }),
                       children.end());
        auto t = engine::Template::Parse(scene1, "Scenes/test03", "test03/scene1");
        ASSERT_EQ(t->errors(), 0);
        scene_ = &assets.Instantiate(*t);
        for (RoleEventBehaviour* p : scene_->GetComponentsInChildren<RoleEventBehaviour>())
            points_.push_back(p);

        // The rows are kept as shared pointers, so they can be used after the table walk has
        // ended.
        const auto& table = Config::DepartmentConfig::getInstace();
        for (const std::string& key : table.GetKeys())
            if (auto row = table.getCell(key); row->hospital() == kHospital) rows_.push_back(row);
    }

    // Keeps the order of points_ and gives an empty list for a kind the scene lacks. A loop over
    // the result then checks nothing, which is why some tests first demand that it is not empty.
    std::vector<const RoleEventBehaviour*> Of(Kind kind) const {
        std::vector<const RoleEventBehaviour*> out;
        for (const RoleEventBehaviour* p : points_)
            if (p->GetSceneEventType() == kind) out.push_back(p);
        return out;
    }
    // A negative index accepts any index. The department compared is the one written on the point
    // itself, so for cure-side kinds, whose department comes from their desk, DepartmentOf has to
    // be used instead.
    bool Has(Kind kind, DepartmentType department, int32_t index = -1) const {
        for (const RoleEventBehaviour* p : points_)
            if (p->GetSceneEventType() == kind && p->GetDepartmentType() == department &&
                (index < 0 || p->Index() == index))
                return true;
        return false;
    }
    // The desk above a cure-side point: the first talk point among its parent, grandparent and
    // great-grandparent; none when none of them is one.
    static const RoleEventBehaviour* DeskAbove(const RoleEventBehaviour& p) {
        // Starts at the parent, so a point is not taken for its own desk. Levels 0, 1 and 2 are
        // the parent, grandparent and great-grandparent.
        const Transform* t = p.transform().parent();
        for (int level = 0; level < 3 && t; ++level, t = t->parent()) {
            // An object that is no point, or a point of another kind, is passed over but still
            // uses up one of the three levels.
            const auto* up = t->gameObject().GetComponent<RoleEventBehaviour>();
            if (up && up->GetSceneEventType() == Kind::talk) return up;
        }
        return nullptr;
    }
    // A cure-side point takes the department of its desk, whatever its own field says. Without a
    // desk it falls back to its own field, as all other kinds do.
    DepartmentType DepartmentOf(const RoleEventBehaviour& p) const {
        if (IsCureSide(p.GetSceneEventType()))
            if (const RoleEventBehaviour* desk = DeskAbove(p)) return desk->GetDepartmentType();
        return p.GetDepartmentType();
    }
    // Builds the area's object name from its number, so region 2 is looked up as "Scene02_quyu02".
    // Gives null when the scene has no such object, and the callers check for that.
    GameObject* Area(int32_t region) const {
        Transform* t = scene_->transform().Find("Scene02_quyu0" + std::to_string(region));
        return t ? &t->gameObject() : nullptr;
    }

    // The shape an object is drawn as: its mesh's name.
    static std::string KindOf(const GameObject& object) {
        // Two objects count as the same kind when their mesh names are equal; size, place and
        // material play no part.
        const auto* mesh = object.GetComponent<engine::MeshFilter>();
        return mesh ? mesh->sharedMesh().name : std::string("no mesh");
    }
    // The kind the furniture catalogue gives a model, so a piece placed in a room is the catalogue's.
    std::string CatalogueKind(const std::string& model) {
        // A copy is instantiated just to read its mesh name. A missing template gives its own
        // text, different from "no mesh", so a failure shows which of the two is lacking.
        auto t = engine().Service<engine::Assets>().Load("Prefab/Scene/" + model);
        return t ? KindOf(engine().Service<engine::Assets>().Instantiate(*t)) : "no template";
    }

    // Root of the instantiated scene. The engine holds the object; the fixture only points at it.
    GameObject* scene_ = nullptr;
    // Every point found under scene_ at set-up, whatever its kind. The pointers hold as long as
    // the scene instance does.
    std::vector<RoleEventBehaviour*> points_;
    // The department rows of the first hospital, clinics and other rooms alike.
    std::vector<Config::DepartmentConfig::CellPtr> rows_;
};

// Two points that claim the same department, kind and index would compete for one place. Each such
// key is entered in a map, and the second point to claim it is reported together with the first.
TEST_F(SceneCheck, EveryPointHasAKnownKindAndAtMostOnePointPerSingleKey) {
    ASSERT_FALSE(points_.empty());
    // The keys the point registry holds one point for.
    std::map<std::tuple<int32_t, int32_t, int32_t>, const RoleEventBehaviour*> taken;
    for (const RoleEventBehaviour* p : points_) {
        const auto kind = static_cast<int32_t>(p->GetSceneEventType());
        // The kind comes out of scene data as a number, so it can lie outside the enum. The check
        // keeps such a value from passing unseen as a kind no other test asks about.
        EXPECT_TRUE(kind >= 0 && kind < kSceneEventTypeCount) << Where(*p) << ": kind " << kind;
        const Kind k = p->GetSceneEventType();
        // Other kinds may repeat freely, for instance several waiting or stroll points with the
        // same index.
        const bool single =
            k == Kind::DoctorSit || k == Kind::CureDoctorSit || k == Kind::NurseWorkbench || IsCureSide(k);
        if (!single) continue;
        // A department has one doctor's seat, so its index is ignored: two DoctorSit points with
        // indices 1 and 2 in one department both give index 0, and the second one fails.
        const int32_t index = k == Kind::DoctorSit ? 0 : p->Index();
        // Uses the desk's department for cure-side kinds, so two desks of different departments
        // can each have a Cure point 1.
        const auto key = std::make_tuple(static_cast<int32_t>(DepartmentOf(*p)), kind, index);
        // emplace leaves an existing entry alone, so on a clash the iterator still refers to the
        // first holder and the message can name both points.
        auto [it, fresh] = taken.emplace(key, p);
        EXPECT_TRUE(fresh) << Where(*p) << " takes the key of " << Where(*it->second);
    }
}

// Checks the tree from both ends: first upward from each cure-side point to its desk, then from
// the department table down to the points each listed device needs.
TEST_F(SceneCheck, CureSidePointsLieUnderTheirDeskAndEveryDeviceHasItsCurePoints) {
    for (const RoleEventBehaviour* p : points_) {
        if (!IsCureSide(p->GetSceneEventType())) continue;
        EXPECT_NE(DeskAbove(*p), nullptr) << Where(*p) << " has no desk within three levels above it";
        // Everything between the point and its desk must be a point as well. A Cure under a
        // PrepareCure under the desk passes, while a plain grouping object in between fails.
        for (const Transform* t = p->transform().parent(); t && t != &DeskAbove(*p)->transform();
             t = t->parent())
            EXPECT_NE(t->gameObject().GetComponent<RoleEventBehaviour>(), nullptr)
                << Where(*p) << ": " << t->gameObject().name() << " between it and its desk is no point";
    }
    for (const auto& row : rows_) {
        if (!IsClinic(*row)) continue;
        const auto department = static_cast<DepartmentType>(row->type());
        // The number of names in the cell is the number of devices. Two names mean indices 1 and
        // 2, and with five kinds each that makes ten points to find.
        const int32_t devices = static_cast<int32_t>(Split(row->cureDevice()).size());
        for (int32_t i = 1; i <= devices; ++i)
            for (Kind k : {Kind::PrepareCure, Kind::Cure, Kind::CureMoveTarget, Kind::CureFinish,
                           Kind::CureFinishMoney}) {
                // Has is no use here, as it would compare the department written on the point and
                // not that of its desk.
                bool found = false;
                for (const RoleEventBehaviour* p : Of(k))
                    found |= p->Index() == i && DepartmentOf(*p) == department;
                EXPECT_TRUE(found) << engine::ToString(department) << " device " << i << " has no "
                                   << engine::ToString(k);
            }
    }
}

// The exercise walk goes at 8 / (exercise time) and ends 1 short of its point "1": to last the
// exercise time, as the running machine does, the point lies 9 from the start, on open floor.
TEST_F(SceneCheck, EveryExerciseWalkHasThePointItWalksToAndLastsTheExercise) {
    // Without this, a scene with no exercise walk would pass, as the loop would have nothing to
    // check.
    ASSERT_FALSE(Of(Kind::WalkStepStart).empty());
    engine::NavMesh& nav = engine::NavMesh::Current();
    const int32_t role = nav.GetAgentTypeIDFromName("role");
    // Area masks hold one bit per area number, so the number must be shifted; an area with number
    // 3 is bit 8.
    const int32_t walk = 1 << nav.GetAreaFromName("Walkable");
    for (const RoleEventBehaviour* p : Of(Kind::WalkStepStart)) {
        const Transform* end = p->transform().Find("1");
        ASSERT_NE(end, nullptr) << Where(*p) << " has no end point \"1\"";
        engine::NavMeshPath path;
        nav.CalculatePath(role, p->Pos(), end->position(), walk, path);
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << Where(*p);
        // The length is measured along the path, so a detour around an obstacle counts. Lengths
        // from 8.95 to 9.05 pass; at 9.05 the walk takes 8.05 / 8 of the exercise time, under one
        // percent too long.
        EXPECT_NEAR(path.Length() - 1.0f, 8.0f, 0.05f) << Where(*p) << ": the walk is not 8 at its pace";
    }
}

// Goes from the table to the scene: for each department row it finds the room by name and then
// looks for what belongs to it. Boxes, doors and lock markers are gathered from the whole scene
// and matched by the department they carry, so they need not lie under the room.
TEST_F(SceneCheck, EveryDepartmentOfTheFirstHospitalHasItsObjects) {
    DepartmentMgr::GetInstance();  // files the department rows the furniture index reads
    FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
    // Keyed by the department each component names. Where two name the same one, the later
    // replaces the earlier, in this map and in the two below.
    std::map<DepartmentType, const DepartmentBehaviour*> boxes;
    for (const DepartmentBehaviour* b : scene_->GetComponentsInChildren<DepartmentBehaviour>())
        boxes[b->GetDepartmentType()] = b;
    std::map<DepartmentType, const DoorCtrl*> doors;
    for (const DoorCtrl* d : scene_->GetComponentsInChildren<DoorCtrl>())
        doors[d->departmentType] = d;
    std::map<DepartmentType, const DepartmentLock*> locks;
    for (const DepartmentLock* l : scene_->GetComponentsInChildren<DepartmentLock>())
        locks[l->_departmentType] = l;

    // Missing parts of a room are mostly EXPECTs, so that one run lists them together. An ASSERT
    // ends the whole test, and the departments after it are then not looked at.
    for (const auto& row : rows_) {
        const auto department = static_cast<DepartmentType>(row->type());
        const std::string name = engine::ToString(department);
        SCOPED_TRACE(name);
        GameObject* area = Area(row->region());
        ASSERT_NE(area, nullptr) << "no area " << row->region();
        // Only the first name of the cell is the room. It also names the open model, a child with
        // the same name as its parent, and with "_lock" added the locked model.
        const std::string objName = Split(row->ObjName()).at(0);
        Transform* room = area->transform().Find(objName);
        ASSERT_NE(room, nullptr) << objName << " is not a child of " << area->name();
        EXPECT_NE(room->gameObject().GetComponent<DepartmentTransformMono>(), nullptr) << "no scene root";
        EXPECT_NE(room->Find(objName), nullptr) << "no open model";
        EXPECT_NE(room->Find(objName + "_lock"), nullptr) << "no locked model";
        const Transform* label = room->Find("Label");
        const auto* nameLabel = label ? label->gameObject().GetComponent<DepartmentNameLabel>() : nullptr;
        EXPECT_TRUE(nameLabel && nameLabel->departmentType == department)
            << "the room's label names another department";

        if (IsClinic(*row)) {
            const std::vector<std::string> devices = Split(row->cureDevice());
            const std::vector<std::string> covers = Split(row->cureDevice_lock());
            for (const std::string& device : devices)
                EXPECT_NE(room->Find(device), nullptr) << "no device " << device;
            // Starts at 1, so the first cover name is not looked for: of three names, the second
            // and third must be in the room.
            for (size_t i = 1; i < covers.size(); ++i)
                EXPECT_NE(room->Find(covers[i]), nullptr)
                    << "no cover " << covers[i] << " beside the devices";
        }
        // Each furniture type of the department must stand in the room as its level 1 model, under
        // the model's own name. The mesh is then compared with the catalogue's, as a matching name
        // alone could sit on a different shape.
        for (int32_t type : furniture.FurnitureConfigAllTypes(department)) {
            const std::string model =
                furniture.GetDepartmentFurnitureLevelupCell(department, type, 1).model();
            Transform* piece = room->Find(model);
            EXPECT_NE(piece, nullptr) << "no furniture " << model << " (type " << type << ")";
            // A missing piece has already been reported; the test goes on to the next type without
            // touching the null pointer.
            if (piece) {
                EXPECT_EQ(KindOf(piece->gameObject()), CatalogueKind(model)) << model;
            }
        }

        // operator[] adds a null entry for a department that has no box, and the assertion below
        // turns that into a failure. Doors and lock markers are looked up the same way.
        const DepartmentBehaviour* box = boxes[department];
        ASSERT_NE(box, nullptr) << "no click box";
        // The tap test at the end casts a ray with a mask of just this layer, so a box on another
        // layer would not be hit by it.
        EXPECT_EQ(box->gameObject().layer(), engine::LayerMask::NameToLayer("Department"));
        const auto* collider = box->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_NE(collider, nullptr) << "the click box has no box";
        EXPECT_TRUE(collider->isTrigger());
        const DoorCtrl* door = doors[department];
        ASSERT_NE(door, nullptr) << "no door";
        // The layer keeps doors out of the way of taps: the mask of clickable layers in the tap
        // test leaves DoorBox out.
        EXPECT_EQ(door->gameObject().layer(), engine::LayerMask::NameToLayer("DoorBox"));
        const auto* doorBox = door->gameObject().GetComponent<engine::BoxCollider>();
        EXPECT_TRUE(doorBox && doorBox->isTrigger()) << "the door has no trigger";
        if (department == DepartmentType::Pharmacy) {
            EXPECT_FALSE(room->gameObject().GetComponentsInChildren<PharmacyPoleCtrl>().empty())
                << "no gate before the counters";
        }
        const DepartmentLock* lock = locks[department];
        ASSERT_NE(lock, nullptr) << "no lock marker";
        EXPECT_FALSE(lock->gameObject().GetComponentsInChildren<engine::TextMesh>(true).empty())
            << "no 3D text";
    }
}

// The ground an object covers, seen from above: min x, min z, max x, max z.
std::array<float, 4> Footprint(const GameObject& object) {
    // The first of the three that the object has decides: a floor's outline goes before a box, and
    // a box before a mesh. An object with both a box and a mesh is measured by its box.
    engine::Bounds b;
    if (const auto* floor = object.GetComponent<engine::NavMeshFloor>()) {
        const std::vector<Vector3> outline = floor->WorldOutline();
        // Both corners start at the first outline point, so no made-up start value can widen the
        // result. An outline without points throws here.
        Vector3 lo = outline.at(0), hi = outline.at(0);
        for (const Vector3& p : outline) {
            // glm::min and glm::max work on each axis separately, so lo and hi need not be points
            // of the outline, and a slanted outline gives the upright rectangle around it.
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        b = engine::Bounds::FromMinMax(lo, hi);
    } else if (const auto* box = object.GetComponent<engine::BoxCollider>()) {
        b = box->bounds();
    } else if (const auto* mesh = object.GetComponent<engine::MeshFilter>()) {
        // The mesh's size is used as it stands, centred on the object's position; scale and
        // rotation are not applied.
        b = {object.transform().position(), mesh->sharedMesh().size};
    }
    // Height is dropped here. A centre of (10, 0, 5) with extents of (4, 1, 3) gives 6, 2, 14, 8.
    const Vector3 lo = b.center - b.extents(), hi = b.center + b.extents();
    return {lo.x, lo.z, hi.x, hi.z};
}

// Each area's objects stand where the area manager looks them up by the names of its row (under
// the scene's root; the public grounds under the area) and cover the ground of the area's floor.
TEST_F(SceneCheck, EveryAreaHasItsObjectsWhereTheGameLooksAndEachCoversTheAreasFloor) {
    // Markers by the area number they carry, for the rows that name a lock further down.
    std::map<int32_t, const RegionLock*> locks;
    for (const RegionLock* lock : scene_->GetComponentsInChildren<RegionLock>(true))
        locks[lock->regionID] = lock;
    const auto& table = Config::RegionConfig::getInstace();
    // Counts the rows that pass the hospital filter, so that a table without any such row cannot
    // make the test pass.
    size_t areas = 0;
    for (const std::string& key : table.GetKeys()) {
        const auto row = table.getCell(key);
        if (row->hospital() != kHospital) continue;
        ++areas;
        SCOPED_TRACE(row->name());
        Transform* area = scene_->transform().Find(row->name());
        ASSERT_NE(area, nullptr) << "not under the scene's root";
        EXPECT_NE(area->Find(row->publicObjName()), nullptr) << "no public grounds " << row->publicObjName();
        Transform* floor = area->Find("Floor");
        ASSERT_NE(floor, nullptr);
        // The area's floor is the measure for everything collected in covering.
        const auto ground = Footprint(floor->gameObject());
        std::vector<const GameObject*> covering;
        // Pointers to the row's own strings, which stay valid because row holds the cell for the
        // whole round. An empty name means the area has no such object, and it is left out.
        for (const std::string* name : {&row->lockName(), &row->buildName(), &row->canUnLockName()}) {
            if (name->empty()) continue;
            Transform* object = scene_->transform().Find(*name);
            ASSERT_NE(object, nullptr) << *name << " is not under the scene's root";
            covering.push_back(&object->gameObject());
        }
        // Only an area with a lock object needs a marker. contains is asked first, as operator[]
        // would add a null entry that the next line would follow.
        if (!row->lockName().empty()) {
            ASSERT_TRUE(locks.contains(row->region())) << "no lock marker";
            covering.push_back(&locks[row->region()]->gameObject());
        }
        // The drawn ground is optional, but where there is one it must match the floor too.
        if (Transform* drawn = area->Find("Ground")) covering.push_back(&drawn->gameObject());
        for (const GameObject* object : covering) {
            // All four edges must agree to within 0.001, so an object that is larger than the
            // floor fails just like one that is too small.
            const auto cover = Footprint(*object);
            for (size_t i = 0; i < 4; ++i)
                EXPECT_NEAR(cover[i], ground[i], 1e-3f) << object->name() << " does not cover the floor";
        }
    }
    EXPECT_EQ(areas, 4u);
}

// A point that follows a piece of furniture names an object of its department's room.
TEST_F(SceneCheck, EveryUnlockObjectAPointNamesIsInItsDepartmentsRoom) {
    // An area that is missing leaves its departments out of the map, and a room that is missing is
    // stored as null. Both show up below as a null room once a point asks for it.
    std::map<DepartmentType, Transform*> rooms;
    for (const auto& row : rows_)
        if (GameObject* area = Area(row->region()))
            rooms[static_cast<DepartmentType>(row->type())] =
                area->transform().Find(Split(row->ObjName()).at(0));
    size_t following = 0;
    for (const RoleEventBehaviour* p : points_) {
        // An empty name means the point does not follow any furniture.
        if (p->UnLockObjName().empty()) continue;
        ++following;
        Transform* room = rooms[p->GetDepartmentType()];
        ASSERT_NE(room, nullptr) << Where(*p) << ": no room for " << engine::ToString(p->GetDepartmentType());
        EXPECT_NE(room->Find(p->UnLockObjName()), nullptr)
            << Where(*p) << " follows " << p->UnLockObjName() << ", which " << room->gameObject().name()
            << " lacks";
    }
    // Guards against a scene in which no point names an object, where the loop would check
    // nothing.
    EXPECT_GT(following, 0u);
}

// Which points a role that a department staffs works at; the index is the staff slot where given.
struct RoleNeed {
    RoleType role;
    // Every kind in the list is needed, not just one of them.
    std::vector<Kind> kinds;
    // With this off, one point of the kind in the department is enough, whatever its index and
    // however many staff there are.
    bool bySlot = false;         // a point whose Index is the staff slot
    // Takes precedence over bySlot: a point of the kind anywhere in the scene then meets the need.
    bool anyDepartment = false;  // shared points, not the department's own
};
// A role may have several entries, and all of them apply. Cleaners need the points of their own
// department and also the temporary ones, which may lie anywhere.
const RoleNeed kRoleNeeds[] = {
    {RoleType::Doctor, {Kind::DoctorSit}},
    {RoleType::Nurse, {Kind::NurseIdle}},
    {RoleType::Reception, {Kind::talk}, true},
    {RoleType::WardNurse, {Kind::NurseIdle}, true},
    {RoleType::RecoveryNurse, {Kind::NurseIdle}, true},
    {RoleType::PharmacyNurse, {Kind::NurseIdle, Kind::FindMedicine}, true},
    {RoleType::Cleaners, {Kind::CreatCleaner, Kind::CleanerTool}},
    {RoleType::Cleaners, {Kind::TempCreatCleaner, Kind::TempCleanerTool}, false, true},
    {RoleType::RealCleaners, {Kind::CleanerWipe}, false, true},
    {RoleType::Cook, {Kind::Cooking, Kind::CookSetFood}},
    {RoleType::Waiter, {Kind::WaiterIdle}},
    {RoleType::CasualtyNurse, {Kind::CasualtyNurseFind, Kind::CasualtyCure}},
    {RoleType::Dean, {Kind::DeanSit, Kind::DeanSofa, Kind::DeanFind, Kind::DeanDrinking}},
    {RoleType::Ambulance, {Kind::AmbulanceBirth, Kind::AmbulanceParking}, false, true},
    {RoleType::Stretcher, {Kind::StretcherParking, Kind::StretcherGetOn}, false, true},
};

TEST_F(SceneCheck, EveryRoleADepartmentStaffsHasItsPoints) {
    const auto& staff = Config::StaffConfig::getInstace();
    // A set, as several rows of the table can describe the same post; each post is checked once.
    std::set<std::tuple<int32_t, int32_t, int32_t>> staffed;  // department, role, slot
    for (const std::string& key : staff.GetKeys())
        if (auto cell = staff.getCell(key); cell->hospital() == kHospital)
            staffed.emplace(cell->department(), cell->roletype(), cell->type());
    ASSERT_FALSE(staffed.empty());
    for (const auto& [department, role, slot] : staffed) {
        bool known = false;
        // The loop runs on after a match, because a second entry for the same role has to be
        // checked as well.
        for (const RoleNeed& need : kRoleNeeds) {
            if (static_cast<int32_t>(need.role) != role) continue;
            known = true;
            for (Kind k : need.kinds) {
                const auto d = static_cast<DepartmentType>(department);
                // For a PharmacyNurse in slot 2 this asks the department for a NurseIdle and a
                // FindMedicine with index 2; for a Nurse any NurseIdle of the department will do.
                const bool found = need.anyDepartment ? !Of(k).empty() : Has(k, d, need.bySlot ? slot : -1);
                EXPECT_TRUE(found) << engine::ToString(static_cast<RoleType>(role)) << " slot " << slot
                                   << " of " << engine::ToString(d) << " has no " << engine::ToString(k);
            }
        }
        // A role that the staff table uses but kRoleNeeds lacks fails here, so a new role cannot
        // go unchecked: it needs an entry above.
        EXPECT_TRUE(known) << "no points are known for role " << role;
    }
    // The clinics' device staff and repairs, per device.
    for (const auto& row : rows_) {
        if (!IsClinic(*row)) continue;
        const auto d = static_cast<DepartmentType>(row->type());
        // These kinds carry their department themselves, so Has can be used, with the device
        // number from 1 as the index.
        for (int32_t i = 1; i <= static_cast<int32_t>(Split(row->cureDevice()).size()); ++i)
            for (Kind k : {Kind::CureDoctorSit, Kind::NurseWorkbench, Kind::DepartmentDeviceFix,
                           Kind::DepartmentErrorEffect})
                EXPECT_TRUE(Has(k, d, i))
                    << engine::ToString(d) << " device " << i << " has no " << engine::ToString(k);
    }
}

TEST_F(SceneCheck, TheSharedActivitiesHaveEnoughPointsForABusyHospital) {
    // Lower limits, so points can be added to the scene freely; taking some away fails only below
    // these numbers.
    const std::pair<Kind, size_t> minimum[] = {
        {Kind::birth, 3},
        {Kind::recycle, 1},
        {Kind::stroll, 8},
        {Kind::PublicSit, 12},
        {Kind::Trash, 8},
        {Kind::TrashBox, 2},
        {Kind::buyCoke, 2},
        {Kind::Drinking, 2},
        {Kind::carBirth, 1},
        {Kind::carParking, 5},
        {Kind::carExit, 1},
        {Kind::carRecycle, 1},
        {Kind::PoliceParking, 1},
        {Kind::DeathAppear, 2},
        {Kind::StaffRestSleep, 2},
        {Kind::StaffRestPlay, 1},
        {Kind::StaffRestComputer, 1},
        {Kind::StaffRestSleepToBed, 2},
        {Kind::GetFood, 1},
        {Kind::EatFood, 4},
        {Kind::BuyMedicine, 1},
        {Kind::HospitalBed, 4},
        {Kind::RunningMachine, 2},
        {Kind::WalkStepStart, 1},
        {Kind::StaffScolded, 1},
        {Kind::PatientGuideWait, 1},
    };
    for (const auto& [kind, count] : minimum)
        EXPECT_GE(Of(kind).size(), count) << engine::ToString(kind);
    for (RoleSex sex : {RoleSex::Man, RoleSex::Woman}) {
        // The comparisons below give true or false, which add 1 or 0 to the counts.
        size_t toilets = 0, basins = 0;
        for (const RoleEventBehaviour* p : points_) {
            const Kind k = p->GetSceneEventType();
            // Both toilet kinds go into one count, so two of one and one of the other make the
            // three asked for.
            toilets += (k == Kind::ToiletShit || k == Kind::ToiletPee) && p->RoleSex() == sex;
            basins += k == Kind::Wash && p->RoleSex() == sex;
        }
        EXPECT_GE(toilets, 3u) << engine::ToString(sex);
        EXPECT_GE(basins, 1u) << engine::ToString(sex);
    }
    // Each area that is built has its crew's spots; every desk a line to stand and sit in.
    for (int32_t region = 2; region <= 4; ++region)
        for (Kind k : {Kind::BuildingWorker, Kind::BuildingExcavator}) {
            // Counted per area, since three spots in one area would not help the other two.
            size_t n = 0;
            for (const RoleEventBehaviour* p : Of(k))
                n += p->Region() == region;
            EXPECT_GE(n, 1u) << "area " << region << " " << engine::ToString(k);
        }
    for (const RoleEventBehaviour* desk : Of(Kind::talk)) {
        size_t waits = 0, seats = 0;
        // Searches the desk's whole subtree, so a waiting point counts for the desk it is nested
        // under. The desk itself is a talk point and adds to neither count.
        for (const RoleEventBehaviour* p : desk->gameObject().GetComponentsInChildren<RoleEventBehaviour>()) {
            waits += p->GetSceneEventType() == Kind::wait;
            seats += p->GetSceneEventType() == Kind::sitWait;
        }
        // Exactly one: a second wait point under the desk fails as much as none.
        EXPECT_EQ(waits, 1u) << Where(*desk);
        // The desks of the stays line their patients up standing: a seat there would be held
        // and never sat on.
        const DepartmentType d = desk->GetDepartmentType();
        if (d == DepartmentType::Ward || d == DepartmentType::Recovery || d == DepartmentType::Pharmacy) {
            EXPECT_EQ(seats, 0u) << Where(*desk);
        } else {
            EXPECT_GE(seats, 3u) << Where(*desk);
        }
    }
}

// Each point (of the given areas; 0 for the grounds outside them) stands on the mesh of its agent
// type and can be reached from the first birth, or the first car birth for cars.
void ExpectReachable(const std::vector<RoleEventBehaviour*>& points, const std::set<int32_t>& regions) {
    // Returns void, as the ASSERT macros require. A failed ASSERT leaves only this function, and
    // the calling test goes on with its next line.
    engine::NavMesh& nav = engine::NavMesh::Current();
    const int32_t role = nav.GetAgentTypeIDFromName("role");
    const int32_t car = nav.GetAgentTypeIDFromName("car");
    // A negative number would mean the agent type is not known by that name, and the queries below
    // would be asked for the wrong mesh.
    ASSERT_GE(role, 0);
    ASSERT_GE(car, 0);
    const int32_t walk = 1 << nav.GetAreaFromName("Walkable");
    // Car mode's areas: none of the pedestrians' ones.
    int32_t drive = engine::NavMesh::AllAreas;
    // Starts with all bits set and clears one for each pedestrian area. A name without an area
    // gives a negative number and is skipped, as shifting by it would be undefined.
    for (const char* area : {"Not Walkable", "Walkable", "parking"})
        if (const int32_t id = nav.GetAreaFromName(area); id >= 0) drive &= ~(1 << id);
    const RoleEventBehaviour* birth = nullptr;
    const RoleEventBehaviour* carBirth = nullptr;
    for (const RoleEventBehaviour* p : points) {
        // The first of each kind in the list becomes the start of the paths. They are chosen
        // before the region filter, so the start is the same whichever areas are asked for.
        if (!birth && p->GetSceneEventType() == Kind::birth) birth = p;
        if (!carBirth && p->GetSceneEventType() == Kind::carBirth) carBirth = p;
    }
    ASSERT_TRUE(birth && carBirth);
    for (const RoleEventBehaviour* p : points) {
        // A negative region counts as 0, the grounds, so such points are tested whenever 0 is in
        // the set.
        if (!regions.contains(std::max(p->Region(), 0))) continue;
        const bool isCar = IsCarPoint(p->GetSceneEventType());
        const int32_t agent = isCar ? car : role;
        const int32_t mask = isCar ? drive : walk;
        // The search reaches 0.5 but a hit counts only within 0.05 on the ground plane. A point
        // 0.2 beside the mesh thus finds a position and is still reported as off it. Height is set
        // to 0 on both sides, so a point may float above the floor.
        const auto hit = nav.SamplePosition(agent, p->Pos(), 0.5f, mask);
        const bool on = hit && glm::distance(Vector3(hit->position.x, 0, hit->position.z),
                                             Vector3(p->Pos().x, 0, p->Pos().z)) < 0.05f;
        EXPECT_TRUE(on) << Where(*p) << " at (" << p->Pos().x << ", " << p->Pos().z << ") is off the "
                        << (isCar ? "car" : "walking") << " mesh";
        // A point off the mesh is reported once and gets no path check, which would only repeat
        // the same trouble.
        if (!on) continue;
        engine::NavMeshPath path;
        // The path uses the same agent and mask as the sampling. It must be complete: a path that
        // ends at the nearest spot it can get to does not count.
        nav.CalculatePath(agent, (isCar ? carBirth : birth)->Pos(), p->Pos(), mask, path);
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << Where(*p) << " cannot be reached";
    }
}

// A strolling patient walks to a spot drawn up to 1 from its stroll point: every such spot (of the
// given areas) can be walked to from the first birth, as the stroll point itself.
void ExpectStrollSpotsReachable(const std::vector<RoleEventBehaviour*>& points,
                                const std::set<int32_t>& regions) {
    engine::NavMesh& nav = engine::NavMesh::Current();
    const int32_t role = nav.GetAgentTypeIDFromName("role");
    const int32_t walk = 1 << nav.GetAreaFromName("Walkable");
    // Like ExpectReachable, starts from the first birth in the list, whichever areas are open.
    const auto birth = std::find_if(points.begin(), points.end(), [](const RoleEventBehaviour* p) {
        return p->GetSceneEventType() == Kind::birth;
    });
    ASSERT_NE(birth, points.end());
    // Sixteen directions are 22.5 degrees apart. With the two radii that makes 32 spots around
    // each stroll point, a sample of the disc and not all of it.
    constexpr int32_t kDirections = 16;
    size_t strolls = 0;
    for (const RoleEventBehaviour* p : points) {
        if (p->GetSceneEventType() != Kind::stroll || !regions.contains(std::max(p->Region(), 0))) continue;
        ++strolls;
        for (float radius : {0.5f, 1.0f})
            for (int32_t i = 0; i < kDirections; ++i) {
                // Yaw 0 points along z and grows towards x: for i = 4 it is a quarter turn, sine 1
                // and cosine 0, so at radius 0.5 the spot lies 0.5 further along x.
                const float yaw = 2.0f * 3.14159265f * static_cast<float>(i) / kDirections;
                const Vector3 spot = p->Pos() + radius * Vector3(std::sin(yaw), 0, std::cos(yaw));
                engine::NavMeshPath path;
                nav.CalculatePath(role, (*birth)->Pos(), spot, walk, path);
                EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete)
                    << Where(*p) << ": the spot (" << spot.x << ", " << spot.z << ") cannot be walked to";
            }
    }
    // Fails when the given areas hold no stroll point at all, since nothing would have been
    // tested.
    EXPECT_GT(strolls, 0u);
}

TEST_F(SceneCheck, EveryPointIsOnItsAgentsMeshAndReachableOnceAllAreasAreOpen) {
    // 0 stands for the grounds outside the areas, so this set takes in the whole scene with every
    // area active.
    ExpectReachable(points_, {0, 1, 2, 3, 4});
    ExpectStrollSpotsReachable(points_, {0, 1, 2, 3, 4});
}

// Every set of open areas the game can reach carries the hospital on its own floors: the first
// area alone at the first start, and each later one only once the departments of those before it
// are open (an area asks for more open departments than the areas before it hold without it).
// The handymen's and sweepers' start and tool points are where the registry looks for them: by
// the tool room while its area is open, at the temporary points while it is shut.
TEST_F(SceneCheck, EverySetOfOpenAreasTheGameCanReachWorksOnItsOwn) {
    // Tries all eight combinations of the three later areas, drops those the table's conditions
    // rule out, and for each of the rest switches the areas on or off and repeats the reachability
    // checks on what is left.
    std::map<int32_t, int32_t> departments;  // area -> departments in it
    for (const auto& row : rows_)
        ++departments[row->region()];
    std::map<int32_t, int32_t> asked;  // area -> open departments it asks for
    const auto& table = Config::RegionConfig::getInstace();
    for (const std::string& key : table.GetKeys())
        if (auto row = table.getCell(key); row->hospital() == kHospital)
            asked[row->region()] = row->unLockDepartmentNum();
    // Stays 0 when the hospital has no tool room, which the assertion below rejects.
    int32_t toolRoomArea = 0;
    for (const auto& row : rows_)
        if (row->type() == static_cast<int32_t>(DepartmentType::ToolRoom)) toolRoomArea = row->region();
    ASSERT_GE(toolRoomArea, 1);

    size_t reachable = 0;
    // Bit 0 stands for area 2, bit 1 for area 3 and bit 2 for area 4. Mask 5, with bits 0 and 2,
    // therefore opens areas 2 and 4.
    for (int32_t mask = 0; mask < 8; ++mask) {
        // The grounds and the first area are open in every combination.
        std::set<int32_t> open = {0, 1};
        for (int32_t area = 2; area <= 4; ++area)
            if (mask & (1 << (area - 2))) open.insert(area);
        bool canReach = true;
        for (int32_t area = 2; area <= 4; ++area) {
            if (!open.contains(area)) continue;
            // Counts the departments of the open areas with a lower number. If areas 1 and 2 held
            // 5 and 4, area 3 could ask for up to 9 with area 2 open, but only 5 with it shut. One
            // area asking for too much rules out the whole combination.
            int32_t before = 0;
            for (int32_t earlier : open)
                if (earlier >= 1 && earlier < area) before += departments[earlier];
            canReach &= asked[area] <= before;
        }
        if (!canReach) continue;
        ++reachable;
        std::ostringstream name;
        name << "open areas";
        for (int32_t area : open)
            if (area >= 1) name << ' ' << area;
        SCOPED_TRACE(name.str());
        for (int32_t area = 2; area <= 4; ++area) {
            ASSERT_NE(Area(area), nullptr);
            // Sets all three areas each time, shut ones included, because the state of the
            // previous combination is still in place. It has to come before the checks below,
            // which query the current mesh.
            Area(area)->SetActive(open.contains(area));
        }
        ExpectReachable(points_, open);
        ExpectStrollSpotsReachable(points_, open);
        const bool toolRoomOpen = open.contains(toolRoomArea);
        for (Kind k : toolRoomOpen ? std::vector<Kind>{Kind::CreatCleaner, Kind::CleanerTool}
                                   : std::vector<Kind>{Kind::TempCreatCleaner, Kind::TempCleanerTool}) {
            // One usable point of each kind is enough. A point on the grounds counts as well,
            // since 0 is in every set.
            size_t usable = 0;
            for (const RoleEventBehaviour* p : Of(k))
                usable += open.contains(std::max(p->Region(), 0));
            EXPECT_GT(usable, 0u) << "no " << engine::ToString(k) << " point in the open areas";
        }
    }
    // Areas that open strictly in order leave masks 0, 1, 3 and 7. A higher count means some area
    // asks for too few departments and could be opened ahead of an earlier one.
    EXPECT_EQ(reachable, 4u) << "the areas open one after the other";
}

// Casts rays straight down in place of a player's taps. Rooms must answer with their own box, open
// ground with the ground layer, and the camera's range must hold every floor.
TEST_F(SceneCheck, ATapOnARoomHitsItsBoxAndOnOpenGroundTheGround) {
    const int32_t department = engine::LayerMask::GetMask({"Department"});
    // Everything except these three layers, so whatever else has a collider can get in the way of
    // a tap and is found by the test.
    const int32_t clickable = ~engine::LayerMask::GetMask({"DoorBox", "Ghost", "Ignore Raycast"});
    // A layer number, not a mask: it is compared with the layer of the object hit, while the two
    // values above are bit sets for the ray.
    const int32_t ground = engine::LayerMask::NameToLayer("CameraLook");
    const engine::Bounds range = scene_->transform()
                                     .Find("CameraBounds/CameraRange")
                                     ->gameObject()
                                     .GetComponent<engine::BoxCollider>()
                                     ->bounds();
    for (const DepartmentBehaviour* box : scene_->GetComponentsInChildren<DepartmentBehaviour>()) {
        const Vector3 centre = box->transform().position();
        // Starts 50 above the box's position and is cast for 100, so it covers heights from 50
        // above to 50 below.
        const engine::Ray down{centre + Vector3(0, 50, 0), Vector3(0, -1, 0)};
        // The first mask shows that the room's box is there and not hidden by another room's; the
        // second that no other clickable object lies over it.
        for (int32_t mask : {department, clickable}) {
            const auto hit = engine::Physics::Raycast(down, 100, mask);
            ASSERT_TRUE(hit) << box->gameObject().name();
            // Compares addresses, so the box of a neighbouring room that overlaps this one fails
            // even though its layer is right.
            EXPECT_EQ(&hit->collider->gameObject(), &box->gameObject())
                << "a tap on " << box->gameObject().name();
        }
    }
    // Each corner is moved to the height of the range's centre, so only x and z decide whether it
    // lies inside.
    for (const engine::NavMeshFloor* floor : scene_->GetComponentsInChildren<engine::NavMeshFloor>(true))
        for (const Vector3& corner : floor->WorldOutline())
            EXPECT_TRUE(range.Contains(Vector3(corner.x, range.center.y, corner.z)))
                << floor->gameObject().name() << " reaches outside the camera's range";
    // The corridor between the rooms of the first area, and the pavement.
    for (const Vector3 open : {Vector3(-22, 0, -10), Vector3(0, 0, -23)}) {
        const auto hit =
            engine::Physics::Raycast({open + Vector3(0, 50, 0), Vector3(0, -1, 0)}, 100, clickable);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->gameObject().layer(), ground)
            << "a tap at (" << open.x << ", " << open.z << ") hits " << hit->collider->gameObject().name();
    }
}

}  // namespace
