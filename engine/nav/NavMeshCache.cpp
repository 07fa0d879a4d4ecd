/*
 * Finds a baked navmesh on disk by a key hashed from the bake's inputs, and bakes and stores one
 * on a miss. LoadOrBuild takes the path from PathFor, tries ReadCached, then falls back to
 * NavMesh::Build and WriteCached. A missing or refused file is just a miss, and a failed write is
 * only logged, so the caller still gets the mesh that was built. One hash type serves both the
 * file name and the payload checksum.
 */
#include "engine/nav/NavMeshCache.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr char kMagic[4] = {'V', 'N', 'A', 'V'};
constexpr std::uint32_t kFormatVersion = 1;  // bump when the bake or the file layout changes

/// 64-bit FNV-1a, folded over several byte ranges.
struct Fnv1a {
    std::uint64_t value = 14695981039346656037ull;
    void Add(const void* data, std::size_t size) {
        for (const auto* p = static_cast<const unsigned char*>(data); size-- > 0; ++p) {
            value = (value ^ *p) * 1099511628211ull;
        }
    }
};

// Written and read as raw memory, 4 + 4 + 8 + 8 = 24 bytes in the machine's own byte order, so a
// changed field needs a new kFormatVersion.
struct FileHeader {
    char magic[4];
    std::uint32_t version;
    std::uint64_t payloadSize;
    std::uint64_t payloadHash;  ///< catches a truncated or damaged file
};

std::uint64_t HashOf(std::span<const std::uint8_t> bytes) {
    Fnv1a hash;
    hash.Add(bytes.data(), bytes.size());
    return hash.value;
}

std::unique_ptr<NavMesh> ReadCached(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    FileHeader header{};
    // A file that does not exist ends here too, since reading from a stream that failed to open
    // fails.
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return nullptr;
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kFormatVersion)
        return nullptr;
    std::vector<std::uint8_t> payload{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (payload.size() != header.payloadSize || HashOf(payload) != header.payloadHash) return nullptr;
    return NavMesh::FromBytes(payload);
}

/// Write beside the final name and rename, so a reader never sees half a file.
void WriteCached(const std::filesystem::path& path, const std::vector<std::uint8_t>& payload) {
    // This error is not looked at: without the directory, opening the temporary file fails and is
    // logged below.
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    FileHeader header{{}, kFormatVersion, payload.size(), HashOf(payload)};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        // The inner block closes the stream, and so flushes it, before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(payload.data()),
                  static_cast<std::streamsize>(payload.size()));
        if (!out) {
            Log::ErrorF("navmesh cache: cannot write ", temporary.string());
            return;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) Log::ErrorF("navmesh cache: cannot write ", path.string(), ": ", error.message());
}

}  // namespace

std::filesystem::path NavMeshCache::PathFor(std::span<const glm::vec3> vertices,
                                            std::span<const std::uint32_t> indices,
                                            const NavMeshSettings& settings) const {
    Fnv1a key;
    // The version is part of the key, so after a bump old files are no longer looked up.
    key.Add(&kFormatVersion, sizeof kFormatVersion);
    key.Add(vertices.data(), vertices.size_bytes());
    key.Add(indices.data(), indices.size_bytes());
    key.Add(&settings, sizeof settings);
    char name[32];
    // Needs 8 + 16 + 4 characters and the terminator, 29 of the 32 bytes.
    std::snprintf(name, sizeof name, "navmesh-%016llx.bin", static_cast<unsigned long long>(key.value));
    return directory_ / name;
}

NavMeshCache::Result NavMeshCache::LoadOrBuild(std::span<const glm::vec3> vertices,
                                               std::span<const std::uint32_t> indices,
                                               const NavMeshSettings& settings) const {
    const std::filesystem::path path = PathFor(vertices, indices, settings);
    if (auto cached = ReadCached(path)) return {std::move(cached), true};
    auto mesh = NavMesh::Build(vertices, indices, settings);
    // A failed bake leaves no file, so the same input is baked again on the next call.
    if (mesh) WriteCached(path, mesh->ToBytes());
    return {std::move(mesh), false};
}

}  // namespace engine
