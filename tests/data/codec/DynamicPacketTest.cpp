/*
 * Tests DynamicPacket, the binary reader and writer behind the configuration data, covering exact
 * bytes, round trips, errors and buffer handling. Multi-byte numbers are little-endian, and which
 * length prefix a value gets depends on the method and on the argument type, so the tests spell
 * the bytes out. Reads and writes share one position, which is why round trips seek to the start
 * before reading. Values must then be read in the order they were written, because the data holds
 * no type marks. Failures are told apart by the kind carried in DynamicPacketError.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/DynamicPacket.h"
#include "data/codec/CodecTestBytes.h"

using codec_test::Hex;
using codec_test::ToHex;
using Kind = DynamicPacketError::Kind;

namespace {

// A small record: an int32 and a short UTF-8 text.
struct Visit : IDynamicData {
    int32_t room = 0;
    std::string who;

    Visit() = default;
    Visit(int32_t r, std::string w) : room(r), who(std::move(w)) {}
    // Has to read the fields in the order Serialize writes them. PackReadshortBytes takes a uint16
    // byte count and raw bytes, the same form that PackUTF8Write produces.
    void Deserialize(DynamicPacket& p) override {
        room = p.PackReadInt32();
        const std::vector<uint8_t> bytes = p.PackReadshortBytes();
        who.assign(bytes.begin(), bytes.end());
    }
    void Serialize(DynamicPacket& p) const override {
        p.PackWrite(room);
        p.PackUTF8Write(who);
    }
    friend bool operator==(const Visit& a, const Visit& b) { return a.room == b.room && a.who == b.who; }
    friend bool operator<(const Visit& a, const Visit& b) { return a.room < b.room; }
};

// Hashing the room alone agrees with ==, since equal visits have equal rooms. Visits that share a
// room but differ in name merely collide.
struct VisitHash {
    size_t operator()(const Visit& v) const { return std::hash<int32_t>{}(v.room); }
};

// Runs one write on an empty packet, so the result holds the bytes of that write and nothing else.
std::vector<uint8_t> Written(const std::function<void(DynamicPacket&)>& write) {
    DynamicPacket p;
    write(p);
    return p.ToArray();
}

// Copies a map into a vector in its own iteration order, so a comparison checks the order as well
// as the contents.
template <class Map>
std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> Entries(const Map& map) {
    std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> out;
    for (const auto& [k, v] : map)
        out.emplace_back(k, v);
    return out;
}

// ---- exact wire bytes ----

struct EncodingCase {
    // A name for failure messages, the write to run, and the expected bytes as hex text.
    const char* name;
    std::function<void(DynamicPacket&)> write;
    const char* bytes;
};

TEST(DynamicPacketTest, WritersProduceTheWireBytes) {
    const std::string twoHundred(200, 'x');
    // Short strings carry a uint16 count of bytes, not characters: "abc" in UTF-16 takes 6 bytes
    // and starts 06 00. A character beyond the basic plane becomes a surrogate pair, so U+1F600 is
    // D83D DE00, written 3D D8 00 DE. Texts given a fixed size have no count and are cut or filled
    // with zeros.
    const EncodingCase cases[] = {
        {"utf16 short string", [](DynamicPacket& p) { p.PackWrite(std::string("abc")); },
         "06 00 61 00 62 00 63 00"},
        {"utf16 surrogate pair", [](DynamicPacket& p) { p.PackWrite(std::string("a\xF0\x9F\x98\x80")); },
         "06 00 61 00 3D D8 00 DE"},
        {"utf8 short string", [](DynamicPacket& p) { p.PackUTF8Write("abc"); }, "03 00 61 62 63"},
        {"ascii short string", [](DynamicPacket& p) { p.PackASCIIWrite("\xC3\xA9"); }, "01 00 3F"},
        {"ascii one ? per character", [](DynamicPacket& p) { p.PackASCIIWrite("a\xF0\x9F\x98\x80"); },
         "02 00 61 3F"},
        {"fixed utf16 text cut", [](DynamicPacket& p) { p.PackWrite(std::string("abc"), 4); }, "61 00 62 00"},
        {"fixed ascii text filled", [](DynamicPacket& p) { p.PackASCIIWrite("abc", 5); }, "61 62 63 00 00"},
        {"compact string value",
         [](DynamicPacket& p) {
             // With uint8 keys the string value is compact: after the uint32 entry count and the
             // key 01 comes a one-byte length 03 and the UTF-8 bytes.
             p.PackWrite(engine::Dictionary<uint8_t, std::string>{{1, "abc"}});
         },
         "01 00 00 00 01 03 61 62 63"},
        {"int16 array padded",
         [](DynamicPacket& p) {
             // Asking for more elements than the list has fills the rest with zeros, and no count
             // is written: two values and a size of 4 give 8 bytes.
             p.PackWrite(std::vector<int16_t>{1, 2}, 4);
         },
         "01 00 02 00 00 00 00 00"},
        {"uint8 array cut",
         [](DynamicPacket& p) {
             p.PackWrite(std::vector<uint8_t>{1, 2, 3}, 2);
         },
         "01 02"},
        {"uint32 array", [](DynamicPacket& p) { p.PackWrite(std::vector<uint32_t>{7}); },
         "01 00 00 00 07 00 00 00"},
        {"float array has a uint16 count",
         [](DynamicPacket& p) {
             // The argument type selects the format. A span gets a uint16 count, while the vector
             // in the next case gets a uint32 count, so switching between them changes the bytes.
             const float one[] = {1.0f};
             p.PackWrite(std::span<const float>(one));
         },
         "01 00 00 00 80 3F"},
        {"float list has a uint32 count", [](DynamicPacket& p) { p.PackWrite(std::vector<float>{1.0f}); },
         "01 00 00 00 00 00 80 3F"},
        {"decimal 1.5",
         [](DynamicPacket& p) {
             // The number is 15 with a scale of 1, held in bits 16 to 23 of the last word, so it
             // means 15 / 10 = 1.5. The flags word is written after the three number words.
             p.PackWrite(Decimal{15, 0, 0, 1u << 16});
         },
         "0F 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00"},
        {"int32", [](DynamicPacket& p) { p.PackWrite(int32_t{-2}); }, "FE FF FF FF"},
        {"bool", [](DynamicPacket& p) { p.PackWrite(true); }, "01"},
        {"double", [](DynamicPacket& p) { p.PackWrite(1.0); }, "00 00 00 00 00 00 F0 3F"},
        {"char as utf8", [](DynamicPacket& p) { p.PackWrite(u'\u4E2D'); }, "E4 B8 AD"},
        {"char array, lone surrogate replaced",
         [](DynamicPacket& p) {
             // The count 02 is in chars, although the data takes four bytes. A high surrogate
             // without its partner cannot be encoded and is written as U+FFFD, which is EF BF BD.
             p.PackWrite(std::vector<char16_t>{u'a', char16_t(0xD83D)});
         },
         "02 00 61 EF BF BD"},
        {"uint32 to string map",
         [](DynamicPacket& p) {
             // With uint32 keys the string value is a UTF-16 short string, 02 00 61 00, and not
             // the compact form used with uint8 keys.
             p.PackWrite(engine::Dictionary<uint32_t, std::string>{{5, "a"}});
         },
         "01 00 00 00 05 00 00 00 02 00 61 00"},
        {"string keys of a record map are compact",
         [](DynamicPacket& p) {
             // The key "k" is compact, 01 6B. The record follows without a length of its own: room
             // 2 in four bytes, then 01 00 62 for the name.
             p.PackWrite(std::map<std::string, Visit>{{"k", Visit(2, "b")}});
         },
         "01 00 00 00 01 6B 02 00 00 00 01 00 62"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToHex(Written(c.write)), ToHex(Hex(c.bytes))) << c.name;

    const std::vector<uint8_t> compact = Written([&](DynamicPacket& p) {
        p.PackWrite(engine::Dictionary<uint8_t, std::string>{{0, twoHundred}});
    });
    // The compact length starts at index 5, after four count bytes and one key byte. It stores
    // seven bits per byte, lowest first: 200 leaves 72 in the low bits, which with the continue
    // bit is C8, and the remaining 1 follows as 01.
    EXPECT_EQ(ToHex({compact[5], compact[6]}), "C8 01")
        << "a 200-byte compact string starts with its 2-byte count";
}

TEST(DynamicPacketTest, ReadsTheTextForms) {
    // The first three texts have an int32 byte count and the last a uint16 count. In the third, C3
    // announces a second byte but 28 is not a continuation byte, so C3 alone is replaced and 28 is
    // still read as "(".
    DynamicPacket p(Hex("03 00 00 00 61 62 63  00 00 00 00  02 00 00 00 C3 28  03 00 61 62 63"));
    EXPECT_EQ(p.PackReadString(), "abc");
    EXPECT_EQ(p.PackReadString(), "");
    EXPECT_EQ(p.PackReadString(), "\xEF\xBF\xBD(") << "an ill-formed sequence reads as U+FFFD";
    EXPECT_EQ(ToHex(p.PackReadshortBytes()), "61 62 63");
}

// ---- round trips ----

TEST(DynamicPacketTest, EveryScalarKindRoundTrips) {
    // A NaN with extra bits set, to check that the bits travel unchanged. It is compared as an
    // integer further down because a NaN never equals itself.
    const float nan = std::bit_cast<float>(0x7FC00123u);
    DynamicPacket p;
    p.PackWrite(true);
    p.PackWrite(uint8_t{250});
    p.PackWrite(int8_t{-7});
    p.PackWrite(u'\u00E9');
    p.PackWrite(int16_t{-30000});
    p.PackWrite(uint16_t{65000});
    p.PackWrite(std::numeric_limits<int32_t>::min());
    p.PackWrite(uint32_t{4000000000u});
    p.PackWrite(std::numeric_limits<int64_t>::min());
    p.PackWrite(std::numeric_limits<uint64_t>::max());
    p.PackWrite(nan);
    p.PackWrite(-0.1);
    // The flags hold the sign in bit 31 and a scale of 0x1C, which is 28, the largest scale the
    // reader and writer accept.
    p.PackWrite(Decimal{1, 2, 3, 0x801C0000u});
    p.Seek(0, DynamicPacket::SeekOrigin::Begin);

    EXPECT_TRUE(p.PackReadBoolean());
    EXPECT_EQ(p.PackReadByte(), 250);
    EXPECT_EQ(p.PackReadSByte(), -7);
    EXPECT_EQ(p.PackReadChar(), u'\u00E9');
    EXPECT_EQ(p.PackReadInt16(), -30000);
    EXPECT_EQ(p.PackReadUInt16(), 65000);
    EXPECT_EQ(p.PackReadInt32(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(p.PackReadUInt32(), 4000000000u);
    EXPECT_EQ(p.PackReadInt64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(p.PackReadUInt64(), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(std::bit_cast<uint32_t>(p.PackReadFloat()), 0x7FC00123u) << "NaN payload kept";
    double d = 0;
    p.PackRead(d);
    EXPECT_EQ(d, -0.1);
    EXPECT_EQ(p.PackReadDecimal(), (Decimal{1, 2, 3, 0x801C0000u}));
    // All values have been consumed, so one more read must fail. This shows that the readers took
    // exactly as many bytes as the writers produced.
    EXPECT_THROW(p.PackReadByte(), DynamicPacketError);
}

TEST(DynamicPacketTest, ArraysListsAndSetsRoundTrip) {
    DynamicPacket p;
    p.PackWrite(std::vector<uint8_t>{1, 255});
    p.PackWrite(std::vector<int8_t>{-1, 2});
    p.PackWrite(std::vector<int16_t>{-3});
    p.PackWrite(std::vector<uint16_t>{4, 5});
    p.PackWrite(std::vector<int32_t>{-6, 7});
    p.PackWrite(std::vector<uint32_t>{8});
    p.PackWrite(std::vector<int64_t>{-9});
    p.PackWrite(std::vector<uint64_t>{10, 11});
    p.PackWrite(std::vector<float>{1.5f, -2.0f});
    // Writes the first two values without a count, so the reader has to be told the same number,
    // as PackReadInts(2) does below.
    p.PackWrite(std::vector<int32_t>{1, 2, 3}, 2);
    // The repeated 9 is dropped by the set before writing, and the order of first insertion is
    // kept, so 9 and 3 come back.
    p.PackWrite(engine::HashSet<uint32_t>{9, 3, 9});
    p.PackWrite(engine::HashSet<uint64_t>{5});
    p.PackWrite(std::vector<char16_t>{u'h', 0xD83D, 0xDE00, u'\u4E2D'});
    p.Seek(0, DynamicPacket::SeekOrigin::Begin);

    EXPECT_EQ(p.PackReadBytes(), (std::vector<uint8_t>{1, 255}));
    EXPECT_EQ(p.PackReadListSByte(), (std::vector<int8_t>{-1, 2}));
    EXPECT_EQ(p.PackReadInt16s(), (std::vector<int16_t>{-3}));
    EXPECT_EQ(p.PackReadListUInt16(), (std::vector<uint16_t>{4, 5}));
    std::vector<int32_t> ints{99};
    p.PackRead(ints);
    EXPECT_EQ(ints, (std::vector<int32_t>{-6, 7})) << "the fill-in reader empties the list first";
    EXPECT_EQ(p.PackReadUInt32s(), (std::vector<uint32_t>{8}));
    EXPECT_EQ(p.PackReadLongs(), (std::vector<int64_t>{-9}));
    EXPECT_EQ(p.PackReadListUInt64(), (std::vector<uint64_t>{10, 11}));
    EXPECT_EQ(p.PackReadFloats(), (std::vector<float>{1.5f, -2.0f}));
    EXPECT_EQ(p.PackReadInts(2), (std::vector<int32_t>{1, 2}));
    const auto set = p.PackReadSetUInt32();
    EXPECT_EQ(std::vector<uint32_t>(set.begin(), set.end()), (std::vector<uint32_t>{9, 3}));
    engine::HashSet<uint64_t> bigs{1, 2};
    // The set held 1 and 2 beforehand; the fill-in reader empties it, so 5 is the single element
    // left.
    p.PackRead(bigs);
    EXPECT_TRUE(bigs.Count() == 1 && bigs.Contains(5));
    EXPECT_EQ(p.PackReadChars(), (std::vector<char16_t>{u'h', 0xD83D, 0xDE00, u'\u4E2D'}));
    // At the end of the data PackReadChars returns fewer chars than asked, here none, whereas the
    // other fixed-size readers throw.
    EXPECT_EQ(p.PackReadChars(3), std::vector<char16_t>{}) << "nothing left: no chars, no error";
}

TEST(DynamicPacketTest, MapsRoundTripInTheirOrder) {
    DynamicPacket p;
    // A Dictionary is written in insertion order, 3 before 1, while std::map is written by
    // ascending key, so 9 and 2 come back as 2 and 9.
    p.PackWrite(engine::Dictionary<int32_t, int32_t>{{3, -3}, {1, -1}});
    p.PackWrite(std::map<uint32_t, uint16_t>{{9, 90}, {2, 20}});
    p.PackWrite(engine::Dictionary<uint8_t, std::string>{{7, "\xE4\xB8\xAD"}});
    // The key is 2 to the power of 40, which would be lost if the key were narrowed to 32 bits.
    p.PackWrite(engine::Dictionary<uint64_t, int8_t>{{1ull << 40, -1}});
    p.Seek(0, DynamicPacket::SeekOrigin::Begin);

    EXPECT_EQ(Entries(p.PackReadDictionInt32Int32()),
              (std::vector<std::pair<int32_t, int32_t>>{{3, -3}, {1, -1}}));
    EXPECT_EQ(Entries(p.PackReadSortedDictionUInt32UInt16()),
              (std::vector<std::pair<uint32_t, uint16_t>>{{2, 20}, {9, 90}}));
    EXPECT_EQ(*p.PackReadDictionByteString().Find(7), "\xE4\xB8\xAD");
    EXPECT_EQ(*p.PackReadDictionUInt64SByte().Find(1ull << 40), -1);
}

TEST(DynamicPacketTest, RecordsRoundTrip) {
    const std::vector<Visit> visits{Visit(1, "ann"), Visit(2, "bo")};
    DynamicPacket p;
    p.PackWrite(visits[0]);
    p.PackWrite(visits);
    // Writes just the first record; it is read back with PackReadArray<Visit>(1), which must be
    // given the same count.
    p.PackWrite(visits, 1);
    p.PackWrite(engine::Dictionary<int32_t, Visit>{{5, visits[1]}});
    p.PackWriteUInt(std::map<uint32_t, Visit>{{4, visits[0]}, {3, visits[1]}});
    p.PackWrite(std::map<std::string, Visit>{{"x", visits[0]}});
    p.PackWrite(engine::Dictionary<Visit, Visit, VisitHash>{{visits[0], visits[1]}});
    p.Seek(0, DynamicPacket::SeekOrigin::Begin);

    EXPECT_EQ(p.PackReadData<Visit>(), visits[0]);
    EXPECT_EQ(p.PackReadList<Visit>(), visits);
    EXPECT_EQ(p.PackReadArray<Visit>(1), std::vector<Visit>{visits[0]});
    EXPECT_EQ(*p.PackReadDictionInt32<Visit>().Find(5), visits[1]);
    EXPECT_EQ(Entries(p.PackReadSortedDictionUInt32<Visit>()),
              (std::vector<std::pair<uint32_t, Visit>>{{3, visits[1]}, {4, visits[0]}}));
    // Starts with an entry that is not in the data, to check that the fill-in reader removes it.
    std::map<std::string, Visit> named{{"old", Visit()}};
    p.PackRead(named);
    EXPECT_EQ(Entries(named), (std::vector<std::pair<std::string, Visit>>{{"x", visits[0]}}));
    engine::Dictionary<Visit, Visit, VisitHash> pairs;
    p.PackRead(pairs);
    EXPECT_EQ(*pairs.Find(visits[0]), visits[1]);
}

TEST(DynamicPacketTest, RepeatedKeysReplaceInHashReadersAndFailElsewhere) {
    // Two entries with the same key, 5 to 1 and 5 to 2. The hash reader keeps the later value, the
    // sorted reader throws.
    const auto twoFives = Hex("02 00 00 00  05 00 00 00 01 00 00 00  05 00 00 00 02 00 00 00");
    DynamicPacket hash(twoFives);
    EXPECT_EQ(Entries(hash.PackReadDictionInt32Int32()), (std::vector<std::pair<int32_t, int32_t>>{{5, 2}}));

    DynamicPacket sorted(twoFives);
    EXPECT_THROW(sorted.PackReadSortedDictionInt32Int32(), DynamicPacketError);

    // The fill-in string map adds to what is there and fails on a key it already holds.
    DynamicPacket strings(Hex("02 00 00 00  01 00 00 00 62 01 00 00 00 32  01 00 00 00 61 01 00 00 00 31"));
    // The data brings b first and then a, which the map already holds. So b is added before the
    // failure and stays, and a keeps its old value "0".
    engine::Dictionary<std::string, std::string> map{{"a", "0"}};
    try {
        strings.PackRead(map);
        ADD_FAILURE() << "the repeated key a was accepted";
    } catch (const DynamicPacketError& e) {
        EXPECT_EQ(e.kind(), Kind::DuplicateKey);
    }
    EXPECT_EQ(Entries(map), (std::vector<std::pair<std::string, std::string>>{{"a", "0"}, {"b", "2"}}));
}

// ---- untrusted input ----

struct ReadErrorCase {
    const char* name;
    const char* bytes;
    std::function<void(DynamicPacket&)> read;
    Kind kind;
};

TEST(DynamicPacketTest, BadInputFailsWithItsError) {
    // The kind depends on what goes wrong first. A length of FF FF FF 7F is the largest int32, so
    // it is accepted as a length and then runs out of data; 00 00 00 80 is one more, does not fit,
    // and is an overflow. Compact lengths fail as Format: 80 80 80 80 08 puts an 8 at bit 28,
    // which is 2 to the power of 31 and negative as an int32.
    const ReadErrorCase cases[] = {
        {"int32 from 3 bytes", "01 02 03", [](DynamicPacket& p) { p.PackReadInt32(); }, Kind::EndOfData},
        {"string longer than the data", "0A 00 00 00 61 62", [](DynamicPacket& p) { p.PackReadString(); },
         Kind::EndOfData},
        {"string of 2 GiB", "FF FF FF 7F 61", [](DynamicPacket& p) { p.PackReadString(); }, Kind::EndOfData},
        {"negative string length", "FF FF FF FF 61", [](DynamicPacket& p) { p.PackReadString(); },
         Kind::Overflow},
        {"counted array of 2^31", "00 00 00 80", [](DynamicPacket& p) { p.PackReadInts(); }, Kind::Overflow},
        {"float array of 2^32-1", "FF FF FF FF", [](DynamicPacket& p) { p.PackReadFloats(); },
         Kind::Overflow},
        {"string array of 2^31", "00 00 00 80", [](DynamicPacket& p) { p.PackReadStrings(); },
         Kind::Overflow},
        {"record array of 2^31", "00 00 00 80", [](DynamicPacket& p) { p.PackReadArray<Visit>(); },
         Kind::Overflow},
        {"huge array, short data", "FF FF FF 7F 01 02 03 04", [](DynamicPacket& p) { p.PackReadULongs(); },
         Kind::EndOfData},
        {"fixed read, negative count", "01 02", [](DynamicPacket& p) { p.PackReadBytes(-1); },
         Kind::Overflow},
        {"fixed chars, negative count", "61", [](DynamicPacket& p) { p.PackReadChars(-2); }, Kind::Overflow},
        {"fixed read past the end", "01 02 03", [](DynamicPacket& p) { p.PackReadBytes(5); },
         Kind::EndOfData},
        {"short bytes past the end", "05 00 61", [](DynamicPacket& p) { p.PackReadshortBytes(); },
         Kind::EndOfData},
        {"list element cut", "02 00 00 00 01 00 00 00 02", [](DynamicPacket& p) { p.PackReadListInt32(); },
         Kind::EndOfData},
        {"compact length over 5 bytes", "01 00 00 00 01 FF FF FF FF 7F",
         [](DynamicPacket& p) { p.PackReadDictionByteString(); }, Kind::Format},
        {"negative compact length", "01 00 00 00 01 80 80 80 80 08",
         [](DynamicPacket& p) { p.PackReadDictionByteString(); }, Kind::Format},
        {"decimal scale 29", "00 00 00 00 00 00 00 00 00 00 00 00 00 00 1D 00",
         [](DynamicPacket& p) { p.PackReadDecimal(); }, Kind::Format},
        {"decimal stray flag bit", "00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00",
         [](DynamicPacket& p) { p.PackReadDecimal(); }, Kind::Format},
        {"char outside the basic plane", "F0 9F 98 80", [](DynamicPacket& p) { p.PackReadChar(); },
         Kind::Format},
        {"char cut at the end", "E4 B8", [](DynamicPacket& p) { p.PackReadChar(); }, Kind::EndOfData},
        {"surrogate pair past the char count", "F0 9F 98 80", [](DynamicPacket& p) { p.PackReadChars(1); },
         Kind::Format},
        {"sorted record map, repeated key", "02 00 00 00 01 00 00 00 00 00 00 01 00 00 00 00 00 00",
         [](DynamicPacket& p) { p.PackReadSortedDictionByte<Visit>(); }, Kind::DuplicateKey},
        {"string to strings, repeated key", "02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
         [](DynamicPacket& p) { p.PackReadDictionStringStrings(); }, Kind::DuplicateKey},
    };
    for (const auto& c : cases) {
        DynamicPacket p(Hex(c.bytes));
        try {
            c.read(p);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const DynamicPacketError& e) {
            // Compares the names of the kinds, so a failure prints readable text along with the
            // case name and the error message.
            EXPECT_EQ(engine::ToString(e.kind()), engine::ToString(c.kind)) << c.name << ": " << e.what();
        }
        // After running out of data the packet must be at its end, even if some bytes were there
        // to begin with, so a caller cannot go on reading from the middle of a broken value.
        if (c.kind == Kind::EndOfData) {
            EXPECT_THROW(p.PackReadByte(), DynamicPacketError) << c.name << ": bytes left";
        }
    }
}

TEST(DynamicPacketTest, LargeCollectionCountsReadAsEmpty) {
    // Lists, sets and maps treat a count of 2 to the power of 31 or more as empty, unlike the
    // array readers, which throw Overflow for it. The final 2A proves that just the four count
    // bytes were taken each time.
    DynamicPacket p(Hex("FF FF FF FF  00 00 00 80  FF FF FF FF  2A"));
    EXPECT_TRUE(p.PackReadListInt32().empty());
    EXPECT_EQ(p.PackReadSetString().Count(), 0u);
    EXPECT_EQ(p.PackReadSortedDictionStringString().size(), 0u);
    EXPECT_EQ(p.PackReadByte(), 0x2A) << "only the counts were consumed";
}

TEST(DynamicPacketTest, ACallersListKeepsWhatWasReadBeforeAFailure) {
    // Three values are announced, but the data ends inside the second. This overload appends to
    // the caller's list, so the existing 1 stays, 7 is added, and the cut value is left out.
    DynamicPacket p(Hex("03 00 00 00  07 00 00 00  08 00"));
    std::vector<int32_t> list{1};
    EXPECT_THROW(p.PackReadListInt32(list), DynamicPacketError);
    EXPECT_EQ(list, (std::vector<int32_t>{1, 7}));
}

TEST(DynamicPacketTest, PackReadCharsStopsAtTheEnd) {
    // Five chars are asked for and the data holds three, encoded in one, two and three bytes. The
    // reader returns what there is.
    DynamicPacket p(Hex("61 C3 A9 E4 B8 AD"));
    EXPECT_EQ(p.PackReadChars(5), (std::vector<char16_t>{u'a', u'\u00E9', u'\u4E2D'}));
    // The count says 5, but after "a" come just the first two bytes of a three-byte sequence.
    // Unlike PackReadChar, which throws on such a cut, the array reader drops it.
    DynamicPacket cut(Hex("05 00 61 E4 B8"));
    EXPECT_EQ(cut.PackReadChars(), std::vector<char16_t>{u'a'}) << "a sequence cut by the end is dropped";
}

TEST(DynamicPacketTest, FloatSetsHoldOneNaN) {
    // The four values are two NaNs with different bits, 0 and -0. The set treats the NaNs as equal
    // to each other and the two zeros as equal, leaving 2 elements.
    DynamicPacket p(Hex("04 00 00 00  00 00 C0 7F  01 00 C0 7F  00 00 00 00  00 00 00 80"));
    EXPECT_EQ(p.PackReadSetFloat().Count(), 2u) << "two NaNs are one element, 0 and -0 another";
}

// ---- writer faults write nothing ----

TEST(DynamicPacketTest, WritesBeyondTheFormatsLimitsFailAndWriteNothing) {
    // A uint16 count ends at 65535, so 65536 elements do not fit, and neither do 40000 letters,
    // which take 80000 bytes in UTF-16. Asking for 2 elements from a list of 1 fails for chars and
    // records, where number arrays are filled with zeros instead.
    const std::function<void(DynamicPacket&)> writes[] = {
        [](DynamicPacket& p) { p.PackUTF8Write(std::string(65536, 'a')); },
        [](DynamicPacket& p) { p.PackWrite(std::string(40000, 'a')); },
        [](DynamicPacket& p) { p.PackWrite(std::span<const float>(std::vector<float>(65536))); },
        [](DynamicPacket& p) { p.PackWrite(std::vector<char16_t>(65536, u'a')); },
        [](DynamicPacket& p) { p.PackWrite(std::vector<char16_t>{u'a'}, 2); },
        [](DynamicPacket& p) { p.PackWrite(std::vector<Visit>{Visit()}, 2); },
        [](DynamicPacket& p) {
            // The first string is valid, yet the packet must stay empty. The whole list therefore
            // has to be checked or encoded before its first byte is written.
            p.PackWrite(std::vector<std::string>{"ok", std::string(40000, 'b')});
        },
        [](DynamicPacket& p) {
            p.PackWrite(Decimal{0, 0, 0, 29u << 16});
        },
        [](DynamicPacket& p) { p.PackWrite(char16_t(0xDC00)); },
    };
    for (size_t i = 0; i < std::size(writes); ++i) {
        // A fresh packet for each write, so a length of 0 afterwards means that the failed write
        // left nothing behind, not even a count.
        DynamicPacket p;
        EXPECT_THROW(writes[i](p), DynamicPacketError) << "write " << i;
        EXPECT_EQ(p.PackGetLength(), 0) << "write " << i;
    }
}

// ---- buffer model and other sources ----

TEST(DynamicPacketTest, WritesOverwriteFromThePositionAndGrowTheLength) {
    // A packet built from bytes starts at position 0, so the first write replaces 01 02 and leaves
    // the length at 4. The position is then 2, and the next read gives 3.
    DynamicPacket p(Hex("01 02 03 04"));
    EXPECT_EQ(p.PackGetLength(), 4);
    p.PackWrite(uint16_t{0xBBAA});
    EXPECT_EQ(p.PackGetLength(), 4);
    EXPECT_EQ(ToHex(p.ToArray()), "AA BB 03 04");
    EXPECT_EQ(p.PackReadByte(), 3);

    // Two past the end of 4 bytes is position 6. Seeking there is allowed and reading fails, while
    // a write puts 9 at index 6, fills indexes 4 and 5 with zeros and raises the length to 7.
    p.Seek(2, DynamicPacket::SeekOrigin::End);
    EXPECT_THROW(p.PackReadByte(), DynamicPacketError);
    p.PackWrite(uint8_t{9});
    EXPECT_EQ(ToHex(p.ToArray()), "AA BB 03 04 00 00 09") << "the gap is filled with zeros";
    // The buffer may be larger than the data, so its size is just a lower bound check;
    // PackGetLength tells how much of it is in use.
    EXPECT_GE(p.PackGetBuffer().size(), 7u);
    // The position is 7 after the write, so moving back by 8 would land before the start.
    EXPECT_THROW(p.Seek(-8, DynamicPacket::SeekOrigin::Current), DynamicPacketError);

    DynamicPacket one;
    one.PackWrite(uint8_t{1});
    EXPECT_EQ(one.PackGetLength(), 1);
    EXPECT_GE(one.PackGetBuffer().size(), 1u);

    const auto bytes = Hex("00 01 02 03");
    // Takes 2 bytes from offset 1. In the last check offset 3 plus 2 bytes would need five bytes
    // where four exist, so construction fails.
    DynamicPacket slice(bytes, 1, 2);
    EXPECT_EQ(ToHex(slice.ToArray()), "01 02");
    EXPECT_THROW(DynamicPacket(bytes, 3, 2), DynamicPacketError);
}

TEST(DynamicPacketTest, FileAndReaderPacketsShareTheCodec) {
    std::stringstream file;
    DynamicPacket onFile(file);
    onFile.PackWrite(int32_t{77});
    onFile.PackWrite(std::vector<uint16_t>{1, 2});
    EXPECT_THROW(onFile.PackGetLength(), DynamicPacketError) << "a file packet has no buffer";
    // Reading through the second packet has to begin at the first byte written.
    file.seekg(0);

    // Naming the stream as an istream selects the packet form that can just read; the same object
    // passed as a stringstream gave one that writes.
    std::istream& in = file;
    DynamicPacket readOnly(in);
    EXPECT_EQ(readOnly.PackReadInt32(), 77);
    EXPECT_EQ(readOnly.PackReadUShorts(), (std::vector<uint16_t>{1, 2}));
    EXPECT_THROW(readOnly.PackReadByte(), DynamicPacketError);
    try {
        readOnly.PackWrite(true);
        ADD_FAILURE() << "a reader packet wrote";
    } catch (const DynamicPacketError& e) {
        EXPECT_EQ(e.kind(), Kind::InvalidOperation);
    }

    // The explicit size 4 builds the prefix from exactly those bytes. The length claims 2147483647
    // bytes while 100 follow, so the read must end in an error although a stream does not state
    // its size up front.
    std::istringstream big(std::string("\xFF\xFF\xFF\x7F", 4) + std::string(100, 'a'));
    DynamicPacket stream(static_cast<std::istream&>(big));
    EXPECT_THROW(stream.PackReadString(), DynamicPacketError) << "a 2 GiB string from a short stream";
}

}  // namespace
