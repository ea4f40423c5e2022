#pragma once
// Little-endian binary record codec of the configuration bundles: scalars, four text forms, arrays,
// lists, sets, maps and nested records, over a growable memory buffer, a caller's file stream or a
// caller's input stream.
//
// The bytes are outside input. Every read checks what is left, a count never sizes an allocation
// before its bytes are there, and every fault is a DynamicPacketError. A read that runs out of data
// consumes the bytes that were left.
//
// Types: counted arrays are written from std::span and read into std::vector, lists are std::vector,
// sets engine::HashSet, hash maps engine::Dictionary (insertion order), sorted maps std::map. The text
// of strings is UTF-8; chars are UTF-16 code units (char16_t). A PackRead overload with a collection
// argument fills that collection in; the named readers return new collections.

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/EnumNames.h"

class DynamicPacket;

class DynamicPacketError : public std::runtime_error {
  public:
    enum class Kind { EndOfData, Overflow, Format, DuplicateKey, InvalidArgument, InvalidOperation };

    DynamicPacketError(Kind kind, const std::string& message);
    Kind kind() const { return kind_; }

  private:
    Kind kind_;
};

const engine::EnumTable<DynamicPacketError::Kind>& EnumNames(DynamicPacketError::Kind);

// A 128-bit decimal as its four wire words: the 96-bit magnitude (lo, mid, hi), then the flags word
// (bits 16..23 the power-of-ten scale 0..28, bit 31 the sign).
struct Decimal {
    uint32_t lo = 0;
    uint32_t mid = 0;
    uint32_t hi = 0;
    uint32_t flags = 0;

    bool IsValid() const { return (flags & ~0x80FF0000u) == 0 && ((flags >> 16) & 0xFFu) <= 28; }
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

// A record that reads and writes its own fields. The codec adds nothing around a record.
class IDynamicData {
  public:
    virtual ~IDynamicData() = default;
    virtual void Deserialize(DynamicPacket& packet) = 0;
    virtual void Serialize(DynamicPacket& packet) const = 0;
};

template <class T>
concept DynamicRecord =
    std::derived_from<T, IDynamicData> && std::default_initializable<T> && std::movable<T>;

// The integer kinds of the number arrays.
template <class T>
concept PacketInteger = std::same_as<T, uint8_t> || std::same_as<T, int8_t> || std::same_as<T, int16_t> ||
    std::same_as<T, uint16_t> || std::same_as<T, int32_t> || std::same_as<T, uint32_t> ||
    std::same_as<T, int64_t> || std::same_as<T, uint64_t>;

template <class T>
concept PacketScalar = std::same_as<T, bool> || std::same_as<T, uint8_t> || std::same_as<T, int8_t> ||
    std::same_as<T, char16_t> || std::same_as<T, int16_t> || std::same_as<T, uint16_t> ||
    std::same_as<T, int32_t> || std::same_as<T, uint32_t> || std::same_as<T, int64_t> ||
    std::same_as<T, uint64_t> || std::same_as<T, float> || std::same_as<T, double> ||
    std::same_as<T, Decimal>;

class DynamicPacket {
  public:
    enum class SeekOrigin { Begin, Current, End };

    // In a float set every NaN is one element, and 0 equals -0.
    struct FloatHash {
        size_t operator()(float v) const;
    };
    struct FloatEq {
        bool operator()(float a, float b) const { return a == b || (a != a && b != b); }
    };
    using FloatSet = engine::HashSet<float, FloatHash, FloatEq>;

    // On memory: empty, or holding a copy of the bytes, positioned at 0.
    DynamicPacket();
    explicit DynamicPacket(std::span<const uint8_t> bytes);
    DynamicPacket(std::span<const uint8_t> bytes, int32_t offset, int32_t count);
    // Directly over the caller's open file (read and write), or the caller's reader (read only).
    explicit DynamicPacket(std::iostream& fs);
    explicit DynamicPacket(std::istream& _reader);

    // ---- buffer (packets on memory) ----
    // The backing array, spare capacity included.
    std::span<const uint8_t> PackGetBuffer() const;
    int32_t PackGetLength() const;
    std::vector<uint8_t> ToArray() const;
    // A position past the end is allowed: a write there fills the gap with zeros, a read fails.
    void Seek(int64_t offset, SeekOrigin loc);

