#pragma once
// The synchronous event bus. GameEvent, SceneEvent and UIEvent keys share it. A handler is an
// object's member function (or a free function) taking (int key, argument array); per key the
// handlers run in registration order, at once, on the sender's stack. Registering the same handler
// (same function on the same object) twice is refused with a warning.
//
//   QEventSystem::RegisterEvent(GameEvent::GoldChanged, this, &UIResourceBar::OnGoldChanged);
//   QEventSystem::SendEvent(GameEvent::GoldChanged, {engine::Value(delta)});
//
// A send walks the key's list: a handler may unregister itself (or others) while it runs, and
// handlers registered during a send are reached by that same send. A handler that throws is
// logged as an error and the exception goes on to the sender; the handlers after it do not run.
// Handlers of an engine object (component, game object) are dropped once it is destroyed, and
// once its game object's life ends (a pooled object goes back to its pool): they belong to the
// life they were registered in.
// "No array" and an empty array both reach handlers as an empty array. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/scene/GameObject.h"

template <class E>
concept EventKey = std::is_enum_v<E> && engine::NamedEnum<E>;

class QEventSystem {
  public:
    using Args = std::vector<engine::Value>;
    template <class C>
    using Method = void (C::*)(int32_t key, const Args& args);
    using Function = void (*)(int32_t key, const Args& args);

    // False when the handler is already registered for the key. The method may be declared in a
    // base class B of the owner's class C.
    template <EventKey E, class C, class B>
    requires std::is_base_of_v<B, C>
    static bool RegisterEvent(E key, C* owner, Method<B> method) {
        return Register(static_cast<int32_t>(key), KeyName(key),
                        std::make_shared<MemberHandler<B>>(owner, method, EngineRef(owner)));
    }
    template <EventKey E>
    static bool RegisterEvent(E key, Function fn) {
        return Register(static_cast<int32_t>(key), KeyName(key), std::make_shared<FunctionHandler>(fn));
    }
    // Nothing when the handler is not registered for the key.
    template <EventKey E, class C, class B>
    requires std::is_base_of_v<B, C>
    static void UnRegisterEvent(E key, C* owner, Method<B> method) {
        Unregister(static_cast<int32_t>(key), MemberHandler<B>(owner, method, EngineRef(owner)));
    }
    template <EventKey E>
    static void UnRegisterEvent(E key, Function fn) {
        Unregister(static_cast<int32_t>(key), FunctionHandler(fn));
    }

    template <EventKey E>
    static void SendEvent(E key, const Args& args) {
        Send(static_cast<int32_t>(key), args);
    }
    // A send without an argument array.
    template <EventKey E>
    static void SendEvent(E key) {
        Send(static_cast<int32_t>(key), Args{});
    }

    // Handlers currently registered for the key (destroyed owners not counted).
    static size_t HandlerCount(int32_t key);
    // Forgets every handler (tests, through SingletonRegistry).
    static void Clear();

  private:
    struct Handler {
        virtual ~Handler() = default;
        virtual bool Same(const Handler& other) const = 0;
        // False once its engine owner is destroyed.
        virtual bool Alive() const = 0;
        virtual void Invoke(int32_t key, const Args& args) const = 0;
        // Equal for handlers that may be the Same: the owner (or the function).
        virtual uint64_t Identity() const = 0;
        bool removed = false;
    };

    // An engine object (component, game object) as a handler's owner: its identity and lifetime.
    template <class C>
    static engine::Ref<engine::Object> EngineRef(C* owner) {
        if constexpr (std::is_base_of_v<engine::Object, C>)
            return engine::Ref<engine::Object>(static_cast<engine::Object*>(owner));
        else
            return {};
    }

    template <class B>
    struct MemberHandler final : Handler {
        MemberHandler(B* o, Method<B> m, engine::Ref<engine::Object> r)
            : owner(o), method(m), ref(r), life(engine::ObjectLife::Of(r.Get())) {}
        bool Same(const Handler& other) const override {
            const auto* h = dynamic_cast<const MemberHandler*>(&other);
            if (!h || h->method != method) return false;
            if (ref.Id().slot != 0 || h->ref.Id().slot != 0) return h->ref.Id() == ref.Id();
            return h->owner == owner;
        }
        bool Alive() const override { return ref.Id().slot == 0 || (ref != nullptr && life.Alive()); }
        void Invoke(int32_t key, const Args& args) const override { (owner->*method)(key, args); }
        uint64_t Identity() const override {
            const auto id = ref.Id();
            if (id.slot != 0) return (uint64_t{id.generation} << 32) | id.slot;
            return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(owner));
        }

        B* owner;
        Method<B> method;
        engine::Ref<engine::Object> ref;  // set for an engine owner
        engine::ObjectLife life;          // of the engine owner's game object
    };

    struct FunctionHandler final : Handler {
        explicit FunctionHandler(Function f) : fn(f) {}
        bool Same(const Handler& other) const override {
            const auto* h = dynamic_cast<const FunctionHandler*>(&other);
            return h && h->fn == fn;
        }
        bool Alive() const override { return true; }
        void Invoke(int32_t key, const Args& args) const override { fn(key, args); }
        uint64_t Identity() const override { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(fn)); }
        Function fn;
    };

    // Handlers in registration order, with an index by owner so that registering and unregistering
    // cost the same however many handlers the key has. Removed entries are only marked; they are
    // erased in one pass once they make up half the list, or the list has doubled since the last
    // pass (owners destroyed without unregistering), and never during a send.
    struct KeyList {
        std::vector<std::shared_ptr<Handler>> handlers;
        std::unordered_multimap<uint64_t, Handler*> byOwner;  // entries not marked removed
        size_t removedCount = 0;
        size_t sizeAfterCompact = 0;
        int32_t sending = 0;  // sends of this key in progress
        std::string name;
    };

    template <EventKey E>
    static std::string KeyName(E key) {
        return engine::ToString(key) + " (" + std::to_string(static_cast<int32_t>(key)) + ")";
    }

    static bool Register(int32_t key, std::string name, std::shared_ptr<Handler> handler);
    static void Unregister(int32_t key, const Handler& handler);
    static void Send(int32_t key, const Args& args);
    static void MarkRemoved(KeyList& list, Handler& handler);
    static void CompactIfWorthIt(KeyList& list);
    static void Compact(KeyList& list);
    static std::unordered_map<int32_t, KeyList>& Lists();
};
