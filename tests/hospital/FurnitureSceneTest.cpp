// Furniture in the scene: the owned pieces shown at their level (a swapped model back in its pool,
// and only there), the placement effect for a purchase while patients are about, the highlight
// copies the furniture page puts on a piece, and their blinking.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Pools.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Tweens.h"
#include "hospital/DepartmentFlash.h"
#include "hospital/DepartmentTransformMono.h"
#include "hospital/HospitalRecordFixture.h"
#include "localisation/LanguageId.h"
#include "localisation/LanguageMgr.h"
#include "support/HospitalWorld.h"

namespace {

constexpr DepartmentType kClinic = DepartmentType::CosPlay;  // open on a first run

// Each test starts with one clinic room in the scene. Purchases and highlights go through the
// manager, while Record gives the state they leave behind: the current object, the level and the
// highlight copies. Because a level change replaces the object, tests fetch it again from the
// record after each purchase, and use engine::Ref where they must know whether an old object was
// destroyed.
class FurnitureSceneTest : public HospitalRecordTest {
  protected:
    void SetUp() override {
        HospitalRecordTest::SetUp();
        data().InitDepartmentData();
        auto& assets = engine().Service<engine::Assets>();
        room = &assets.Instantiate(*assets.Load("Rooms/" + engine::ToString(kClinic)));
        // The order matters here. The room's transform is registered first, so that
        // InitDepartmentDeviceInfo can tie the records to the objects under it, and
        // UpdateDepartmentDevice then shows or hides those pieces. The last test repeats the first
        // two steps for another room.
        data().AddDepartmentTransform(kClinic, &room->transform());
        data().InitDepartmentDeviceInfo();
        mgr().UpdateDepartmentDevice(kClinic);
        StepFrames(1);
    }
    DepartmentMgr& mgr() { return DepartmentMgr::GetInstance(); }
    engine::Pools& pools() { return engine().Service<engine::Pools>(); }
    int32_t PlacementEffects() { return pools().CountOf("Fx_Place").spawned; }

    // A piece of the clinic that is not a treatment device, not owned, with three levels of three
    // different single models.
    int32_t ThreeModelPiece() {
        // Returns -1 when no piece fits, and callers assert on that before using the type. The
        // search goes by properties instead of a fixed type number, so the tests do not depend on
        // one particular row of the configuration.
        const FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
        for (const int32_t type : furniture.FurnitureConfigAllTypes(kClinic)) {
            const DepartmentDeviceData* record = data().GetDepartmentDeviceData(kClinic, type);
            // The null check comes first because the next test reads the record. The level check
            // ends the condition because the code below reads the rows of levels 1 to 3.
            if (!record || record->IsCureDevice() || mgr().IsHaveDepartmentFurniture(kClinic, type) ||
                furniture.GetDepartmentFurnitureMaxLevel(kClinic, type) < 3)
                continue;
            const std::string m1 = Model(type, 1), m2 = Model(type, 2), m3 = Model(type, 3);
            // All three pairs are compared: models A, B, A would pass the first two tests, yet
            // level 3 would then share its model with level 1 and the swap and pool checks would
            // mean little.
            if (m1 != m2 && m2 != m3 && m1 != m3 && m1.find("group") == std::string::npos) return type;
        }
        return -1;
    }
    static std::string Model(int32_t type, int32_t level) {
        return FurnitureDataMgr::GetInstance()
            .GetDepartmentFurnitureLevelupCell(kClinic, type, level)
            .model();
    }
    // The pointer is dereferenced without a test, so the caller must name a piece that has a
    // record. ThreeModelPiece returns only clinic types for which one was found.
    DepartmentDeviceData& Record(int32_t type, DepartmentType department = kClinic) {
        return *data().GetDepartmentDeviceData(department, type);
    }