    // ---- scalars ----
    bool PackReadBoolean();
    uint8_t PackReadByte();
    int8_t PackReadSByte();
    char16_t PackReadChar();
    int16_t PackReadInt16();
    uint16_t PackReadUInt16();
    int32_t PackReadInt32();
    uint32_t PackReadUInt32();
    int64_t PackReadInt64();
    uint64_t PackReadUInt64();
    float PackReadFloat();
    double PackReadDouble();
    Decimal PackReadDecimal();

    template <PacketScalar T>
    void PackRead(T& value) {
        value = ReadScalar<T>();
    }
    template <PacketScalar T>
    void PackWrite(T value) {
        WriteScalar(value);
    }

    // ---- text ----
    // Long string: int32 byte count, then UTF-8 (invalid sequences read as U+FFFD).
    std::string PackReadString();
    void PackRead(std::string& str) { str = PackReadString(); }
    // Short strings: uint16 byte count, then UTF-16LE / ASCII ('?' above U+007F) / UTF-8.
    void PackWrite(const std::string& str);
    void PackASCIIWrite(const std::string& str);
    void PackUTF8Write(const std::string& str);
    // Fixed text: exactly count bytes, cut or filled with zeros; read back with PackReadBytes(count).
    void PackWrite(const std::string& str, int32_t count);
    void PackASCIIWrite(const std::string& str, int32_t count);
    // uint16 count n, then n raw bytes: a short string for the caller to decode.
    std::vector<uint8_t> PackReadshortBytes();
    // uint16 char count, then the chars (or count chars, no count on the wire). Stops, without an
    // error, at the end of the data.
    std::vector<char16_t> PackReadChars();
    std::vector<char16_t> PackReadChars(int32_t count);
    void PackRead(std::vector<char16_t>& chars) { chars = PackReadChars(); }
    void PackWrite(const std::vector<char16_t>& chars);
    void PackWrite(const std::vector<char16_t>& chars, int32_t count);

    // ---- arrays: uint32 count then elements; the (count) forms have no count on the wire ----
    std::vector<uint8_t> PackReadBytes() { return ReadArray<uint8_t>(); }
    std::vector<uint8_t> PackReadBytes(int32_t count) { return ReadFixed<uint8_t>(count); }
    std::vector<int8_t> PackReadSBytes() { return ReadArray<int8_t>(); }
    std::vector<int8_t> PackReadSBytes(int32_t count) { return ReadFixed<int8_t>(count); }
    std::vector<int16_t> PackReadShorts() { return ReadArray<int16_t>(); }
    std::vector<int16_t> PackReadInt16s() { return ReadArray<int16_t>(); }
    std::vector<int16_t> PackReadShorts(int32_t count) { return ReadFixed<int16_t>(count); }
    std::vector<uint16_t> PackReadUShorts() { return ReadArray<uint16_t>(); }
    std::vector<uint16_t> PackReadUShorts(int32_t count) { return ReadFixed<uint16_t>(count); }
    std::vector<int32_t> PackReadInts() { return ReadArray<int32_t>(); }
    std::vector<int32_t> PackReadInt32s() { return ReadArray<int32_t>(); }
    std::vector<int32_t> PackReadInts(int32_t count) { return ReadFixed<int32_t>(count); }
    std::vector<uint32_t> PackReadUInts() { return ReadArray<uint32_t>(); }
    std::vector<uint32_t> PackReadUInt32s() { return ReadArray<uint32_t>(); }
    std::vector<uint32_t> PackReadUInts(int32_t count) { return ReadFixed<uint32_t>(count); }
    std::vector<int64_t> PackReadLongs() { return ReadArray<int64_t>(); }
    std::vector<int64_t> PackReadLongs(int32_t count) { return ReadFixed<int64_t>(count); }
    std::vector<uint64_t> PackReadULongs() { return ReadArray<uint64_t>(); }
    std::vector<uint64_t> PackReadULongs(int32_t count) { return ReadFixed<uint64_t>(count); }
    std::vector<float> PackReadFloats() { return ReadArray<float>(); }
    std::vector<std::string> PackReadStrings() { return ReadArray<std::string>(); }
    std::vector<std::string> PackReadStrings(int32_t count) { return ReadFixed<std::string>(count); }
    template <DynamicRecord T>
    std::vector<T> PackReadArray() {
        return ReadArray<T>();
    }
    template <DynamicRecord T>
    std::vector<T> PackReadArray(int32_t count) {
        return ReadFixed<T>(count);
    }
    template <class T>
    requires PacketInteger<T> || std::same_as<T, std::string> || DynamicRecord<T>
    void PackRead(std::vector<T>& values, int32_t count) { values = ReadFixed<T>(count); }

