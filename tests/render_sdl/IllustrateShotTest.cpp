// The collection book as the window draws it, opened from its button on the main screen of a new
// game, in the five languages: the book's three tabs, a patient's card and a department's card. The pictures
// go where the page pictures go.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/sdl/SdlApp.h"
#include "engine/ui/Button.h"
#include "localisation/LanguageId.h"
#include "localisation/LocalizationMgr.h"
#include "progression/IllustrateMgr.h"
#include "progression/IllustratePatientCell.h"
#include "progression/UIIllustrate.h"
#include "progression/UIIllustrateDepartmentDetails.h"
#include "progression/UIIllustrateDetails.h"
#include "render_sdl/PageShotDir.h"
#include "render_sdl/RenderFixture.h"
#include "support/NewGame.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

namespace {

class IllustrateShot : public render_test::RenderTest {
  protected:
    // A tap, then time for what it opens.
    static void Tap(engine::Button* button) { testing_support::Tap(button, 1.5); }
    // The assertion leaves only this helper when it fails; the test itself goes on to its next
    // step.
    void Shot(const std::string& name) {
        const std::filesystem::path dir = render_test::PageShotDir();
        std::filesystem::create_directories(dir);
        const std::string file = (dir / (name + ".png")).string();
        ASSERT_TRUE(engine::sdl::RenderScreenshot(engine(), file, {.frames = 1}));
        // Asked only after the render succeeded, since file_size throws when there is no file.
        EXPECT_GT(std::filesystem::file_size(file), 0u);
    }
    // Gives null when the cell, its transform, the btn_item child or the child's button is
    // missing.
    static engine::Button* ItemButton(ItemCell* cell) {
        engine::Transform* item = cell && cell->transform() ? cell->transform()->Find("btn_item") : nullptr;
        return item ? item->gameObject().GetComponent<engine::Button>() : nullptr;
    }
};

TEST_F(IllustrateShot, TheBookAndItsCardsInFiveLanguages) {
    ASSERT_TRUE(attached());
    // A fatal failure inside the helper would end just the helper; this wrapper ends the test too,
    // so the taps below never run without a game.
    ASSERT_NO_FATAL_FAILURE(testing_support::StartNewGame());
    // Added before the book is first opened: the card check below needs a known kind in the first
    // cell of the patient list.
    IllustrateMgr::GetInstance().AddIllustrate(100024);  // a patient met
    UIManager& ui = UIManager::GetInstance();
    for (const LanguageId lang : {LanguageId::English, LanguageId::ChineseSimplified,
                                  LanguageId::ChineseTraditional, LanguageId::Japanese, LanguageId::Korean}) {
        // Switched while the book is closed, so each round opens it afresh in the new language.
        LocalizationMgr::SwitchLanguage(lang);
        StepSeconds(3);  // the switch's toast goes
        // Keeps the rounds from overwriting each other's files: five pictures in five languages
        // make 25.
        std::string suffix(1, '_');
        suffix.append(engine::ToString(lang));
        auto* menu = ui.GetPage<UIMainMenu>();
        ASSERT_NE(menu, nullptr);
        Tap(menu->m_btnIllus.Get());
        auto* book = ui.GetPage<UIIllustrate>();
        ASSERT_NE(book, nullptr);
        // Having the page is not enough, because a closed page can still be found; the last check
        // of the round reads this same pointer after closing.
        ASSERT_TRUE(book->IsActive()) << "the collection book button opens the book";
        Shot(std::string("UIIllustrate").append(suffix));

        Tap(ItemButton(book->m_PatientList->GetItemByIndex(0)));
        auto* card = ui.GetPage<UIIllustrateDetails>();
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->IsActive()) << "a known kind opens its card";
        Shot(std::string("UIIllustrateDetails").append(suffix));
        // Closed before the tabs are tapped, so that the next pictures show the book and not the
        // card.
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
        // Back to the patients' tab before closing, so the next round starts there even if the
        // book keeps its last tab.
        Tap(book->m_PatientBtn.Get());
        Tap(book->m_btnClose.Get());
        // The next round begins with a tap on the main screen, which needs the book out of the
        // way.
        ASSERT_FALSE(book->IsActive());
    }
}

}  // namespace
