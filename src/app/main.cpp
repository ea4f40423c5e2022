// The hospital executable: boots the engine into the boot scene "Login", which loads the hospital
// scene, plays the asked frames, quits through the application's quit path (which saves) and prints
// a summary of the run and of the player's state, whichever way the frames were driven. The ads
// SDK's rewarded videos answer as --ads and --ad-length say. SIGTERM, SIGINT and SIGHUP end the
// frames early and take the same way out.

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/Options.h"
#include "characters/RoleBase.h"
#include "characters/RoleMgr.h"
#include "core/GameDefine.h"
#include "core/GameEvent.h"
#include "core/PlayerData.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/RegisterAllTypes.h"
#include "engine/assets/Assets.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/StorePaths.h"
#include "engine/render/sdl/SdlApp.h"
#include "engine/scene/Engine.h"
#include "hospital/DepartmentDataMgr.h"
#include "localisation/LanguageMgr.h"
#include "services/LogEventMgr.h"
#include "services/ThirdPartAds.h"
#include "staff/Nurse.h"
#include "tutorial/GuideMgr.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kBootScene = "Login";

// The data folder of the store, the log and the local records, as an absolute path: the summary
// names the folder used, whatever directory the run started in.
std::optional<std::filesystem::path> DataFolder(const std::string& saveDir) {
    auto folder = engine::StorePaths::Folder(saveDir);
    if (!folder) return std::nullopt;
    std::error_code ec;
    std::filesystem::create_directories(*folder, ec);
    if (auto full = std::filesystem::weakly_canonical(*folder, ec); !ec) folder = std::move(full);
    engine::log::OpenFile((*folder / "hospital.log").string());
    return folder;
}

// Read from the record as it was saved: nothing here may add to it.
int32_t HistoryCount(const PlayerData& data, HistoryType type) {
    const auto& counters = data.achieve.allAchieve;
    if (!counters) return 0;
    const int32_t* count = counters->Find(type);
    return count ? *count : 0;
}

int64_t CuredPatients(const PlayerData& data) {
    int64_t cured = 0;
    if (data.achieve.departCure)
        for (const auto& [type, count] : *data.achieve.departCure)
            cured += count;
    return cured;
}

// What the run did with the save record, as the player manager found the store.
std::string RecordStartText(const PlayerMgr::StartOfRecord& start) {
    switch (start.how) {
        case PlayerMgr::RecordStart::New:
            return "new";
        case PlayerMgr::RecordStart::Continued:
            if (start.keptUnder.empty()) return "continued";
            return "continued (members put right; the text as stored is kept under \"" + start.keptUnder +
                   "\")";
        case PlayerMgr::RecordStart::Replaced:
            return "new (the stored one was unreadable and is kept under \"" + start.keptUnder + "\")";
    }
    return "new";
}