    void PackWrite(std::span<const uint8_t> values) { WriteCounted(values); }
    void PackWrite(std::span<const int8_t> values) { WriteCounted(values); }
    void PackWrite(std::span<const int16_t> values) { WriteCounted(values); }
    void PackWrite(std::span<const uint16_t> values) { WriteCounted(values); }
    void PackWrite(std::span<const int32_t> values) { WriteCounted(values); }
    void PackWrite(std::span<const uint32_t> values) { WriteCounted(values); }
    void PackWrite(std::span<const int64_t> values) { WriteCounted(values); }
    void PackWrite(std::span<const uint64_t> values) { WriteCounted(values); }
    // Exactly count elements: the array cut, or filled up with zeros.
    void PackWrite(std::span<const uint8_t> values, int32_t count) { WriteFixed(values, count); }
    void PackWrite(std::span<const int8_t> values, int32_t count) { WriteFixed(values, count); }
    void PackWrite(std::span<const int16_t> values, int32_t count) { WriteFixed(values, count); }
    void PackWrite(std::span<const uint16_t> values, int32_t count) { WriteFixed(values, count); }
    void PackWrite(std::span<const int32_t> values, int32_t count) { WriteFixed(values, count); }
    void PackWrite(std::span<const uint32_t> values, int32_t count) { WriteFixed(values, count); }
    void PackWrite(std::span<const int64_t> values, int32_t count) { WriteFixed(values, count); }
    void PackWrite(std::span<const uint64_t> values, int32_t count) { WriteFixed(values, count); }
    // A float array carries a uint16 count; a float list (std::vector) the usual uint32 count.
    void PackWrite(std::span<const float> values);
    void PackWrite(const std::vector<float>& list) { WriteCounted(std::span<const float>(list)); }
    // Strings as short UTF-16LE strings (PackReadStrings reads long strings).
    void PackWrite(std::span<const std::string> values) { WriteCounted(values); }
    template <DynamicRecord T>
    void PackWrite(const std::vector<T>& records) {
        WriteCounted(std::span<const T>(records));
    }
    // The first count records, no count on the wire.
    template <DynamicRecord T>
    void PackWrite(const std::vector<T>& records, int32_t count) {
        if (count < 0 || static_cast<size_t>(count) > records.size())
            Fail(DynamicPacketError::Kind::InvalidArgument, "record count outside the array");
        Atomically([&](DynamicPacket& p) {
            for (int32_t i = 0; i < count; ++i)
                records[static_cast<size_t>(i)].Serialize(p);
        });
    }

    // ---- lists and sets: uint32 count (2^31 and more read as empty), then elements ----
    std::vector<uint8_t> PackReadListByte() { return ReadList<uint8_t>(); }
    std::vector<int8_t> PackReadListSByte() { return ReadList<int8_t>(); }
    std::vector<uint16_t> PackReadListUInt16() { return ReadList<uint16_t>(); }
    std::vector<int32_t> PackReadListInt32() { return ReadList<int32_t>(); }
    // Adds to the caller's list without emptying it.
    void PackReadListInt32(std::vector<int32_t>& lists) { ReadListInto(lists); }
    std::vector<uint32_t> PackReadListUInt32() { return ReadList<uint32_t>(); }
    std::vector<uint64_t> PackReadListUInt64() { return ReadList<uint64_t>(); }
    std::vector<float> PackReadListFloat() { return ReadList<float>(); }
    std::vector<std::string> PackReadListString() { return ReadList<std::string>(); }
    template <DynamicRecord T>
    std::vector<T> PackReadList() {
        return ReadList<T>();
    }
    // Empties the list, then adds the elements read.
    template <class T>
    requires std::same_as<T, uint8_t> || std::same_as<T, int32_t> || std::same_as<T, uint32_t> ||
        std::same_as<T, uint64_t> || std::same_as<T, float> || std::same_as<T, std::string> ||
        DynamicRecord<T>
    void PackRead(std::vector<T>& list) {
        list.clear();
        ReadListInto(list);
    }

