// Fuzzes the record codec: the input is both the op codes and the data they read. Every reader family
// runs over untrusted bytes; values that were read are written to a fresh packet and must read back
// the same. The configuration tables and the sheet-cell parsers read from the same stream. Crashes,
// sanitizer reports and round-trip mismatches are findings.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "data/AssetBundleInfoCfgMgr.h"
#include "data/AssetbundleLoadMgr.h"
#include "data/ConfigManager.h"
#include "data/DynamicPacket.h"
#include "data/NurseCfgMgr.h"
#include "data/PublicityCfgMgr.h"
#include "data/SheetGenCommonFunc.h"
#include "engine/base/Log.h"

namespace {

// Runs one input as a small program: a byte picks an operation from a table, the operation reads
// its arguments from the same packet, and the next one starts wherever the cursor was left. A
// DynamicPacketError is an accepted outcome for malformed data, while a failed Check aborts the
// process. Operations can also move the cursor back or write into the packet, so running out of
// bytes is not certain to end the loop; this limit does. The tables filled through singletons are
// shared between inputs and are cleared before each one.
constexpr int kOpBudget = 4096;

// Aborts instead of using assert, so the checks still work when NDEBUG is defined, and the loop's
// catch blocks cannot swallow a failure.
void Check(bool ok) {
    if (!ok) std::abort();
}

// A record whose shape depends on its first byte; it always reads at least one byte.
struct Rec : IDynamicData {
    uint8_t tag = 0;
    int32_t value = 0;
    void Deserialize(DynamicPacket& p) override {
        tag = p.PackReadByte();
        // Only an odd tag is followed by a value: tag 3 reads an integer, tag 2 leaves value as it
        // was. Serialize must keep the same rule, or the reader would lose its place in the
        // records that follow.
        if (tag & 1) value = p.PackReadInt32();
    }
    void Serialize(DynamicPacket& p) const override {
        p.PackWrite(tag);
        if (tag & 1) p.PackWrite(value);
    }
    // With an even tag the value is neither read nor written, so it must not count here: {2, 5}
    // equals {2, 9}, but {3, 5} differs from {3, 9}.
    friend bool operator==(const Rec& a, const Rec& b) {
        return a.tag == b.tag && (!(a.tag & 1) || a.value == b.value);
    }
    // Orders by tag, then by value for odd tags only. This agrees with ==, since neither of two
    // records with the same even tag is less than the other, and a sorted map treats them as one
    // key.
    friend bool operator<(const Rec& a, const Rec& b) {
        return a.tag != b.tag ? a.tag < b.tag : (a.tag & 1) && a.value < b.value;
    }
};
struct RecHash {
    size_t operator()(const Rec& r) const {
        // Leaves out the value for even tags, because records that compare equal must hash alike.
        // Tag 3 with value 5 gives 3 * 31 + 5 = 98; tag 2 gives 62 whatever its value. The
        // unsigned arithmetic lets negative values wrap without undefined behaviour.
        return r.tag * 31u + static_cast<uint32_t>((r.tag & 1) ? r.value : 0);
    }
};

// Floating-point values are compared as bit patterns. With == a NaN would fail even after a
// perfect round trip, and a zero that lost its sign would pass.
template <class T>
bool SameBits(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        using U = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
        return std::bit_cast<U>(a) == std::bit_cast<U>(b);
    } else {
        return a == b;
    }
}

// Copies the entries in iteration order, so comparing two results checks the order as well as the
// contents, and the map type needs no == of its own.
template <class Map>
auto Entries(const Map& map) {
    std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> out;
    for (const auto& [k, v] : map)
        out.emplace_back(k, v);
    return out;
}

// Writes the value to a fresh packet and reads it back with the same reader.
template <class T, class Read>
void RoundTrip(const T& value, Read read) {
    DynamicPacket out;
    out.PackWrite(value);
    // Back to the start, so that the reader begins at the first byte written.
    out.Seek(0, DynamicPacket::SeekOrigin::Begin);
    const T back = read(out);
    if constexpr (PacketScalar<T>)
        Check(SameBits(back, value));
    else
        Check(Entries(back) == Entries(value));
}

// The comparison starts from the decoded value, not from the input bytes, so input that decodes to
// the same value in a different encoding is no mismatch.
template <class T>
void Scalar(DynamicPacket& p) {
    T value{};
    p.PackRead(value);
    RoundTrip(value, [](DynamicPacket& q) {
        T v{};
        q.PackRead(v);
        return v;
    });
}