// What the run saw go by: the pages opened, in the order they first opened, the patients that
// left the hospital (the record keeps no count of them), the staff's finished jobs, the incidents
// and the stays in the rooms after a cure.
class RunLog {
  public:
    RunLog() {
        QEventSystem::RegisterEvent(UIEvent::OpenPage, this, &RunLog::OnOpenPage);
        QEventSystem::RegisterEvent(GameEvent::CreatePatient, this, &RunLog::OnCreatePatient);
        QEventSystem::RegisterEvent(GameEvent::FightResult, this, &RunLog::OnFightResult);
        QEventSystem::RegisterEvent(GameEvent::NewLogEvent, this, &RunLog::OnNewLogEvent);
        for (const auto& [key, name] : kStaffWork)
            QEventSystem::RegisterEvent(key, this, &RunLog::OnStaffWork);
        for (const auto* list : {&kIncidents, &kStays})
            for (const auto& [key, name] : *list)
                QEventSystem::RegisterEvent(key, this, &RunLog::OnCounted);
    }
    ~RunLog() {
        QEventSystem::UnRegisterEvent(UIEvent::OpenPage, this, &RunLog::OnOpenPage);
        QEventSystem::UnRegisterEvent(GameEvent::CreatePatient, this, &RunLog::OnCreatePatient);
        QEventSystem::UnRegisterEvent(GameEvent::FightResult, this, &RunLog::OnFightResult);
        QEventSystem::UnRegisterEvent(GameEvent::NewLogEvent, this, &RunLog::OnNewLogEvent);
        for (const auto& [key, name] : kStaffWork)
            QEventSystem::UnRegisterEvent(key, this, &RunLog::OnStaffWork);
        for (const auto* list : {&kIncidents, &kStays})
            for (const auto& [key, name] : *list)
                QEventSystem::UnRegisterEvent(key, this, &RunLog::OnCounted);
    }
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    void OnOpenPage(int32_t, const QEventSystem::Args& args) {
        if (args.empty() || !args[0].IsString()) return;
        const std::string& name = args[0].AsString();
        if (std::find(opened.begin(), opened.end(), name) == opened.end()) opened.push_back(name);
    }
    void OnCreatePatient(int32_t, const QEventSystem::Args&) { ++patientsArrived; }
    // A patient who changes model is recycled and copied, so recycling does not count leavers:
    // those who arrived in this run and are gone (patients are not kept across runs).
    int64_t PatientsLeft() const {
        const int64_t present = RoleMgr::HasInstance() ? RoleMgr::GetInstance().PatientCount() : 0;
        return std::max<int64_t>(0, patientsArrived - present);
    }
    void OnStaffWork(int32_t key, const QEventSystem::Args&) { ++staffWork[static_cast<GameEvent>(key)]; }
    void OnCounted(int32_t key, const QEventSystem::Args&) { ++counted[static_cast<GameEvent>(key)]; }
    // The news log keeps only its newest entries: each is counted as it comes.
    void OnNewLogEvent(int32_t, const QEventSystem::Args&) {
        if (const auto entry = LogEventMgr::GetInstance().GetLatestEventData()) ++news[entry->type];
    }
    // A deadly fight leaves its survivor a prisoner, whom the police officer it calls arrests.
    void OnFightResult(int32_t, const QEventSystem::Args& args) {
        if (!args.empty() && args[0].IsObject() && args[0].AsObject() != nullptr) ++arrests;
    }

    // The staff's finished jobs the run saw, in the order the summary names them.
    static constexpr std::pair<GameEvent, const char*> kStaffWork[] = {
        {GameEvent::CurePatient, "treatments"},
        {GameEvent::CasualtyCureFinish, "emergency"},
        {GameEvent::FinishFixDepartmentDevice, "repairs"},
        {GameEvent::RoleStartEatFood, "meals served"},
        {GameEvent::RoleRestFinish, "rests"},
        {GameEvent::DeanCanCurseStaff, "scoldings"},
    };
    // The incidents the run saw, in the order the summary names them (arrests after fights).
    using Names = std::vector<std::pair<GameEvent, const char*>>;
    inline static const Names kIncidents = {
        {GameEvent::CreateGhost, "ghosts"},
        {GameEvent::CreateDeath, "reaper"},
        {GameEvent::CreateSpy, "spy"},
        {GameEvent::StartFight, "fights"},
        {GameEvent::AddClickAwardCar, "award cars"},
        {GameEvent::GetClickCarAward, "claimed"},
        {GameEvent::DropTrash, "litter dropped"},
        {GameEvent::CleanTrash, "cleaned"},
        {GameEvent::DepartmentDeviceError, "breakdowns"},
    };
    // The stays ended: a ward bed left, a recovery device left, medicine bought, an emergency
    // treatment finished.
    inline static const Names kStays = {
        {GameEvent::WardFinish, "ward"},
        {GameEvent::RecoveryFinish, "recovery"},
        {GameEvent::BuyMedicine, "pharmacy"},
        {GameEvent::CasualtyCureFinish, "emergency"},
    };
    int64_t Count(GameEvent key) const {
        const auto found = counted.find(key);
        return found == counted.end() ? 0 : found->second;
    }

    std::vector<std::string> opened;
    int64_t patientsArrived = 0;
    int64_t arrests = 0;
    std::map<GameEvent, int64_t> staffWork;
    std::map<GameEvent, int64_t> counted;
    std::map<LogEventType, int64_t> news;
};

