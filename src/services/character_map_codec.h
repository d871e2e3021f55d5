// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <utility>
#include <vector>

/// A map from character ID to text that keeps its members in insertion order.
using OrderedTextMap = std::vector<std::pair<QString, QString>>;

/// The stored text form of the character name and prompt maps: one compact JSON
/// object whose members keep the map's order.
namespace CharacterMapCodec {

/// Never fails: empty, unparsable, non-object or absurdly deeply nested text is the empty map. Null reads
/// as "", any other non-text value as its JSON text ("7", "true").
OrderedTextMap decode(const QString &text);

/// Compact JSON, members in map order, every value a JSON string; "{}" when empty.
QString encode(const OrderedTextMap &map);

} // namespace CharacterMapCodec
