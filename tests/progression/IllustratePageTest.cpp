// The collection book page and its cards: known kinds first, locked ones "Not collected", new
// entries with their dots on the cell, the tab and the main screen until their card is opened;
// the cards' pictures and the department card's looping scene given back once on close.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/RoleData.h"
#include "data/DepartmentConfig.h"
#include "data/PatientConfig.h"
#include "data/RoleConfigDataMgr.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "progression/IllustrateMgr.h"
#include "progression/IllustratePatientCell.h"
#include "progression/IllustrateRedDotHandler.h"
#include "progression/UIIllustrate.h"
#include "progression/UIIllustrateDepartmentDetails.h"
#include "progression/UIIllustrateDetails.h"
#include "ui/HospitalPagesFixture.h"
#include "ui/UI3DModelMgr.h"

namespace {

// Opens the collection book and its cards as a player would, by cells and tabs, and checks what
// the widgets show. Most tests follow one path: put a kind in the book, open the page, find its
// cell, tap it and look at the card that opens. Pages open and close over time, so the steps after
// a tap or a close must run before the result is read. Cells are found by configuration id,
// because their order depends on what the book already knows.
class IllustratePageTest : public HospitalPagesTest {
  protected:
    void SetUp() override {
        HospitalPagesTest::SetUp();
        // Set after the base SetUp and before a page opens, since the tests compare literal
        // English such as "Not collected" and "Clinic".
        LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::English);
    }
    static IllustrateMgr& book() { return IllustrateMgr::GetInstance(); }
    UIIllustrate* OpenBook() { return OpenPage<UIIllustrate>(); }

    // Collects the cells that exist at the moment, in row order. Rows out of view have none and
    // are skipped, so the result can be shorter than MaxCount and a position in it need not be the
    // row number.
    template <class Cell = IllustratePatientCell>
    static std::vector<Cell*> Cells(VerticalScrollMove* list) {
        std::vector<Cell*> cells;
        for (int32_t i = 0; list && i < list->MaxCount; ++i)
            if (auto* cell = list->GetItemByIndex<Cell>(i)) cells.push_back(cell);
        return cells;
    }
    // Returns null both for an id the list does not have and for one whose row has no cell right
    // now, so callers check the result before using it.
    template <class Cell = IllustratePatientCell>
    static Cell* CellOf(VerticalScrollMove* list, const std::string& id) {
        for (Cell* cell : Cells<Cell>(list))
            if (cell->m_configID == id) return cell;
        return nullptr;
    }
    void Tap(IllustratePatientCell& cell) {
        // Calls the cell's click handler with the button's name, then gives the card or toast a
        // second to appear.
        cell.OnBtnClickMe("btn_item");
        StepSeconds(1);
    }
    static bool MainDotShown() {
        engine::GameObject& dot = engine::GameObject::Create("img_dot");
        const engine::Ref<engine::GameObject> ref(&dot);
        IllustrateRedDotHandler().UpdateRedDot({&ref, 1});
        return dot.activeSelf();
    }
    // A clinic patient kind of the table that is not in the book yet.
    static std::string UnknownKind() {
        // Takes the first unknown kind in table order. With every kind known the result is an
        // empty string, which the caller has to assert against.
        RoleConfigDataMgr& roles = RoleConfigDataMgr::GetInstance();
        for (int32_t i = 0; i < roles.GetAbnormalPatientConfigCount(); ++i)
            if (!book().IsHaveIllustrate(roles.GetAbnormalPatientConfigID(i)))
                return roles.GetAbnormalPatientConfigID(i);
        return {};
    }
};