// The player's word for each kind of staff.
std::string StaffKindName(RoleType kind) {
    static const std::map<RoleType, const char*> names = {
        {RoleType::Doctor, "doctors"},
        {RoleType::CureDoctor, "cure doctors"},
        {RoleType::Nurse, "nurses"},
        {RoleType::Reception, "reception nurses"},
        {RoleType::PharmacyNurse, "pharmacy nurses"},
        {RoleType::WardNurse, "ward nurses"},
        {RoleType::RecoveryNurse, "recovery nurses"},
        {RoleType::CasualtyNurse, "emergency nurses"},
        {RoleType::Cleaners, "handymen"},
        {RoleType::RealCleaners, "sweepers"},
        {RoleType::Cook, "cooks"},
        {RoleType::Waiter, "waiters"},
        {RoleType::Dean, "dean"},
    };
    const auto found = names.find(kind);
    return found != names.end() ? found->second : std::string(engine::ToString(kind));
}

// The members of staff present now, by kind.
std::string StaffOnDuty() {
    if (!RoleMgr::HasInstance()) return "none";
    std::map<std::string, int32_t> kinds;
    for (const RoleBase* role : RoleMgr::GetInstance().GetRoleParent().GetComponentsInChildren<RoleBase>())
        if (dynamic_cast<const Nurse*>(role)) ++kinds[StaffKindName(role->RoleType())];
    std::string text;
    for (const auto& [kind, count] : kinds)
        text += (text.empty() ? "" : ", ") + kind + " " + std::to_string(count);
    return text.empty() ? "none" : text;
}

std::string StaffWorkText(const RunLog& log) {
    std::string text;
    for (const auto& [key, name] : RunLog::kStaffWork) {
        const auto found = log.staffWork.find(key);
        text += (text.empty() ? "" : ", ") + std::string(name) + " " +
                std::to_string(found == log.staffWork.end() ? 0 : found->second);
    }
    return text;
}

std::string IncidentsText(const RunLog& log) {
    std::string text;
    for (const auto& [key, name] : RunLog::kIncidents) {
        // The claimed cars and the cleaned litter go with the line before.
        const bool joined = key == GameEvent::GetClickCarAward || key == GameEvent::CleanTrash;
        text += (text.empty() ? ""
                 : joined     ? " "
                              : ", ") +
                std::string(name) + " " + std::to_string(log.Count(key));
        if (key == GameEvent::StartFight) text += ", arrests " + std::to_string(log.arrests);
    }
    return text;
}

// "N entries (kind n, ...)", the kinds in the order of their values.
std::string NewsText(const RunLog& log) {
    int64_t total = 0;
    std::string kinds;
    for (const auto& [type, n] : log.news) {
        total += n;
        kinds += (kinds.empty() ? "" : ", ") + std::string(engine::ToString(type)) + " " + std::to_string(n);
    }
    return std::to_string(total) + " entries (" + (kinds.empty() ? "none" : kinds) + ")";
}

std::string StaysText(const RunLog& log) {
    std::string text;
    for (const auto& [key, name] : RunLog::kStays)
        text += (text.empty() ? "" : ", ") + std::string(name) + " " + std::to_string(log.Count(key));
    return text;
}

