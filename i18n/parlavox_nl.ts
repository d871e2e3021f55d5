<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AlreadyRunningWindow</name>
    <message>
        <source>Parlavox</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Parlavox</translation>
    </message>
    <message>
        <source>Parlavox is already running, but it does not answer. Close it, or end it in the task manager, and start Parlavox again.</source>
        <translation>Parlavox is al gestart, maar reageert niet. Sluit het, of beëindig het in Taakbeheer, en start Parlavox daarna opnieuw.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button: closes the message and ends this start</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CharacterPanel</name>
    <message>
        <source>Character Management</source>
        <translation>Personagebeheer</translation>
    </message>
    <message>
        <source>New Character ID</source>
        <translation>Nieuwe personage-ID</translation>
    </message>
    <message>
        <source>Enter character ID</source>
        <translation>Voer de personage-ID in</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Naam (optioneel)</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>bijv. Detectivebot</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button: saves the new character to the list</extracomment>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Initial Prompt (optional)</source>
        <translation>Startprompt (optioneel)</translation>
    </message>
    <message>
        <source>First message sent when using Supervised Mode</source>
        <translation>Eerste bericht dat in de begeleide modus wordt verstuurd</translation>
    </message>
    <message>
        <source>Saved Characters:</source>
        <translation>Opgeslagen personages:</translation>
    </message>
    <message>
        <source>Saved Characters</source>
        <translation>Opgeslagen personages</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Edit name/prompt</source>
        <translation>Naam/prompt bewerken</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <extracomment>Button: copies the character&apos;s ID to the clipboard</extracomment>
        <translation>ID kopiëren</translation>
    </message>
    <message>
        <source>Use this character</source>
        <translation>Dit personage gebruiken</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the character from the saved list</extracomment>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>CharacterPanelState</name>
    <message>
        <source>Failed to update: %1</source>
        <translation>Bijwerken mislukt: %1</translation>
    </message>
    <message>
        <source>Avatar updated</source>
        <extracomment>The character was updated.</extracomment>
        <translation>Personage bijgewerkt</translation>
    </message>
    <message>
        <source>Character ID copied</source>
        <translation>Personage-ID gekopieerd</translation>
    </message>
</context>
<context>
    <name>ChatFolderDialog</name>
    <message>
        <source>Chat Files Location</source>
        <translation>Locatie van chatbestanden</translation>
    </message>
    <message>
        <source>Chat files are saved in:</source>
        <translation>Chatbestanden worden opgeslagen in:</translation>
    </message>
    <message>
        <source>The conversation logs are .txt files; the data files for analysis, when switched on, are .csv files beside them.</source>
        <translation>De gesprekslogs zijn .txt-bestanden; de databestanden voor analyse staan, als ze zijn ingeschakeld, er als .csv-bestanden naast.</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pad kopiëren</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <extracomment>Button: shows the folder in the file manager</extracomment>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the dialog</extracomment>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ChatScreen</name>
    <message>
        <source>Parlavox</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Parlavox</translation>
    </message>
    <message>
        <source>Clear Chat</source>
        <extracomment>Button: removes every message of the conversation</extracomment>
        <translation>Chat wissen</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Button: opens the settings page</extracomment>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Participant ID</source>
        <translation>Deelnemer-ID</translation>
    </message>
    <message>
        <source>Enter participant ID for this session</source>
        <translation>Voer de deelnemer-ID voor deze sessie in</translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation>Resterende tijd: %1</translation>
    </message>
    <message>
        <source>Supervised Mode: Press &quot;Start Experiment&quot; to begin.</source>
        <translation>Begeleide modus: klik op “Experiment starten” om te beginnen.</translation>
    </message>
    <message>
        <source>Supervised Mode: You may now type.</source>
        <translation>Begeleide modus: je kunt nu typen.</translation>
    </message>
    <message>
        <source>Experiment Time Expired</source>
        <translation>Experimenttijd verstreken</translation>
    </message>
    <message>
        <source>The chat is now hidden as the time limit has been reached.</source>
        <translation>De chat is nu verborgen, omdat de tijdslimiet is bereikt.</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Denkt na...</translation>
    </message>
    <message>
        <source>Start Experiment</source>
        <translation>Experiment starten</translation>
    </message>
    <message>
        <source>Type your message...</source>
        <translation>Typ je bericht...</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the typed message</extracomment>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>This will clear all messages and start a new session with the character. Are you sure?</source>
        <translation>Hiermee worden alle berichten gewist en begint een nieuwe sessie met het personage. Weet je het zeker?</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button: confirms removing every message</extracomment>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Turn Limit Reached</source>
        <translation>Beurtlimiet bereikt</translation>
    </message>
    <message>
        <source>The chat is now hidden as the turn limit has been reached.</source>
        <translation>De chat is nu verborgen, omdat de beurtlimiet is bereikt.</translation>
    </message>
    <message>
        <source>Continue to the questionnaire</source>
        <translation>Verder naar de vragenlijst</translation>
    </message>
