<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AlreadyRunningWindow</name>
    <message>
        <source>Parlavox</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Parlavox</translation>
    </message>
    <message>
        <source>Parlavox is already running, but it does not answer. Close it, or end it in the task manager, and start Parlavox again.</source>
        <translation>Parlavox läuft bereits, antwortet aber nicht. Schließen Sie es oder beenden Sie es im Task-Manager, und starten Sie Parlavox dann erneut.</translation>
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
        <translation>Charakterverwaltung</translation>
    </message>
    <message>
        <source>New Character ID</source>
        <translation>Neue Charakter-ID</translation>
    </message>
    <message>
        <source>Enter character ID</source>
        <translation>Charakter-ID eingeben</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Name (optional)</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>z.&#xa0;B. Detektiv-Bot</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button: saves the new character to the list</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Initial Prompt (optional)</source>
        <translation>Anfangsprompt (optional)</translation>
    </message>
    <message>
        <source>First message sent when using Supervised Mode</source>
        <translation>Erste Nachricht im geleiteten Modus</translation>
    </message>
    <message>
        <source>Saved Characters:</source>
        <translation>Gespeicherte Charaktere:</translation>
    </message>
    <message>
        <source>Saved Characters</source>
        <translation>Gespeicherte Charaktere</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Edit name/prompt</source>
        <translation>Name/Prompt bearbeiten</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <extracomment>Button: copies the character&apos;s ID to the clipboard</extracomment>
        <translation>ID kopieren</translation>
    </message>
    <message>
        <source>Use this character</source>
        <translation>Diesen Charakter verwenden</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the character from the saved list</extracomment>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>CharacterPanelState</name>
    <message>
        <source>Failed to update: %1</source>
        <translation>Aktualisierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Avatar updated</source>
        <extracomment>The character was updated.</extracomment>
        <translation>Charakter aktualisiert</translation>
    </message>
    <message>
        <source>Character ID copied</source>
        <translation>Charakter-ID kopiert</translation>
    </message>
</context>
<context>
    <name>ChatFolderDialog</name>
    <message>
        <source>Chat Files Location</source>
        <translation>Speicherort der Chatdateien</translation>
    </message>
    <message>
        <source>Chat files are saved in:</source>
        <translation>Chatdateien werden hier gespeichert:</translation>
    </message>
    <message>
        <source>The conversation logs are .txt files; the data files for analysis, when switched on, are .csv files beside them.</source>
        <translation>Die Gesprächsprotokolle sind .txt-Dateien; die Datendateien zur Auswertung liegen, sofern aktiviert, als .csv-Dateien daneben.</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <extracomment>Button: shows the folder in the file manager</extracomment>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the dialog</extracomment>
        <translation>Schließen</translation>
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
        <translation>Chat leeren</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Button: opens the settings page</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Participant ID</source>
        <translation>Teilnehmer-ID</translation>
    </message>
    <message>
        <source>Enter participant ID for this session</source>
        <translation>Teilnehmer-ID für diese Sitzung eingeben</translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation>Verbleibende Zeit: %1</translation>
    </message>
    <message>
        <source>Supervised Mode: Press &quot;Start Experiment&quot; to begin.</source>
        <translation>Geleiteter Modus: Klicken Sie auf „Experiment starten“, um zu beginnen.</translation>
    </message>
    <message>
        <source>Supervised Mode: You may now type.</source>
        <translation>Geleiteter Modus: Sie können jetzt schreiben.</translation>
    </message>
    <message>
        <source>Experiment Time Expired</source>
        <translation>Experimentzeit abgelaufen</translation>
    </message>
    <message>
        <source>The chat is now hidden as the time limit has been reached.</source>
        <translation>Der Chat ist jetzt ausgeblendet, da das Zeitlimit erreicht ist.</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Denkt nach&#xa0;…</translation>
    </message>
    <message>
        <source>Start Experiment</source>
        <translation>Experiment starten</translation>
    </message>
    <message>
        <source>Type your message...</source>
        <translation>Nachricht eingeben&#xa0;…</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the typed message</extracomment>
        <translation>Senden</translation>
    </message>
    <message>
        <source>This will clear all messages and start a new session with the character. Are you sure?</source>
        <translation>Dadurch werden alle Nachrichten gelöscht und eine neue Sitzung mit dem Charakter gestartet. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button: confirms removing every message</extracomment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Turn Limit Reached</source>
        <translation>Rundenlimit erreicht</translation>
    </message>
    <message>
        <source>The chat is now hidden as the turn limit has been reached.</source>
        <translation>Der Chat ist jetzt ausgeblendet, da das Rundenlimit erreicht ist.</translation>
    </message>
    <message>
        <source>Continue to the questionnaire</source>
        <translation>Weiter zum Fragebogen</translation>
    </message>
