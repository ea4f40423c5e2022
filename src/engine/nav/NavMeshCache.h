#pragma once
// Built navigation meshes kept in the data folder, one file per agent type, so a start with the
// same floor loads its meshes instead of building them. Each file carries the content key it was
// built for (a hash of the floor pieces, the areas and the build settings); the file is outside
// input: it is opened only when it is a regular file, its magic, version, size and content hash
// are checked, its tile must pass NavMeshData::CheckTile and lie on the grid the floor is built
// on (a content hash anyone can recompute proves nothing), and any doubt means the mesh is built
// again.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/nav/NavMeshData.h"

namespace engine {

class NavMeshCache {
  public:
    // The folder inside the data folder.
    static constexpr std::string_view kFolderName = "navmesh";
    // Raised whenever the builder makes a different mesh from the same content.
    static constexpr uint32_t kVersion = 1;

    // FNV-1a, 64 bits: stable across runs and builds, unlike std::hash.
    class Hasher {
      public:
        Hasher& Bytes(std::span<const unsigned char> bytes);
        Hasher& Text(std::string_view text);
        Hasher& Int(int64_t value);
        Hasher& Float(float value);
        uint64_t value() const { return value_; }

      private:
        uint64_t value_ = 14695981039346656037ull;
    };

    explicit NavMeshCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The tile stored for this agent type and key, or empty: no file, a file of other content
    // (both silent), or one that is damaged, cannot be read or does not lie on `floor`, the grid
    // a build would lay the floor out on (logged).
    std::vector<unsigned char> Load(std::string_view agentTypeName, uint64_t key,
                                    const NavMeshTileGrid& floor) const;
    // Replaces the agent type's file; false (logged) when it cannot be written.
    bool Store(std::string_view agentTypeName, uint64_t key, std::span<const unsigned char> tile) const;

    std::filesystem::path FileOf(std::string_view agentTypeName) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace engine
