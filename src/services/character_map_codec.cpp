// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/character_map_codec.h"

#include <nlohmann/json.hpp>

#include <unordered_map>
#include <vector>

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

std::string jsonString(const std::string &text)
{
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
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

// Reads a JSON object's members in one pass, in the order of the text, each
// value as its text. Parsing into ordered_json would find every new key by a
// linear search: n² steps for the thousand characters a study may keep. A value
// that is itself an array or object is built as ordered_json (it is small) and
// written back as its JSON text.
class MemberReader : public nlohmann::json_sax<Json>
{
public:
    OrderedTextMap take() { return std::move(m_members); }

    bool null() override { return value(Json(nullptr)); }
    bool boolean(bool flag) override { return value(Json(flag)); }
    bool number_integer(number_integer_t number) override { return value(Json(number)); }
    bool number_unsigned(number_unsigned_t number) override { return value(Json(number)); }
    bool number_float(number_float_t number, const string_t &) override { return value(Json(number)); }
    bool string(string_t &text) override
    {
        if (m_depth == 0)
            return false;
        if (m_depth == 1)
            return member(fromUtf8(text));
        return value(Json(std::move(text)));
    }
    bool binary(binary_t &) override { return false; }

    bool start_object(std::size_t) override
    {
        // The outermost container must be the object itself.
        if (m_depth++ == 0)
            return true;
        return open(Json::object());
    }
    bool key(string_t &name) override
    {
        if (m_depth == 1)
            m_key = std::move(name);
        else
            m_nestedKeys.back() = std::move(name);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return m_depth++ > 0 && open(Json::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override { return false; }

private:
    // A scalar: a member's whole value, or part of a container value.
    bool value(Json scalar)
    {
        // A bare value where the object should be.
        if (m_depth == 0)
            return false;
        if (m_depth == 1)
            return member(valueText(scalar));
        insert(std::move(scalar));
        return true;
    }

    // A repeated ID keeps its first place and takes the last value, as in a JSON object.
    bool member(QString text)
    {
        const auto [at, added] = m_positions.try_emplace(m_key, m_members.size());
        if (added)
            m_members.emplace_back(fromUtf8(m_key), std::move(text));
        else
            m_members[at->second].second = std::move(text);
        return true;
    }

    bool open(Json container)
    {
        if (m_depth == 2) {
            m_value = std::move(container);
            m_open = {&m_value};
        } else {
            m_open.push_back(&insert(std::move(container)));
        }
        m_nestedKeys.emplace_back();
        return true;
    }

    bool close()
    {
        if (--m_depth == 0)
            return true;
        m_open.pop_back();
        m_nestedKeys.pop_back();
        if (m_depth == 1)
            return member(valueText(m_value));
        return true;
    }

    // Only the innermost open container grows, so the pointers to the ones
    // around it stay valid.
    Json &insert(Json element)
    {
        Json &container = *m_open.back();
        if (container.is_array()) {
            container.push_back(std::move(element));
            return container.back();
        }
        return container[m_nestedKeys.back()] = std::move(element);
    }

    int m_depth = 0;
    std::string m_key;
    OrderedTextMap m_members;
    std::unordered_map<std::string, std::size_t> m_positions;
    Json m_value;
    std::vector<Json *> m_open;
    std::vector<std::string> m_nestedKeys;
};

} // namespace

namespace CharacterMapCodec {

OrderedTextMap decode(const QString &text)
{
    if (text.isEmpty())
        return {};
    const std::string utf8 = text.toStdString();
    if (nestsTooDeep(utf8))
        return {};
    MemberReader reader;
    if (!Json::sax_parse(utf8, &reader))
        return {};
    return reader.take();
}

QString encode(const OrderedTextMap &map)
{
    // Written member by member, for the same reason as the reader; a repeated ID
    // keeps its first place and takes the last value, as in a JSON object.
    std::vector<std::pair<std::string, std::string>> members;
    members.reserve(map.size());
    std::unordered_map<std::string, std::size_t> positions;
    for (const auto &[id, value] : map) {
        const auto [at, added] = positions.try_emplace(id.toStdString(), members.size());
        if (added)
            members.emplace_back(at->first, value.toStdString());
        else
            members[at->second].second = value.toStdString();
    }
    std::string text = "{";
    for (const auto &[id, value] : members) {
        if (text.size() > 1)
            text += ',';
        text += jsonString(id);
        text += ':';
        text += jsonString(value);
    }
    text += '}';
    return fromUtf8(text);
}

} // namespace CharacterMapCodec
