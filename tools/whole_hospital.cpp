// Prepares the save record of a whole hospital in a save folder: the game boots headless as the
// hospital executable does, every area and room is built, every piece of furniture bought and
// every post hired through the game's own managers, and the game quits through its quit path,
// which saves; the opening tutorials count as played. The record is then read back as the game reads it at
// start: it must load without a member put right. A later `hospital --save-dir DIR` goes on from it. Usage:
// whole_hospital --save-dir DIR [--seed S]

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/PlayerDataRecord.h"
#include "core/PlayerDataValidator.h"
#include "core/PlayerMgr.h"
#include "core/RegisterAllTypes.h"
#include "core/SingletonRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/RegionMgr.h"
#include "support/HospitalWorld.h"
#include "tutorial/GuideType.h"

namespace {

int Usage(const std::string& problem) {
    std::cerr << "whole_hospital: " << problem << " (usage: whole_hospital --save-dir DIR [--seed S])\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string saveDir;
    uint32_t seed = 1;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i + 1 >= args.size()) return Usage("missing value of " + args[i]);
        if (args[i] == "--save-dir") {
            saveDir = args[++i];
        } else if (args[i] == "--seed") {
            try {
                seed = static_cast<uint32_t>(std::stoul(args[++i]));
            } catch (const std::exception&) {
                return Usage("bad seed " + args[i]);
            }
        } else {
            return Usage("unknown option " + args[i]);
        }
    }
    if (saveDir.empty()) return Usage("--save-dir is needed");
    std::error_code ec;
    std::filesystem::create_directories(saveDir, ec);
    const std::filesystem::path folder = std::filesystem::absolute(saveDir, ec);

    RegisterAllTypes();
    engine::Engine::Options options;
    options.fixedStep = true;
    options.seed = seed;
    engine::Engine engine(options);
    engine::PlatformSettings platform;
    platform.dataFolder = folder;
    engine::Platform::Get().Configure(std::move(platform));
    engine.Service<engine::Assets>();
    if (!engine.scenes().LoadScene("Login")) return Usage("the boot scene cannot be loaded");
    for (int frame = 0; frame < 60 * 60 && engine.scenes().activeScene().name() != "test03"; ++frame)
        engine.Step();
    if (engine.scenes().activeScene().name() != "test03") {
        std::cerr << "whole_hospital: the hospital scene did not load\n";
        return 1;
    }
    engine.StepFrames(2);
    testing_support::HospitalWorld::BuildWholeHospital();
    // A hospital this far along has had its opening lessons: the next run does not greet a new player.
    for (const GuideType lesson : {GuideType::WelcomeNew, GuideType::CleanTrash, GuideType::CuredFirstPatient,
                                   GuideType::RecruitNurse})
        PlayerMgr::GetInstance().GetData().guideDict.Set(lesson, true);
    engine.StepFrames(2);

    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    int32_t open = 0, staff = 0;
    for (const DepartmentType department : DepartmentDataMgr::GetInstance().GetAllDepartmentTypes()) {
        open += departments.IsDepartmentUnlock(department) ? 1 : 0;
        if (const auto* roles = DepartmentDataMgr::GetInstance().GetDepartmentAllRoleTypeIDs(department))
            for (const auto& [role, ids] : *roles)
                for (const auto& [post, id] : ids)
                    staff += id > 0 ? 1 : 0;
    }
    const int32_t areas = RegionMgr::GetInstance().GetRegionCount();
    engine.Quit();
    engine::Platform::Get().store().Flush();
    if (const std::string fault = engine::Platform::Get().StoreFault(); !fault.empty()) {
        std::cerr << "whole_hospital: the record did not reach the store: " << fault << "\n";
        return 1;
    }

    const std::string text = engine::Platform::Get().store().GetString(std::string(PlayerMgr::kStoreKey));
    const PlayerDataRecord::Loaded loaded =
        PlayerDataRecord::Load(text, PlayerDataValidator::Limits::FromTables());
    Strake::Common::SingletonRegistry::DestroyAll();
    if (!loaded.data) {
        std::cerr << "whole_hospital: the saved record does not read: " << loaded.error << "\n";
        return 1;
    }
    if (loaded.Changed()) {
        std::cerr << "whole_hospital: the saved record does not load as saved (" << loaded.warnings
                  << " members not read, " << loaded.fixes << " put right)\n";
        return 1;
    }
    std::cout << "whole_hospital: " << areas << " areas, " << open << " departments open, " << staff
              << " staff hired; record of " << text.size() << " bytes in " << folder.string() << "\n";
    return 0;
}