    engine::HashSet<uint8_t> PackReadSetByte() { return ReadSet<engine::HashSet<uint8_t>>(); }
    engine::HashSet<int8_t> PackReadSetSByte() { return ReadSet<engine::HashSet<int8_t>>(); }
    engine::HashSet<uint16_t> PackReadSetUInt16() { return ReadSet<engine::HashSet<uint16_t>>(); }
    engine::HashSet<int32_t> PackReadSetInt32() { return ReadSet<engine::HashSet<int32_t>>(); }
    engine::HashSet<uint32_t> PackReadSetUInt32() { return ReadSet<engine::HashSet<uint32_t>>(); }
    engine::HashSet<uint64_t> PackReadSetUInt64() { return ReadSet<engine::HashSet<uint64_t>>(); }
    FloatSet PackReadSetFloat() { return ReadSet<FloatSet>(); }
    engine::HashSet<std::string> PackReadSetString() { return ReadSet<engine::HashSet<std::string>>(); }
    void PackRead(engine::HashSet<uint64_t>& set) {
        set.Clear();
        ReadSetInto(set);
    }

    void PackWrite(const engine::HashSet<uint8_t>& set) { WriteCountedRange(set, set.Count()); }
    void PackWrite(const engine::HashSet<uint32_t>& set) { WriteCountedRange(set, set.Count()); }
    void PackWrite(const engine::HashSet<uint64_t>& set) { WriteCountedRange(set, set.Count()); }

    // ---- maps: uint32 count, then key, value, key, value ... ----
    // Hash maps in which a repeated key keeps the later value. Strings are long strings, except the
    // compact values of ByteString and UInt32String and the compact keys of StringInt32.
    engine::Dictionary<std::string, std::string> PackReadDictionStringString() {
        return Hash<std::string, std::string>();
    }
    engine::Dictionary<int32_t, int32_t> PackReadDictionInt32Int32() { return Hash<int32_t, int32_t>(); }
    engine::Dictionary<uint32_t, uint32_t> PackReadDictionUInt32UInt32() {
        return Hash<uint32_t, uint32_t>();
    }
    engine::Dictionary<uint32_t, uint16_t> PackReadDictionUInt32UInt16() {
        return Hash<uint32_t, uint16_t>();
    }
    engine::Dictionary<uint32_t, int8_t> PackReadDictionUInt32SByte() { return Hash<uint32_t, int8_t>(); }
    engine::Dictionary<uint32_t, uint8_t> PackReadDictionUInt32Byte() { return Hash<uint32_t, uint8_t>(); }
    engine::Dictionary<uint64_t, uint8_t> PackReadDictionUInt64Byte() { return Hash<uint64_t, uint8_t>(); }
    engine::Dictionary<uint32_t, uint64_t> PackReadDictionUInt32UInt64() {
        return Hash<uint32_t, uint64_t>();
    }
    engine::Dictionary<uint64_t, int32_t> PackReadDictionUInt64Int32() { return Hash<uint64_t, int32_t>(); }
    engine::Dictionary<int32_t, uint32_t> PackReadDictionInt32UInt32() { return Hash<int32_t, uint32_t>(); }
    engine::Dictionary<uint16_t, uint32_t> PackReadDictionUInt16UInt32() {
        return Hash<uint16_t, uint32_t>();
    }
    engine::Dictionary<uint16_t, float> PackReadDictionUInt16Float() { return Hash<uint16_t, float>(); }
    engine::Dictionary<uint32_t, int32_t> PackReadDictionUInt32Int32() { return Hash<uint32_t, int32_t>(); }
    engine::Dictionary<uint32_t, bool> PackReadDictionUInt32bool() { return Hash<uint32_t, bool>(); }
    engine::Dictionary<uint32_t, int64_t> PackReadDictionUInt32Int64() { return Hash<uint32_t, int64_t>(); }
    engine::Dictionary<uint64_t, uint32_t> PackReadDictionUInt64UInt32() {
        return Hash<uint64_t, uint32_t>();
    }
    engine::Dictionary<uint64_t, int8_t> PackReadDictionUInt64SByte() { return Hash<uint64_t, int8_t>(); }
    engine::Dictionary<int8_t, uint64_t> PackReadDictionSByteUInt64() { return Hash<int8_t, uint64_t>(); }
    engine::Dictionary<uint8_t, uint64_t> PackReadDictionByteUInt64() { return Hash<uint8_t, uint64_t>(); }
    engine::Dictionary<uint8_t, uint16_t> PackReadDictionByteUInt16() { return Hash<uint8_t, uint16_t>(); }
    engine::Dictionary<uint8_t, int64_t> PackReadDictionByteInt64() { return Hash<uint8_t, int64_t>(); }
    engine::Dictionary<uint8_t, uint8_t> PackReadDictionByteByte() { return Hash<uint8_t, uint8_t>(); }
    engine::Dictionary<uint8_t, bool> PackReadDictionByteBool() { return Hash<uint8_t, bool>(); }
    engine::Dictionary<uint8_t, std::string> PackReadDictionByteString() {
        return Hash<uint8_t, std::string, Text::Long, Text::Compact>();
    }
    engine::Dictionary<std::string, int32_t> PackReadDictionStringInt32() {
        return Hash<std::string, int32_t, Text::Compact>();
    }
    engine::Dictionary<uint32_t, std::string> PackReadDictionUInt32String() {
        return Hash<uint32_t, std::string, Text::Long, Text::Compact>();
    }
    engine::Dictionary<uint16_t, int8_t> PackReadDictionUInt16SByte() { return Hash<uint16_t, int8_t>(); }
    engine::Dictionary<uint16_t, uint8_t> PackReadDictionUInt16Byte() { return Hash<uint16_t, uint8_t>(); }
    engine::Dictionary<uint16_t, int32_t> PackReadDictionUInt16Int32() { return Hash<uint16_t, int32_t>(); }
    engine::Dictionary<int8_t, uint32_t> PackReadDictionSByteUInt32() { return Hash<int8_t, uint32_t>(); }
    engine::Dictionary<uint8_t, uint32_t> PackReadDictionByteUInt32() { return Hash<uint8_t, uint32_t>(); }
    engine::Dictionary<int8_t, int8_t> PackReadDictionSByteSByte() { return Hash<int8_t, int8_t>(); }
    engine::Dictionary<int8_t, int32_t> PackReadDictionSByteInt32() { return Hash<int8_t, int32_t>(); }
    engine::Dictionary<int8_t, std::string> PackReadDictionSByteString() {
        return Hash<int8_t, std::string>();
    }
    engine::Dictionary<std::string, uint32_t> PackReadDictionStringUint32() {
        return Hash<std::string, uint32_t>();
    }
    engine::Dictionary<std::string, uint8_t> PackReadDictionStringByte() {
        return Hash<std::string, uint8_t>();
    }
    // Long-string keys to counted arrays of long strings; a repeated key is an error.
    engine::Dictionary<std::string, std::vector<std::string>> PackReadDictionStringStrings();

