/*
 * Reads and writes little-endian binary data over one of two backings: a growable memory buffer or
 * a C++ stream. Values come down to ReadRaw, ReadBlock, PeekByte and WriteRaw, which pick the
 * backing by testing mMemStream. Text passes through the UTF-8 helpers at the top, which turn
 * ill-formed input into U+FFFD instead of failing. Errors leave through Fail as
 * DynamicPacketError; a failed read may already have consumed bytes, so the position after one is
 * not where the value began.
 */
#include "data/DynamicPacket.h"
#include "engine/base/Utf8.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

using Kind = DynamicPacketError::Kind;

// Positions and lengths stay within int32_t, which is what PackGetLength returns.
constexpr int64_t kMaxLength = std::numeric_limits<int32_t>::max();
// A stream's remaining size is not known up front, so ReadBlock grows its result by this much at a
// time.
constexpr size_t kStreamChunk = 64 * 1024;
constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
    char32_t codePoint;
    bool cutAtEnd;  // the data ended inside the sequence
};

// One UTF-8 sequence; an ill-formed one decodes as U+FFFD and takes only its maximal valid prefix.
// Empty when there is no byte at all.
template <class Peek, class Take>
std::optional<Decoded> DecodeUtf8(Peek peek, Take take) {
    // Looking and taking are separate steps, so a byte that breaks a sequence is left in place and
    // starts the next one.
    const std::optional<uint8_t> lead = peek();
    if (!lead) return std::nullopt;
    take();
    const uint8_t b = *lead;
    if (b < 0x80) return Decoded{b, false};
    int need;
    char32_t cp;
    uint8_t lo = 0x80, hi = 0xBF;
    // C0 and C1 could only begin overlong forms, so they fall to the last branch, as do stray
    // continuation bytes and F5 to FF.
    if (b >= 0xC2 && b <= 0xDF) {
        need = 1;
        cp = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
        need = 2;
        cp = b & 0x0Fu;
        // After E0 a second byte below A0 would spell a code point under U+0800, which has a
        // shorter form.
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        need = 3;
        cp = b & 0x07u;
        // F0 needs 90 or more to reach U+10000, and F4 at most 8F to stay within U+10FFFF.
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;
    } else {
        return Decoded{kReplacement, false};
    }
    for (int i = 0; i < need; ++i) {
        const std::optional<uint8_t> c = peek();
        if (!c) return Decoded{kReplacement, true};
        // The bytes E2 82 41 give one U+FFFD for E2 82, and 41 is then read as "A".
        if (*c < lo || *c > hi) return Decoded{kReplacement, false};
        take();
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (*c & 0x3Fu);
        // Only the second byte of a sequence has a narrowed range.
        lo = 0x80;
        hi = 0xBF;
    }
    return Decoded{cp, false};
}

// Calls fn(codePoint) for every code point of the bytes, ill-formed sequences as U+FFFD.
template <class Fn>
void ForEachCodePoint(std::span<const uint8_t> bytes, Fn fn) {
    size_t i = 0;
    auto peek = [&]() -> std::optional<uint8_t> {
        if (i < bytes.size()) return bytes[i];
        return std::nullopt;
    };
    auto take = [&] { ++i; };
    // Each pass takes at least the lead byte, so the loop ends on ill-formed data too.
    while (auto d = DecodeUtf8(peek, take))
        fn(d->codePoint);
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

using engine::AppendUtf8;

std::string SanitizedUtf8(std::span<const uint8_t> bytes) {
    std::string out;
    // A first estimate only: one bad byte becomes the three bytes of U+FFFD, so the result can be
    // longer than the input.
    out.reserve(bytes.size());
    ForEachCodePoint(bytes, [&](char32_t cp) { AppendUtf8(out, cp); });
    return out;
}

std::vector<uint8_t> ToUtf16Le(std::string_view text) {
    std::vector<uint8_t> out;
    // An upper bound, since no UTF-8 byte yields more than two bytes of UTF-16.
    out.reserve(text.size() * 2);
    auto unit = [&](char32_t u) {
        out.push_back(static_cast<uint8_t>(u & 0xFF));
        out.push_back(static_cast<uint8_t>(u >> 8));
    };
    ForEachCodePoint(AsBytes(text), [&](char32_t cp) {
        if (cp < 0x10000) {
            unit(cp);
        } else {
            // U+1F600 leaves 0xF600 after the subtraction: the upper ten bits give D83D, the lower
            // ten DE00.
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    });
    return out;
}

std::vector<uint8_t> ToAscii(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size());
    // One question mark stands for a whole code point, so a two-byte letter shrinks to one byte.
    ForEachCodePoint(AsBytes(text),
                     [&](char32_t cp) { out.push_back(cp < 0x80 ? static_cast<uint8_t>(cp) : '?'); });
    return out;
}

std::vector<uint8_t> ToUtf8(std::string_view text) {
    const std::string clean = SanitizedUtf8(AsBytes(text));
    return {clean.begin(), clean.end()};
}

// UTF-16 code units to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::span<const char16_t> units) {
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        const char32_t u = units[i];
        // A high surrogate counts as a pair only with a low one right after it; the bound on i + 1
        // keeps a high surrogate at the end from reading past the span.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            // The low half was used above, so it is skipped here in addition to the loop's own
            // step.
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

}  // namespace