void LongString(DynamicPacket& p) {
    const std::string s = p.PackReadString();
    // A UTF-8 byte yields at most one UTF-16 unit, so this limit also keeps the UTF-16 form below
    // to 60,000 bytes.
    if (s.size() > 30000) return;
    // UTF-8 out unchanged (the reader already mended it)
    DynamicPacket utf8;
    utf8.PackUTF8Write(s);
    utf8.Seek(0, DynamicPacket::SeekOrigin::Begin);
    const std::vector<uint8_t> bytes = utf8.PackReadshortBytes();
    Check(std::string(bytes.begin(), bytes.end()) == s);
    // UTF-16LE out, then those units as chars back to UTF-8
    DynamicPacket utf16;
    utf16.PackWrite(s);
    utf16.Seek(0, DynamicPacket::SeekOrigin::Begin);
    const std::vector<uint8_t> units = utf16.PackReadshortBytes();
    // Each unit takes two bytes, so an odd length would mean half a unit.
    Check(units.size() % 2 == 0);
    std::vector<char16_t> chars;
    // The low byte comes first: 0xAC then 0x20 becomes 0x20AC.
    for (size_t i = 0; i + 1 < units.size(); i += 2)
        chars.push_back(static_cast<char16_t>(units[i] | (units[i + 1] << 8)));
    DynamicPacket back;
    // All units go out in one call so that surrogate pairs can be joined: a character of four
    // UTF-8 bytes arrives here as two units and must become the same four bytes again. The result
    // is compared whole, so this overload must not put a count in front.
    back.PackWrite(chars, static_cast<int32_t>(chars.size()));
    const std::vector<uint8_t> again = back.ToArray();
    Check(std::string(again.begin(), again.end()) == s);
}

void SheetCells(DynamicPacket& p) {
    const std::string cell = p.PackReadString();
    // The separators are arbitrary bytes, so they may be digits, a zero byte or equal to each
    // other.
    const char split1 = static_cast<char>(p.PackReadByte());
    const char split2 = static_cast<char>(p.PackReadByte());
    using F = SheetGenCommonFunc;
    // Splitting keeps empty pieces, so n separators give n + 1 of them: "a,,b" split at commas
    // gives three, and an empty cell gives one.
    Check(F::GetListString(cell, split1).size() ==
          static_cast<size_t>(std::count(cell.begin(), cell.end(), split1)) + 1);
    // From here on the results are dropped; these calls only have to get through any text without
    // a crash or a sanitizer report.
    F::GetListInt(cell, split1);
    F::GetListFloat(cell, split1);
    F::GetDictIntInt(cell, split1, split2);
    F::GetDictIntFloat(cell, split1, split2);
    F::GetDictIntString(cell, split1, split2);
    F::GetDictStringInt(cell, split1, split2);
    F::GetDictStringFloat(cell, split1, split2);
    F::GetDictStringString(cell, split1, split2);
    F::GetVector2(cell, split1);
    F::GetVector3(cell, split1);
    F::GetVector4(cell, split1);
    F::GetListVector2(cell, split1, split2);
    F::GetListVector3(cell, split1, split2);
    F::GetListVector4(cell, split1, split2);
}

void Chars(DynamicPacket& p, bool counted) {
    // Either the reader takes the count from the stream itself, or the next byte supplies it, 0 to
    // 255. The check below uses the counted form in both cases.
    const std::vector<char16_t> chars = counted ? p.PackReadChars() : p.PackReadChars(p.PackReadByte());
    DynamicPacket out;
    out.PackWrite(chars);
    out.Seek(0, DynamicPacket::SeekOrigin::Begin);
    Check(out.PackReadChars() == chars);
}