    // Sorted maps (ordinal key order); a repeated key is an error.
    std::map<std::string, std::string> PackReadSortedDictionStringString() {
        return Sorted<std::string, std::string>();
    }
    std::map<int32_t, int32_t> PackReadSortedDictionInt32Int32() { return Sorted<int32_t, int32_t>(); }
    std::map<uint32_t, uint32_t> PackReadSortedDictionUInt32UInt32() { return Sorted<uint32_t, uint32_t>(); }
    std::map<uint32_t, uint16_t> PackReadSortedDictionUInt32UInt16() { return Sorted<uint32_t, uint16_t>(); }
    std::map<uint32_t, int8_t> PackReadSortedDictionUInt32SByte() { return Sorted<uint32_t, int8_t>(); }
    std::map<uint64_t, int32_t> PackReadSortedDictionUInt64Int32() { return Sorted<uint64_t, int32_t>(); }
    std::map<uint64_t, int8_t> PackReadSortedDictionUInt64SByte() { return Sorted<uint64_t, int8_t>(); }
    std::map<int8_t, uint64_t> PackReadSortedDictionSByteUInt64() { return Sorted<int8_t, uint64_t>(); }
    std::map<uint16_t, int8_t> PackReadSortedDictionUInt16SByte() { return Sorted<uint16_t, int8_t>(); }
    std::map<int8_t, uint32_t> PackReadSortedDictionSByteUInt32() { return Sorted<int8_t, uint32_t>(); }