</context>
<context>
    <name>ChatScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Fehler beim Laden der Einstellungen: %1</translation>
    </message>
    <message>
        <source>Error saving conversation: %1</source>
        <translation>Fehler beim Speichern des Gesprächs: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Shown in the conversation in place of the character&apos;s reply.</extracomment>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Enter the PIN to clear the chat.</source>
        <translation>Geben Sie die PIN ein, um den Chat zu leeren.</translation>
    </message>
    <message>
        <source>Enter the PIN to open Settings.</source>
        <translation>Geben Sie die PIN ein, um die Einstellungen zu öffnen.</translation>
    </message>
    <message>
        <source>Chat cleared and new session started</source>
        <translation>Chat geleert und neue Sitzung gestartet</translation>
    </message>
    <message>
        <source>Enter the PIN to go back to the previous chat.</source>
        <translation>Geben Sie die PIN ein, um zum vorherigen Chat zurückzukehren.</translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation>Vielen Dank. Bitte sagen Sie der Versuchsleitung, dass Sie fertig sind.</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DeepLSection</name>
    <message>
        <source>DeepL: Save translated copy</source>
        <translation>DeepL: Übersetzte Kopie speichern</translation>
    </message>
    <message>
        <source>Create an additional file translated via DeepL</source>
        <translation>Zusätzlich eine mit DeepL übersetzte Datei erstellen</translation>
    </message>
    <message>
        <source>DeepL API Key</source>
        <translation>DeepL-API-Schlüssel</translation>
    </message>
    <message>
        <source>Enter your DeepL API key</source>
        <translation>DeepL-API-Schlüssel eingeben</translation>
    </message>
    <message>
        <source>Source Language</source>
        <translation>Ausgangssprache</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Zielsprache</translation>
    </message>
    <message>
        <source>Use %1 (Free tier)</source>
        <translation>%1 verwenden (Free-Tarif)</translation>
    </message>
