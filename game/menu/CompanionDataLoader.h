#pragma once
// Reads the squad companions from assets/data/companions.json: for each one her name, side,
// price, the store key that marks her unlocked, four stats from 0 to 1 and her look (uniform, gear,
// skin and hair colours, headgear, build). A bad file gives one line naming the file and the field,
// e.g. "companions.json: companions[2].stats.accuracy: expected a number from 0 to 1".
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

struct CompanionInfo {
    enum class Headgear { Ponytail, Beret, Helmet, Cap, Hood, Bun };

    std::string name, side;
    int price = 0;
    std::string unlockKey;  ///< non-zero in the store: unlocked
    float health = 0, damage = 0, fireRate = 0, accuracy = 0;
    glm::vec3 uniform{0.5f}, gear{0.3f}, skin{0.85f, 0.68f, 0.55f}, hair{0.2f};
    Headgear headgear = Headgear::Ponytail;
    float build = 1;  ///< 0.9 slight .. 1.1 broad
};

struct CompanionLoadResult {
    std::vector<CompanionInfo> companions;
    std::string error;  ///< set when loading failed

    explicit operator bool() const { return error.empty(); }
};

class CompanionDataLoader {
public:
    static constexpr std::size_t kMaxBytes = 32 * 1024;
    static constexpr std::size_t kMaxCompanions = 12;
    static constexpr std::size_t kMinCompanions = 4;
    static constexpr std::size_t kMaxNameLength = 16;
    static constexpr int kMaxPrice = 1'000'000;
    static constexpr int kMaxDepth = 5;

    static CompanionLoadResult Load(const std::string& path);
    static CompanionLoadResult Parse(std::string_view text, std::string_view sourceName);
};
