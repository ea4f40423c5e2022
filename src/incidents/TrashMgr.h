#pragma once
// The litter lying about the hospital, at most one piece per litter spot: whether a character
// litters, throwing a piece onto its spot, handing untaken pieces to sweepers, and the reward for
// cleaning one (mostly gold, now and then diamonds).
//
//   if (RoleEventBehaviour* spot = TrashMgr::GetInstance().RandomDropTrash(patient)) ...
//   TrashItem* piece = TrashMgr::GetInstance().DropTrash(patient, *spot);  // on arrival

#include <cstdint>
#include <string>

#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

class RoleBase;
class RoleEventBehaviour;
class TrashItem;

class TrashMgr : public Strake::Common::Singleton<TrashMgr> {
  public:
    static constexpr std::string_view kTrashParentName = "TrashParent";
    static constexpr float kFlightSeconds = 0.4f;
    static constexpr int32_t kFlightPoints = 5;
    static constexpr float kScatter = 0.5f;
    static constexpr float kPieceScale = 1.5f;
    // Without a thrower a piece starts just above the spot's floor.
    static constexpr float kDropHeight = 0.1f;
    // The litter tutorial wants this many pieces lying about.
    static constexpr int32_t kGuideTrashCount = 3;

    ~TrashMgr() override;
    void Init() override;

    // The litter roll of a character: the free litter spot reserved for it to drop litter at, or
    // none (no luck, no free spot, no treatment clinic open yet, or litter enough lying about).
    RoleEventBehaviour* RandomDropTrash(RoleBase* role);
    // Throws a piece from the character (with none: from the spot itself) onto the spot; none
    // when the spot already holds one. The caller adds the clean button.
    TrashItem* DropTrash(RoleBase* role, RoleEventBehaviour& spot);
    // The piece lying on the spot, or none.
    TrashItem* GetTrashItem(const RoleEventBehaviour* spot) const;
    // The spot of the first piece no sweeper has taken, or none.
    RoleEventBehaviour* GetNoCleanerTrashRoleEventBehaviour() const;
    // The pieces no sweeper has taken; none during the first two tutorials, whose litter is the
    // player's to tap.
    int32_t GetNoCleanerTrashCount() const;
    int32_t GetTrashCount() const;
    TrashItem* GetFirstTrashItem() const;
    // The scene's reset: every piece back to its pool. The spots go with the scene.
    void Clear();
    // Takes the piece off its spot and gives the spot back to the scene's free litter spots.
    void RecycleTrash(TrashItem& item);
    // Draws the reward row by weight and pays it at the piece.
    void GetReward(TrashItem& item);
    void OnGuideCreateTrash(int32_t key, const QEventSystem::Args& args);

    // The piece lies on a spot now (dropped, not yet cleaned).
    bool IsLying(const TrashItem& item) const;
    engine::GameObject& TrashParent();

    struct LyingTrash {
        engine::Ref<RoleEventBehaviour> spot;
        engine::Ref<TrashItem> item;
        engine::ObjectLife life;  // of the piece when it was dropped
        TrashItem* Get() const;
    };
    // By the spot's handle: a spot destroyed with its scene never matches a later one.
    engine::Dictionary<uint64_t, LyingTrash> m_trashDict;
    int32_t m_maxRate = 0;
    engine::Ref<engine::GameObject> m_trashParent;

  private:
    static uint64_t SpotKey(const RoleEventBehaviour& spot);
    int32_t MaxRate();
};