</context>
<context>
    <name>EditCharacterDialog</name>
    <message>
        <source>Edit Avatar</source>
        <translation>Charakter bearbeiten</translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation>Charakter-ID</translation>
    </message>
    <message>
        <source>Unique character ID</source>
        <translation>Eindeutige Charakter-ID</translation>
    </message>
    <message>
        <source>Display Name and Prompt</source>
        <translation>Anzeigename und Prompt</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The character&apos;s display name</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>z.&#xa0;B. Detektiv-Bot</translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation>Anfangsprompt</translation>
    </message>
    <message>
        <source>Optional first-turn prompt (used in Supervised Mode)</source>
        <translation>Optionaler Prompt für die erste Runde (im geleiteten Modus)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: stores the edited character</extracomment>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Only %1 of %2 bytes could be written: %3</source>
        <translation>Nur %1 von %2 Bytes konnten geschrieben werden: %3</translation>
    </message>
    <message>
        <source>Could not flush %1 to disk: %2</source>
        <translation>%1 konnte nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not flush the folder of %1 to disk: %2</source>
        <translation>Der Ordner von %1 konnte nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not lock %1: another copy of the program may be stuck</source>
        <translation>%1 konnte nicht gesperrt werden: Möglicherweise hängt eine andere Instanz des Programms</translation>
    </message>
    <message>
        <source>Cannot create directory, path = &apos;%1&apos;</source>
        <translation>Ordner kann nicht erstellt werden, Pfad = „%1“</translation>
    </message>
    <message>
        <source>The reply is not valid %1 text</source>
        <translation>Die Antwort ist kein gültiger %1-Text</translation>
    </message>
    <message>
        <source>The reply is not a JSON object</source>
        <translation>Die Antwort ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the reply is not a text</source>
        <translation>„%1“ in der Antwort ist kein Text</translation>
    </message>
    <message>
        <source>New character ID cannot be empty</source>
        <translation>Die neue Charakter-ID darf nicht leer sein</translation>
    </message>
    <message>
        <source>Character not found</source>
        <translation>Charakter nicht gefunden</translation>
    </message>
    <message>
        <source>A character with this ID already exists</source>
        <translation>Ein Charakter mit dieser ID ist bereits vorhanden</translation>
    </message>
    <message>
        <source>API key or Character ID not set. Please check settings.</source>
        <translation>API-Schlüssel oder Charakter-ID nicht festgelegt. Bitte überprüfen Sie die Einstellungen.</translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <translation>Nachricht konnte nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>Exception: %1</source>
        <translation>Ausnahme: %1</translation>
    </message>
    <message>
        <source>The request timed out after %1 seconds</source>
        <translation>Zeitüberschreitung der Anfrage nach %1 Sekunden</translation>
    </message>
    <message>
        <source>The reply did not arrive in full within %1 seconds</source>
        <translation>Die Antwort ist nicht innerhalb von %1 Sekunden vollständig eingetroffen</translation>
    </message>
    <message>
        <source>The reply is larger than %1 MiB</source>
        <translation>Die Antwort ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>The system credential store is not available (%1)</source>
        <translation>Der Anmeldedatenspeicher des Systems ist nicht verfügbar (%1)</translation>
    </message>
    <message>
        <source>Cannot append to file, path = &apos;%1&apos; (%2)</source>
        <translation>An die Datei kann nicht angehängt werden, Pfad = „%1“ (%2)</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>%1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Unreadable waiting entries kept aside as %1</source>
        <translation>Unlesbare wartende Einträge wurden als %1 beiseitegelegt</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Der Ordner für %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not lock %1 (another copy of the program may be stuck)</source>
        <translation>%1 konnte nicht gesperrt werden (möglicherweise hängt eine andere Instanz des Programms)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>No credential store is set up</source>
        <translation>Es ist kein Anmeldedatenspeicher eingerichtet</translation>
    </message>
    <message>
        <source>No documents directory</source>
        <translation>Kein Dokumentordner vorhanden</translation>
    </message>
    <message>
        <source>Could not lock %1: its folder cannot be written</source>
        <translation>%1 konnte nicht gesperrt werden: In seinen Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Could not lock %1: the disk is full</source>
        <translation>%1 konnte nicht gesperrt werden: Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>Could not lock %1: the lock file could not be written</source>
        <translation>%1 konnte nicht gesperrt werden: Die Sperrdatei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The log folder did not answer within %1 seconds</source>
        <translation>Der Protokollordner hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>Could not lock %1</source>
        <translation>%1 konnte nicht gesperrt werden</translation>
    </message>
</context>
<context>
    <name>LogStatus</name>
    <message numerus="yes">
        <source>%n exchange(s) are waiting and will be written as soon as the log can be written.</source>
        <translation>
            <numerusform>%n Nachrichtenwechsel wartet und wird eingetragen, sobald das Protokoll wieder beschreibbar ist.</numerusform>
            <numerusform>%n Nachrichtenwechsel warten und werden eingetragen, sobald das Protokoll wieder beschreibbar ist.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error saving conversation: %1. %2</source>
        <translation>Fehler beim Speichern des Gesprächs: %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n exchange(s) could not be written to the log yet: %1.</source>
        <translation>
            <numerusform>%n Nachrichtenwechsel konnte noch nicht ins Protokoll geschrieben werden: %1.</numerusform>
            <numerusform>%n Nachrichtenwechsel konnten noch nicht ins Protokoll geschrieben werden: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are kept and will be written when the program starts next.</source>
        <translation>Die Daten sind gesichert und werden beim nächsten Programmstart ins Protokoll geschrieben.</translation>
    </message>
    <message>
        <source>They could not be kept for the next start either, so quitting now may lose them.</source>
        <translation>Die Daten konnten auch nicht für den nächsten Start gesichert werden; wenn Sie das Programm jetzt beenden, können sie verloren gehen.</translation>
    </message>
    <message>
        <source>A reply is still coming or being logged; quitting now may leave it out of the log.</source>
        <translation>Eine Antwort wird noch empfangen oder protokolliert; wenn Sie das Programm jetzt beenden, fehlt sie möglicherweise im Protokoll.</translation>
    </message>
