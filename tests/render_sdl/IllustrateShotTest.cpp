// The collection book as the window draws it, opened from its button on the main screen of a new
// game, in the five languages: the book's three tabs, a patient's card and a department's card. The pictures
// go where the page pictures go.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/GameDefine.h"
#include "engine/input/Input.h"
#include "engine/render/sdl/SdlApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "localisation/LanguageId.h"
#include "localisation/LocalizationMgr.h"
#include "progression/IllustrateMgr.h"
#include "progression/IllustratePatientCell.h"
#include "progression/UIIllustrate.h"
#include "progression/UIIllustrateDepartmentDetails.h"
#include "progression/UIIllustrateDetails.h"
#include "render_sdl/RenderFixture.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

namespace {

std::filesystem::path ShotDir() {
    if (const char* dir = std::getenv("HOSPITAL_PAGE_SHOTS_DIR"); dir && *dir) return dir;
    if (const char* bin = std::getenv("HOSPITAL_TEST_BIN"); bin && *bin)
        return std::filesystem::path(bin) / "page-shots";
    return std::filesystem::temp_directory_path() / "hospital-page-shots";
}

class IllustrateShot : public render_test::RenderTest {
  protected:
    void SetUp() override {
        guide = GameDefine::Current().EnableGuideStep;
        GameDefine::Current().EnableGuideStep = false;
    }
    void TearDown() override { GameDefine::Current().EnableGuideStep = guide; }
    // A finger on the middle of the button and off again, then time for what it opens.
    void Tap(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().activeInHierarchy()) << button->gameObject().name();
        engine::Vector3 corners[4];
        engine::RectLayout::GetWorldCorners(*button->gameObject().rectTransform(), corners);
        const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        engine::Input::Get().PointerDown(at);
        StepFrames(1);
        engine::Input::Get().PointerUp(at);
        StepSeconds(1.5);
    }
    void Shot(const std::string& name) {
        const std::filesystem::path dir = ShotDir();
        std::filesystem::create_directories(dir);
        const std::string file = (dir / (name + ".png")).string();
        ASSERT_TRUE(engine::sdl::RenderScreenshot(engine(), file, {.frames = 1}));
        EXPECT_GT(std::filesystem::file_size(file), 0u);
    }
    static engine::Button* ItemButton(ItemCell* cell) {
        engine::Transform* item = cell && cell->transform() ? cell->transform()->Find("btn_item") : nullptr;
        return item ? item->gameObject().GetComponent<engine::Button>() : nullptr;
    }
    bool guide = true;
};

TEST_F(IllustrateShot, TheBookAndItsCardsInFiveLanguages) {
    ASSERT_TRUE(attached());
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    IllustrateMgr::GetInstance().AddIllustrate(100024);  // a patient met
    UIManager& ui = UIManager::GetInstance();
    for (const LanguageId lang : {LanguageId::English, LanguageId::ChineseSimplified,
                                  LanguageId::ChineseTraditional, LanguageId::Japanese, LanguageId::Korean}) {
        LocalizationMgr::SwitchLanguage(lang);
        StepSeconds(3);  // the switch's toast goes
        std::string suffix(1, '_');
        suffix.append(engine::ToString(lang));
        auto* menu = ui.GetPage<UIMainMenu>();
        ASSERT_NE(menu, nullptr);
        Tap(menu->m_btnIllus.Get());
        auto* book = ui.GetPage<UIIllustrate>();
        ASSERT_NE(book, nullptr);
        ASSERT_TRUE(book->IsActive()) << "the collection book button opens the book";
        Shot(std::string("UIIllustrate").append(suffix));

        Tap(ItemButton(book->m_PatientList->GetItemByIndex(0)));
        auto* card = ui.GetPage<UIIllustrateDetails>();
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->IsActive()) << "a known kind opens its card";
        Shot(std::string("UIIllustrateDetails").append(suffix));
        Tap(card->m_btnClose.Get());

        Tap(book->m_StaffBtn.Get());
        Shot(std::string("UIIllustrate_staff").append(suffix));
        Tap(book->m_DepartmentBtn.Get());
        Shot(std::string("UIIllustrate_departments").append(suffix));
        Tap(ItemButton(book->m_DepartmentList->GetItemByIndex(0)));
        auto* depart = ui.GetPage<UIIllustrateDepartmentDetails>();
        ASSERT_NE(depart, nullptr);
        ASSERT_TRUE(depart->IsActive()) << "an open department opens its card";
        Shot(std::string("UIIllustrateDepartmentDetails").append(suffix));
        Tap(depart->m_btnClose.Get());
        Tap(book->m_PatientBtn.Get());
        Tap(book->m_btnClose.Get());
        ASSERT_FALSE(book->IsActive());
    }
}

}  // namespace