DynamicPacketError::DynamicPacketError(Kind kind, const std::string& message)
    : std::runtime_error(engine::ToString(kind) + ": " + message), kind_(kind) {}

// The parameter only selects the overload; its value is not used. The table is built on the first
// call and lives on, so the returned reference stays valid.
const engine::EnumTable<DynamicPacketError::Kind>& EnumNames(DynamicPacketError::Kind) {
    using enum DynamicPacketError::Kind;
    static const engine::EnumTable<DynamicPacketError::Kind> table{"DynamicPacketError::Kind",
                                                                   {{EndOfData, "EndOfData"},
                                                                    {Overflow, "Overflow"},
                                                                    {Format, "Format"},
                                                                    {DuplicateKey, "DuplicateKey"},
                                                                    {InvalidArgument, "InvalidArgument"},
                                                                    {InvalidOperation, "InvalidOperation"}}};
    return table;
}

const engine::EnumTable<DynamicPacket::SeekOrigin>& EnumNames(DynamicPacket::SeekOrigin) {
    using enum DynamicPacket::SeekOrigin;
    static const engine::EnumTable<DynamicPacket::SeekOrigin> table{
        "SeekOrigin", {{Begin, "Begin"}, {Current, "Current"}, {End, "End"}}};
    return table;
}

// 0 and -0 compare equal but differ in their bits, and NaNs come in many bit patterns. Both cases
// are settled before the bits are hashed, so such keys land on one hash.
size_t DynamicPacket::FloatHash::operator()(float v) const {
    if (v != v) return 1;     // every NaN
    if (v == 0.0f) return 0;  // 0 and -0
    return std::hash<uint32_t>{}(std::bit_cast<uint32_t>(v));
}

void DynamicPacket::Fail(DynamicPacketError::Kind kind, const std::string& message) {
    throw DynamicPacketError(kind, message);
}

// ---- construction and buffer ----

DynamicPacket::DynamicPacket() {
    mMemStream.emplace();
}

DynamicPacket::DynamicPacket(std::span<const uint8_t> bytes) {
    if (bytes.size() > static_cast<size_t>(kMaxLength))
        Fail(Kind::InvalidArgument, "more than 2 GiB of bytes");
    mMemStream.emplace();
    // The bytes are copied, so the caller's data may go away afterwards.
    mMemStream->bytes.assign(bytes.begin(), bytes.end());
    mMemStream->length = static_cast<int64_t>(bytes.size());
}

DynamicPacket::DynamicPacket(std::span<const uint8_t> bytes, int32_t offset, int32_t count)
    : DynamicPacket([&] {
          // The check runs before the delegated constructor copies anything. The sum is formed in
          // size_t because two large int32_t values would overflow.
          if (offset < 0 || count < 0 ||
              static_cast<size_t>(offset) + static_cast<size_t>(count) > bytes.size())
              Fail(Kind::InvalidArgument, "offset and count outside the bytes");
          return bytes.subspan(static_cast<size_t>(offset), static_cast<size_t>(count));
      }()) {}

// Both pointers lead to the same stream, which the caller owns and must keep alive as long as the
// packet.
DynamicPacket::DynamicPacket(std::iostream& fs) : source_(Source::File), mWriter(&fs), mReader(&fs) {}