</context>
<context>
    <name>M3TopAppBar</name>
    <message>
        <source>Back</source>
        <extracomment>Button: returns to the previous page</extracomment>
        <translation>Zurück</translation>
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
        <translation>Ungespeicherte Nachrichtenwechsel</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <extracomment>Button: closes the window although exchanges are not saved yet</extracomment>
        <translation>Trotzdem beenden</translation>
    </message>
</context>
<context>
    <name>PinDialog</name>
    <message>
        <source>Researcher PIN</source>
        <translation>Versuchsleiter-PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Button: goes on with the PIN typed</extracomment>
        <translation>Entsperren</translation>
    </message>
</context>
<context>
    <name>PinDialogState</name>
    <message>
        <source>Wrong PIN</source>
        <translation>Falsche PIN</translation>
    </message>
    <message>
        <source>the credential store did not give it</source>
        <translation>Der Anmeldedatenspeicher hat sie nicht herausgegeben</translation>
    </message>
    <message>
        <source>The researcher PIN could not be read: %1</source>
        <translation>Die Versuchsleiter-PIN konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Too many wrong tries. Try again in %1 s.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Zu viele Fehlversuche. Versuchen Sie es in %1&#xa0;s erneut.</translation>
    </message>
    <message>
        <source>Wrong PIN. The count of wrong tries could not be saved: %1</source>
        <translation>Falsche PIN. Die Zahl der Fehlversuche konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>QuestionnaireLink</name>
    <message>
        <source>The questionnaire link must be a whole http or https address</source>
        <translation>Der Fragebogen-Link muss eine vollständige http- oder https-Adresse sein</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Loading settings…</source>
        <translation>Einstellungen werden geladen&#xa0;…</translation>
    </message>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Fehler beim Laden der Einstellungen: %1</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <extracomment>Button: stores the settings shown</extracomment>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>API Configuration</source>
        <translation>API-Konfiguration</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message>
        <source>Enter your Convai API key</source>
        <translation>Convai-API-Schlüssel eingeben</translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation>API-Schlüssel ausblenden</translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation>API-Schlüssel anzeigen</translation>
    </message>
    <message>
        <source>Current Character ID</source>
        <translation>Aktuelle Charakter-ID</translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation>Charakter-ID für den Chat eingeben</translation>
    </message>
    <message>
        <source>Character Name (for your reference)</source>
        <translation>Charaktername (zur eigenen Übersicht)</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>z.&#xa0;B. Detektiv-Bot</translation>
    </message>
    <message>
        <source>Initial Prompt (per character)</source>
        <translation>Anfangsprompt (pro Charakter)</translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation>Anfangsprompt</translation>
    </message>
    <message>
        <source>Optional system-style message to send as the first turn when supervised mode is enabled</source>
        <translation>Optionale Nachricht im Stil eines System-Prompts, die im geleiteten Modus in der ersten Runde gesendet wird</translation>
    </message>
    <message>
        <source>When Supervised Mode is ON, the first turn will use this prompt and the user must press Start Experiment.</source>
        <translation>Ist „Geleiteter Modus“ aktiviert, wird in der ersten Runde dieser Prompt gesendet, und zuvor muss auf „Experiment starten“ geklickt werden.</translation>
    </message>
    <message>
        <source>Chat Settings</source>
        <translation>Chat-Einstellungen</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The interface language choice that follows the system&apos;s language</extracomment>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Save Conversations</source>
        <translation>Gespräche speichern</translation>
    </message>
    <message>
        <source>Save chat history to text files</source>
        <translation>Chatverlauf in Textdateien speichern</translation>
    </message>
    <message>
        <source>Also save a data file for analysis (CSV)</source>
        <translation>Zusätzlich Datendatei zur Auswertung speichern (CSV)</translation>
    </message>
    <message>
        <source>One row per turn, failed turns included; written while Save Conversations is on</source>
        <translation>Eine Zeile pro Runde, auch für fehlgeschlagene Runden; wird geschrieben, solange „Gespräche speichern“ aktiviert ist</translation>
    </message>
    <message>
        <source>Supervised Mode</source>
        <translation>Geleiteter Modus</translation>
    </message>
    <message>
        <source>Disable typing for first message; require Start Experiment</source>
        <translation>Eingabe für die erste Nachricht sperren; „Experiment starten“ erforderlich</translation>
    </message>
    <message>
        <source>Timed Experiment</source>
        <translation>Experiment mit Zeitlimit</translation>
    </message>
    <message>
        <source>Hide messages after time limit expires</source>
        <translation>Nachrichten nach Ablauf des Zeitlimits ausblenden</translation>
    </message>
    <message>
        <source>Duration:</source>
        <extracomment>Label before the choice of the experiment&apos;s length in minutes</extracomment>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Duration</source>
        <extracomment>Accessible name of the choice of the experiment&apos;s length in minutes</extracomment>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Unit after the experiment&apos;s length</extracomment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Chat will be hidden after the time limit expires from the first message.</source>
        <translation>Der Chat wird ausgeblendet, sobald das Zeitlimit abgelaufen ist; es beginnt mit der ersten Nachricht.</translation>
    </message>
    <message>
        <source>Show Chat Files Location</source>
        <translation>Chat-Speicherort anzeigen</translation>
    </message>
    <message>
        <source>Reset &amp; Data</source>
        <translation>Zurücksetzen &amp; Daten</translation>
    </message>
    <message>
        <source>Reset All Data</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>This will clear all settings, saved characters, and preferences.</source>
        <translation>Dadurch werden alle Einstellungen, gespeicherten Charaktere und Voreinstellungen gelöscht.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Chat Format:</source>
        <translation>Chatformat:</translation>
    </message>
    <message>
        <source>Files are saved as: chat_[participantID]_YYYY-MM-DD.txt</source>
        <extracomment>Keep the pattern chat_[participantID]_YYYY-MM-DD.txt as it is: the files are named so</extracomment>
        <translation>Dateien werden gespeichert als: chat_[participantID]_YYYY-MM-DD.txt</translation>
    </message>
    <message>
        <source>With the data file on, each turn is also a row of chat_[participantID]_YYYY-MM-DD.csv.</source>
        <extracomment>Keep the file name pattern as it is: the files are named so</extracomment>
        <translation>Bei aktivierter Datendatei ist jede Runde zusätzlich eine Zeile in chat_[participantID]_YYYY-MM-DD.csv.</translation>
    </message>
    <message>
        <source>This will delete all settings, saved characters, and chat files. This action cannot be undone. Are you sure?</source>
        <translation>Dadurch werden alle Einstellungen, gespeicherten Charaktere und Chatdateien gelöscht. Dieser Vorgang kann nicht rückgängig gemacht werden. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Turn Limit</source>
        <translation>Rundenlimit</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The turn limit choice for sessions of any length</extracomment>
        <translation>Kein Limit</translation>
    </message>
    <message numerus="yes">
        <source>%n participant message(s)</source>
        <translation>
            <numerusform>%n Teilnehmernachricht</numerusform>
            <numerusform>%n Teilnehmernachrichten</numerusform>
        </translation>
    </message>
    <message>
        <source>The chat is hidden once the reply to the last allowed message has come; Clear Chat starts a new count.</source>
        <translation>Der Chat wird ausgeblendet, sobald die Antwort auf die letzte erlaubte Nachricht eingetroffen ist; „Chat leeren“ beginnt eine neue Zählung.</translation>
    </message>
    <message>
        <source>Minimum Reply Time</source>
        <translation>Mindestantwortzeit</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The minimum reply time choice that shows each reply as soon as it comes</extracomment>
        <translation>Keine</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>A faster reply waits, with Thinking... shown, until this time has passed since the message was sent, so that every participant sees the same wait. The data file keeps the real reply time.</source>
        <translation>Eine schnellere Antwort wartet, während „Denkt nach …“ angezeigt wird, bis diese Zeit seit dem Senden der Nachricht vergangen ist, sodass alle Teilnehmenden gleich lange warten. Die Datendatei enthält die tatsächliche Antwortzeit.</translation>
    </message>
    <message>
        <source>End Text</source>
        <translation>Abschlusstext</translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation>Vielen Dank. Bitte sagen Sie der Versuchsleitung, dass Sie fertig sind.</translation>
    </message>
    <message>
        <source>Questionnaire Link</source>
        <translation>Fragebogen-Link</translation>
    </message>
    <message>
        <source>Shown when a session ends, with the button Continue to the questionnaire. {participant} and {condition} in the link are replaced by the participant&apos;s ID and condition; only http and https addresses open.</source>
        <extracomment>Keep {participant} and {condition} as they are: they are replaced in the link</extracomment>
        <translation>Wird am Ende einer Sitzung angezeigt, mit der Schaltfläche „Weiter zum Fragebogen“. {participant} und {condition} im Link werden durch die ID und die Bedingung der teilnehmenden Person ersetzt; nur http- und https-Adressen werden geöffnet.</translation>
    </message>
