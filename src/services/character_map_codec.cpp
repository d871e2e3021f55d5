// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/character_map_codec.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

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
    const Json parsed = Json::parse(text.toStdString(), nullptr, /*allow_exceptions=*/false);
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