    engine::GameObject* room = nullptr;
};

TEST_F(FurnitureSceneTest, ALevelChangeSwapsTheModelAndReturnsTheOldOneToItsPoolOnly) {
    const int32_t type = ThreeModelPiece();
    ASSERT_GE(type, 0) << "the clinic has a piece with three models";
    engine::GameObject* placed = Record(type).GetDepartmentDevice();
    // The reference compares equal to null once its object is destroyed, which a plain pointer
    // cannot show.
    const engine::Ref<engine::GameObject> placedRef(placed);
    EXPECT_FALSE(placed->activeSelf()) << "not owned: hidden";

    mgr().DepartmentBuyDevice(kClinic, type);
    EXPECT_EQ(Record(type).GetDepartmentDevice(), placed) << "level 1 is the piece as placed";
    EXPECT_TRUE(placed->activeSelf());
    EXPECT_EQ(PlacementEffects(), 0) << "no patient in the hospital: no placement effect";

    testing_support::HospitalWorld world;
    // The purchase at level 1 was made with nobody present and gave no effect. From here on a
    // patient is present, so each of the two upgrades below must add one.
    world.PatientsPresent(1);
    mgr().DepartmentBuyDevice(kClinic, type);
    engine::GameObject* second = Record(type).GetDepartmentDevice();
    ASSERT_NE(second, placed);
    EXPECT_TRUE(pools().IsSpawned(*second)) << "the level-2 model is a pooled instance";
    EXPECT_EQ(second->name(), placed->name()) << "it takes the old piece's place and name";
    EXPECT_EQ(second->transform().parent(), &room->transform());
    EXPECT_EQ(PlacementEffects(), 1);
    EXPECT_EQ(placedRef, nullptr) << "the piece placed with the scene has no pool: it is destroyed";

    const engine::Ref<engine::GameObject> secondRef(second);
    mgr().DepartmentBuyDevice(kClinic, type);
    // No frame has run since the first upgrade, so its effect has had no time to end and the count
    // goes from 1 to 2.
    EXPECT_EQ(PlacementEffects(), 2) << "once per upgrade";
    // A destruction put off to the end of the frame would happen here, so the reference tested
    // next tells a pooled model from a destroyed one.
    StepFrames(1);
    ASSERT_TRUE(secondRef) << "back in its pool, not destroyed";
    EXPECT_FALSE(pools().IsSpawned(*second));
    EXPECT_FALSE(second->activeSelf());
    // Loading the level-2 model once more asks its pool for an instance. Getting the same object
    // back shows that the swap returned it to the pool that loads of this model draw from.
    engine::GameObject* reused =
        ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>("Prefab/Scene/" + Model(type, 2));
    EXPECT_EQ(reused, second) << "the next load of that model reuses the same instance";
    EXPECT_EQ(Record(type).Level(), 3);
}

// A piece owned while the clinic's area was shut shows when the area opens.
// On the plan a piece shows its furniture's name in the player's language, never its model's name,
// and the name follows the level bought and a switch of language.
TEST_F(FurnitureSceneTest, AShownPieceIsLabelledWithItsFurnituresNameInThePlayersLanguage) {
    const int32_t type = ThreeModelPiece();
    ASSERT_GE(type, 0);
    // The piece is looked up on each call because an upgrade puts another object in its place. A
    // missing piece, child or text gives a marker string, so the comparison fails with a readable
    // value instead of a null access.
    const auto label = [&] {
        const engine::GameObject* piece = Record(type).GetDepartmentDevice();
        const engine::Transform* child = piece ? piece->transform().Find("Label") : nullptr;
        const auto* text = child ? child->gameObject().GetComponent<engine::TextMesh>() : nullptr;
        return text ? text->text() : std::string("<no label>");
    };
    const auto name = [&](int32_t level, LanguageId language) {
        return LanguageMgr::GetInstance().GetLanguageText(
            FurnitureDataMgr::GetInstance().GetDepartmentFurnitureLevelupCell(kClinic, type, level).name(),
            language);
    };
    // This changes just the stored language and tells nobody. A label already on show follows when
    // SwitchLanguage is sent, while one made later is expected to use the stored value.
    const auto speak = [](LanguageId language) {
        PlayerMgr::GetInstance().GetData().curLanguage = static_cast<int32_t>(language);
    };
    speak(LanguageId::English);
    mgr().DepartmentBuyDevice(kClinic, type);
    EXPECT_EQ(label(), name(1, LanguageId::English));
    mgr().DepartmentBuyDevice(kClinic, type);
    StepFrames(1);
    EXPECT_EQ(label(), name(2, LanguageId::English)) << "the new level's model carries its own name";
    speak(LanguageId::Japanese);
    QEventSystem::SendEvent(GameEvent::SwitchLanguage);
    // No frame is run after the event, so the label has to be rewritten while the event is being
    // sent. The piece is at level 2, so that level's name is expected in the new language.
    EXPECT_EQ(label(), name(2, LanguageId::Japanese));
    EXPECT_NE(label(), Model(type, 2));
}

TEST_F(FurnitureSceneTest, TheClinicsAreaOpeningShowsItsFurniture) {
    const int32_t type = ThreeModelPiece();
    ASSERT_GE(type, 0);
    // Buying through the data object records ownership without the manager's update of the scene.
    // The piece is then owned but still hidden, which is the state of furniture whose area was
    // shut.
    data().BuyDepartmentDevice(kClinic, type);
    engine::GameObject& piece = *Record(type).GetDepartmentDevice();
    ASSERT_FALSE(piece.activeSelf());

    const int32_t area = data().GetDepartmentCell(kClinic)->region();
    QEventSystem::SendEvent(GameEvent::FinishUnlockRegion, {engine::Value(area + 1)});
    EXPECT_FALSE(piece.activeSelf()) << "another area";
    QEventSystem::SendEvent(GameEvent::FinishUnlockRegion, {engine::Value(area)});
    // Both checks follow their event directly, without a frame between, so the piece must appear
    // during the sending of the event for its own area.
    EXPECT_TRUE(piece.activeSelf());
}

TEST_F(FurnitureSceneTest, LevelUpHighlightIsReusedAndRemadeAfterAnUpgrade) {
    const int32_t type = ThreeModelPiece();
    ASSERT_GE(type, 0);
    mgr().DepartmentBuyDevice(kClinic, type);
    DepartmentDeviceData& record = Record(type);

    mgr().ShowFurnitureLevelUpFlash(kClinic, type);
    engine::GameObject* first = record.DeviceExistFlashObj();
    const engine::Ref<engine::GameObject> firstRef(first);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_NE(first->GetComponent<DepartmentFlash>(), nullptr);
    EXPECT_EQ(record.ExistFlashObjLevel(), 1);
    // The renderer is kept to watch the piece being hidden and shown again. It belongs to the
    // level-1 object, so it is not used after the upgrade further down replaces that object.
    const auto* pieceRenderer = record.GetDepartmentDevice()->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(pieceRenderer, nullptr);
    EXPECT_FALSE(pieceRenderer->enabled()) << "the piece hides while its highlight shows";

    // The blinking begins in the first frame of a new highlight, so the tween is counted after one
    // step. When the same highlight is shown again below, no step is needed.
    StepFrames(1);
    EXPECT_EQ(engine::tweens::TweenCount(*first->GetComponent<DepartmentFlash>()), 1) << "it blinks";
    mgr().HideAllFlash(kClinic);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(pieceRenderer->enabled()) << "the owned piece is back";
    EXPECT_EQ(engine::tweens::TweenCount(*first->GetComponent<DepartmentFlash>()), 0)
        << "a hidden highlight does not blink";
    mgr().ShowFurnitureLevelUpFlash(kClinic, type);
    EXPECT_EQ(record.DeviceExistFlashObj(), first) << "same level: the same highlight";
    EXPECT_EQ(engine::tweens::TweenCount(*first->GetComponent<DepartmentFlash>()), 1) << "blinks again";

    mgr().HideAllFlash(kClinic);
    // The upgrade to level 2 changes the piece's model, so a copy made at level 1 no longer
    // matches it. ExistFlashObjLevel records the level a copy was made for, and the next showing
    // makes a new one, moving it from 1 to 2.
    mgr().DepartmentBuyDevice(kClinic, type);
    mgr().ShowFurnitureLevelUpFlash(kClinic, type);
    EXPECT_EQ(firstRef, nullptr) << "the highlight of the old model is destroyed";
    ASSERT_NE(record.DeviceExistFlashObj(), nullptr);
    EXPECT_EQ(record.ExistFlashObjLevel(), 2);
}

TEST_F(FurnitureSceneTest, PurchaseHighlightStandsInForThePieceUntilHidden) {
    const int32_t type = ThreeModelPiece();
    ASSERT_GE(type, 0);
    DepartmentDeviceData& record = Record(type);
    mgr().ShowBuyFurnitureFlash(kClinic, type);
    // The copy for a piece not yet owned is kept apart from the level-up copy, in its own field of
    // the record. Hiding only deactivates it, so the pointer stays valid and the second showing
    // gives the same object.
    engine::GameObject* flash = record.DeviceNoExistFlashObj();
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->activeSelf());
    mgr().HideBuyFurnitureFlash(kClinic);
    EXPECT_FALSE(flash->activeSelf());
    EXPECT_FALSE(record.GetDepartmentDevice()->activeSelf()) << "still not owned";
    mgr().ShowBuyFurnitureFlash(kClinic, type);
    EXPECT_EQ(record.DeviceNoExistFlashObj(), flash) << "made once per piece";
}