TEST_F(IllustratePageTest, ANewPlayerSeesKnownKindsFirstAndTheRestLocked) {
    const std::string met = "100024";
    book().AddIllustrate(met);
    UIIllustrate* page = OpenBook();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->IllustrateType(), IllustrateType::Patient) << "the first show opens the patients";
    EXPECT_EQ(TextOf(page->m_TitleText.Get()), "Patient");
    const auto cells = Cells(page->m_PatientList.Get());
    ASSERT_FALSE(cells.empty());
    // MaxCount covers the whole table, while cells holds only the rows that have a cell, so the
    // two sizes are not compared.
    EXPECT_EQ(page->m_PatientList->MaxCount,
              RoleConfigDataMgr::GetInstance().GetAbnormalPatientConfigCount());
    ASSERT_EQ(cells.front()->m_configID, met) << "the only kind met comes first";
    EXPECT_EQ(TextOf(cells.front()->m_txtDesc.Get()),
              Lang(Config::PatientConfig::getInstace().getCell(met)->name()));
    EXPECT_FALSE(Shown(cells.front()->m_lockIcon.Get()));
    EXPECT_TRUE(Shown(cells.front()->m_redDot.Get())) << "met in this run";
    // Starts at 1 because cell 0 is the single kind met; whatever follows has to be locked.
    for (size_t i = 1; i < cells.size(); ++i) {
        SCOPED_TRACE(*cells[i]->m_configID);
        EXPECT_EQ(TextOf(cells[i]->m_txtDesc.Get()), "Not collected");
        EXPECT_TRUE(Shown(cells[i]->m_lockIcon.Get()));
        EXPECT_TRUE(Shown(cells[i]->m_icon.Get())) << "the picture shows locked or not";
    }
    // A locked kind only says so.
    Tap(*cells[1]);
    // The whole toast list is compared, so a second message would fail as well.
    EXPECT_EQ(ShownToasts(), (std::vector<std::string>{Lang("h_tip02")}));
    EXPECT_EQ(ui().GetPage<UIIllustrateDetails>(), nullptr);
}

TEST_F(IllustratePageTest, ANewKindMetWhileHiddenShowsItsDotsUntilItsCardIsOpened) {
    // Opening and closing once first makes the later opening a repeated show, which has to pick up
    // a kind that was added in between.
    UIIllustrate* page = OpenBook();
    page->CloseMe();
    StepSeconds(1);
    // The loop walks a copy, because each call takes an id out of the book's own list.
    for (const int32_t id : std::vector<int32_t>(book().NewIllustrateIdList()))
        book().RemoveIllustrateDot(id);
    const std::string kind = UnknownKind();
    ASSERT_FALSE(kind.empty());
    book().AddIllustrate(kind);  // met while the page is hidden

    page = OpenBook();
    EXPECT_TRUE(Shown(page->m_dotPatient.Get()));
    EXPECT_FALSE(Shown(page->m_dotStaff.Get()));
    EXPECT_FALSE(Shown(page->m_dotDepart.Get()));
    EXPECT_TRUE(MainDotShown());
    IllustratePatientCell* cell = CellOf(page->m_PatientList.Get(), kind);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(page->m_PatientList->GetItemByIndex<IllustratePatientCell>(0), cell)
        << "it moved to the known group";
    EXPECT_TRUE(Shown(cell->m_redDot.Get()));
    EXPECT_FALSE(Shown(cell->m_lockIcon.Get()));

    Tap(*cell);
    UIIllustrateDetails* card = ui().GetPage<UIIllustrateDetails>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->IsActive());
    EXPECT_EQ(card->illustrateInfo.ModelConfigID, kind);
    // Opening the card has to clear three places at once: this cell, the tab of its page and the
    // main screen. The main dot can go out only because the older new ids were removed at the
    // start.
    EXPECT_FALSE(Shown(cell->m_redDot.Get()));
    EXPECT_FALSE(Shown(page->m_dotPatient.Get()));
    EXPECT_FALSE(MainDotShown()) << "no new entry is left";
}