</context>
<context>
    <name>ChatScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Fout bij laden van instellingen: %1</translation>
    </message>
    <message>
        <source>Error saving conversation: %1</source>
        <translation>Fout bij opslaan van gesprek: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Shown in the conversation in place of the character&apos;s reply.</extracomment>
        <translation>Fout: %1</translation>
    </message>
    <message>
        <source>Enter the PIN to clear the chat.</source>
        <translation>Voer de PIN in om de chat te wissen.</translation>
    </message>
    <message>
        <source>Enter the PIN to open Settings.</source>
        <translation>Voer de PIN in om Instellingen te openen.</translation>
    </message>
    <message>
        <source>Chat cleared and new session started</source>
        <translation>Chat gewist en nieuwe sessie gestart</translation>
    </message>
    <message>
        <source>Enter the PIN to go back to the previous chat.</source>
        <translation>Voer de PIN in om terug te gaan naar de vorige chat.</translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation>Bedankt. Laat de onderzoeker weten dat u klaar bent.</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DeepLSection</name>
    <message>
        <source>DeepL: Save translated copy</source>
        <translation>DeepL: vertaalde kopie opslaan</translation>
    </message>
    <message>
        <source>Create an additional file translated via DeepL</source>
        <translation>Een extra bestand maken, vertaald door DeepL</translation>
    </message>
    <message>
        <source>DeepL API Key</source>
        <translation>DeepL-API-sleutel</translation>
    </message>
    <message>
        <source>Enter your DeepL API key</source>
        <translation>Voer je DeepL-API-sleutel in</translation>
    </message>
    <message>
        <source>Source Language</source>
        <translation>Brontaal</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Doeltaal</translation>
    </message>
    <message>
        <source>Use %1 (Free tier)</source>
        <translation>%1 gebruiken (gratis abonnement)</translation>
    </message>
