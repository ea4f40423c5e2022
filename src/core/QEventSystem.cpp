/*
 * Keeps one handler list per event key and calls its live entries on the sender's stack. Register
 * appends to the list and to an owner index; Unregister and MarkRemoved flag an entry and take it
 * out of the index, but leave it in the vector so that running sends keep their positions. Compact
 * later erases flagged entries, and only while no send of that key is in progress.
 */
#include "core/QEventSystem.h"

#include <algorithm>
#include <exception>

#include "core/SingletonRegistry.h"
#include "engine/base/Log.h"

std::unordered_map<int32_t, QEventSystem::KeyList>& QEventSystem::Lists() {
    static std::unordered_map<int32_t, KeyList> lists;
    return lists;
}

bool QEventSystem::Register(int32_t key, std::string name, std::shared_ptr<Handler> handler) {
    Strake::Common::SingletonRegistry::Add(&QEventSystem::Clear);
    KeyList& list = Lists()[key];
    if (list.name.empty()) list.name = std::move(name);
    const uint64_t identity = handler->Identity();
    const auto [first, last] = list.byOwner.equal_range(identity);
    for (auto it = first; it != last; ++it) {
        // An entry whose owner's life has ended does not block a new registration, so a pooled
        // object can register again in its next life.
        if (it->second->Alive() && it->second->Same(*handler)) {
            engine::log::Warning("QEventSystem: handler already registered for event {}", list.name);
            return false;
        }
    }
    // The index holds a raw pointer owned by the vector's shared_ptr, so it is taken before the
    // move empties handler.
    list.byOwner.emplace(identity, handler.get());
    list.handlers.push_back(std::move(handler));
    CompactIfWorthIt(list);
    return true;
}

void QEventSystem::Unregister(int32_t key, const Handler& handler) {
    auto found = Lists().find(key);
    if (found == Lists().end()) return;
    KeyList& list = found->second;
    // At most one live match (a second registration is refused); a handler whose owner's life ended
    // goes only when no live one matches.
    auto [first, last] = list.byOwner.equal_range(handler.Identity());
    // Here last means no match. A dead match is remembered while the loop goes on looking for a
    // live one.
    auto match = last;
    for (auto it = first; it != last; ++it) {
        if (!it->second->Same(handler)) continue;
        match = it;
        if (it->second->Alive()) break;
    }
    if (match != last) {
        match->second->removed = true;
        ++list.removedCount;
        list.byOwner.erase(match);
    }
    CompactIfWorthIt(list);
}

void QEventSystem::MarkRemoved(KeyList& list, Handler& handler) {
    if (handler.removed) return;
    handler.removed = true;
    ++list.removedCount;
    const auto [first, last] = list.byOwner.equal_range(handler.Identity());
    for (auto it = first; it != last; ++it) {
        if (it->second == &handler) {
            list.byOwner.erase(it);
            return;
        }
    }
}

void QEventSystem::Send(int32_t key, const Args& args) {
    auto it = Lists().find(key);
    if (it == Lists().end()) return;
    KeyList& list = it->second;  // element references survive rehashing
    struct Sending {
        KeyList& list;
        explicit Sending(KeyList& l) : list(l) { ++list.sending; }
        // Runs on a throw too, so the count always returns to zero. In nested sends of one key
        // only the outermost compacts.
        ~Sending() {
            if (--list.sending == 0) CompactIfWorthIt(list);
        }
    } sending(list);
    // Walk by position and re-read the size: handlers appended meanwhile are reached, and handlers
    // removed meanwhile (the running one included) are only marked, so positions stay put.
    for (size_t i = 0; i < list.handlers.size(); ++i) {
        // A copy, not a reference: a handler that registers another may reallocate the vector
        // while it runs.
        const std::shared_ptr<Handler> handler = list.handlers[i];
        if (handler->removed) continue;
        if (!handler->Alive()) {
            MarkRemoved(list, *handler);
            continue;
        }
        try {
            handler->Invoke(key, args);
        } catch (const std::exception& e) {
            engine::log::Error("QEventSystem: handler of event {} failed: {}", list.name, e.what());
            throw;
        } catch (...) {
            engine::log::Error("QEventSystem: handler of event {} failed", list.name);
            throw;
        }
    }
}

void QEventSystem::CompactIfWorthIt(KeyList& list) {
    if (list.sending != 0) return;
    const size_t size = list.handlers.size();
    // With 10 entries, 6 removed ones trigger a pass and 5 do not. After a pass that left 10,
    // reaching 36 entries forces the next.
    if (list.removedCount * 2 > size || size >= 2 * list.sizeAfterCompact + 16) Compact(list);
}

void QEventSystem::Compact(KeyList& list) {
    // Dead owners are marked first so that their index entries go before the erase frees the
    // handlers they point to.
    for (const auto& h : list.handlers)
        if (!h->removed && !h->Alive()) MarkRemoved(list, *h);
    std::erase_if(list.handlers, [](const std::shared_ptr<Handler>& h) { return h->removed; });
    list.removedCount = 0;
    list.sizeAfterCompact = list.handlers.size();
}

size_t QEventSystem::HandlerCount(int32_t key) {
    auto it = Lists().find(key);
    if (it == Lists().end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.handlers.begin(), it->second.handlers.end(),
                                             [](const auto& h) { return !h->removed && h->Alive(); }));
}

void QEventSystem::Clear() {
    Lists().clear();
}
