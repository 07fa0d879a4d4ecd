/*
 * Reads parsed JSON through fields that know their own path, so an error names the exact place.
 * Lookups and array access build child fields with longer paths, and the typed readers check kind
 * and range before returning a value. The first problem throws a LevelFormatError, which
 * ReadJsonDocument catches and returns as text with the source's name in front.
 */
#include "engine/level/JsonField.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"

namespace engine {

// Never returns. The checks in this class rely on that: the code after a failed test assumes the
// test passed.
void JsonField::Fail(std::string_view what) const {
    throw LevelFormatError(path_.empty() ? std::string(what) : Log::Join(path_, ": ", what));
}

// Catches misspelled keys by refusing those not listed. An allowed key that is absent passes here
// and is left to operator[] or Optional.
void JsonField::ExpectObject(std::initializer_list<std::string_view> allowed) const {
    if (!value_.is_object()) Fail("expected an object");
    for (const auto& [key, member] : value_.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            JsonField(member, Child(key)).Fail("unknown key");
        }
    }
}

bool JsonField::Has(std::string_view key) const {
    return value_.contains(key);
}

JsonField JsonField::operator[](std::string_view key) const {
    auto it = value_.find(key);
    // The error is raised on a field with the child's path, so it names the absent key:
    // "door.width: missing" and not just "door". A value that isn't an object has no members and
    // fails the same way.
    if (it == value_.end()) JsonField(value_, Child(key)).Fail("missing");
    return JsonField(*it, Child(key));
}

std::optional<JsonField> JsonField::Optional(std::string_view key) const {
    auto it = value_.find(key);
    // Only an absent key gives no value; a key present with null still yields a field.
    if (it == value_.end()) return std::nullopt;
    return JsonField(*it, Child(key));
}

std::vector<JsonField> JsonField::Items(std::size_t maxCount) const {
    if (!value_.is_array()) Fail("expected an array");
    // The count is checked before anything is reserved or built, so an oversized array costs no
    // memory here.
    if (value_.size() > maxCount) Fail(Log::Join("expected at most ", maxCount, " entries"));
    std::vector<JsonField> items;
    items.reserve(value_.size());
    for (std::size_t i = 0; i < value_.size(); ++i) {
        // Elements extend the path by index, so the third entry of "doors" reads "doors[2]".
        items.emplace_back(value_[i], Log::Join(path_, '[', i, ']'));
    }
    return items;
}

std::vector<std::pair<std::string, JsonField>> JsonField::Members(std::size_t maxCount) const {
    if (!value_.is_object()) Fail("expected an object");
    if (value_.size() > maxCount) Fail(Log::Join("expected at most ", maxCount, " entries"));
    std::vector<std::pair<std::string, JsonField>> members;
    members.reserve(value_.size());
    // The path shows at most the start of a key: a message never repeats a long outside text whole.
    constexpr std::size_t kShownKey = 40;
    for (const auto& [key, value] : value_.items()) {
        const std::string shown = key.size() > kShownKey ? key.substr(0, kShownKey) + "..." : key;
        // Only the path is shortened; the caller gets the full key.
        members.emplace_back(key, JsonField(value, Child(shown)));
    }
    return members;
}

namespace {

/// The value as a finite number, or NaN for anything else (so every range check fails).
double FiniteOrNan(const nlohmann::json& value) {
    const double v = value.is_number() ? value.get<double>() : NAN;
    return std::isfinite(v) ? v : NAN;
}

}  // namespace

float JsonField::Number(float min, float max) const {
    const double v = FiniteOrNan(value_);
    // Written as a negated range test because comparisons with NaN are false, so a non-number
    // fails too. The test runs on the double: with a maximum of 1, 1.00000001 is refused although
    // it would round to 1 as a float.
    if (!(v >= min && v <= max)) Fail(Log::Join("expected a number from ", min, " to ", max));
    return static_cast<float>(v);
}

float JsonField::Positive(float max) const {
    const double v = FiniteOrNan(value_);
    if (!(v > 0 && v <= max)) Fail(Log::Join("expected a positive number up to ", max));
    return static_cast<float>(v);
}

std::string JsonField::String(std::size_t maxLength) const {
    const std::string* text = value_.get_ptr<const std::string*>();
    // The pointer is null when the value isn't a string. Length is counted in bytes, so a UTF-8
    // "é" uses two.
    if (text == nullptr || text->empty() || text->size() > maxLength) {
        Fail(Log::Join("expected a non-empty string of at most ", maxLength, " characters"));
    }
    return *text;
}

std::string JsonField::Name(std::size_t maxLength) const {
    std::string name = String(maxLength);
    // The character is taken as unsigned because isalnum is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    const bool plain = std::all_of(name.begin(), name.end(),
                                   [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
    if (!plain) Fail("expected a name of letters, digits, '_' or '-'");
    return name;
}

glm::vec3 JsonField::Vec3(float min, float max) const {
    return Triple([=](double c) { return c >= min && c <= max; },
                  Log::Join("expected 3 numbers from ", min, " to ", max));
}

glm::vec3 JsonField::PositiveVec3(float max) const {
    return Triple([=](double c) { return c > 0 && c <= max; },
                  Log::Join("expected 3 positive numbers up to ", max));
}

glm::vec3 JsonField::Triple(const std::function<bool(double)>& accept, std::string_view expected) const {
    // Size is checked before indexing, and failures name the whole array, not the single
    // component.
    if (!value_.is_array() || value_.size() != 3) Fail(expected);
    glm::vec3 v;
    for (int i = 0; i < 3; ++i) {
        const double c = FiniteOrNan(value_[i]);
        if (!accept(c)) Fail(expected);
        v[i] = static_cast<float>(c);
    }
    return v;
}

std::string JsonField::Child(std::string_view key) const {
    // The root has no path, so its members start without a dot: "door", then "door.width".
    return path_.empty() ? std::string(key) : Log::Join(path_, '.', key);
}

// Returns an empty string on success and otherwise one error line, such as "level.json:
// doors[2].width: missing". Size is checked before parsing, and depth is limited by the parser.
// Whatever read stored before it failed stays stored, so callers should fill a temporary if they
// need all or nothing.
std::string ReadJsonDocument(std::string_view text, std::string_view sourceName, std::size_t maxBytes,
                             int maxDepth, const std::function<void(const JsonField&)>& read) {
    if (text.size() > maxBytes) return Log::Join(sourceName, ": larger than ", maxBytes, " bytes");
    std::string why;
    const std::optional<nlohmann::json> document = ParseJsonBounded(text, maxDepth, why);
    if (!document) return Log::Join(sourceName, ": ", why);
    try {
        read(JsonField(*document, ""));
    } catch (const LevelFormatError& e) {
        return Log::Join(sourceName, ": ", e.what());
    }
    return {};
}

}  // namespace engine
