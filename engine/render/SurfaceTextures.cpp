/*
 * Reads the layer catalogue from JSON and decodes a layer's PNG when asked. Load checks the whole
 * document into a local list before storing it, so a bad entry never leaves half a catalogue.
 * LoadPixels builds on the directory, size and names that a successful Load stored.
 */
#include "engine/render/SurfaceTextures.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

// Private to this file, so a test or tool with its own copy of the decoder links beside it.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace engine {
namespace {

constexpr std::uintmax_t kMaxCatalogueBytes = 64 * 1024;
constexpr int kMaxSize = 1024;

// A missing key or wrong type makes at() or get() throw, which Load turns into its error text.
SurfaceLayer ReadLayer(const nlohmann::json& item) {
    SurfaceLayer layer;
    layer.name = item.at("name").get<std::string>();
    // The name becomes part of a path in LoadPixels, so separators and dots are refused: "brick_2"
    // passes, "../brick" does not.
    const bool plainName =
        !layer.name.empty() && std::all_of(layer.name.begin(), layer.name.end(), [](char c) {
            // The cast is needed because isalnum is undefined for negative char values.
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
        });
    if (!plainName) throw std::runtime_error("layer name \"" + layer.name + "\" is not a plain name");
    const auto& mean = item.at("mean");
    for (int k = 0; k < 3; ++k) layer.mean[k] = std::clamp(mean.at(k).get<float>(), 0.01f, 1.0f);
    return layer;
}

}  // namespace

bool SurfaceTextures::Load(const std::string& directory, std::string& error) {
    layers_.clear();
    const auto path = std::filesystem::path(directory) / "surfaces.json";
    std::error_code code;
    // The error_code overloads do not throw. If file_size fails it returns the largest uintmax_t,
    // which is over the limit and so is refused as well.
    if (!std::filesystem::is_regular_file(path, code) ||
        std::filesystem::file_size(path, code) > kMaxCatalogueBytes) {
        error = path.string() + ": missing or too large";
        return false;
    }
    try {
        std::ifstream in(path);
        const nlohmann::json doc = nlohmann::json::parse(in);
        const int size = doc.at("size").get<int>();
        const auto& items = doc.at("layers");
        if (size < 1 || size > kMaxSize) throw std::runtime_error("size out of range");
        if (items.size() > static_cast<std::size_t>(kMaxLayers)) throw std::runtime_error("too many layers");
        std::vector<SurfaceLayer> layers;
        for (const auto& item : items) layers.push_back(ReadLayer(item));
        size_ = size;
        layers_ = std::move(layers);
        directory_ = directory;
        return true;
    } catch (const std::exception& e) {
        error = path.string() + ": " + e.what();
        return false;
    }
}

// With duplicate names the lowest index wins.
std::optional<int> SurfaceTextures::Find(std::string_view name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

std::vector<unsigned char> SurfaceTextures::LoadPixels(int layer, std::string& error) const {
    // at() throws std::out_of_range for a layer index outside the catalogue; it does not go
    // through `error`.
    const auto path =
        std::filesystem::path(directory_) / (layers_.at(static_cast<std::size_t>(layer)).name + ".png");
    int width = 0, height = 0, channels = 0;
    // The final 4 makes the decoder deliver RGBA whatever the file holds; `channels` receives the
    // file's own count.
    unsigned char* data = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    if (!data || width != size_ || height != size_) {
        error = path.string() + (data ? ": not " + std::to_string(size_) + " pixels square" : ": unreadable");
        stbi_image_free(data);
        return {};
    }
    std::vector<unsigned char> pixels(data, data + static_cast<std::size_t>(size_) * size_ * 4);
    stbi_image_free(data);
    return pixels;
}

}  // namespace engine
