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
    for (const auto& h : list.handlers) {
        if (!h->removed && h->Alive() && h->Same(*handler)) {
            engine::log::Warning("QEventSystem: handler already registered for event {}", list.name);
            return false;
        }
    }
    if (list.sending == 0) Compact(list);
    list.handlers.push_back(std::move(handler));
    return true;
}

void QEventSystem::Unregister(int32_t key, const Handler& handler) {
    auto it = Lists().find(key);
    if (it == Lists().end()) return;
    KeyList& list = it->second;
    for (const auto& h : list.handlers) {
        if (!h->removed && h->Same(handler)) {
            h->removed = true;
            break;
        }
    }
    if (list.sending == 0) Compact(list);
}

void QEventSystem::Send(int32_t key, const Args& args) {
    auto it = Lists().find(key);
    if (it == Lists().end()) return;
    KeyList& list = it->second;  // element references survive rehashing
    struct Sending {
        KeyList& list;
        explicit Sending(KeyList& l) : list(l) { ++list.sending; }
        ~Sending() {
            if (--list.sending == 0) Compact(list);
        }
    } sending(list);
    // Walk by position and re-read the size: handlers appended meanwhile are reached, and handlers
    // removed meanwhile (the running one included) are only marked, so positions stay put.
    for (size_t i = 0; i < list.handlers.size(); ++i) {
        const std::shared_ptr<Handler> handler = list.handlers[i];
        if (handler->removed) continue;
        if (!handler->Alive()) {
            handler->removed = true;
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

void QEventSystem::Compact(KeyList& list) {
    std::erase_if(list.handlers, [](const std::shared_ptr<Handler>& h) { return h->removed || !h->Alive(); });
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