</context>
<context>
    <name>EditCharacterDialog</name>
    <message>
        <source>Edit Avatar</source>
        <translation>Personage bewerken</translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation>Personage-ID</translation>
    </message>
    <message>
        <source>Unique character ID</source>
        <translation>Unieke personage-ID</translation>
    </message>
    <message>
        <source>Display Name and Prompt</source>
        <translation>Weergavenaam en prompt</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The character&apos;s display name</extracomment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>bijv. Detectivebot</translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation>Startprompt</translation>
    </message>
    <message>
        <source>Optional first-turn prompt (used in Supervised Mode)</source>
        <translation>Optionele prompt voor de eerste beurt (in de begeleide modus)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: stores the edited character</extracomment>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Only %1 of %2 bytes could be written: %3</source>
        <translation>Slechts %1 van de %2 bytes konden worden geschreven: %3</translation>
    </message>
    <message>
        <source>Could not flush %1 to disk: %2</source>
        <translation>Kan %1 niet naar de schijf wegschrijven: %2</translation>
    </message>
    <message>
        <source>Could not flush the folder of %1 to disk: %2</source>
        <translation>Kan de map van %1 niet naar de schijf wegschrijven: %2</translation>
    </message>
    <message>
        <source>Could not lock %1: another copy of the program may be stuck</source>
        <translation>Kan %1 niet vergrendelen: misschien hangt een ander exemplaar van het programma</translation>
    </message>
    <message>
        <source>Cannot create directory, path = &apos;%1&apos;</source>
        <translation>Kan de map niet maken, pad = &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The reply is not valid %1 text</source>
        <translation>Het antwoord is geen geldige %1-tekst</translation>
    </message>
    <message>
        <source>The reply is not a JSON object</source>
        <translation>Het antwoord is geen JSON-object</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the reply is not a text</source>
        <translation>“%1” in het antwoord is geen tekst</translation>
    </message>
    <message>
        <source>New character ID cannot be empty</source>
        <translation>De nieuwe personage-ID mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Character not found</source>
        <translation>Personage niet gevonden</translation>
    </message>
    <message>
        <source>A character with this ID already exists</source>
        <translation>Er bestaat al een personage met deze ID</translation>
    </message>
    <message>
        <source>API key or Character ID not set. Please check settings.</source>
        <translation>API-sleutel of personage-ID niet ingesteld. Controleer de instellingen.</translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <translation>Bericht verzenden mislukt: %1</translation>
    </message>
    <message>
        <source>Exception: %1</source>
        <translation>Uitzondering: %1</translation>
    </message>
    <message>
        <source>The request timed out after %1 seconds</source>
        <translation>Time-out: het verzoek kreeg binnen %1 seconden geen antwoord</translation>
    </message>
    <message>
        <source>The reply did not arrive in full within %1 seconds</source>
        <translation>Het antwoord is niet binnen %1 seconden volledig ontvangen</translation>
    </message>
    <message>
        <source>The reply is larger than %1 MiB</source>
        <translation>Het antwoord is groter dan %1 MiB</translation>
    </message>
    <message>
        <source>The system credential store is not available (%1)</source>
        <translation>De opslag voor aanmeldgegevens van het systeem is niet beschikbaar (%1)</translation>
    </message>
    <message>
        <source>Cannot append to file, path = &apos;%1&apos; (%2)</source>
        <translation>Kan niet aan het bestand toevoegen, pad = &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>Kan %1 niet verwijderen</translation>
    </message>
    <message>
        <source>Unreadable waiting entries kept aside as %1</source>
        <translation>Onleesbare wachtende items apart bewaard als %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Kan %1 niet verwijderen: %2</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Kan de map van %1 niet maken</translation>
    </message>
    <message>
        <source>Could not lock %1 (another copy of the program may be stuck)</source>
        <translation>Kan %1 niet vergrendelen (misschien hangt een ander exemplaar van het programma)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>No credential store is set up</source>
        <translation>Er is geen opslag voor aanmeldgegevens ingesteld</translation>
    </message>
    <message>
        <source>No documents directory</source>
        <translation>Er is geen map Documenten</translation>
    </message>
    <message>
        <source>Could not lock %1: its folder cannot be written</source>
        <translation>Kan %1 niet vergrendelen: de map ervan is niet beschrijfbaar</translation>
    </message>
    <message>
        <source>Could not lock %1: the disk is full</source>
        <translation>Kan %1 niet vergrendelen: de schijf is vol</translation>
    </message>
    <message>
        <source>Could not lock %1: the lock file could not be written</source>
        <translation>Kan %1 niet vergrendelen: het vergrendelbestand kon niet worden geschreven</translation>
    </message>
    <message>
        <source>The log folder did not answer within %1 seconds</source>
        <translation>De logmap heeft niet binnen %1 seconden gereageerd</translation>
    </message>
    <message>
        <source>Could not lock %1</source>
        <translation>Kan %1 niet vergrendelen</translation>
    </message>
