#pragma once
// The usage events a run left in its data directory, one text per line of events.jsonl: "sink name",
// or "sink progression status level" for a level's start, completion or failure.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vask::test {

inline std::vector<std::string> EventsIn(const std::filesystem::path& dataDir) {
    std::vector<std::string> events;
    std::ifstream in(dataDir / "events.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        std::string text = event["sink"].get<std::string>() + " " + event["name"].get<std::string>();
        if (event.contains("status"))
            text += " " + event["status"].get<std::string>() + " " + event["level"].get<std::string>();
        events.push_back(text);
    }
    return events;
}

}  // namespace vask::test
