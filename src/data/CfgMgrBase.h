#pragma once
// What every configuration record manager shares: one instance, created on first use, holding the
// records read from bundles by their int32 key, in the order the keys were first added.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "core/SingletonRegistry.h"
#include "data/DynamicPacket.h"
#include "engine/base/Dictionary.h"

template <class Derived, class Record>
class CfgMgrBase {
  public:
    static Derived& Instance() {
        if (!mInstance) {
            mInstance.reset(new Derived());
            Strake::Common::SingletonRegistry::Add(&CfgMgrBase::Forget);
        }
        return *mInstance;
    }

    engine::Dictionary<int32_t, Record>& Dict() { return mDict; }
    const engine::Dictionary<int32_t, Record>& Dict() const { return mDict; }

    // One table: an int32 record count, then the records. It adds to the records held; a key read
    // again replaces its record in place. Short data throws DynamicPacketError, keeping what was read.
    void Deserialize(DynamicPacket& packet) {
        const int32_t count = packet.PackReadInt32();
        for (int32_t i = 0; i < count; ++i) {
            Record record;
            record.Deserialize(packet);
            const int32_t key = Derived::KeyOf(record);
            mDict.Set(key, std::move(record));
        }
    }

    int32_t GetCount() const { return static_cast<int32_t>(mDict.Count()); }

    // The key added last, or -1 when empty.
    int32_t GetMaxID() const {
        int32_t last = -1;
        for (const auto& entry : mDict)
            last = entry.first;
        return last;
    }

    void Clear() { mDict.Clear(); }

  protected:
    CfgMgrBase() = default;

    std::optional<Record> Find(int32_t key) const {
        if (const Record* record = mDict.Find(key)) return *record;
        return std::nullopt;
    }

  private:
    static void Forget() { mInstance.reset(); }

    inline static std::unique_ptr<Derived> mInstance;
    engine::Dictionary<int32_t, Record> mDict;
};