</context>
<context>
    <name>LogStatus</name>
    <message numerus="yes">
        <source>%n exchange(s) are waiting and will be written as soon as the log can be written.</source>
        <translation>
            <numerusform>%n uitwisseling wacht en wordt geschreven zodra het logbestand weer beschrijfbaar is.</numerusform>
            <numerusform>%n uitwisselingen wachten en worden geschreven zodra het logbestand weer beschrijfbaar is.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error saving conversation: %1. %2</source>
        <translation>Fout bij opslaan van gesprek: %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n exchange(s) could not be written to the log yet: %1.</source>
        <translation>
            <numerusform>%n uitwisseling kon nog niet naar het logbestand worden geschreven: %1.</numerusform>
            <numerusform>%n uitwisselingen konden nog niet naar het logbestand worden geschreven: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are kept and will be written when the program starts next.</source>
        <translation>Alles blijft bewaard en wordt geschreven wanneer het programma de volgende keer start.</translation>
    </message>
    <message>
        <source>They could not be kept for the next start either, so quitting now may lose them.</source>
        <translation>Bewaren voor de volgende start is ook mislukt; als je nu afsluit, kan dit verloren gaan.</translation>
    </message>
    <message>
        <source>A reply is still coming or being logged; quitting now may leave it out of the log.</source>
        <translation>Er komt nog een antwoord binnen of het wordt nog gelogd; als je nu afsluit, ontbreekt het misschien in het logbestand.</translation>
    </message>
</context>
<context>
    <name>M3TopAppBar</name>
    <message>
        <source>Back</source>
        <extracomment>Button: returns to the previous page</extracomment>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>MainApp</name>
    <message>
        <source>Parlavox</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Parlavox</translation>
    </message>
    <message>
        <source>Exchanges not yet saved</source>
        <translation>Uitwisselingen nog niet opgeslagen</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <extracomment>Button: closes the window although exchanges are not saved yet</extracomment>
        <translation>Toch afsluiten</translation>
    </message>
</context>
<context>
    <name>PinDialog</name>
    <message>
        <source>Researcher PIN</source>
        <translation>Onderzoekers-PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Button: goes on with the PIN typed</extracomment>
        <translation>Ontgrendelen</translation>
    </message>