</context>
<context>
    <name>SettingsScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Fehler beim Laden der Einstellungen: %1</translation>
    </message>
    <message>
        <source>Settings are still loading; nothing was saved</source>
        <translation>Die Einstellungen werden noch geladen; es wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>Fehler beim Speichern der Einstellungen: %1</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>Einstellungen erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>The PINs do not match</source>
        <translation>Die PINs stimmen nicht überein</translation>
    </message>
    <message>
        <source>Error saving the PIN: %1</source>
        <translation>Fehler beim Speichern der PIN: %1</translation>
    </message>
    <message>
        <source>Researcher PIN set</source>
        <extracomment>&quot;set&quot; as in: a PIN has been chosen.</extracomment>
        <translation>Versuchsleiter-PIN festgelegt</translation>
    </message>
    <message>
        <source>Error removing the PIN: %1</source>
        <translation>Fehler beim Entfernen der PIN: %1</translation>
    </message>
    <message>
        <source>Researcher PIN removed</source>
        <translation>Versuchsleiter-PIN entfernt</translation>
    </message>
    <message>
        <source>Error resetting data: %1</source>
        <translation>Fehler beim Zurücksetzen der Daten: %1</translation>
    </message>
    <message>
        <source>All data has been reset</source>
        <translation>Alle Daten wurden zurückgesetzt</translation>
    </message>
    <message>
        <source>Path copied to clipboard</source>
        <translation>Pfad in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation>Der Ordner konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Could not open the folder: %1</source>
        <translation>Der Ordner konnte nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>SetupCheckSection</name>
    <message>
        <source>Check Setup</source>
        <translation>Angaben prüfen</translation>
    </message>
    <message>
        <source>Use this name</source>
        <translation>Namen übernehmen</translation>
    </message>