    // Record-valued maps; a repeated key is an error.
    template <DynamicRecord T>
    engine::Dictionary<uint8_t, T> PackReadDictionByte() {
        return Unique<engine::Dictionary<uint8_t, T>>();
    }
    template <DynamicRecord T>
    engine::Dictionary<int8_t, T> PackReadDictionSByte() {
        return Unique<engine::Dictionary<int8_t, T>>();
    }
    template <DynamicRecord T>
    engine::Dictionary<int32_t, T> PackReadDictionInt32() {
        return Unique<engine::Dictionary<int32_t, T>>();
    }
    template <DynamicRecord T>
    engine::Dictionary<uint32_t, T> PackReadDictionUInt32() {
        return Unique<engine::Dictionary<uint32_t, T>>();
    }
    template <DynamicRecord T>
    engine::Dictionary<uint64_t, T> PackReadDictionUInt64() {
        return Unique<engine::Dictionary<uint64_t, T>>();
    }
    template <DynamicRecord T>
    std::map<uint8_t, T> PackReadSortedDictionByte() {
        return Unique<std::map<uint8_t, T>>();
    }
    template <DynamicRecord T>
    std::map<int8_t, T> PackReadSortedDictionSByte() {
        return Unique<std::map<int8_t, T>>();
    }
    template <DynamicRecord T>
    std::map<int32_t, T> PackReadSortedDictionInt32() {
        return Unique<std::map<int32_t, T>>();
    }
    template <DynamicRecord T>
    std::map<uint32_t, T> PackReadSortedDictionUInt32() {
        return Unique<std::map<uint32_t, T>>();
    }
    template <DynamicRecord T>
    std::map<uint64_t, T> PackReadSortedDictionUInt64() {
        return Unique<std::map<uint64_t, T>>();
    }
    // Record keys need a hash and == (hash map) or < (sorted map).
    template <DynamicRecord TK, DynamicRecord TV, class Hash = std::hash<TK>>
    engine::Dictionary<TK, TV, Hash> PackReadDiction() {
        return Unique<engine::Dictionary<TK, TV, Hash>>();
    }
    template <DynamicRecord TK, DynamicRecord TV>
    std::map<TK, TV> PackReadSortedDiction() {
        return Unique<std::map<TK, TV>>();
    }

    // Fills the caller's map in; a repeated key is an error. String to string maps (long strings)
    // are added to; all others are emptied first. String keys of record maps are compact strings.
    template <class Map>
    requires(requires {
        typename Map::key_type;
        typename Map::mapped_type;
    }) void PackRead(Map& map) {
        using K = typename Map::key_type;
        using V = typename Map::mapped_type;
        static_assert(
            (std::same_as<K, int32_t> && std::same_as<V, int32_t>) ||
                (std::same_as<K, uint32_t> && std::same_as<V, uint32_t>) ||
                (std::same_as<K, std::string> && std::same_as<V, std::string>) ||
                (DynamicRecord<V> && (std::integral<K> || std::same_as<K, std::string> || DynamicRecord<K>)),
            "no such map reader");
        if constexpr (!(std::same_as<K, std::string> && std::same_as<V, std::string>)) ClearMap(map);
        ReadMapInto<KeyText<K, V>(), Text::Long>(map, Repeat::Fail);
    }

    // String keys and values are short UTF-16LE strings, except the compact string values of uint8 and
    // int8 keys and the compact string keys of record values.
    template <class K, class V, class H, class E>
    void PackWrite(const engine::Dictionary<K, V, H, E>& map) {
        WriteMap(map, map.Count());
    }
    template <class K, class V, class C>
    void PackWrite(const std::map<K, V, C>& map) {
        WriteMap(map, map.size());
    }
    template <DynamicRecord T>
    void PackWriteDiction(const engine::Dictionary<uint32_t, T>& map) {
        PackWrite(map);
    }
    template <DynamicRecord T>
    void PackWriteDiction(const std::map<uint32_t, T>& map) {
        PackWrite(map);
    }
    template <DynamicRecord T>
    void PackWriteUInt(const engine::Dictionary<uint32_t, T>& map) {
        PackWrite(map);
    }
    template <DynamicRecord T>
    void PackWriteUInt(const std::map<uint32_t, T>& map) {
        PackWrite(map);
    }

    // ---- records ----
    template <DynamicRecord T>
    T PackReadData() {
        T data;
        data.Deserialize(*this);
        return data;
    }
    template <DynamicRecord T>
    void PackRead(T& data) {
        data.Deserialize(*this);
    }
    template <DynamicRecord T>
    void PackWrite(const T& data) {
        data.Serialize(*this);
    }

  private:
    enum class Text { Long, Compact, ShortUtf16 };
    enum class Repeat { Replace, Fail };
    enum class Source { Memory, File, Reader };

    // Reserve no more than this many elements ahead of reading them.
    static constexpr size_t kReserveLimit = 1024;

    [[noreturn]] static void Fail(DynamicPacketError::Kind kind, const std::string& message);

    // ---- byte level ----
    void ReadRaw(uint8_t* dst, size_t n);
    // n bytes, allocated only as they arrive.
    std::vector<uint8_t> ReadBlock(size_t n);
    std::optional<uint8_t> PeekByte();
    void WriteRaw(const uint8_t* src, size_t n);
    void WriteRaw(std::span<const uint8_t> bytes) { WriteRaw(bytes.data(), bytes.size()); }
    void SyncForRead();
    void SyncForWrite();