TEST_F(IllustratePageTest, TheTabsTurnThePagesAndTheDepartmentsListOpenOnesFirst) {
    UIIllustrate* page = OpenBook();
    struct Case {
        IllustrateType type;
        engine::Button* button;
        int32_t pageIndex;
        const char* title;
    };
    // The page opens on Patient, so that tab comes last: each press then changes the page, and the
    // third one proves the way back to index 0.
    for (const Case& c : {Case{IllustrateType::Staff, page->m_StaffBtn.Get(), 1, "Staff"},
                          Case{IllustrateType::Department, page->m_DepartmentBtn.Get(), 2, "Clinic"},
                          Case{IllustrateType::Patient, page->m_PatientBtn.Get(), 0, "Patient"}}) {
        ASSERT_NE(c.button, nullptr);
        c.button->onClick.Invoke();
        StepSeconds(1);
        SCOPED_TRACE(c.title);
        EXPECT_EQ(page->IllustrateType(), c.type);
        EXPECT_EQ(page->m_scrollPage->CurrentPageIndex, c.pageIndex);
        EXPECT_EQ(TextOf(page->m_TitleText.Get()), c.title);
        EXPECT_FALSE(c.button->interactable) << "the shown tab is no button";
    }

    // Open departments first, each group by type.
    std::vector<DepartmentType> shown;
    // Runs parallel to shown: entry i of both describes the same cell.
    std::vector<bool> open;
    for (auto* cell : Cells<IllustrateDepartmentCell>(page->m_DepartmentList.Get())) {
        ASSERT_TRUE(cell->m_configID.has_value());
        const auto row = Config::DepartmentConfig::getInstace().getCell(*cell->m_configID);
        ASSERT_NE(row, nullptr);
        shown.push_back(static_cast<DepartmentType>(row->type()));
        open.push_back(departments().GetDepartmentUnlock(shown.back()));
        // The label follows the book, the order follows the unlock state; these are two separate
        // sources and are checked separately.
        EXPECT_EQ(TextOf(cell->m_txtDesc.Get()),
                  book().IsHaveIllustrate(*cell->m_configID) ? Lang(row->name()) : "Not collected");
    }
    EXPECT_EQ(page->m_DepartmentList->MaxCount,
              static_cast<int32_t>(departments().GetAllDepartmentTypes().size()));
    ASSERT_GT(shown.size(), 3u) << "the rows in view";
    for (size_t i = 1; i < shown.size(); ++i) {
        // Compares bools as 1 and 0: open then locked gives 1 >= 0 and passes, locked then open
        // gives 0 >= 1 and fails.
        EXPECT_GE(open[i - 1], open[i]) << "open ones first";
        if (open[i - 1] == open[i]) {
            // Strictly less, so a department listed twice in a row fails too.
            EXPECT_LT(shown[i - 1], shown[i]) << "by type within a group";
        }
    }
}

TEST_F(IllustratePageTest, ThePatientCardShowsTheModelAndTheSexSymbol) {
    struct Case {
        RoleSex sex;
        const char* symbol;
    };
    for (const Case& c : {Case{RoleSex::Man, "h_collection_4"}, Case{RoleSex::Woman, "h_collection_5"}}) {
        std::string kind;
        // Takes the first row of the wanted sex whose type is not 0, so the test names no fixed id
        // and keeps working when the table changes.
        for (const auto& [key, row] : Config::PatientConfig::getInstace().AllData)
            if (row->type() != 0 && row->sexType() == static_cast<int32_t>(c.sex)) {
                kind = key;
                break;
            }
        ASSERT_FALSE(kind.empty());
        // Opens the card directly, without a cell, so the kind does not have to be in the book
        // first.
        book().ShowPatientDetails(kind);
        StepSeconds(1);
        UIIllustrateDetails* card = ui().GetPage<UIIllustrateDetails>();
        ASSERT_NE(card, nullptr);
        SCOPED_TRACE(kind);
        EXPECT_EQ(card->m_gender->spriteName, c.symbol);
        EXPECT_FALSE(Shown(card->m_skills.Get())) << "a patient has no skills";
        EXPECT_FALSE(Shown(card->m_rarepatient.Get()));
        EXPECT_TRUE(Shown(card->m_model.Get()));
        EXPECT_FALSE(Shown(card->m_icon.Get()));
        EXPECT_EQ(TextOf(card->m_title.Get()),
                  Lang(Config::PatientConfig::getInstace().getCell(kind)->name()));
        // The pointer is taken while the card is open. After the close the test asks this same
        // object whether it is still active, whatever the manager holds by then.
        engine::GameObject* model = UI3DModelMgr::GetInstance().model.Get();
        ASSERT_NE(model, nullptr);
        card->CloseMe();
        StepSeconds(1);
        EXPECT_FALSE(model->activeInHierarchy()) << "the model went back to its pool";
    }
}

}  // namespace

// ---- the department card -------------------------------------------------------------------------

