// SPDX-License-Identifier: GPL-3.0-or-later
// The stored name and prompt maps are read back from a file anyone can edit:
// decoding must never fail, and what it yields must survive a write and a read.
#include "services/character_map_codec.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const OrderedTextMap map = CharacterMapCodec::decode(text);

    for (size_t i = 0; i < map.size(); ++i) {
        for (size_t j = i + 1; j < map.size(); ++j) {
            if (map[i].first == map[j].first)
                std::abort(); // one ID, two members
        }
    }
    if (CharacterMapCodec::decode(CharacterMapCodec::encode(map)) != map)
        std::abort(); // a write followed by a read changed the map
    return 0;
}