DynamicPacket::DynamicPacket(std::istream& _reader) : source_(Source::Reader), mReader(&_reader) {}

// The span covers the whole allocation, including zero bytes past the length; ToArray gives the
// written part only. A write that grows the buffer invalidates the span.
std::span<const uint8_t> DynamicPacket::PackGetBuffer() const {
    if (!mMemStream) Fail(Kind::InvalidOperation, "the packet has no buffer");
    return mMemStream->bytes;
}

int32_t DynamicPacket::PackGetLength() const {
    if (!mMemStream) Fail(Kind::InvalidOperation, "the packet has no buffer");
    return static_cast<int32_t>(mMemStream->length);
}

std::vector<uint8_t> DynamicPacket::ToArray() const {
    const std::span<const uint8_t> buffer = PackGetBuffer();
    return {buffer.begin(), buffer.begin() + mMemStream->length};
}

void DynamicPacket::Seek(int64_t offset, SeekOrigin loc) {
    if (!mMemStream) Fail(Kind::InvalidOperation, "the packet has no buffer");
    const int64_t base = loc == SeekOrigin::Begin     ? 0
                         : loc == SeekOrigin::Current ? mMemStream->position
                                                      : mMemStream->length;
    // base is at most 2^31 - 1, so only the offset can overflow
    if (offset < -kMaxLength - 1 || offset > kMaxLength || base + offset < 0)
        Fail(Kind::InvalidArgument, "seek before the start of the data");
    if (base + offset > kMaxLength) Fail(Kind::InvalidArgument, "seek beyond the largest length");
    // A position past the length is allowed and does not change the length: a read there fails
    // with EndOfData, and a write leaves a gap of zeros.
    mMemStream->position = base + offset;
}

// ---- byte level ----

void DynamicPacket::ReadRaw(uint8_t* dst, size_t n) {
    // An empty read succeeds even at the end of the data, and dst may then be null.
    if (n == 0) return;
    if (mMemStream) {
        MemoryStream& m = *mMemStream;
        // Negative after a seek past the length, hence the clamp to 0.
        const int64_t left = std::max<int64_t>(0, m.length - m.position);
        if (static_cast<uint64_t>(left) < n) {
            // A short read uses up what was left, as a stream would; a position already past the
            // end stays where it is.
            if (left > 0) m.position = m.length;
            Fail(Kind::EndOfData,
                 "needed " + std::to_string(n) + " bytes, " + std::to_string(left) + " left");
        }
        std::memcpy(dst, m.bytes.data() + m.position, n);
        m.position += static_cast<int64_t>(n);
        return;
    }
    SyncForRead();
    mReader->read(reinterpret_cast<char*>(dst), static_cast<std::streamsize>(n));
    // The stream may deliver part of the bytes before it ends, so the count decides, not the
    // stream's state.
    const auto got = static_cast<size_t>(mReader->gcount());
    if (got < n)
        Fail(Kind::EndOfData, "needed " + std::to_string(n) + " bytes, " + std::to_string(got) + " left");
}

std::vector<uint8_t> DynamicPacket::ReadBlock(size_t n) {
    std::vector<uint8_t> out;
    if (mMemStream) {
        // The memory check runs before the allocation.
        const int64_t left = std::max<int64_t>(0, mMemStream->length - mMemStream->position);
        // When too little is left, the vector stays empty and ReadRaw throws before it touches the
        // destination.
        if (static_cast<uint64_t>(left) >= n) out.resize(n);
        ReadRaw(out.data(), n);
        return out;
    }
    // 150000 bytes arrive as 65536, 65536 and 18928. A false length in a short file therefore
    // fails at the first missing chunk instead of allocating the full size.
    while (out.size() < n) {
        const size_t before = out.size();
        const size_t chunk = std::min(kStreamChunk, n - before);
        out.resize(before + chunk);
        ReadRaw(out.data() + before, chunk);
    }
    return out;
}

