#pragma once
// Shared by the data loaders (levels, weapons): one value of a parsed JSON document together with its path in
// the document ("boxes[3].size"), and typed reads that fail with that path in the message.
#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Thrown by a failed read; the loader turns it into its one error line.
class LevelFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonField {
public:
    JsonField(const nlohmann::json& value, std::string path) : value_(value), path_(std::move(path)) {}

    [[noreturn]] void Fail(std::string_view what) const;

    /// Require an object whose keys are all among `allowed`.
    void ExpectObject(std::initializer_list<std::string_view> allowed) const;
    bool Has(std::string_view key) const;
    bool IsString() const { return value_.is_string(); }
    bool IsObject() const { return value_.is_object(); }
    /// A member that must be present.
    JsonField operator[](std::string_view key) const;
    /// A member that may be absent.
    std::optional<JsonField> Optional(std::string_view key) const;
    /// The elements of an array, at most `maxCount`.
    std::vector<JsonField> Items(std::size_t maxCount) const;
    /// The members of an object whose keys the caller checks (a table by name), at most `maxCount`.
    std::vector<std::pair<std::string, JsonField>> Members(std::size_t maxCount) const;

    float Number(float min, float max) const;
    /// Above 0 and at most `max`.
    float Positive(float max) const;
    std::string String(std::size_t maxLength) const;
    /// A plain name: letters, digits, '_' and '-', never a path.
    std::string Name(std::size_t maxLength) const;
    /// A string that names one of `choices`; the value it stands for.
    template <class T, std::size_t N>
    T OneOf(const std::array<std::pair<std::string_view, T>, N>& choices) const;
    glm::vec3 Vec3(float min, float max) const;
    /// Three numbers above 0 and at most `max`.
    glm::vec3 PositiveVec3(float max) const;

private:
    std::string Child(std::string_view key) const;
    glm::vec3 Triple(const std::function<bool(double)>& accept, std::string_view expected) const;

    const nlohmann::json& value_;
    std::string path_;
};

/// Check `text` (at most `maxBytes`, JSON nested at most `maxDepth`) and hand its root to `read`,
/// whose failed reads throw LevelFormatError. Returns the one error line, beginning with
/// `sourceName`, or nothing when the document was read.
std::string ReadJsonDocument(std::string_view text, std::string_view sourceName, std::size_t maxBytes,
                             int maxDepth, const std::function<void(const JsonField&)>& read);

template <class T, std::size_t N>
T JsonField::OneOf(const std::array<std::pair<std::string_view, T>, N>& choices) const {
    const std::string* text = value_.get_ptr<const std::string*>();
    std::string expected = "expected one of";
    for (const auto& [name, value] : choices) {
        if (text != nullptr && *text == name) return value;
        expected += (&name == &choices.front().first ? " \"" : ", \"") + std::string(name) + '"';
    }
    Fail(expected);
}

}  // namespace engine