// The hospital as the record holds it: areas and departments open, building and broken, staff
// hired, and where the patients went.
void PrintHospital(const PlayerData& data, const RunLog& log) {
    PlayerMgr& player = PlayerMgr::GetInstance();
    const HospitalData& hospital = player.CurrentHospitalData();
    int32_t areasOpen = 0, areas = 0;
    if (hospital.RegionDataDic)
        for (const auto& [area, record] : *hospital.RegionDataDic) {
            ++areas;
            areasOpen += record.IsUnLock ? 1 : 0;
        }
    std::vector<std::string> open;
    int32_t building = 0, broken = 0, staff = 0;
    if (hospital.DepartmentDataDic)
        for (const auto& [type, record] : *hospital.DepartmentDataDic) {
            const bool isOpen = DepartmentDataMgr::HasInstance()
                                    ? DepartmentDataMgr::GetInstance().GetDepartmentUnlock(type)
                                    : record.UnLock;
            if (isOpen) open.emplace_back(engine::ToString(type));
            if (!record.UnLock && record.StartUnLockTime > 0) ++building;
            if (record.IsError && record.IsError->Count() > 0) ++broken;
            if (record.RoleDic)
                for (const auto& [role, slots] : *record.RoleDic)
                    for (const auto& [slot, id] : slots)
                        staff += id > 0 ? 1 : 0;
        }
    std::string openList;
    for (const std::string& name : open)
        openList += (openList.empty() ? "" : ", ") + name;
    std::string arrivals;
    if (data.achieve.departCreate)
        for (const auto& [type, count] : *data.achieve.departCreate)
            arrivals += (arrivals.empty() ? "" : ", ") + std::string(engine::ToString(type)) + " " +
                        std::to_string(count);
    std::cout << "  areas:       " << areasOpen << " of " << areas << " open\n"
              << "  departments: " << open.size() << " open (" << openList << "), " << building
              << " building, " << broken << " with a broken device\n"
              << "  staff:       " << staff << " hired\n"
              << "  arrivals:    " << (arrivals.empty() ? "none" : arrivals) << "\n"
              << "  patients:    " << HistoryCount(data, HistoryType::CreatePatient) << " arrived, "
              << CuredPatients(data) << " cured; " << log.PatientsLeft() << " left during this run\n"
              << "  gold earned: " << HistoryCount(data, HistoryType::GoldMoney) << " ("
              << HistoryCount(data, HistoryType::CureGoldMoney) << " from cures)\n"
              << "  on duty:     " << StaffOnDuty() << "\n"
              << "  staff work:  " << StaffWorkText(log) << "\n"
              << "  incidents:   " << IncidentsText(log) << "\n"
              << "  stays:       " << StaysText(log) << "\n";
}

void PrintPlayer(engine::KeyValueStore& store, const RunLog& log) {
    if (!PlayerMgr::HasInstance() || !PlayerMgr::GetInstance().HasData()) {
        std::cout << "  player:      no record loaded\n";
        return;
    }
    PlayerMgr& player = PlayerMgr::GetInstance();
    const PlayerData& data = player.GetData();
    const std::string key(PlayerMgr::kStoreKey);
    const size_t saved = store.HasKey(key) ? store.GetString(key).size() : 0;
    // The game's own words beside the figures, in the player's language.
    LanguageMgr& texts = LanguageMgr::GetInstance();
    std::cout << "  record:      " << RecordStartText(player.HowRecordStarted()) << "\n"
              << "  language:    " << texts.GetLanguageText("kq_settings04") << "\n"
              << "  gold:        " << data.gold << " " << texts.GetLanguageText("h_item_01") << "\n"
              << "  diamonds:    " << data.diamond << " " << texts.GetLanguageText("h_item_02") << "\n"
              << "  level:       " << texts.GetLanguageText("h_level_num") << " " << data.playerLv << "\n"
              << "  experience:  " << data.playerExp << "\n"
              << "  happiness:   " << PlayerMgr::RatingText(data.happy) << "\n"
              << "  cleanliness: " << PlayerMgr::RatingText(data.clean) << "\n"
              << "  play time:   " << data.GameRunTime << " s\n"
              << "  save record: " << saved << " bytes\n";
    PrintHospital(data, log);
}