// Returns nothing at the end instead of throwing, which lets the decoder tell the end of the data
// from a bad byte.
std::optional<uint8_t> DynamicPacket::PeekByte() {
    if (mMemStream) {
        const MemoryStream& m = *mMemStream;
        if (m.position < m.length) return m.bytes[static_cast<size_t>(m.position)];
        return std::nullopt;
    }
    SyncForRead();
    const auto c = mReader->peek();
    if (c == std::char_traits<char>::eof()) return std::nullopt;
    return static_cast<uint8_t>(c);
}

void DynamicPacket::WriteRaw(const uint8_t* src, size_t n) {
    if (n == 0) return;
    if (mMemStream) {
        MemoryStream& m = *mMemStream;
        // The position never exceeds kMaxLength, so the difference is not negative and the cast is
        // sound.
        if (n > static_cast<size_t>(kMaxLength - m.position))
            Fail(Kind::InvalidOperation, "the buffer is full");
        const auto end = static_cast<size_t>(m.position) + n;
        // Doubling keeps many small writes from reallocating each time; end wins when a single
        // write needs more than that.
        if (end > m.bytes.size()) m.bytes.resize(std::max({end, m.bytes.size() * 2, size_t{256}}), 0);
        // Bytes past the length are zero, so a gap left by a seek is already filled.
        std::memcpy(m.bytes.data() + m.position, src, n);
        m.position = static_cast<int64_t>(end);
        // Overwriting in the middle leaves the length alone.
        m.length = std::max(m.length, m.position);
        return;
    }
    if (!mWriter) Fail(Kind::InvalidOperation, "the packet has no writer");
    SyncForWrite();
    mWriter->write(reinterpret_cast<const char*>(src), static_cast<std::streamsize>(n));
    // Flushed at once so that a refused write shows up in the check below and not at some later
    // call.
    mWriter->flush();
    if (!*mWriter) Fail(Kind::InvalidOperation, "the file refused the write");
}

// A file has one position for reading and writing.
void DynamicPacket::SyncForRead() {
    // Reading goes on where the last write ended; C++ file streams need a reposition between
    // writing and reading.
    if (source_ == Source::File && lastWasWrite_) mReader->seekg(mWriter->tellp());
    lastWasWrite_ = false;
}

void DynamicPacket::SyncForWrite() {
    if (source_ == Source::File && !lastWasWrite_) {
        const auto at = mReader->tellg();
        // tellg returns -1 on a failed stream, which is not a position to seek to.
        if (at != std::streampos(-1)) mWriter->seekp(at);
    }
    lastWasWrite_ = true;
}

// ---- scalars ----

bool DynamicPacket::PackReadBoolean() {
    // Any byte other than 0 counts as true.
    return ReadLittle<uint8_t>() != 0;
}
uint8_t DynamicPacket::PackReadByte() {
    return ReadLittle<uint8_t>();
}
int8_t DynamicPacket::PackReadSByte() {
    return ReadLittle<int8_t>();
}
int16_t DynamicPacket::PackReadInt16() {
    return ReadLittle<int16_t>();
}
uint16_t DynamicPacket::PackReadUInt16() {
    return ReadLittle<uint16_t>();
}
int32_t DynamicPacket::PackReadInt32() {
    return ReadLittle<int32_t>();
}
uint32_t DynamicPacket::PackReadUInt32() {
    return ReadLittle<uint32_t>();
}
int64_t DynamicPacket::PackReadInt64() {
    return ReadLittle<int64_t>();
}
uint64_t DynamicPacket::PackReadUInt64() {
    return ReadLittle<uint64_t>();
}
float DynamicPacket::PackReadFloat() {
    return ReadLittle<float>();
}
double DynamicPacket::PackReadDouble() {
    return ReadLittle<double>();
}

// Takes one to three bytes of UTF-8 for one char. An ill-formed sequence comes back as U+FFFD
// without an error, while missing data fails.
char16_t DynamicPacket::PackReadChar() {
    const auto d = DecodeUtf8([this] { return PeekByte(); }, [this] { ReadLittle<uint8_t>(); });
    if (!d || d->cutAtEnd) Fail(Kind::EndOfData, "the data ends inside a char");
    // Such a code point needs two UTF-16 units and cannot fit the return type.
    if (d->codePoint > 0xFFFF) Fail(Kind::Format, "a char outside the basic plane");
    return static_cast<char16_t>(d->codePoint);
}

