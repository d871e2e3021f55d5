// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/character_map_codec.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Writing a value back as JSON text recurses once per level, so a hand-edited
// map nested thousands of levels deep would exhaust the stack. No map the
// program writes comes near this depth.
constexpr int kMaxDepth = 256;

bool nestsTooDeep(const std::string &text)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString valueText(const Json &value)
{
    if (value.is_string())
        return fromUtf8(value.get_ref<const std::string &>());
    if (value.is_null())
        return QString();
    // Integers, booleans, reals, arrays and objects as written in JSON.
    return fromUtf8(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace

namespace CharacterMapCodec {

OrderedTextMap decode(const QString &text)
{
    if (text.isEmpty())
        return {};
    const std::string utf8 = text.toStdString();
    if (nestsTooDeep(utf8))
        return {};
    const Json parsed = Json::parse(utf8, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object())
        return {};
    OrderedTextMap map;
    map.reserve(parsed.size());
    for (const auto &[id, value] : parsed.items())
        map.emplace_back(fromUtf8(id), valueText(value));
    return map;
}

QString encode(const OrderedTextMap &map)
{
    Json object = Json::object();
    for (const auto &[id, value] : map)
        object[id.toStdString()] = value.toStdString();
    return fromUtf8(object.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace CharacterMapCodec