// Built on the first call and kept for later inputs. The position in the list is the op code, so
// inserting, removing or reordering entries changes what saved inputs do.
const std::vector<std::function<void(DynamicPacket&)>>& Ops() {
    static const std::vector<std::function<void(DynamicPacket&)>> ops = {
        Scalar<bool>,
        Scalar<uint8_t>,
        Scalar<int8_t>,
        Scalar<char16_t>,
        Scalar<int16_t>,
        Scalar<uint16_t>,
        Scalar<int32_t>,
        Scalar<uint32_t>,
        Scalar<int64_t>,
        Scalar<uint64_t>,
        Scalar<float>,
        Scalar<double>,
        Scalar<Decimal>,
        LongString,
        [](DynamicPacket& p) { Chars(p, true); },
        [](DynamicPacket& p) { Chars(p, false); },
        [](DynamicPacket& p) { p.PackReadshortBytes(); },
        [](DynamicPacket& p) { p.PackReadBytes(); },
        [](DynamicPacket& p) { p.PackReadBytes(p.PackReadInt32()); },
        [](DynamicPacket& p) { p.PackReadSBytes(); },
        [](DynamicPacket& p) { p.PackReadShorts(p.PackReadInt16()); },
        [](DynamicPacket& p) { p.PackReadUShorts(); },
        [](DynamicPacket& p) { p.PackReadInts(); },
        [](DynamicPacket& p) { p.PackReadUInts(p.PackReadInt32()); },
        [](DynamicPacket& p) { p.PackReadLongs(); },
        [](DynamicPacket& p) { p.PackReadULongs(p.PackReadInt32()); },
        [](DynamicPacket& p) { p.PackReadFloats(); },
        [](DynamicPacket& p) { p.PackReadStrings(); },
        [](DynamicPacket& p) { p.PackReadStrings(p.PackReadSByte()); },
        [](DynamicPacket& p) { p.PackReadArray<Rec>(); },
        [](DynamicPacket& p) { p.PackReadArray<Rec>(p.PackReadSByte()); },
        [](DynamicPacket& p) {
            const auto list = p.PackReadListInt32();
            DynamicPacket out;
            out.PackWrite(list);
            out.Seek(0, DynamicPacket::SeekOrigin::Begin);
            // Lists have an == of their own, so this one is checked without RoundTrip.
            Check(out.PackReadListInt32() == list);
        },
        [](DynamicPacket& p) { p.PackReadListByte(); },
        [](DynamicPacket& p) { p.PackReadListSByte(); },
        [](DynamicPacket& p) { p.PackReadListUInt16(); },
        [](DynamicPacket& p) { p.PackReadListUInt32(); },
        [](DynamicPacket& p) { p.PackReadListUInt64(); },
        [](DynamicPacket& p) { p.PackReadListFloat(); },
        [](DynamicPacket& p) { p.PackReadListString(); },
        [](DynamicPacket& p) { p.PackReadList<Rec>(); },
        [](DynamicPacket& p) {
            std::vector<int32_t> list{1, 2};
            p.PackReadListInt32(list);
            // Reading into an existing list must append: the two seeded values stay in front, so
            // data holding 7 gives 1, 2, 7.
            Check(list.size() >= 2 && list[0] == 1 && list[1] == 2);
        },
        [](DynamicPacket& p) { p.PackReadSetByte(); },
        [](DynamicPacket& p) { p.PackReadSetSByte(); },
        [](DynamicPacket& p) { p.PackReadSetUInt16(); },
        [](DynamicPacket& p) { p.PackReadSetInt32(); },
        [](DynamicPacket& p) {
            const auto set = p.PackReadSetUInt64();
            DynamicPacket out;
            out.PackWrite(set);
            out.Seek(0, DynamicPacket::SeekOrigin::Begin);
            const auto back = out.PackReadSetUInt64();
            // Compared as sequences, so the iteration order must survive as well as the members.
            Check(std::vector<uint64_t>(back.begin(), back.end()) ==
                  std::vector<uint64_t>(set.begin(), set.end()));
        },
        [](DynamicPacket& p) { p.PackReadSetFloat(); },
        [](DynamicPacket& p) { p.PackReadSetString(); },
        [](DynamicPacket& p) {
            RoundTrip(p.PackReadDictionInt32Int32(),
                      [](DynamicPacket& q) { return q.PackReadDictionInt32Int32(); });
        },
        [](DynamicPacket& p) {
            RoundTrip(p.PackReadDictionByteString(),
                      [](DynamicPacket& q) { return q.PackReadDictionByteString(); });
        },
        [](DynamicPacket& p) {
            RoundTrip(p.PackReadSortedDictionUInt64SByte(),
                      [](DynamicPacket& q) { return q.PackReadSortedDictionUInt64SByte(); });
        },
        [](DynamicPacket& p) { p.PackReadDictionStringString(); },
        [](DynamicPacket& p) { p.PackReadDictionStringInt32(); },
        [](DynamicPacket& p) { p.PackReadDictionUInt32String(); },
        [](DynamicPacket& p) { p.PackReadDictionUInt16Float(); },
        [](DynamicPacket& p) { p.PackReadDictionUInt32bool(); },
        [](DynamicPacket& p) { p.PackReadDictionSByteString(); },
        [](DynamicPacket& p) { p.PackReadDictionStringStrings(); },
        [](DynamicPacket& p) { p.PackReadSortedDictionStringString(); },
        [](DynamicPacket& p) { p.PackReadSortedDictionSByteUInt64(); },
        [](DynamicPacket& p) { p.PackReadDictionUInt32<Rec>(); },
        [](DynamicPacket& p) { p.PackReadSortedDictionSByte<Rec>(); },
        [](DynamicPacket& p) { p.PackReadDiction<Rec, Rec, RecHash>(); },
        [](DynamicPacket& p) { p.PackReadSortedDiction<Rec, Rec>(); },
        [](DynamicPacket& p) {
            // The target already holds an entry, so PackRead is tried on a map that is not empty.
            // Whatever the map holds afterwards is then written and read back into an empty one.
            std::map<std::string, Rec> map{{"keep?", Rec()}};
            p.PackRead(map);
            RoundTrip(map, [](DynamicPacket& q) {
                std::map<std::string, Rec> m;
                q.PackRead(m);
                return m;
            });
        },
        [](DynamicPacket& p) {
            // Seeded so that the data can bring a key that is already present.
            engine::Dictionary<std::string, std::string> map{{"a", "b"}};
            p.PackRead(map);
        },
        [](DynamicPacket& p) {
            engine::Dictionary<uint32_t, uint32_t> map{{1, 1}};
            p.PackRead(map);
        },
        // The buffer model: seeks anywhere (the op budget bounds re-reading) and writes in place.
        [](DynamicPacket& p) {
            // Signed, so the target may lie before the start or beyond the end. Both arguments are
            // read before the seek, so a relative one counts from after them.
            const int64_t offset = p.PackReadInt16();
            const auto origin = static_cast<DynamicPacket::SeekOrigin>(p.PackReadByte() % 3);
            p.Seek(offset, origin);
        },
        [](DynamicPacket& p) {
            const int32_t before = p.PackGetLength();
            // Writes the value back at the position just after the one it was read from, which
            // changes what later operations read. Near the end this may lengthen the packet, but
            // it must never shorten it.
            p.PackWrite(p.PackReadUInt16());
            Check(p.PackGetLength() >= before &&
                  p.ToArray().size() == static_cast<size_t>(p.PackGetLength()));
        },
        // The configuration tables, and a bundle by a name from the data.
        ConfigManager::Deserialize,
        [](DynamicPacket& p) {
            static const char* const names[] = {"AssetBundleInfo", "Nurse", "Publicity", "Doctor",
                                                "../Nurse"};
            // The byte that picks the name is consumed before Deserialize starts, so the bundle's
            // data begins right after it.
            AssetbundleLoadMgr::Deserialize(p, names[p.PackReadByte() % std::size(names)]);
        },
        SheetCells,
    };
    return ops;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The captured log and these tables outlive a call. Clearing them makes the result depend on
    // this input alone, so a finding can be reproduced by itself.
    engine::log::ClearCaptured();
    AssetBundleInfoCfgMgr::Instance().Clear();
    NurseCfgMgr::Instance().Clear();
    PublicityCfgMgr::Instance().Clear();
    DynamicPacket packet(std::span<const uint8_t>(data, size));
    const auto& ops = Ops();
    for (int i = 0; i < kOpBudget; ++i) {
        uint8_t op;
        try {
            op = packet.PackReadByte();
        } catch (const DynamicPacketError&) {
            // No op code could be read at the cursor, so the program is over; an empty input ends
            // here on the first pass.
            break;
        }
        try {
            // The modulo makes every byte a valid op: with 72 entries, 13, 85, 157 and 229 all
            // pick LongString. An operation that fails with DynamicPacketError is dropped, and the
            // loop goes on from wherever it left the cursor. Any other exception escapes and ends
            // the run as a crash.
            ops[op % ops.size()](packet);
        } catch (const DynamicPacketError&) {
        }
    }
    return 0;
}
