/*
 * Pairs ghosts with the handymen hunting them. The pairing lives only in each entry's cleanerId,
 * so reserving, looking up and releasing are all searches through the same dictionary, and entries
 * whose ghost no longer exists are passed over.
 */
#include "incidents/GhostMgr.h"

#include "incidents/Ghost.h"
#include "staff/Cleaner.h"

namespace {

int32_t CleanerKey(const Cleaner* cleaner) {
    return cleaner ? cleaner->GetID() : GhostMgr::NoCleaner;
}

}  // namespace

void GhostMgr::AddGhost(Ghost* ghost) {
    if (!ghost) return;
    ghostDictionary.Set(ghost->GetID(), GhostEntry{engine::Ref<::Ghost>(ghost), NoCleaner});
}

void GhostMgr::RemoGhost(RoleBase* role) {
    const auto* ghost = dynamic_cast<const ::Ghost*>(role);
    if (!ghost) return;
    const GhostEntry* entry = ghostDictionary.Find(ghost->GetID());
    // The id alone is not enough: the entry goes only if it still refers to this very object, so
    // another ghost listed under the same id stays.
    if (entry && entry->ghost.Get() == ghost) ghostDictionary.Remove(ghost->GetID());
}

bool GhostMgr::IsNoCleanerCaughtGhost() const {
    for (const auto& [id, entry] : ghostDictionary)
        if (entry.ghost && entry.cleanerId == NoCleaner) return true;
    return false;
}

GhostMgr::GhostEntry* GhostMgr::EntryOf(const Cleaner* cleaner) {
    const int32_t key = CleanerKey(cleaner);
    // No handyman has the same key as a free ghost; without this test a null cleaner would match
    // the first free one.
    if (key == NoCleaner) return nullptr;
    for (auto& [id, entry] : ghostDictionary)
        if (entry.ghost && entry.cleanerId == key) return &entry;
    return nullptr;
}

const GhostMgr::GhostEntry* GhostMgr::EntryOf(const Cleaner* cleaner) const {
    return const_cast<GhostMgr*>(this)->EntryOf(cleaner);
}

Ghost* GhostMgr::GetNoCleanerCaughtGhost(const Cleaner* cleaner) {
    if (!cleaner) return nullptr;
    // Asking again returns the same ghost instead of reserving a second one for him.
    if (GhostEntry* own = EntryOf(cleaner)) return own->ghost.Get();
    for (auto& [id, entry] : ghostDictionary)
        if (entry.ghost && entry.cleanerId == NoCleaner) {
            // Reserved at once, so the next handyman to ask is given a different ghost.
            entry.cleanerId = cleaner->GetID();
            return entry.ghost.Get();
        }
    return nullptr;
}

Ghost* GhostMgr::GetCleanerCaughtGhost(const Cleaner* cleaner) const {
    const GhostEntry* own = EntryOf(cleaner);
    return own ? own->ghost.Get() : nullptr;
}

void GhostMgr::CleanerCancelCaughtGhost(const Cleaner* cleaner) {
    if (GhostEntry* own = EntryOf(cleaner)) own->cleanerId = NoCleaner;
}

bool GhostMgr::GhostActive(const Cleaner* cleaner) const {
    return EntryOf(cleaner) != nullptr;
}