</context>
<context>
    <name>SetupCheckState</name>
    <message>
        <source>Convai: enter the API key first</source>
        <translation>Convai: Geben Sie zuerst den API-Schlüssel ein</translation>
    </message>
    <message>
        <source>Convai: enter the Current Character ID first</source>
        <translation>Convai: Geben Sie zuerst die „Aktuelle Charakter-ID“ ein</translation>
    </message>
    <message>
        <source>Convai: character found: %1</source>
        <translation>Convai: Charakter gefunden: %1</translation>
    </message>
    <message>
        <source>Convai: the API key was refused; check that it is typed in full</source>
        <translation>Convai: Der API-Schlüssel wurde abgelehnt; prüfen Sie, ob er vollständig eingegeben ist</translation>
    </message>
    <message>
        <source>Convai: no character has this ID on this account</source>
        <translation>Convai: In diesem Konto gibt es keinen Charakter mit dieser ID</translation>
    </message>
    <message>
        <source>Convai: this account&apos;s plan has no access to the character API, so the character could not be looked up</source>
        <translation>Convai: Der Tarif dieses Kontos hat keinen Zugriff auf die Charakter-API, daher konnte der Charakter nicht abgefragt werden</translation>
    </message>
    <message>
        <source>Convai: no connection (%1)</source>
        <translation>Convai: Keine Verbindung (%1)</translation>
    </message>
    <message>
        <source>Convai: unexpected answer (%1)</source>
        <translation>Convai: Unerwartete Antwort (%1)</translation>
    </message>
    <message>
        <source>DeepL: enter the DeepL API key first</source>
        <translation>DeepL: Geben Sie zuerst den DeepL-API-Schlüssel ein</translation>
    </message>
    <message>
        <source>DeepL: key works, %1 of %2 characters used this month</source>
        <translation>DeepL: Schlüssel funktioniert, %1 von %2 Zeichen in diesem Monat verbraucht</translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the paid host. This is a Free key: tick the free-tier box</source>
        <translation>DeepL: Der Schlüssel wurde vom kostenpflichtigen Host abgelehnt. Dies ist ein Free-Schlüssel: Aktivieren Sie „Free-Tarif“</translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the free-tier host. This is a Pro key: untick the free-tier box</source>
        <translation>DeepL: Der Schlüssel wurde vom Host des Free-Tarifs abgelehnt. Dies ist ein Pro-Schlüssel: Deaktivieren Sie „Free-Tarif“</translation>
    </message>
    <message>
        <source>DeepL: the key was refused; check that it is typed in full</source>
        <translation>DeepL: Der Schlüssel wurde abgelehnt; prüfen Sie, ob er vollständig eingegeben ist</translation>
    </message>
    <message>
        <source>DeepL: the key works, but this month&apos;s character quota is used up</source>
        <translation>DeepL: Der Schlüssel funktioniert, aber das Zeichenkontingent dieses Monats ist aufgebraucht</translation>
    </message>
    <message>
        <source>DeepL: too many requests just now; try again in a minute</source>
        <translation>DeepL: Gerade zu viele Anfragen; versuchen Sie es in einer Minute erneut</translation>
    </message>
    <message>
        <source>DeepL: no connection (%1)</source>
        <translation>DeepL: Keine Verbindung (%1)</translation>
    </message>
    <message>
        <source>DeepL: unexpected answer (%1)</source>
        <translation>DeepL: Unerwartete Antwort (%1)</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>Welcome to Zelvora!</source>
        <translation>Willkommen bei Zelvora!</translation>
    </message>
    <message>
        <source>Step 1: API Key</source>
        <translation>Schritt 1: API-Schlüssel</translation>
    </message>
    <message>
        <source>Get your API key from %1</source>
        <translation>Ihren API-Schlüssel erhalten Sie unter %1</translation>
    </message>
    <message>
        <source>Convai API Key</source>
        <translation>Convai-API-Schlüssel</translation>
    </message>
    <message>
        <source>Enter your API key</source>
        <translation>API-Schlüssel eingeben</translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation>API-Schlüssel ausblenden</translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation>API-Schlüssel anzeigen</translation>
    </message>
    <message>
        <source>Step 2: Choose a Character</source>
        <translation>Schritt 2: Charakter auswählen</translation>
    </message>
    <message>
        <source>Find character IDs in your Convai dashboard</source>
        <translation>Charakter-IDs finden Sie in Ihrem Convai-Dashboard</translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation>Charakter-ID</translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation>Charakter-ID für den Chat eingeben</translation>
    </message>
    <message>
        <source>Visit %1 to create your account and get your API key. You can change these settings anytime later.</source>
        <translation>Unter %1 können Sie ein Konto erstellen und Ihren API-Schlüssel abrufen. Sie können diese Einstellungen später jederzeit ändern.</translation>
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
        <translation>Bitte geben Sie Ihren API-Schlüssel ein</translation>
    </message>
    <message>
        <source>Please enter a character ID</source>
        <translation>Bitte geben Sie eine Charakter-ID ein</translation>
    </message>
    <message>
        <source>Setup completed successfully!</source>
        <translation>Einrichtung erfolgreich abgeschlossen!</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>Fehler beim Speichern der Einstellungen: %1</translation>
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
        <translation>Wird geladen&#xa0;…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>StartupScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Fehler beim Laden der Einstellungen: %1</translation>
    </message>
    <message>
        <source>The settings are missing, but a researcher PIN is set. Enter the PIN to set up the program again.</source>
        <translation>Die Einstellungen fehlen, aber eine Versuchsleiter-PIN ist gesetzt. Geben Sie die PIN ein, um das Programm neu einzurichten.</translation>
    </message>
    <message>
        <source>Enter the PIN to set up the program again.</source>
        <translation>Geben Sie die PIN ein, um das Programm neu einzurichten.</translation>
    </message>
