#pragma once
// The generated surface textures (concrete, brick, planks …) that level geometry is painted with:
// a catalogue read from the folder's surfaces.json, naming the layers in order with each one's
// tile size and mean colour. The GL back-end loads the pictures into one texture array, so surfaces
// of every kind still draw in one instanced batch; a material picks its layer by index.
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SurfaceLayer {
    std::string name;   ///< also the file name: <name>.png
    glm::vec3 mean{1};  ///< average colour of the picture, linear 0..1
};

class SurfaceTextures {
public:
    /// Most layers a catalogue may name (the size of the GL array is bounded by it).
    static constexpr int kMaxLayers = 64;

    /// Read `directory`/surfaces.json; false with `error` set (and the catalogue empty) on failure.
    bool Load(const std::string& directory, std::string& error);

    bool empty() const { return layers_.empty(); }
    int size() const { return size_; }  ///< pixels on a side of every layer
    const std::string& directory() const { return directory_; }
    const std::vector<SurfaceLayer>& layers() const { return layers_; }
    /// The layer of this name, or nullopt.
    std::optional<int> Find(std::string_view name) const;
    /// The RGBA8 pixels of a layer, rows top to bottom, size() on a side; empty when the file is
    /// missing or of another size.
    std::vector<unsigned char> LoadPixels(int layer, std::string& error) const;

private:
    std::string directory_;
    int size_ = 0;
    std::vector<SurfaceLayer> layers_;
};

}  // namespace engine
