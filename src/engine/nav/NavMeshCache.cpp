#include "engine/nav/NavMeshCache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 8> kMagic = {'H', 'O', 'S', 'P', 'N', 'A', 'V', '1'};
// magic, version, reserved, content key, tile size, tile hash.
constexpr size_t kHeaderSize = 8 + 4 + 4 + 8 + 8 + 8;
// Far above any hospital's mesh; a damaged size field must not ask for gigabytes.
constexpr uint64_t kMaxTileSize = 64ull << 20;

struct Header {
    uint32_t version = 0;
    uint64_t key = 0;
    uint64_t tileSize = 0;
    uint64_t tileHash = 0;
};

template <class T>
void Put(std::vector<unsigned char>& out, T value) {
    const auto bytes = std::bit_cast<std::array<unsigned char, sizeof(T)>>(value);
    out.insert(out.end(), bytes.begin(), bytes.end());
}

template <class T>
T Take(const unsigned char* at) {
    std::array<unsigned char, sizeof(T)> bytes;
    std::memcpy(bytes.data(), at, sizeof(T));
    return std::bit_cast<T>(bytes);
}

uint64_t HashOf(std::span<const unsigned char> bytes) {
    return NavMeshCache::Hasher().Bytes(bytes).value();
}

// The file's bytes; none when there is no file. A file that is there but cannot be used (not a
// regular file, too large, unreadable) gives the reason in problem.
std::optional<std::vector<unsigned char>> ReadAll(const fs::path& path, std::string& problem) {
    const FileHandle file = RegularFile::OpenForReading(path, problem);
    if (!file) {
        if (problem.empty()) return std::nullopt;
        return std::vector<unsigned char>{};
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || info.st_size < 0 ||
        static_cast<uint64_t>(info.st_size) > kHeaderSize + kMaxTileSize) {
        problem = "its size is out of range";
        return std::vector<unsigned char>{};
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            problem =
                got < 0 ? std::string("it cannot be read: ") + std::strerror(errno) : "it was cut short";
            return std::vector<unsigned char>{};
        }
        done += static_cast<size_t>(got);
    }
    return bytes;
}

// Whether the tile lies on the grid the floor is laid out on: the same cell size and, to a tenth
// of a cell, the same box across the floor. Detour steps through the tiles a query box covers by
// the tile's width, so a tile far smaller than its floor would make every query crawl.
bool OnGrid(const NavMeshTileGrid& tile, const NavMeshTileGrid& floor) {
    if (!(std::abs(tile.cellSize - floor.cellSize) <= floor.cellSize * 1e-4f)) return false;
    const float tolerance = floor.cellSize * 0.1f;
    for (const int k : {0, 2})
        if (!(std::abs(tile.boundsMin[k] - floor.boundsMin[k]) <= tolerance) ||
            !(std::abs(tile.boundsMax[k] - floor.boundsMax[k]) <= tolerance))
            return false;
    return true;
}

}  // namespace

NavMeshCache::Hasher& NavMeshCache::Hasher::Bytes(std::span<const unsigned char> bytes) {
    for (const unsigned char b : bytes) {
        value_ ^= b;
        value_ *= 1099511628211ull;
    }
    return *this;
}

NavMeshCache::Hasher& NavMeshCache::Hasher::Text(std::string_view text) {
    Int(static_cast<int64_t>(text.size()));
    return Bytes({reinterpret_cast<const unsigned char*>(text.data()), text.size()});
}

NavMeshCache::Hasher& NavMeshCache::Hasher::Int(int64_t value) {
    const auto bytes = std::bit_cast<std::array<unsigned char, sizeof value>>(value);
    return Bytes(bytes);
}

NavMeshCache::Hasher& NavMeshCache::Hasher::Float(float value) {
    const auto bytes = std::bit_cast<std::array<unsigned char, sizeof value>>(value);
    return Bytes(bytes);
}

fs::path NavMeshCache::FileOf(std::string_view agentTypeName) const {
    std::string name;
    for (const char c : agentTypeName)
        name.push_back(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_');
    return folder_ / (name + ".navmesh");
}

std::vector<unsigned char> NavMeshCache::Load(std::string_view agentTypeName, uint64_t key,
                                              const NavMeshTileGrid& floor) const {
    const fs::path path = FileOf(agentTypeName);
    std::string problem;
    std::optional<std::vector<unsigned char>> bytes = ReadAll(path, problem);
    if (!bytes) return {};
    const auto damaged = [&](std::string_view why) {
        log::Warning("navigation mesh cache \"{}\" is damaged ({}); the mesh is built again", path.string(),
                     why);
        return std::vector<unsigned char>{};
    };
    if (!problem.empty()) {
        log::Warning("navigation mesh cache \"{}\" cannot be used ({}); the mesh is built again",
                     path.string(), problem);
        return {};
    }
    if (bytes->size() < kHeaderSize || !std::equal(kMagic.begin(), kMagic.end(), bytes->begin()))
        return damaged("not a navigation mesh cache file");
    const unsigned char* at = bytes->data() + kMagic.size();
    Header header;
    header.version = Take<uint32_t>(at);
    header.key = Take<uint64_t>(at + 8);
    header.tileSize = Take<uint64_t>(at + 16);
    header.tileHash = Take<uint64_t>(at + 24);
    // Another version or other content is an old cache, not damage.
    if (header.version != kVersion || header.key != key) return {};
    if (header.tileSize != bytes->size() - kHeaderSize) return damaged("its size does not match");
    const std::span<const unsigned char> tile(bytes->data() + kHeaderSize, bytes->size() - kHeaderSize);
    if (HashOf(tile) != header.tileHash) return damaged("its content hash does not match");
    if (const auto wrong = NavMeshData::CheckTile(tile)) return damaged(*wrong);
    if (!OnGrid(NavMeshData::GridOf(tile), floor)) return damaged("it does not lie on the floor's grid");
    return {tile.begin(), tile.end()};
}

bool NavMeshCache::Store(std::string_view agentTypeName, uint64_t key,
                         std::span<const unsigned char> tile) const {
    std::vector<unsigned char> bytes(kMagic.begin(), kMagic.end());
    bytes.reserve(kHeaderSize + tile.size());
    Put(bytes, kVersion);
    Put(bytes, uint32_t{0});
    Put(bytes, key);
    Put(bytes, static_cast<uint64_t>(tile.size()));
    Put(bytes, HashOf(tile));
    bytes.insert(bytes.end(), tile.begin(), tile.end());

    // Written beside and renamed over, so a reader never sees half a file. It is a cache: no
    // fsync; a file cut short by a power loss fails its checks and is built again.
    const fs::path path = FileOf(agentTypeName);
    fs::path temporary = path;
    temporary += ".tmp-" + std::to_string(getpid());
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // A file left by an earlier run of the same id is replaced; whatever stands there is not opened.
    fs::remove(temporary, ec);
    {
        std::string error;
        const FileHandle out = RegularFile::OpenForAppend(temporary, error);
        if (out &&
            !RegularFile::WriteAll(out.get(), {reinterpret_cast<const char*>(bytes.data()), bytes.size()}))
            error = std::strerror(errno);
        if (!error.empty()) {
            log::Warning("navigation mesh cache \"{}\" cannot be written: {}", temporary.string(), error);
            fs::remove(temporary, ec);
            return false;
        }
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        log::Warning("navigation mesh cache \"{}\" cannot be written: {}", path.string(), ec.message());
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace engine