</context>
<context>
    <name>PinDialogState</name>
    <message>
        <source>Wrong PIN</source>
        <translation>Onjuiste PIN</translation>
    </message>
    <message>
        <source>the credential store did not give it</source>
        <translation>de opslag voor aanmeldgegevens gaf die niet vrij</translation>
    </message>
    <message>
        <source>The researcher PIN could not be read: %1</source>
        <translation>De onderzoekers-PIN kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Too many wrong tries. Try again in %1 s.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Te veel onjuiste pogingen. Probeer het over %1 s opnieuw.</translation>
    </message>
    <message>
        <source>Wrong PIN. The count of wrong tries could not be saved: %1</source>
        <translation>Onjuiste PIN. Het aantal foute pogingen kon niet worden opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>QuestionnaireLink</name>
    <message>
        <source>The questionnaire link must be a whole http or https address</source>
        <translation>De link naar de vragenlijst moet een volledig http- of https-adres zijn</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Loading settings…</source>
        <translation>Instellingen laden…</translation>
    </message>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Fout bij laden van instellingen: %1</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <extracomment>Button: stores the settings shown</extracomment>
        <translation>Instellingen opslaan</translation>
    </message>
    <message>
        <source>API Configuration</source>
        <translation>API-configuratie</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>API-sleutel</translation>
    </message>
    <message>
        <source>Enter your Convai API key</source>
        <translation>Voer je Convai-API-sleutel in</translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation>API-sleutel verbergen</translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation>API-sleutel tonen</translation>
    </message>
    <message>
        <source>Current Character ID</source>
        <translation>Huidige personage-ID</translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation>ID van het personage om mee te chatten</translation>
    </message>
    <message>
        <source>Character Name (for your reference)</source>
        <translation>Personagenaam (ter referentie)</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>bijv. Detectivebot</translation>
    </message>
    <message>
        <source>Initial Prompt (per character)</source>
        <translation>Startprompt (per personage)</translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation>Startprompt</translation>
    </message>
    <message>
        <source>Optional system-style message to send as the first turn when supervised mode is enabled</source>
        <translation>Optioneel systeembericht dat als eerste beurt wordt verstuurd wanneer de begeleide modus aan staat</translation>
    </message>
    <message>
        <source>When Supervised Mode is ON, the first turn will use this prompt and the user must press Start Experiment.</source>
        <translation>Als “Begeleide modus” aan staat, gebruikt de eerste beurt deze prompt en moet de deelnemer op “Experiment starten” klikken.</translation>
    </message>
    <message>
        <source>Chat Settings</source>
        <translation>Chatinstellingen</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Interfacetaal</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The interface language choice that follows the system&apos;s language</extracomment>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <source>Save Conversations</source>
        <translation>Gesprekken opslaan</translation>
    </message>
    <message>
        <source>Save chat history to text files</source>
        <translation>Chatgeschiedenis opslaan in tekstbestanden</translation>
    </message>
    <message>
        <source>Also save a data file for analysis (CSV)</source>
        <translation>Ook een databestand voor analyse opslaan (CSV)</translation>
    </message>
    <message>
        <source>One row per turn, failed turns included; written while Save Conversations is on</source>
        <translation>Eén rij per beurt, mislukte beurten inbegrepen; wordt geschreven zolang “Gesprekken opslaan” aan staat</translation>
    </message>
    <message>
        <source>Supervised Mode</source>
        <translation>Begeleide modus</translation>
    </message>
    <message>
        <source>Disable typing for first message; require Start Experiment</source>
        <translation>Typen blokkeren tot het eerste bericht; “Experiment starten” is vereist</translation>
    </message>
    <message>
        <source>Timed Experiment</source>
        <translation>Getimed experiment</translation>
    </message>
    <message>
        <source>Hide messages after time limit expires</source>
        <translation>Berichten verbergen als de tijdslimiet is verstreken</translation>
    </message>
    <message>
        <source>Duration:</source>
        <extracomment>Label before the choice of the experiment&apos;s length in minutes</extracomment>
        <translation>Duur:</translation>
    </message>
    <message>
        <source>Duration</source>
        <extracomment>Accessible name of the choice of the experiment&apos;s length in minutes</extracomment>
        <translation>Duur</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Unit after the experiment&apos;s length</extracomment>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Chat will be hidden after the time limit expires from the first message.</source>
        <translation>De chat wordt verborgen zodra de tijdslimiet, gerekend vanaf het eerste bericht, is verstreken.</translation>
    </message>
    <message>
        <source>Show Chat Files Location</source>
        <translation>Locatie van chatbestanden tonen</translation>
    </message>
    <message>
        <source>Reset &amp; Data</source>
        <translation>Gegevens wissen</translation>
    </message>
    <message>
        <source>Reset All Data</source>
        <translation>Alle gegevens wissen</translation>
    </message>
    <message>
        <source>This will clear all settings, saved characters, and preferences.</source>
        <translation>Hiermee worden alle instellingen, opgeslagen personages en voorkeuren gewist.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Chat Format:</source>
        <translation>Chatformaat:</translation>
    </message>
    <message>
        <source>Files are saved as: chat_[participantID]_YYYY-MM-DD.txt</source>
        <extracomment>Keep the pattern chat_[participantID]_YYYY-MM-DD.txt as it is: the files are named so</extracomment>
        <translation>Bestanden worden opgeslagen als: chat_[participantID]_YYYY-MM-DD.txt</translation>
    </message>
    <message>
        <source>With the data file on, each turn is also a row of chat_[participantID]_YYYY-MM-DD.csv.</source>
        <extracomment>Keep the file name pattern as it is: the files are named so</extracomment>
        <translation>Als het databestand aan staat, is elke beurt ook een rij in chat_[participantID]_YYYY-MM-DD.csv.</translation>
    </message>
    <message>
        <source>This will delete all settings, saved characters, and chat files. This action cannot be undone. Are you sure?</source>
        <translation>Hiermee worden alle instellingen, opgeslagen personages en chatbestanden verwijderd. Dit kan niet ongedaan worden gemaakt. Weet je het zeker?</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Turn Limit</source>
        <translation>Beurtlimiet</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The turn limit choice for sessions of any length</extracomment>
        <translation>Geen limiet</translation>
    </message>
    <message numerus="yes">
        <source>%n participant message(s)</source>
        <translation>
            <numerusform>%n bericht van de deelnemer</numerusform>
            <numerusform>%n berichten van de deelnemer</numerusform>
        </translation>
    </message>
    <message>
        <source>The chat is hidden once the reply to the last allowed message has come; Clear Chat starts a new count.</source>
        <translation>De chat wordt verborgen zodra het antwoord op het laatste toegestane bericht binnen is; ‘Chat wissen’ begint een nieuwe telling.</translation>
    </message>
    <message>
        <source>Minimum Reply Time</source>
        <translation>Minimale antwoordtijd</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The minimum reply time choice that shows each reply as soon as it comes</extracomment>
        <translation>Geen</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>A faster reply waits, with Thinking... shown, until this time has passed since the message was sent, so that every participant sees the same wait. The data file keeps the real reply time.</source>
        <translation>Een sneller antwoord wacht, met ‘Denkt na...’ in beeld, tot deze tijd sinds het verzenden van het bericht voorbij is, zodat elke deelnemer even lang wacht. Het databestand bewaart de echte antwoordtijd.</translation>
    </message>
    <message>
        <source>End Text</source>
        <translation>Eindtekst</translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation>Bedankt. Laat de onderzoeker weten dat u klaar bent.</translation>
    </message>
    <message>
        <source>Questionnaire Link</source>
        <translation>Link naar de vragenlijst</translation>
    </message>
    <message>
        <source>Shown when a session ends, with the button Continue to the questionnaire. {participant} and {condition} in the link are replaced by the participant&apos;s ID and condition; only http and https addresses open.</source>
        <extracomment>Keep {participant} and {condition} as they are: they are replaced in the link</extracomment>
        <translation>Getoond aan het einde van een sessie, met de knop ‘Verder naar de vragenlijst’. {participant} en {condition} in de link worden vervangen door de ID en de conditie van de deelnemer; alleen http- en https-adressen worden geopend.</translation>
    </message>
