#include "engine/input/InputBindings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

using json = nlohmann::json;

std::vector<Key> ReadKeys(const json& list, const std::string& path, const std::string& field) {
    std::vector<Key> keys;
    if (!list.is_array()) {
        Log::ErrorF(path, ": ", field, " must be a list of key names");
        return keys;
    }
    for (const json& name : list) {
        auto key = name.is_string() ? KeyFromName(name.get<std::string>()) : std::nullopt;
        if (key)
            keys.push_back(*key);
        else
            Log::ErrorF(path, ": ", field, " has an unknown key ", name.dump());
    }
    return keys;
}

json WriteKeys(const std::vector<Key>& keys) {
    json list = json::array();
    for (Key k : keys) list.push_back(std::string(KeyName(k)));
    return list;
}

void ReadAxis(const json& axes, const char* name, AxisKeys& out, const std::string& path) {
    if (!axes.contains(name)) return;
    const json& axis = axes[name];
    const std::string field = std::string("axes.") + name;
    if (axis.contains("negative")) out.negative = ReadKeys(axis["negative"], path, field + ".negative");
    if (axis.contains("positive")) out.positive = ReadKeys(axis["positive"], path, field + ".positive");
}

void ReadButtons(const json& buttons, InputBindings& out, const std::string& path) {
    for (const auto& [name, keys] : buttons.items()) {
        auto button = ButtonFromName(name);
        if (button)
            out.buttons[static_cast<int>(*button)] = ReadKeys(keys, path, "buttons." + name);
        else
            Log::ErrorF(path, ": buttons has an unknown button \"", name, "\"");
    }
}

/// A finite sensitivity in (0, 100], or the default with an error naming the field.
float ReadSensitivity(const json& doc, float fallback, const std::string& path) {
    if (!doc.contains("mouseSensitivity")) return fallback;
    const json& v = doc["mouseSensitivity"];
    if (v.is_number() && v.get<double>() > 0 && v.get<double>() <= 100) return v.get<float>();
    Log::ErrorF(path, ": mouseSensitivity must be a number above 0 and at most 100");
    return fallback;
}

bool ReadFlag(const json& doc, const char* field, bool fallback, const std::string& path) {
    if (!doc.contains(field)) return fallback;
    if (doc[field].is_boolean()) return doc[field].get<bool>();
    Log::ErrorF(path, ": ", field, " must be true or false");
    return fallback;
}

}  // namespace

InputBindings InputBindings::Defaults() {
    InputBindings b;
    auto bind = [&b](VirtualButton button, std::vector<Key> keys) {
        b.buttons[static_cast<int>(button)] = std::move(keys);
    };
    bind(VirtualButton::Fire1, {Key::MouseLeft});
    bind(VirtualButton::Aim, {Key::MouseRight});
    bind(VirtualButton::Jump, {Key::Space});
    bind(VirtualButton::Crouch, {Key::C, Key::LeftCtrl});
    bind(VirtualButton::Run1, {Key::LeftShift});
    bind(VirtualButton::Run2, {Key::RightShift});
    bind(VirtualButton::Reload, {Key::R});
    bind(VirtualButton::ThrowGrenade, {Key::G});
    bind(VirtualButton::Melee, {Key::F});
    bind(VirtualButton::KnifeStrike, {Key::V});
    b.horizontal = {{Key::A, Key::Left}, {Key::D, Key::Right}};
    b.vertical = {{Key::S, Key::Down}, {Key::W, Key::Up}};
    return b;
}

InputBindings InputBindings::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Defaults();
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text, path);
}

InputBindings InputBindings::Parse(std::string_view text, const std::string& path) {
    InputBindings b = Defaults();
    if (text.size() > kMaxFileBytes) {
        Log::ErrorF(path, ": larger than ", kMaxFileBytes, " bytes; using the default input bindings");
        return b;
    }
    const json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        Log::ErrorF(path, ": not a JSON object; using the default input bindings");
        return b;
    }
    if (doc.contains("buttons") && doc["buttons"].is_object()) ReadButtons(doc["buttons"], b, path);
    if (doc.contains("axes") && doc["axes"].is_object()) {
        ReadAxis(doc["axes"], "Horizontal", b.horizontal, path);
        ReadAxis(doc["axes"], "Vertical", b.vertical, path);
    }
    b.mouseSensitivity = ReadSensitivity(doc, b.mouseSensitivity, path);
    b.invertMouseY = ReadFlag(doc, "invertMouseY", b.invertMouseY, path);
    return b;
}

bool InputBindings::Save(const std::string& path) const {
    json doc;
    for (int i = 0; i < kButtonCount; ++i)
        doc["buttons"][std::string(ButtonName(static_cast<VirtualButton>(i)))] = WriteKeys(buttons[i]);
    doc["axes"]["Horizontal"] = {{"negative", WriteKeys(horizontal.negative)},
                                 {"positive", WriteKeys(horizontal.positive)}};
    doc["axes"]["Vertical"] = {{"negative", WriteKeys(vertical.negative)},
                               {"positive", WriteKeys(vertical.positive)}};
    doc["mouseSensitivity"] = mouseSensitivity;
    doc["invertMouseY"] = invertMouseY;
    std::ofstream out(path);
    out << doc.dump(2) << '\n';
    return static_cast<bool>(out);
}

}  // namespace engine
