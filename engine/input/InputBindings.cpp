/*
 * Reads and writes the key bindings as JSON. Load fetches the file and hands its text to Parse,
 * which starts from Defaults and replaces only the settings that read correctly, so the caller
 * gets usable bindings whatever the file holds. Problems are logged with the path, and usually the
 * field, instead of being returned. Save and Template both go through ToJson, whose layout must
 * match what Parse reads.
 */
#include "engine/input/InputBindings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using json = nlohmann::json;

/// A value from the file as it may appear in a message: a short name in quotes, else its kind.
std::string Quoted(const json& value) {
    constexpr std::size_t kShown = 32;
    if (!value.is_string()) return std::string("(a ") + value.type_name() + ")";
    const auto& text = value.get_ref<const std::string&>();
    // dump adds the quotes and escapes control characters. The cut at 32 bytes can split a UTF-8
    // character, and the replace handler puts a substitute there where the default one would
    // throw.
    return json(text.size() > kShown ? text.substr(0, kShown) + "..." : text).dump(-1, ' ', false,
                                                                                   json::error_handler_t::replace);
}

/// The keys of one binding. Unknown names are dropped one by one with a line naming them; a list
/// in which no name is known keeps the default keys, so one typo never leaves an action on no key.
std::vector<Key> ReadKeys(const json& list, const std::string& path, const std::string& field,
                          const std::vector<Key>& fallback) {
    if (!list.is_array()) {
        Log::ErrorF(path, ": ", field, " must be a list of key names; keeping its default keys");
        return fallback;
    }
    std::vector<Key> keys;
    for (const json& name : list) {
        // The string check comes first because get<std::string>() throws on a number or other
        // kind.
        auto key = name.is_string() ? KeyFromName(name.get<std::string>()) : std::nullopt;
        if (key)
            keys.push_back(*key);
        else
            Log::ErrorF(path, ": ", field, " has an unknown key ", Quoted(name), "; see `vaskstrike input template`");
    }
    // Only a list that had entries falls back. An empty list is a valid choice and leaves the
    // action on no key.
    if (keys.empty() && !list.empty()) {
        Log::ErrorF(path, ": ", field, " names no known key; keeping its default keys");
        return fallback;
    }
    return keys;
}

json WriteKeys(const std::vector<Key>& keys) {
    // Starts as an array so that no keys are written as []; a plain json value would be written as
    // null, which ReadKeys rejects.
    json list = json::array();
    for (Key k : keys) list.push_back(std::string(KeyName(k)));
    return list;
}

void ReadAxis(const json& axes, const char* name, AxisKeys& out, const std::string& path) {
    // The check is needed because operator[] on a const json must not be given a missing name.
    // contains() is false for anything but an object, so an axis of another kind keeps its
    // defaults.
    if (!axes.contains(name)) return;
    const json& axis = axes[name];
    const std::string field = std::string("axes.") + name;
    // The two directions are read separately, so a file may change one and keep the default keys
    // of the other.
    if (axis.contains("negative"))
        out.negative = ReadKeys(axis["negative"], path, field + ".negative", out.negative);
    if (axis.contains("positive"))
        out.positive = ReadKeys(axis["positive"], path, field + ".positive", out.positive);
}

void ReadButtons(const json& buttons, InputBindings& out, const std::string& path) {
    for (const auto& [name, keys] : buttons.items()) {
        auto button = ButtonFromName(name);
        if (button) {
            auto& bound = out.buttons[static_cast<int>(*button)];
            // bound still holds the default keys at this point, which makes it the fallback for
            // its own replacement.
            bound = ReadKeys(keys, path, "buttons." + name, bound);
        }
        else
            Log::ErrorF(path, ": buttons has an unknown button \"", name, "\"");
    }
}

/// A finite sensitivity in (0, 100], or the default with an error naming the field.
float ReadSensitivity(const json& doc, float fallback, const std::string& path) {
    if (!doc.contains("mouseSensitivity")) return fallback;
    const json& v = doc["mouseSensitivity"];
    // Compared as double before narrowing, so a huge number is refused instead of overflowing a
    // float. 0 is refused and 100 accepted.
    if (v.is_number() && v.get<double>() > 0 && v.get<double>() <= 100) return v.get<float>();
    Log::ErrorF(path, ": mouseSensitivity must be a number above 0 and at most 100");
    return fallback;
}

bool ReadFlag(const json& doc, const char* field, bool fallback, const std::string& path) {
    if (!doc.contains(field)) return fallback;
    // Only a JSON boolean counts; 1 or "true" in quotes logs an error and keeps the fallback.
    if (doc[field].is_boolean()) return doc[field].get<bool>();
    Log::ErrorF(path, ": ", field, " must be true or false");
    return fallback;
}

}  // namespace