void DynamicPacket::WriteScalar(char16_t value) {
    // Half a pair has no valid UTF-8 form, so it is refused rather than replaced.
    if (value >= 0xD800 && value <= 0xDFFF) Fail(Kind::InvalidArgument, "a lone surrogate char");
    std::string utf8;
    AppendUtf8(utf8, value);
    WriteRaw(AsBytes(utf8));
}

Decimal DynamicPacket::PackReadDecimal() {
    uint8_t b[16];
    ReadRaw(b, sizeof b);
    // Low, middle, high, then flags: the same word order the writer uses.
    const Decimal d{FromLittle<uint32_t>(b), FromLittle<uint32_t>(b + 4), FromLittle<uint32_t>(b + 8),
                    FromLittle<uint32_t>(b + 12)};
    if (!d.IsValid()) Fail(Kind::Format, "decimal flags word " + std::to_string(d.flags));
    return d;
}

void DynamicPacket::WriteScalar(Decimal value) {
    if (!value.IsValid()) Fail(Kind::InvalidArgument, "decimal flags word " + std::to_string(value.flags));
    Atomically([&](DynamicPacket& p) {
        for (const uint32_t word : {value.lo, value.mid, value.hi, value.flags})
            p.WriteLittle<uint32_t>(word);
    });
}

// ---- text ----

std::string DynamicPacket::PackReadString() {
    // An int32 byte count and UTF-8 text. PackWrite for a string uses a different layout, a uint16
    // byte count and UTF-16.
    const int32_t n = PackReadInt32();
    // Has to come before the cast to size_t, which would turn -1 into the largest size.
    if (n < 0) Fail(Kind::Overflow, "negative string length " + std::to_string(n));
    return SanitizedUtf8(ReadBlock(static_cast<size_t>(n)));
}

// The length comes in groups of seven bits, lowest first, with the top bit set while more follow:
// AC 02 is 44 + 2 * 128 = 300.
std::string DynamicPacket::ReadCompactString() {
    uint32_t count = 0;
    for (int i = 0;; ++i) {
        const uint8_t b = PackReadByte();
        // The fifth byte supplies bits 28 to 31, so more than 0x0F would overflow 32 bits. The
        // test also rejects a continuation bit, which ends the loop here at the latest.
        if (i == 4 && b > 0x0F) Fail(Kind::Format, "string length runs past 5 bytes");
        count |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) break;
    }
    // Five groups can still spell a value above the int32_t range.
    if (count > static_cast<uint32_t>(kMaxLength)) Fail(Kind::Format, "negative string length");
    return SanitizedUtf8(ReadBlock(count));
}