std::string JoinNames(const std::vector<std::string>& names) {
    if (names.empty()) return "none";
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

void PrintPages(const RunLog& log) {
    std::vector<std::string> open;
    if (UIManager::HasInstance())
        for (const UIBase* page : UIManager::GetInstance().AllPages())
            if (page->IsActive()) open.push_back(page->GetPageName());
    std::cout << "  pages:       " << JoinNames(log.opened) << "\n"
              << "  open pages:  " << JoinNames(open) << "\n";
}

// How the frames are driven; every mode ends through Shutdown.
enum class RunMode { Headless, Window, Screenshot };

const char* ModeName(RunMode mode) {
    switch (mode) {
        case RunMode::Headless:
            return "headless";
        case RunMode::Window:
            return "window";
        case RunMode::Screenshot:
            return "screenshot";
    }
    return "headless";
}

// Where the run keeps its files.
struct RunFacts {
    std::string storePath;
};

// What the summary says of the store: its file (and where the files found at start were kept when
// they could not be used), or that this run's progress is in memory only.
std::string StoreLine(const std::string& storePath, const std::string& fault) {
    if (!fault.empty()) return "in memory only (" + fault + ")";
    if (const auto kept = engine::Platform::Get().StoreKeptAside())
        return storePath + " (new; the files found were kept aside as \"" + kept->string() + "\")";
    return storePath;
}

// The notifications the device holds as the run ends (the game schedules its own at quit), and
// those found at start whose time had come while the game was closed.
void PrintNotifications() {
    constexpr std::string_view kFormat = "yyyy-MM-dd HH:mm:ss";
    const engine::Notifications& notifications = engine::Platform::Get().notifications();
    const engine::DateTime now = engine::DateTime::UtcNow();
    if (notifications.Pending().empty()) std::cout << "  notification: none pending at quit\n";
    for (const engine::ScheduledNotification& n : notifications.Pending()) {
        const int64_t in =
            std::max<int64_t>(0, static_cast<int64_t>((n.fireTime - now).TotalSeconds() + 0.5));
        std::cout << "  notification: \"" << n.title << "\" in " << in << " s (pending at quit)\n";
    }
    std::string passed;
    for (const engine::ScheduledNotification& n : notifications.PassedWhileAway())
        passed += (passed.empty() ? "" : ", ") +
                  ("\"" + n.title + "\" at " + n.fireTime.ToString(kFormat) + " UTC");
    if (!passed.empty()) std::cout << "  notification: passed while away: " << passed << "\n";
    if (const auto& kept = notifications.KeptAside())
        std::cout << "  notification: the damaged pending list was kept aside as \"" << kept->string()
                  << "\"\n";
}

// Missions reached (claimable or claimed), waiting to be claimed and claimed, per list.
std::string MissionsText() {
    if (!PlayerMgr::HasInstance() || !PlayerMgr::GetInstance().HasData()) return "no record loaded";
    const MissionData& missions = PlayerMgr::GetInstance().GetData().mission;
    const auto list = [](const char* name, const std::vector<MissionItem>& items) {
        const auto count = [&items](MissionState state) {
            return std::count_if(items.begin(), items.end(),
                                 [state](const MissionItem& m) { return m.state == state; });
        };
        const auto claimable = count(MissionState::Acceptable);
        const auto claimed = count(MissionState::Accepted);
        return std::string(name) + " " + std::to_string(claimable + claimed) + " done / " +
               std::to_string(claimable) + " claimable / " + std::to_string(claimed) + " claimed";
    };
    return list("daily", missions.dailyMission) + ", " + list("weekly", missions.weeklyMission);
}

// What the running guide's step waits for.
std::string GuideWaitText(const GuideMgr& guide) {
    if (guide.IsWaitingNextGuide())
        return guide.WatchTarget().empty() ? "waiting for its next step"
                                           : "waiting for " + guide.WatchTarget();
    const GuideStepData* step = guide.GetCurrentGuideStepData();
    if (!step) return "past its last step";
    const std::string target = step->uiName.empty() ? step->widget : step->uiName + " " + step->widget;
    switch (step->completeType) {
        case GuideCompleteType::TouchAny:
            return "waiting for a tap";
        case GuideCompleteType::ClickTarget:
            return "waiting for a tap on " + target;
        case GuideCompleteType::TouchButton:
            return "waiting for a click on " + target;
    }
    return "waiting";
}

// The tutorial: off (--guide skip), the guide on show and what it waits for, or the guides finished.
std::string TutorialText() {
    if (!GameDefine::Current().EnableGuideStep) return "off";
    if (!GuideMgr::HasInstance()) return "no guide runner";
    const GuideMgr& guide = GuideMgr::GetInstance();
    if (guide.IsGuide()) {
        const BaseGuideHandler* handler = guide.GetCurrentGuideHandler();
        const size_t steps = handler ? handler->Steps().size() : 0;
        return std::string(engine::ToString(guide.GetCurrentGuideType())) + " step " +
               std::to_string(guide.GetCurrentGuideStep() + 1) + " of " + std::to_string(steps) + ", " +
               GuideWaitText(guide);
    }
    if (!PlayerMgr::HasInstance() || !PlayerMgr::GetInstance().HasData())
        return "none running, no record loaded";
    std::string finished;
    for (const auto& [type, done] : PlayerMgr::GetInstance().GetData().guideDict)
        finished += (finished.empty() ? "" : ", ") + std::string(engine::ToString(type));
    return finished.empty() ? "none running, none finished" : "none running; finished: " + finished;
}

void PrintSummary(engine::Engine& engine, RunMode mode, const RunFacts& facts, const std::string& storeFault,
                  const RunLog& log) {
    const engine::Time& t = engine.time();
    std::cout << "hospital: " << ModeName(mode) << " run finished\n"
              << "  frames:      " << t.frameCount << "\n"
              << "  game time:   " << t.time << " s\n"
              << "  scene:       " << engine.scenes().activeScene().name() << "\n"
              << "  objects:     "
              << engine.scenes().activeScene().ObjectCount() + engine.scenes().persistentScene().ObjectCount()
              << "\n"
              << "  components:  " << engine.ComponentCount() << "\n";
    PrintPlayer(engine::Platform::Get().store(), log);
    PrintPages(log);
    std::cout << "  news:        " << NewsText(log) << "\n";
    std::cout << "  missions:    " << MissionsText() << "\n";
    std::cout << "  tutorial:    " << TutorialText() << "\n";
    const ThirdPartAds::Counts ads = ThirdPartAds::GetCounts();
    std::cout << "  ads:         videos shown " << ads.shown << ", rewarded " << ads.rewarded << ", asked "
              << ads.requested << ", not rewarded " << ads.notRewarded << "\n";
    PrintNotifications();
    std::cout << "  save store:  " << StoreLine(facts.storePath, storeFault) << "\n";
}

void NoteQuitSignal() {
    const int signal = engine::QuitSignals::Received();
    if (signal == 0) return;
    engine::log::Info("{} received: quitting through the quit path, which saves",
                      engine::QuitSignals::Name(signal));
    std::cerr << "hospital: " << engine::QuitSignals::Name(signal) << " received; saving and quitting\n";
}

// Every run ends here. The quit hooks run once (closing the window or the game itself may have
// run them already); the root object saves the record in them, and the store then writes it.
// Returns why the progress is not on disk; empty when it is.
std::string Shutdown(engine::Engine& engine, RunMode mode, const RunFacts& facts, const RunLog& log) {
    NoteQuitSignal();
    if (!engine.quitRequested()) engine.Quit();
    engine::Platform::Get().store().Flush();
    std::string storeFault = engine::Platform::Get().StoreFault();
    PrintSummary(engine, mode, facts, storeFault, log);
    return storeFault;
}

// A run stopped by a signal exits as a shell reports one (128 + its number), once it has saved. A
// headless run whose progress could not be saved fails, so a script never takes it for a saved run.
int ExitCode(RunMode mode, int result, const std::string& storeFault) {
    if (const int signal = engine::QuitSignals::Received()) return 128 + signal;
    if (result == 0 && mode == RunMode::Headless && !storeFault.empty()) return 1;
    return result;
}

// The frames asked on the command line, if any.
std::optional<int64_t> AskedFrames(const app::Options& options) {
    if (options.minutes) return app::FramesOfMinutes(*options.minutes);
    return options.frames;
}

int RunScreenshot(engine::Engine& engine, const app::Options& options) {
    engine::sdl::ScreenshotOptions shot;
    shot.frames = AskedFrames(options).value_or(5);
    shot.debugPoints = options.debugPoints;
    if (engine::sdl::RenderScreenshot(engine, options.screenshot, shot)) return 0;
    std::cerr << "hospital: the screenshot could not be written\n";
    return 1;
}

int RunWindow(engine::Engine& engine, const engine::sdl::Video& video, const app::Options& options) {
    engine::sdl::WindowOptions window;
    window.maxFrames = AskedFrames(options).value_or(0);
    window.debugPoints = options.debugPoints;
    if (options.window) std::tie(window.width, window.height) = *options.window;
    // Esc is the phone's back button: the page manager closes the top page or asks to quit.
    window.onBack = [&engine] {
        if (UIManager::HasInstance())
            UIManager::GetInstance().OnBackButton();
        else
            engine.Post(engine::AppEvent::Quit);
    };
    return engine::sdl::RunWindow(engine, video, window);
}

int RunHeadless(engine::Engine& engine, const app::Options& options) {
    const int64_t frames = AskedFrames(options).value_or(600);
    for (int64_t i = 0; i < frames && !engine.quitRequested() && !engine::QuitSignals::Requested(); ++i)
        engine.Step();
    return 0;
}

// A window when one can be shown, else headless. A display variable with no server behind it would
// give SDL's offscreen driver: an invisible game that never ends. None when the window was asked
// by size and cannot be shown. The video started to see whether a window shows stays up for the
// window run.
std::optional<RunMode> ChooseMode(const app::Options& options, std::optional<engine::sdl::Video>& video) {
    if (!options.screenshot.empty()) return RunMode::Screenshot;
    if (options.headless) return RunMode::Headless;
    std::string problem = "no display is set (DISPLAY, WAYLAND_DISPLAY)";
    if (engine::sdl::HasDisplay()) {
        const engine::sdl::VideoCheck& check = video.emplace().check();
        if (check.usable) return RunMode::Window;
        problem = check.problem;
        video.reset();
    }
    if (options.window) {
        std::cerr << "hospital: cannot open the window asked by --window: " << problem << "\n";
        return std::nullopt;
    }
    if (engine::sdl::HasDisplay()) std::cerr << "hospital: no window: " << problem << "; running headless\n";
    return RunMode::Headless;
}

int Run(engine::Engine& engine, RunMode mode, const std::optional<engine::sdl::Video>& video,
        const app::Options& options) {
    switch (mode) {
        case RunMode::Headless:
            return RunHeadless(engine, options);
        case RunMode::Window:
            return RunWindow(engine, *video, options);  // a window run is chosen with its video up
        case RunMode::Screenshot:
            return RunScreenshot(engine, options);
    }
    return RunHeadless(engine, options);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "hospital: " << parsed.error << " (see --help)\n";
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::cout << app::HelpText();
        return 0;
    }

    std::optional<engine::sdl::Video> video;  // outlives the engine and its window
    const std::optional<RunMode> chosen = ChooseMode(options, video);
    if (!chosen) return 2;
    const RunMode mode = *chosen;

    engine::QuitSignals::Install();
    // A file-size limit (ulimit -f) would end the run at the first write past it; ignored, the write
    // fails (EFBIG) and is reported as a full disk is: the store keeps the changes and says so.
    std::signal(SIGXFSZ, SIG_IGN);
    RegisterAllTypes();
    // A window runs on real time; headless runs and screenshots step fixed frames.
    engine::Engine::Options engineOptions;
    engineOptions.fixedStep = mode != RunMode::Window;
    engineOptions.seed = options.seed;
    engine::Engine engine(engineOptions);
    const auto folder = DataFolder(options.saveDir);
    if (!folder) {
        std::cerr << "hospital: no folder for the save store: set --save-dir, XDG_DATA_HOME or HOME\n";
        return 1;
    }
    engine::PlatformSettings platform;
    platform.dataFolder = folder;
    platform.openLinks = options.openLinks;
    engine::Platform::Get().Configure(std::move(platform));
    engine::Platform::Get().ads().SetRewardedScript(options.ads);
    if (options.skipGuide) GameDefine::Current().EnableGuideStep = false;
    RunFacts facts;
    facts.storePath = (*folder / engine::StorePaths::kFileName).string();
    engine.Service<engine::Assets>();  // installs the scene loader
    RunLog log;
    if (!engine.scenes().LoadScene(kBootScene)) {
        std::cerr << "hospital: the boot scene '" << kBootScene << "' cannot be loaded\n";
        return 1;
    }

    const int result = Run(engine, mode, video, options);
    const std::string storeFault = Shutdown(engine, mode, facts, log);
    return ExitCode(mode, result, storeFault);
}