// Sets only the keys; mouseSensitivity and invertMouseY keep the values the struct gives them.
InputBindings InputBindings::Defaults() {
    InputBindings b;
    auto bind = [&b](VirtualButton button, std::vector<Key> keys) {
        b.buttons[static_cast<int>(button)] = std::move(keys);
    };
    bind(VirtualButton::Fire1, {Key::MouseLeft});
    bind(VirtualButton::Aim, {Key::MouseRight});
    bind(VirtualButton::Jump, {Key::Space});
    bind(VirtualButton::Crouch, {Key::C, Key::LeftCtrl});
    // The shift keys sit on separate buttons, so a file can rebind one and leave the other.
    bind(VirtualButton::Run1, {Key::LeftShift});
    bind(VirtualButton::Run2, {Key::RightShift});
    bind(VirtualButton::Reload, {Key::R});
    bind(VirtualButton::ThrowGrenade, {Key::G});
    bind(VirtualButton::Melee, {Key::H, Key::F});
    bind(VirtualButton::KnifeStrike, {Key::V});
    b.horizontal = {{Key::A, Key::Left}, {Key::D, Key::Right}};
    b.vertical = {{Key::S, Key::Down}, {Key::W, Key::Up}};
    return b;
}

InputBindings InputBindings::Load(const std::string& path) {
    const DataFileText file = ReadDataFile(path, kMaxFileBytes);
    // Having no file is normal and logs nothing, unlike a file that cannot be read.
    if (file.missing) return Defaults();
    if (!file.text) {
        Log::ErrorF(file.error, "; using the default input bindings");
        return Defaults();
    }
    return Parse(*file.text, path);
}

InputBindings InputBindings::Parse(std::string_view text, const std::string& path) {
    InputBindings b = Defaults();
    // Checked here as well because Parse can be called with text that did not come through Load.
    if (text.size() > kMaxFileBytes) {
        Log::ErrorF(path, ": larger than ", kMaxFileBytes, " bytes; using the default input bindings");
        return b;
    }
    // This wording serves text that parses but is, for example, a list at the top level.
    std::string why = "not a JSON object";
    const std::optional<json> parsed = ParseJsonBounded(text, kMaxDepth, why);
    if (!parsed || !parsed->is_object()) {
        Log::ErrorF(path, ": ", why, "; using the default input bindings");
        return b;
    }
    const json& doc = *parsed;
    // A section that is absent or not an object is skipped, leaving its defaults; the other
    // settings are still read.
    if (doc.contains("buttons") && doc["buttons"].is_object()) ReadButtons(doc["buttons"], b, path);
    if (doc.contains("axes") && doc["axes"].is_object()) {
        ReadAxis(doc["axes"], "Horizontal", b.horizontal, path);
        ReadAxis(doc["axes"], "Vertical", b.vertical, path);
    }
    b.mouseSensitivity = ReadSensitivity(doc, b.mouseSensitivity, path);
    b.invertMouseY = ReadFlag(doc, "invertMouseY", b.invertMouseY, path);
    return b;
}

namespace {

json ToJson(const InputBindings& b) {
    json doc;
    // Buttons without keys are written too, as []. Leaving them out would bring their default keys
    // back on the next load.
    for (int i = 0; i < kButtonCount; ++i)
        doc["buttons"][std::string(ButtonName(static_cast<VirtualButton>(i)))] = WriteKeys(b.buttons[i]);
    doc["axes"]["Horizontal"] = {{"negative", WriteKeys(b.horizontal.negative)},
                                 {"positive", WriteKeys(b.horizontal.positive)}};
    doc["axes"]["Vertical"] = {{"negative", WriteKeys(b.vertical.negative)},
                               {"positive", WriteKeys(b.vertical.positive)}};
    doc["mouseSensitivity"] = b.mouseSensitivity;
    doc["invertMouseY"] = b.invertMouseY;
    return doc;
}

}  // namespace

bool InputBindings::Save(const std::string& path) const {
    std::ofstream out(path);
    // If the path could not be opened, the stream is already in a failed state, this write does
    // nothing and the result is false.
    out << ToJson(*this).dump(2) << '\n';
    return static_cast<bool>(out);
}

std::string InputBindings::Template() {
    // Notes must stay at the top level, where Parse looks up only the names it knows; inside
    // "buttons" they would be reported as unknown buttons.
    json doc = ToJson(Defaults());
    // JSON has no comments: the notes travel as fields the reader skips.
    doc["_about"] = "Save as input.json in the game's data folder. Each action lists the keys that work it; "
                    "leave an action out to keep its default keys, give [] to put it on no key.";
    json names = json::array();
    // Starts at 1, so the key with value 0 is not offered in the list.
    for (int k = 1; k < kKeyCount; ++k) names.push_back(std::string(KeyName(static_cast<Key>(k))));
    doc["_keyNames"] = names;
    return doc.dump(2) + "\n";
}

}  // namespace engine