void DynamicPacket::WriteCompactString(const std::string& str) {
    // Cleaned first, because the length must count the bytes actually written.
    const std::vector<uint8_t> utf8 = ToUtf8(str);
    if (utf8.size() > static_cast<size_t>(kMaxLength)) Fail(Kind::InvalidArgument, "string too long");
    Atomically([&](DynamicPacket& p) {
        auto n = static_cast<uint32_t>(utf8.size());
        while (n >= 0x80) {
            // For 300 this writes AC and leaves n at 2, which goes out as the last byte without
            // the top bit.
            p.WriteLittle<uint8_t>(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        p.WriteLittle<uint8_t>(static_cast<uint8_t>(n));
        p.WriteRaw(utf8);
    });
}

// A uint16 count cannot carry more: a longer text would corrupt the stream.
void DynamicPacket::WriteShortBytes(const std::vector<uint8_t>& encoded) {
    // The limit counts encoded bytes, so a UTF-16 text may have at most 32767 units.
    if (encoded.size() > UINT16_MAX)
        Fail(Kind::InvalidArgument,
             "a short string holds at most 65535 bytes, not " + std::to_string(encoded.size()));
    Atomically([&](DynamicPacket& p) {
        p.WriteLittle<uint16_t>(static_cast<uint16_t>(encoded.size()));
        p.WriteRaw(encoded);
    });
}

void DynamicPacket::PackWrite(const std::string& str) {
    WriteShortBytes(ToUtf16Le(str));
}
void DynamicPacket::PackASCIIWrite(const std::string& str) {
    WriteShortBytes(ToAscii(str));
}
void DynamicPacket::PackUTF8Write(const std::string& str) {
    WriteShortBytes(ToUtf8(str));
}

void DynamicPacket::PackWrite(const std::string& str, int32_t count) {
    // The encoded temporary lives until the end of the statement, so the span is valid throughout
    // the call.
    WriteFixed(std::span<const uint8_t>(ToUtf16Le(str)), count);
}
void DynamicPacket::PackASCIIWrite(const std::string& str, int32_t count) {
    WriteFixed(std::span<const uint8_t>(ToAscii(str)), count);
}

std::vector<uint8_t> DynamicPacket::PackReadshortBytes() {
    // Returns the bytes undecoded; the count does not tell which of the three short string
    // encodings wrote them.
    return ReadBlock(PackReadUInt16());
}

std::vector<char16_t> DynamicPacket::PackReadChars() {
    return PackReadChars(PackReadUInt16());
}

std::vector<char16_t> DynamicPacket::PackReadChars(int32_t count) {
    CheckCount(count);
    const auto n = static_cast<size_t>(count);
    std::vector<char16_t> out;
    // The reservation is capped so that a large count without data behind it does not claim memory
    // up front.
    out.reserve(std::min(n, kReserveLimit));
    while (out.size() < n) {
        const auto d = DecodeUtf8([this] { return PeekByte(); }, [this] { ReadLittle<uint8_t>(); });
        // Data that ends early gives a shorter result without an error, unlike PackReadChar; a
        // sequence cut off at the end is dropped.
        if (!d || d->cutAtEnd) break;
        if (d->codePoint <= 0xFFFF) {
            out.push_back(static_cast<char16_t>(d->codePoint));
            continue;
        }
        // The count is in UTF-16 units, so U+1F600 needs two places and fails when only one is
        // left.
        if (out.size() + 2 > n) Fail(Kind::Format, "a surrogate pair does not fit the char count");
        out.push_back(static_cast<char16_t>(0xD800 + ((d->codePoint - 0x10000) >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + ((d->codePoint - 0x10000) & 0x3FF)));
    }
    return out;
}

void DynamicPacket::PackWrite(const std::vector<char16_t>& chars) {
    if (chars.size() > UINT16_MAX) Fail(Kind::InvalidArgument, "a char array holds at most 65535 chars");
    // A lone surrogate turns into U+FFFD, which is again one unit, so the count written below
    // still matches what a reader decodes.
    const std::string utf8 = Utf16ToUtf8(chars);
    Atomically([&](DynamicPacket& p) {
        p.WriteLittle<uint16_t>(static_cast<uint16_t>(chars.size()));
        p.WriteRaw(AsBytes(utf8));
    });
}

// Writes no count, so the reader has to know it. A count that splits a surrogate pair turns the
// half kept into U+FFFD.
void DynamicPacket::PackWrite(const std::vector<char16_t>& chars, int32_t count) {
    if (count < 0 || static_cast<size_t>(count) > chars.size())
        Fail(Kind::InvalidArgument, "char count outside the array");
    WriteRaw(AsBytes(Utf16ToUtf8(std::span(chars).first(static_cast<size_t>(count)))));
}

// ---- arrays and maps ----

void DynamicPacket::PackWrite(std::span<const float> values) {
    if (values.size() > UINT16_MAX) Fail(Kind::InvalidArgument, "a float array holds at most 65535 floats");
    Atomically([&](DynamicPacket& p) {
        // The count is in floats, not bytes: three floats take 2 + 12 = 14 bytes.
        p.WriteLittle<uint16_t>(static_cast<uint16_t>(values.size()));
        for (const float v : values)
            p.WriteLittle<float>(v);
    });
}

engine::Dictionary<std::string, std::vector<std::string>> DynamicPacket::PackReadDictionStringStrings() {
    engine::Dictionary<std::string, std::vector<std::string>> map;
    const int32_t count = ReadCount();
    for (int32_t i = 0; i < count; ++i) {
        // Read in a statement of its own, because the key precedes its list in the data and the
        // evaluation order of call arguments is not fixed.
        std::string key = PackReadString();
        // The list is read before the key is tested, so a repeated key fails with its list already
        // consumed, and the partial map is discarded.
        if (!map.Add(key, PackReadStrings())) Fail(Kind::DuplicateKey, "repeated map key");
    }
    return map;
}