namespace {

// Adds the pharmacy's devices and a way to open a department's card through the book. A model
// returned twice looks just like one returned once, so these tests also read the log for the
// pool's messages.
class DepartmentCardTest : public IllustratePageTest {
  protected:
    // The pharmacy's shelf (both of its devices) treats with a clip and sparkles meanwhile.
    engine::GameObject& Shelf() {
        engine::GameObject& shelf = engine::GameObject::Create("Shelf");
        shelf.AddComponent<engine::Animator>().runtimeAnimatorController(
            engine::AnimationLibrary::Get().LoadController("Anim/Role/Injector"));
        engine::GameObject& sparkle = engine::GameObject::Create("sparkle", &shelf.transform());
        // The particles neither start by themselves nor stand active, so a playing sparkle on the
        // card proves that the treatment started it.
        sparkle.AddComponent<engine::ParticleSystem>().playOnAwake(false);
        sparkle.SetActive(false);
        departments().SetDepartmentDeviceInfo(DepartmentType::Pharmacy, 1, shelf);
        return shelf;
    }
    // Opens the department's card from its cell of the book.
    UIIllustrateDepartmentDetails* OpenCard(DepartmentType type) {
        const auto& table = Config::DepartmentConfig::getInstace();
        // Keys are text, and a type can have rows for several hospitals; only the row of hospital
        // 1 is wanted. Without a match the key stays empty and no cell is found.
        std::string key;
        for (const auto& [k, row] : table.AllData)
            if (row->type() == static_cast<int32_t>(type) && row->hospital() == 1) key = k;
        // Has to come before the tap: the cell of an unknown entry is locked and would open no
        // card.
        book().AddIllustrate(key);
        UIIllustrate* page = OpenBook();
        auto* cell = CellOf<IllustrateDepartmentCell>(page->m_DepartmentList.Get(), key);
        // A fatal gtest assertion cannot be used in a function that returns a value, so the
        // failure is recorded here and null returned; the caller's ASSERT_NE then ends the test.
        if (!cell) {
            ADD_FAILURE() << "no cell for " << key;
            return nullptr;
        }
        Tap(*cell);
        return ui().GetPage<UIIllustrateDepartmentDetails>();
    }
    // A model was handed back to its pool twice, or one not from a pool.
    static std::vector<std::string> PoolComplaints() {
        // Matches on parts of the message texts. If the pool's wording changes, this list stays
        // empty and the tests relying on it no longer notice a double return.
        std::vector<std::string> lines;
        for (const engine::log::Line& line : engine::log::Captured())
            if (line.text.find("back in pool") != std::string::npos ||
                line.text.find("not spawned from a pool") != std::string::npos)
                lines.push_back(line.text);
        return lines;
    }
};

TEST_F(DepartmentCardTest, ThePharmacyLoopsWhileOpenAndGivesEveryModelBackOnceOnClose) {
    // The shelf must be registered before the card opens, since the card builds its devices from
    // it.
    Shelf();
    UIIllustrateDepartmentDetails* card = OpenCard(DepartmentType::Pharmacy);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->departmentType, DepartmentType::Pharmacy);
    EXPECT_EQ(TextOf(card->m_title.Get()), Lang(card->m_illustrateInfo.TitleText));
    EXPECT_TRUE(Shown(card->m_model.Get()));
    EXPECT_FALSE(Shown(card->m_icon.Get()));
    ASSERT_EQ(card->m_dev3dObj.size(), 2u);
    EXPECT_EQ(card->m_dev3dObj[1]->transform().localPosition(), (engine::Vector3{0.0f, 0.35f, 1.1f}))
        << "device model i stands where scene row i puts it";
    ASSERT_EQ(card->m_role3dObj.size(), 2u);
    // Raw pointers to the nurse and the devices are kept because closing empties the card's lists,
    // and the checks afterwards need the objects themselves.
    engine::GameObject* nurse = card->m_role3dObj[0].Get();
    ASSERT_NE(nurse, nullptr);
    // The list keeps an empty place for a row without a character, so index i means the same scene
    // row in the role lists. Code walking them has to allow for null.
    EXPECT_EQ(card->m_role3dObj[1].Get(), nullptr) << "the second row has no character";
    ASSERT_NE(card->m_roleBase[0].Get(), nullptr) << "a nurse with her character";
    EXPECT_EQ(card->m_roleBase[0]->GetRoleData()->ConfigID(), 250);
    std::vector<engine::GameObject*> devices;
    for (const auto& device : card->m_dev3dObj)
        devices.push_back(device.Get());
    auto* sparkle = devices[0]->GetComponentInChildren<engine::ParticleSystem>(true);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_TRUE(sparkle->isPlaying());

    // The loop goes on: the clip ends, the device starts it again the next frame.
    int32_t starts = 0;
    // Starts as true because the sparkle is already playing, so the first run is not counted as a
    // restart.
    bool playing = true;
    // Steps 720 single frames, since the pause between two runs can be as short as one frame and a
    // longer step could jump over it. A start is counted when a frame that plays follows one that
    // does not.
    for (int i = 0; i < 60 * 12; ++i) {
        StepFrames(1);
        if (sparkle->isPlaying() && !playing) ++starts;
        playing = sparkle->isPlaying();
    }
    EXPECT_GE(starts, 1) << "the treatment plays again while the card is open";