    template <class T>
    T ReadLittle() {
        uint8_t b[sizeof(T)];
        ReadRaw(b, sizeof(T));
        return FromLittle<T>(b);
    }
    template <class T>
    static T FromLittle(const uint8_t* b) {
        using U =
            std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>,
                                                    std::conditional_t<sizeof(T) == 4, int32_t, int64_t>, T>>;
        U u = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            u |= static_cast<U>(static_cast<U>(b[i]) << (8 * i));
        return std::bit_cast<T>(u);
    }
    template <class T>
    void WriteLittle(T value) {
        using U =
            std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>,
                                                    std::conditional_t<sizeof(T) == 4, int32_t, int64_t>, T>>;
        const U u = std::bit_cast<U>(value);
        uint8_t b[sizeof(T)];
        for (size_t i = 0; i < sizeof(T); ++i)
            b[i] = static_cast<uint8_t>(u >> (8 * i));
        WriteRaw(b, sizeof(T));
    }

    // ---- elements ----
    template <class T>
    T ReadScalar() {
        if constexpr (std::same_as<T, bool>)
            return PackReadBoolean();
        else if constexpr (std::same_as<T, char16_t>)
            return PackReadChar();
        else if constexpr (std::same_as<T, Decimal>)
            return PackReadDecimal();
        else
            return ReadLittle<T>();
    }
    void WriteScalar(bool value) { WriteLittle<uint8_t>(value ? 1 : 0); }
    void WriteScalar(char16_t value);
    void WriteScalar(Decimal value);
    template <class T>
    void WriteScalar(T value) {
        WriteLittle<T>(value);
    }

    std::string ReadCompactString();
    void WriteCompactString(const std::string& str);
    void WriteShortBytes(const std::vector<uint8_t>& encoded);

    template <class T, Text F = Text::Long>
    T ReadElement() {
        if constexpr (PacketScalar<T>)
            return ReadScalar<T>();
        else if constexpr (std::same_as<T, std::string>)
            return F == Text::Compact ? ReadCompactString() : PackReadString();
        else
            return PackReadData<T>();
    }
    template <Text F = Text::ShortUtf16, class T>
    void WriteElement(const T& value) {
        if constexpr (PacketScalar<T>)
            WriteScalar(value);
        else if constexpr (std::same_as<T, std::string>)
            F == Text::Compact ? WriteCompactString(value) : PackWrite(value);
        else
            value.Serialize(*this);
    }

    // ---- collections ----
    int32_t ReadCount() { return static_cast<int32_t>(PackReadUInt32()); }
    static void CheckCount(int32_t count) {
        if (count < 0)
            Fail(DynamicPacketError::Kind::Overflow, "negative element count " + std::to_string(count));
    }

    template <class T>
    std::vector<T> ReadArray() {
        const int32_t count = ReadCount();
        CheckCount(count);
        return ReadFixed<T>(count);
    }
    template <class T>
    std::vector<T> ReadFixed(int32_t count) {
        CheckCount(count);
        std::vector<T> out;
        const size_t n = static_cast<size_t>(count);
        if constexpr (PacketInteger<T> || std::floating_point<T>) {
            const std::vector<uint8_t> block = ReadBlock(n * sizeof(T));
            out.reserve(block.size() / sizeof(T));
            for (size_t at = 0; at < block.size(); at += sizeof(T))
                out.push_back(FromLittle<T>(block.data() + at));
        } else {
            out.reserve(std::min(n, kReserveLimit));
            for (size_t i = 0; i < n; ++i)
                out.push_back(ReadElement<T>());
        }
        return out;
    }
    template <class T>
    void ReadListInto(std::vector<T>& list) {
        const int32_t count = ReadCount();
        for (int32_t i = 0; i < count; ++i)
            list.push_back(ReadElement<T>());
    }
    template <class T>
    std::vector<T> ReadList() {
        std::vector<T> list;
        ReadListInto(list);
        return list;
    }
    template <class Set>
    void ReadSetInto(Set& set) {
        const int32_t count = ReadCount();
        for (int32_t i = 0; i < count; ++i)
            set.Add(ReadElement<typename Set::value_type>());
    }
    template <class Set>
    Set ReadSet() {
        Set set;
        ReadSetInto(set);
        return set;
    }