</context>
<context>
    <name>SettingsScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Fout bij laden van instellingen: %1</translation>
    </message>
    <message>
        <source>Settings are still loading; nothing was saved</source>
        <translation>De instellingen worden nog geladen; er is niets opgeslagen</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>Fout bij opslaan van instellingen: %1</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>Instellingen opgeslagen!</translation>
    </message>
    <message>
        <source>The PINs do not match</source>
        <translation>De PIN&apos;s komen niet overeen</translation>
    </message>
    <message>
        <source>Error saving the PIN: %1</source>
        <translation>Fout bij opslaan van PIN: %1</translation>
    </message>
    <message>
        <source>Researcher PIN set</source>
        <extracomment>&quot;set&quot; as in: a PIN has been chosen.</extracomment>
        <translation>Onderzoekers-PIN ingesteld</translation>
    </message>
    <message>
        <source>Error removing the PIN: %1</source>
        <translation>Fout bij verwijderen van PIN: %1</translation>
    </message>
    <message>
        <source>Researcher PIN removed</source>
        <translation>Onderzoekers-PIN verwijderd</translation>
    </message>
    <message>
        <source>Error resetting data: %1</source>
        <translation>Fout bij wissen van gegevens: %1</translation>
    </message>
    <message>
        <source>All data has been reset</source>
        <translation>Alle gegevens zijn gewist</translation>
    </message>
    <message>
        <source>Path copied to clipboard</source>
        <translation>Pad naar het klembord gekopieerd</translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation>Kan de map niet maken: %1</translation>
    </message>
    <message>
        <source>Could not open the folder: %1</source>
        <translation>Kan de map niet openen: %1</translation>
    </message>
</context>
<context>
    <name>SetupCheckSection</name>
    <message>
        <source>Check Setup</source>
        <translation>Set-up testen</translation>
    </message>
    <message>
        <source>Use this name</source>
        <translation>Naam overnemen</translation>
    </message>