    card->CloseMe();
    StepSeconds(1);
    EXPECT_TRUE(card->m_role3dObj.empty());
    EXPECT_TRUE(card->m_dev3dObj.empty());
    EXPECT_FALSE(nurse->activeInHierarchy()) << "the nurse went back to her pool";
    for (engine::GameObject* device : devices)
        EXPECT_FALSE(device->activeInHierarchy());
    EXPECT_EQ(PoolComplaints(), std::vector<std::string>{}) << "each model is returned once";
    // Waits well past the close, so that a loop still waiting for its clip to end would have time
    // to start the sparkle again.
    StepSeconds(12);
    EXPECT_FALSE(sparkle->isPlaying()) << "no loop runs after the card closed";
    EXPECT_FALSE(nurse->activeInHierarchy());
}

TEST_F(DepartmentCardTest, AnotherDepartmentShowsOnlyItsOwnScene) {
    Shelf();
    UIIllustrateDepartmentDetails* card = OpenCard(DepartmentType::Pharmacy);
    ASSERT_NE(card, nullptr);
    ASSERT_FALSE(card->m_dev3dObj.empty());
    // Kept from the first card so the end of the test can tell that the old copy stays hidden
    // while another department is shown.
    engine::GameObject* shelfCopy = card->m_dev3dObj[0].Get();
    card->CloseMe();
    StepSeconds(1);

    card = OpenCard(DepartmentType::Lounge);  // no devices of its own
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->departmentType, DepartmentType::Lounge);
    // A list not emptied on close would show up here as the two shelves of the card before.
    EXPECT_TRUE(card->m_dev3dObj.empty()) << "the pharmacy's shelves are not the lounge's";
    EXPECT_TRUE(Shown(card->m_icon.Get()));
    EXPECT_FALSE(Shown(card->m_model.Get()));
    EXPECT_FALSE(shelfCopy->activeInHierarchy());
    EXPECT_EQ(PoolComplaints(), std::vector<std::string>{});
}

TEST_F(DepartmentCardTest, TheFrogClinicsDoctorShowsHisHeartAndGoesBack) {
    UIIllustrateDepartmentDetails* card = ui().GetPage<UIIllustrateDepartmentDetails>();
    // Uses the page if it already exists and opens it only otherwise. No department is chosen
    // through the book; the test fills in the card's fields by hand.
    if (!card) card = OpenPage<UIIllustrateDepartmentDetails>();
    ASSERT_NE(card, nullptr);
    // The frog clinic's devices stand in the scene; the card places its doctor by them.
    engine::GameObject& stage = engine::GameObject::Create("stage");
    engine::GameObject& device = engine::GameObject::Create("frog_device", &stage.transform());
    // AddCureDoctorRole is called directly, so the device it places the doctor by has to be in the
    // list beforehand. The doctor then gets the device's parent, stage, as his own.
    card->m_dev3dObj.emplace_back(&device);
    card->departmentType = DepartmentType::Frog;
    card->AddCureDoctorRole(DepartmentType::Frog);
    engine::GameObject* doctor = card->m_cureDr3dObj.Get();
    engine::GameObject* heart = card->m_cureDrEffect.Get();
    ASSERT_NE(doctor, nullptr);
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(doctor->transform().parent(), &stage.transform());
    EXPECT_FALSE(heart->activeSelf());
    // The steps fall on both sides of each change: 0.25 s is before the heart's start at 0.3 s,
    // 0.25 + 0.15 = 0.4 s is after it, and 1.4 s is past its end at 1.3 s.
    StepSeconds(0.25);
    EXPECT_FALSE(heart->activeSelf());
    StepSeconds(0.15);
    EXPECT_TRUE(heart->activeSelf()) << "0.3 s into the clip";
    StepSeconds(1.0);
    EXPECT_FALSE(heart->activeSelf()) << "1 s later";
    // This device was created by the test and came from no pool. Left in the list, it would be
    // handed back on close with the card's own models and could raise the complaint checked below.
    card->m_dev3dObj.clear();
    card->CloseMe();
    StepSeconds(1);
    // The card has to drop its reference as well as return the doctor, or a later close could hand
    // him back a second time.
    EXPECT_EQ(card->m_cureDr3dObj.Get(), nullptr);
    EXPECT_FALSE(doctor->activeInHierarchy());
    EXPECT_FALSE(heart->activeInHierarchy());
    EXPECT_EQ(PoolComplaints(), std::vector<std::string>{});
}

}  // namespace
