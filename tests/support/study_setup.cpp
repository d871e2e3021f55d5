// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/study_setup.h"

#include "services/convai_service.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "support/await_task.h"

// Stores the fields one at a time through the program's own services, waiting on each task before
// the next begins.
void StudySetup::write() const
{
    PreferenceStore &store = PreferenceStore::instance();
    awaitTask(store.setText(Preferences::apiKey, apiKey));
    awaitTask(store.setText(Preferences::characterId, characterId));
    // False writes nothing, so a value stored earlier stays as it was.
    if (saveConversations)
        awaitTask(store.setFlag(Preferences::saveConversations, true));
    if (!listCharacter)
        return;
    const auto convai = std::make_shared<ConvaiService>();
    awaitTask(convai->saveCharacter(characterId));
    if (!characterName.isEmpty())
        awaitTask(convai->setCharacterName(characterId, characterName));
}