TEST_F(FurnitureSceneTest, HighlightCopiesTakeTheHighlightMaterialAndNoParticles) {
    // The checks below compare material pointers, so they rely on the library giving out one
    // shared instance for this name, to the test and to CopyFurniture alike.
    const auto highlight = engine::MaterialLibrary::Get().Load(DepartmentMgr::kBuyFurnitureMaterial);
    ASSERT_NE(highlight, nullptr);

    // A mesh with a shadow, and a smoke effect below it.
    engine::GameObject& lamp = engine::GameObject::Create("lamp", &room->transform());
    lamp.transform().SetLocalScale({2, 2, 2});
    lamp.AddComponent<engine::MeshFilter>().sharedMesh({"lamp", {1, 2, 1}});
    const auto own = std::make_shared<engine::Material>("lamp_wood");
    const auto shadow = std::make_shared<engine::Material>("lamp_shadow");
    // The order of the two materials matters to the check below: the lamp's own material in the
    // first slot is replaced by the highlight, while the shadow in the second slot is kept.
    lamp.AddComponent<engine::MeshRenderer>().sharedMaterials({own, shadow});
    engine::GameObject::Create("smoke", &lamp.transform()).AddComponent<engine::ParticleSystem>();
    engine::GameObject* copy = mgr().CopyFurniture(lamp, DepartmentMgr::kBuyFurnitureMaterial);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), &room->transform());
    EXPECT_EQ(copy->transform().localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(copy->GetComponent<engine::MeshFilter>()->sharedMesh().name, "lamp");
    EXPECT_EQ(copy->GetComponent<engine::MeshRenderer>()->sharedMaterials(),
              (std::vector<std::shared_ptr<engine::Material>>{highlight, shadow}));
    // The smoke has to be gone as soon as CopyFurniture returns, since no frame has run since the
    // call.
    EXPECT_TRUE(copy->GetComponentsInChildren<engine::ParticleSystem>(true).empty());

    // A skinned model under a bare root, with its own effect.
    engine::GameObject& doll = engine::GameObject::Create("doll", &room->transform());
    // The root has no renderer of its own here, so the copy's material has to be changed on a
    // child, and DepartmentFlash sits on the root while it refers to the renderer below.
    engine::GameObject::Create("body", &doll.transform()).AddComponent<engine::SkinnedMeshRenderer>();
    engine::GameObject::Create("sparks", &doll.transform()).AddComponent<engine::ParticleSystem>();
    engine::GameObject* skinned = mgr().CopyFurniture(doll, DepartmentMgr::kBuyFurnitureMaterial);
    ASSERT_NE(skinned, nullptr);
    StepFrames(1);
    EXPECT_EQ(skinned->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)->sharedMaterial(),
              highlight);
    EXPECT_TRUE(skinned->GetComponentsInChildren<engine::ParticleSystem>(true).empty());
    EXPECT_NE(skinned->GetComponent<DepartmentFlash>()->skinnedMeshRenderer, nullptr)
        << "a skinned copy blinks through its skinned renderer";

    // The scene's placeholder furniture has no materials: its copy is drawn in the highlight's.
    engine::GameObject& box = engine::GameObject::Create("box", &room->transform());
    box.AddComponent<engine::MeshFilter>();
    box.AddComponent<engine::MeshRenderer>();
    engine::GameObject* plain = mgr().CopyFurniture(box, DepartmentMgr::kBuyFurnitureMaterial);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetComponent<engine::MeshRenderer>()->sharedMaterial(), highlight);

    // A treatment device whose smoke holds sparks of its own: both go, and the copy stays whole.
    engine::GameObject& device = engine::GameObject::Create("device", &room->transform());
    engine::GameObject::Create("body", &device.transform()).AddComponent<engine::MeshRenderer>();
    engine::GameObject& fog = engine::GameObject::Create("fog", &device.transform());
    fog.AddComponent<engine::ParticleSystem>();
    // These sparks hang below the fog, so removing the fog takes them with it. The case covers a
    // removal that meets an effect whose parent is already gone, and the body beside them must
    // survive it.
    engine::GameObject::Create("sparks", &fog.transform()).AddComponent<engine::ParticleSystem>();
    engine::GameObject* nested = mgr().CopyFurniture(device, DepartmentMgr::kBuyFurnitureMaterial);
    ASSERT_NE(nested, nullptr);
    EXPECT_TRUE(nested->GetComponentsInChildren<engine::ParticleSystem>(true).empty());
    ASSERT_NE(nested->transform().Find("body"), nullptr);
    EXPECT_EQ(
        nested->transform().Find("body")->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial(),
        highlight);

    engine::GameObject& empty = engine::GameObject::Create("empty", &room->transform());
    // An object with nothing to draw gives null instead of an empty copy, so callers of
    // CopyFurniture have to allow for that result.
    EXPECT_EQ(mgr().CopyFurniture(empty, DepartmentMgr::kBuyFurnitureMaterial), nullptr) << "nothing to copy";
}