</context>
<context>
    <name>StorageService</name>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (und %2 weitere)</translation>
    </message>
</context>
<context>
    <name>StudyLock</name>
    <message numerus="yes">
        <source>The PIN must have at least %n character(s)</source>
        <translation>
            <numerusform>Die PIN muss mindestens %n Zeichen lang sein</numerusform>
            <numerusform>Die PIN muss mindestens %n Zeichen lang sein</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StudyLockCard</name>
    <message>
        <source>Study Lock</source>
        <translation>Studiensperre</translation>
    </message>
    <message>
        <source>Settings and Clear Chat ask for the researcher PIN first.</source>
        <translation>„Einstellungen“ und „Chat leeren“ fragen zuerst nach der Versuchsleiter-PIN.</translation>
    </message>
    <message>
        <source>Anyone at this computer can open Settings and clear the chat. Set a PIN to ask for it first.</source>
        <translation>Jede Person an diesem Computer kann die Einstellungen öffnen und den Chat leeren. Legen Sie eine PIN fest, damit vorher danach gefragt wird.</translation>
    </message>
    <message>
        <source>Researcher PIN</source>
        <translation>Versuchsleiter-PIN</translation>
    </message>
    <message>
        <source>Enter a new PIN to change it</source>
        <translation>Neue PIN eingeben, um sie zu ändern</translation>
    </message>
    <message>
        <source>At least 4 characters</source>
        <translation>Mindestens 4 Zeichen</translation>
    </message>
    <message>
        <source>Repeat PIN</source>
        <translation>PIN wiederholen</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>PIN festlegen</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>PIN entfernen</translation>
    </message>
    <message>
        <source>Keep the PIN safe. If it is lost, remove &quot;researcher_pin_set&quot; from Parlavox&apos;s preferences.json (the README says where it is) to open Settings again.</source>
        <translation>Bewahren Sie die PIN sicher auf. Geht sie verloren, entfernen Sie „researcher_pin_set“ aus der Datei preferences.json von Parlavox (wo sie liegt, steht in der README), um die Einstellungen wieder öffnen zu können.</translation>
    </message>
</context>
<context>
    <name>TranslationStatus</name>
    <message>
        <source>the DeepL account&apos;s character quota for this month is used up</source>
        <translation>Das Zeichenkontingent des DeepL-Kontos für diesen Monat ist aufgebraucht</translation>
    </message>
    <message>
        <source>DeepL refused the key, which is wrong or does not match the free-tier box</source>
        <translation>DeepL hat den Schlüssel abgelehnt; er ist falsch oder passt nicht zur Einstellung „Free-Tarif“</translation>
    </message>
    <message>
        <source>Translated copies are not being written: %1 (since %2)</source>
        <extracomment>%1 is why, %2 the local date and time it began.</extracomment>
        <translation>Übersetzte Kopien werden zurzeit nicht geschrieben: %1 (seit %2)</translation>
    </message>
</context>
</TS>