</context>
<context>
    <name>SetupCheckState</name>
    <message>
        <source>Convai: enter the API key first</source>
        <translation>Convai: voer eerst de API-sleutel in</translation>
    </message>
    <message>
        <source>Convai: enter the Current Character ID first</source>
        <translation>Convai: vul eerst “Huidige personage-ID” in</translation>
    </message>
    <message>
        <source>Convai: character found: %1</source>
        <translation>Convai: personage gevonden: %1</translation>
    </message>
    <message>
        <source>Convai: the API key was refused; check that it is typed in full</source>
        <translation>Convai: de API-sleutel is geweigerd; controleer of je hem volledig hebt ingevoerd</translation>
    </message>
    <message>
        <source>Convai: no character has this ID on this account</source>
        <translation>Convai: geen personage met deze ID in dit account</translation>
    </message>
    <message>
        <source>Convai: this account&apos;s plan has no access to the character API, so the character could not be looked up</source>
        <translation>Convai: het abonnement van dit account heeft geen toegang tot de API voor personages, dus het personage kon niet worden opgezocht</translation>
    </message>
    <message>
        <source>Convai: no connection (%1)</source>
        <translation>Convai: geen verbinding (%1)</translation>
    </message>
    <message>
        <source>Convai: unexpected answer (%1)</source>
        <translation>Convai: onverwacht antwoord (%1)</translation>
    </message>
    <message>
        <source>DeepL: enter the DeepL API key first</source>
        <translation>DeepL: voer eerst de DeepL-API-sleutel in</translation>
    </message>
    <message>
        <source>DeepL: key works, %1 of %2 characters used this month</source>
        <translation>DeepL: sleutel werkt, deze maand %1 van %2 tekens gebruikt</translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the paid host. This is a Free key: tick the free-tier box</source>
        <translation>DeepL: de sleutel is geweigerd op de betaalde host. Dit is een Free-sleutel: vink het vakje “gratis abonnement” aan</translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the free-tier host. This is a Pro key: untick the free-tier box</source>
        <translation>DeepL: de sleutel is geweigerd op de host van het gratis abonnement. Dit is een Pro-sleutel: vink het vakje “gratis abonnement” uit</translation>
    </message>
    <message>
        <source>DeepL: the key was refused; check that it is typed in full</source>
        <translation>DeepL: de sleutel is geweigerd; controleer of je hem volledig hebt ingevoerd</translation>
    </message>
    <message>
        <source>DeepL: the key works, but this month&apos;s character quota is used up</source>
        <translation>DeepL: de sleutel werkt, maar het tekenquotum van deze maand is op</translation>
    </message>
    <message>
        <source>DeepL: too many requests just now; try again in a minute</source>
        <translation>DeepL: op dit moment te veel verzoeken; probeer het over een minuut opnieuw</translation>
    </message>
    <message>
        <source>DeepL: no connection (%1)</source>
        <translation>DeepL: geen verbinding (%1)</translation>
    </message>
    <message>
        <source>DeepL: unexpected answer (%1)</source>
        <translation>DeepL: onverwacht antwoord (%1)</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>Welcome to Zelvora!</source>
        <translation>Welkom bij Zelvora!</translation>
    </message>
    <message>
        <source>Step 1: API Key</source>
        <translation>Stap 1: API-sleutel</translation>
    </message>
    <message>
        <source>Get your API key from %1</source>
        <translation>Je API-sleutel vind je op %1</translation>
    </message>
    <message>
        <source>Convai API Key</source>
        <translation>Convai-API-sleutel</translation>
    </message>
    <message>
        <source>Enter your API key</source>
        <translation>Voer je API-sleutel in</translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation>API-sleutel verbergen</translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation>API-sleutel tonen</translation>
    </message>
    <message>
        <source>Step 2: Choose a Character</source>
        <translation>Stap 2: Kies een personage</translation>
    </message>
    <message>
        <source>Find character IDs in your Convai dashboard</source>
        <translation>Personage-ID&apos;s vind je in je Convai-dashboard</translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation>Personage-ID</translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation>ID van het personage om mee te chatten</translation>
    </message>
    <message>
        <source>Visit %1 to create your account and get your API key. You can change these settings anytime later.</source>
        <translation>Ga naar %1 om een account aan te maken en je API-sleutel op te halen. Je kunt deze instellingen later altijd wijzigen.</translation>
    </message>
    <message>
        <source>Start Chatting</source>
        <translation>Chat starten</translation>
    </message>