TEST_F(FurnitureSceneTest, AHighlightBlinksBackAndForthUntilDestroyed) {
    engine::GameObject& lamp = engine::GameObject::Create("lamp", &room->transform());
    lamp.AddComponent<engine::MeshFilter>();
    lamp.AddComponent<engine::MeshRenderer>().sharedMaterials({std::make_shared<engine::Material>("wood")});
    engine::GameObject* copy = mgr().CopyFurniture(lamp, DepartmentMgr::kFurnitureLevelupMaterial);
    ASSERT_NE(copy, nullptr);
    const auto material = engine::MaterialLibrary::Get().Load(DepartmentMgr::kFurnitureLevelupMaterial);
    // The value is read from the library's material because the blinking changes that shared
    // material, not one private to the copy.
    const auto transparency = [&] { return material->GetFloat("_Transparency"); };

    StepFrames(1);  // the blinking starts at the copy's first frame
    struct At {
        double after;
        float value;
    };
    // The transparency starts at 0.4 and takes 0.7 seconds to reach 0.9, then as long to return.
    // Steps of 0.35 seconds are half of one way, which gives 0.65, 0.9, 0.65, 0.4 and 0.65 again.
    // The tolerance of 0.03 allows for roughly 0.04 seconds of frame timing.
    for (const At& at : {At{0.35, 0.65f}, At{0.35, 0.9f}, At{0.35, 0.65f}, At{0.35, 0.4f}, At{0.35, 0.65f}}) {
        StepSeconds(at.after);
        EXPECT_NEAR(transparency(), at.value, 0.03f);
    }
    engine::Destroy(copy);
    StepFrames(1);
    // The value 0.1 lies outside the range of 0.4 to 0.9, so a tween still running on the shared
    // material would overwrite it and be noticed.
    material->SetFloat("_Transparency", 0.1f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(transparency(), 0.1f) << "the blinking ends with the copy";
}

// The pages' preview copies: the clinic's first device from its scene root; the pharmacy's row
// names a furniture type twice ("1,1"), so it gives two copies of that piece.
TEST_F(FurnitureSceneTest, PreviewCopiesComeFromTheSceneRootOrFromTheRowsFurnitureTypes) {
    DepartmentTransformMono& root = *room->GetComponent<DepartmentTransformMono>();
    // The type is set before Init, and both come before the root is asked for its devices.
    // CureDevice(1) is the clinic's first device, which the single copy must match by name.
    root.MDepartmentType = kClinic;
    root.Init();
    const auto clinic = mgr().CreateDepartmentCureDevice(kClinic);
    ASSERT_EQ(clinic.size(), 1u);
    EXPECT_EQ(clinic[0]->name(), root.CureDevice(1)->gameObject().name());
    EXPECT_TRUE(pools().IsSpawned(*clinic[0])) << "a pooled copy, the caller's to give back";

    const DepartmentType pharmacy = DepartmentType::Pharmacy;
    // The expected count of two follows from this text in the row. Asserting it here makes a
    // change of the configuration fail at its cause and not at the number of copies.
    ASSERT_EQ(mgr().GetDepartmentSceneInfoCell(pharmacy)->cureDevice(), "1,1");
    auto& assets = engine().Service<engine::Assets>();
    engine::GameObject& shop = assets.Instantiate(*assets.Load("Rooms/" + engine::ToString(pharmacy)));
    // The clinic's entries are dropped before the pharmacy's room is registered. As in SetUp, the
    // transform has to be added before the device records are built from it.
    data().Clear();
    data().AddDepartmentTransform(pharmacy, &shop.transform());
    data().InitDepartmentDeviceInfo();
    const auto shelves = mgr().CreateDepartmentCureDevice(pharmacy);
    ASSERT_EQ(shelves.size(), 2u);
    // The row names type 1 twice, and each mention must give an instance of its own instead of the
    // same object listed two times.
    EXPECT_NE(shelves[0], shelves[1]);
    EXPECT_EQ(shelves[0]->name(), Record(1, pharmacy).GetDepartmentDevice()->name());

    EXPECT_TRUE(mgr().CreateDepartmentCureDevice(DepartmentType::GreenHat).empty()) << "no row";
}

}  // namespace