    template <class Map>
    static void ClearMap(Map& map) {
        if constexpr (requires { map.Clear(); })
            map.Clear();
        else
            map.clear();
    }
    template <Text KF, Text VF, class Map>
    void ReadMapInto(Map& map, Repeat repeat) {
        using K = typename Map::key_type;
        using V = typename Map::mapped_type;
        const int32_t count = ReadCount();
        for (int32_t i = 0; i < count; ++i) {
            K key = ReadElement<K, KF>();
            V value = ReadElement<V, VF>();
            bool added;
            if constexpr (requires { map.Add(key, std::move(value)); }) {  // engine::Dictionary
                if (repeat == Repeat::Replace) {
                    map.Set(key, std::move(value));
                    continue;
                }
                added = map.Add(key, std::move(value));
            } else {
                if (repeat == Repeat::Replace) {
                    map.insert_or_assign(std::move(key), std::move(value));
                    continue;
                }
                added = map.emplace(std::move(key), std::move(value)).second;
            }
            if (!added) Fail(DynamicPacketError::Kind::DuplicateKey, "repeated map key");
        }
    }
    template <class K, class V, Text KF = Text::Long, Text VF = Text::Long>
    engine::Dictionary<K, V> Hash() {
        engine::Dictionary<K, V> map;
        ReadMapInto<KF, VF>(map, Repeat::Replace);
        return map;
    }
    template <class K, class V>
    std::map<K, V> Sorted() {
        std::map<K, V> map;
        ReadMapInto<Text::Long, Text::Long>(map, Repeat::Fail);
        return map;
    }
    template <class K, class V>
    static constexpr Text KeyText() {
        return std::same_as<K, std::string> && DynamicRecord<V> ? Text::Compact : Text::Long;
    }
    template <class Map>
    Map Unique() {
        Map map;
        ReadMapInto<KeyText<typename Map::key_type, typename Map::mapped_type>(), Text::Long>(map,
                                                                                              Repeat::Fail);
        return map;
    }

    // A composite write goes out whole or, when it fails, not at all.
    template <class Fn>
    void Atomically(Fn&& write) {
        DynamicPacket scratch;
        write(scratch);
        WriteRaw(scratch.mMemStream->bytes.data(), static_cast<size_t>(scratch.mMemStream->length));
    }
    template <class Range>
    void WriteCountedRange(const Range& range, size_t count) {
        if (count > UINT32_MAX) Fail(DynamicPacketError::Kind::InvalidArgument, "too many elements");
        Atomically([&](DynamicPacket& p) {
            p.WriteLittle<uint32_t>(static_cast<uint32_t>(count));
            for (const auto& element : range)
                p.WriteElement(element);
        });
    }
    template <class T>
    void WriteCounted(std::span<const T> values) {
        WriteCountedRange(values, values.size());
    }
    template <class T>
    void WriteFixed(std::span<const T> values, int32_t count) {
        if (count < 0) Fail(DynamicPacketError::Kind::InvalidArgument, "negative element count");
        const size_t n = static_cast<size_t>(count);
        Atomically([&](DynamicPacket& p) {
            for (size_t i = 0; i < n; ++i)
                p.WriteLittle<T>(i < values.size() ? values[i] : T{});
        });
    }
    template <class Map>
    void WriteMap(const Map& map, size_t count) {
        using K = typename Map::key_type;
        using V = typename Map::mapped_type;
        constexpr Text keyText = KeyText<K, V>() == Text::Compact ? Text::Compact : Text::ShortUtf16;
        constexpr Text valueText =
            std::same_as<K, uint8_t> || std::same_as<K, int8_t> ? Text::Compact : Text::ShortUtf16;
        if (count > UINT32_MAX) Fail(DynamicPacketError::Kind::InvalidArgument, "too many entries");
        Atomically([&](DynamicPacket& p) {
            p.WriteLittle<uint32_t>(static_cast<uint32_t>(count));
            for (const auto& [key, value] : map) {
                p.WriteElement<keyText>(key);
                p.WriteElement<valueText>(value);
            }
        });
    }

    struct MemoryStream {
        MemoryStream() {}            // declared, so the type is constructible inside this class
        std::vector<uint8_t> bytes;  // size() is the capacity
        int64_t length = 0;
        int64_t position = 0;
    };

    Source source_ = Source::Memory;
    std::ostream* mWriter = nullptr;  // the caller's file, when over one
    std::istream* mReader = nullptr;  // the caller's file or reader
    std::optional<MemoryStream> mMemStream;
    bool lastWasWrite_ = false;
};

const engine::EnumTable<DynamicPacket::SeekOrigin>& EnumNames(DynamicPacket::SeekOrigin);