</context>
<context>
    <name>SetupScreenState</name>
    <message>
        <source>Please enter your API key</source>
        <translation>Voer je API-sleutel in</translation>
    </message>
    <message>
        <source>Please enter a character ID</source>
        <translation>Voer een personage-ID in</translation>
    </message>
    <message>
        <source>Setup completed successfully!</source>
        <translation>Instellen voltooid!</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>Fout bij opslaan van instellingen: %1</translation>
    </message>
</context>
<context>
    <name>StartupScreen</name>
    <message>
        <source>Parlavox</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Parlavox</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>StartupScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Fout bij laden van instellingen: %1</translation>
    </message>
    <message>
        <source>The settings are missing, but a researcher PIN is set. Enter the PIN to set up the program again.</source>
        <translation>De instellingen ontbreken, maar er is een onderzoekers-PIN ingesteld. Voer de PIN in om het programma opnieuw in te stellen.</translation>
    </message>
    <message>
        <source>Enter the PIN to set up the program again.</source>
        <translation>Voer de PIN in om het programma opnieuw in te stellen.</translation>
    </message>
</context>
<context>
    <name>StorageService</name>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (en nog %2)</translation>
    </message>
</context>
<context>
    <name>StudyLock</name>
    <message numerus="yes">
        <source>The PIN must have at least %n character(s)</source>
        <translation>
            <numerusform>De PIN moet minstens %n teken hebben</numerusform>
            <numerusform>De PIN moet minstens %n tekens hebben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StudyLockCard</name>
    <message>
        <source>Study Lock</source>
        <translation>Studievergrendeling</translation>
    </message>
    <message>
        <source>Settings and Clear Chat ask for the researcher PIN first.</source>
        <translation>“Instellingen” en “Chat wissen” vragen eerst om de onderzoekers-PIN.</translation>
    </message>
    <message>
        <source>Anyone at this computer can open Settings and clear the chat. Set a PIN to ask for it first.</source>
        <translation>Iedereen aan deze computer kan Instellingen openen en de chat wissen. Stel een PIN in, dan wordt daar eerst om gevraagd.</translation>
    </message>
    <message>
        <source>Researcher PIN</source>
        <translation>Onderzoekers-PIN</translation>
    </message>
    <message>
        <source>Enter a new PIN to change it</source>
        <translation>Voer een nieuwe PIN in om te wijzigen</translation>
    </message>
    <message>
        <source>At least 4 characters</source>
        <translation>Minstens 4 tekens</translation>
    </message>
    <message>
        <source>Repeat PIN</source>
        <translation>PIN herhalen</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>PIN instellen</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>PIN verwijderen</translation>
    </message>
    <message>
        <source>Keep the PIN safe. If it is lost, remove &quot;researcher_pin_set&quot; from Parlavox&apos;s preferences.json (the README says where it is) to open Settings again.</source>
        <translation>Bewaar de PIN goed. Ben je hem kwijt, verwijder dan “researcher_pin_set” uit preferences.json van Parlavox (waar dat bestand staat, lees je in de README) om Instellingen weer te kunnen openen.</translation>
    </message>
</context>
<context>
    <name>TranslationStatus</name>
    <message>
        <source>the DeepL account&apos;s character quota for this month is used up</source>
        <translation>het tekenquotum van het DeepL-account voor deze maand is op</translation>
    </message>
    <message>
        <source>DeepL refused the key, which is wrong or does not match the free-tier box</source>
        <translation>DeepL weigert de sleutel, want die is onjuist of past niet bij het vakje “gratis abonnement”</translation>
    </message>
    <message>
        <source>Translated copies are not being written: %1 (since %2)</source>
        <extracomment>%1 is why, %2 the local date and time it began.</extracomment>
        <translation>Er worden geen vertaalde kopieën geschreven: %1 (sinds %2)</translation>
    </message>
</context>
</TS>
