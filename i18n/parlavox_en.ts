<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AlreadyRunningWindow</name>
    <message>
        <source>Parlavox</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parlavox is already running, but it does not answer. Close it, or end it in the task manager, and start Parlavox again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button: closes the message and ends this start</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharacterPanel</name>
    <message>
        <source>Character Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Character ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter character ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button: saves the new character to the list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Prompt (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First message sent when using Supervised Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved Characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit name/prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy ID</source>
        <extracomment>Button: copies the character&apos;s ID to the clipboard</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the character from the saved list</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharacterPanelState</name>
    <message>
        <source>Failed to update: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar updated</source>
        <extracomment>The character was updated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character ID copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChatFolderDialog</name>
    <message>
        <source>Chat Files Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat files are saved in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversation logs are .txt files; the data files for analysis, when switched on, are .csv files beside them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <extracomment>Button: shows the folder in the file manager</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the dialog</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChatScreen</name>
    <message>
        <source>Parlavox</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Chat</source>
        <extracomment>Button: removes every message of the conversation</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Button: opens the settings page</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Participant ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter participant ID for this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supervised Mode: Press &quot;Start Experiment&quot; to begin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supervised Mode: You may now type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment Time Expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chat is now hidden as the time limit has been reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your message...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the typed message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will clear all messages and start a new session with the character. Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button: confirms removing every message</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Limit Reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chat is now hidden as the turn limit has been reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue to the questionnaire</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChatScreenState</name>
    <message>
        <source>Error saving conversation: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Shown in the conversation in place of the character&apos;s reply.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat cleared and new session started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the PIN to clear the chat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the PIN to open Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the PIN to go back to the previous chat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeepLSection</name>
    <message>
        <source>DeepL: Save translated copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create an additional file translated via DeepL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeepL API Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your DeepL API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use %1 (Free tier)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditCharacterDialog</name>
    <message>
        <source>Edit Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique character ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Name and Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The character&apos;s display name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional first-turn prompt (used in Supervised Mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: stores the edited character</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Only %1 of %2 bytes could be written: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not flush %1 to disk: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not flush the folder of %1 to disk: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not lock %1: another copy of the program may be stuck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reply is not valid %1 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reply is not a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the reply is not a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request timed out after %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New character ID cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A character with this ID already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API key or Character ID not set. Please check settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system credential store is not available (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not lock %1 (another copy of the program may be stuck)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No credential store is set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create directory, path = &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot append to file, path = &apos;%1&apos; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No documents directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reply did not arrive in full within %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reply is larger than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreadable waiting entries kept aside as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not lock %1: its folder cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not lock %1: the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not lock %1: the lock file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log folder did not answer within %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not lock %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogStatus</name>
    <message>
        <source>Error saving conversation: %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They are kept and will be written when the program starts next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They could not be kept for the next start either, so quitting now may lose them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A reply is still coming or being logged; quitting now may leave it out of the log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n exchange(s) are waiting and will be written as soon as the log can be written.</source>
        <translation>
            <numerusform>%n exchange is waiting and will be written as soon as the log can be written.</numerusform>
            <numerusform>%n exchanges are waiting and will be written as soon as the log can be written.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n exchange(s) could not be written to the log yet: %1.</source>
        <translation>
            <numerusform>%n exchange could not be written to the log yet: %1.</numerusform>
            <numerusform>%n exchanges could not be written to the log yet: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>M3TopAppBar</name>
    <message>
        <source>Back</source>
        <extracomment>Button: returns to the previous page</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainApp</name>
    <message>
        <source>Parlavox</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchanges not yet saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <extracomment>Button: closes the window although exchanges are not saved yet</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinDialog</name>
    <message>
        <source>Researcher PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Button: goes on with the PIN typed</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinDialogState</name>
    <message>
        <source>Wrong PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many wrong tries. Try again in %1 s.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the credential store did not give it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The researcher PIN could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong PIN. The count of wrong tries could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionnaireLink</name>
    <message>
        <source>The questionnaire link must be a whole http or https address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings</source>
        <extracomment>Button: stores the settings shown</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your Convai API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Character ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Name (for your reference)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Prompt (per character)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional system-style message to send as the first turn when supervised mode is enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Supervised Mode is ON, the first turn will use this prompt and the user must press Start Experiment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Conversations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save chat history to text files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supervised Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable typing for first message; require Start Experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed Experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide messages after time limit expires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <extracomment>Label before the choice of the experiment&apos;s length in minutes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <extracomment>Accessible name of the choice of the experiment&apos;s length in minutes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Unit after the experiment&apos;s length</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat will be hidden after the time limit expires from the first message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Chat Files Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset &amp; Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will clear all settings, saved characters, and preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files are saved as: chat_[participantID]_YYYY-MM-DD.txt</source>
        <extracomment>Keep the pattern chat_[participantID]_YYYY-MM-DD.txt as it is: the files are named so</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will delete all settings, saved characters, and chat files. This action cannot be undone. Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also save a data file for analysis (CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One row per turn, failed turns included; written while Save Conversations is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the data file on, each turn is also a row of chat_[participantID]_YYYY-MM-DD.csv.</source>
        <extracomment>Keep the file name pattern as it is: the files are named so</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The interface language choice that follows the system&apos;s language</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The turn limit choice for sessions of any length</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n participant message(s)</source>
        <translation>
            <numerusform>%n participant message</numerusform>
            <numerusform>%n participant messages</numerusform>
        </translation>
    </message>
    <message>
        <source>The chat is hidden once the reply to the last allowed message has come; Clear Chat starts a new count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Reply Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The minimum reply time choice that shows each reply as soon as it comes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>A faster reply waits, with Thinking... shown, until this time has passed since the message was sent, so that every participant sees the same wait. The data file keeps the real reply time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questionnaire Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown when a session ends, with the button Continue to the questionnaire. {participant} and {condition} in the link are replaced by the participant&apos;s ID and condition; only http and https addresses open.</source>
        <extracomment>Keep {participant} and {condition} as they are: they are replaced in the link</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings are still loading; nothing was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PINs do not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving the PIN: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Researcher PIN set</source>
        <extracomment>&quot;set&quot; as in: a PIN has been chosen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error removing the PIN: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Researcher PIN removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error resetting data: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All data has been reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path copied to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupCheckSection</name>
    <message>
        <source>Check Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupCheckState</name>
    <message>
        <source>Convai: enter the API key first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convai: enter the Current Character ID first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convai: character found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convai: the API key was refused; check that it is typed in full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convai: no character has this ID on this account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convai: this account&apos;s plan has no access to the character API, so the character could not be looked up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convai: no connection (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convai: unexpected answer (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeepL: enter the DeepL API key first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeepL: key works, %1 of %2 characters used this month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the paid host. This is a Free key: tick the free-tier box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the free-tier host. This is a Pro key: untick the free-tier box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeepL: the key was refused; check that it is typed in full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeepL: the key works, but this month&apos;s character quota is used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeepL: too many requests just now; try again in a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeepL: no connection (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeepL: unexpected answer (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>Welcome to Zelvora!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1: API Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get your API key from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convai API Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2: Choose a Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find character IDs in your Convai dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit %1 to create your account and get your API key. You can change these settings anytime later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Chatting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupScreenState</name>
    <message>
        <source>Please enter your API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a character ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup completed successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupScreen</name>
    <message>
        <source>Parlavox</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings are missing, but a researcher PIN is set. Enter the PIN to set up the program again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the PIN to set up the program again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorageService</name>
    <message>
        <source>%1 (and %2 more)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StudyLock</name>
    <message numerus="yes">
        <source>The PIN must have at least %n character(s)</source>
        <translation>
            <numerusform>The PIN must have at least %n character</numerusform>
            <numerusform>The PIN must have at least %n characters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StudyLockCard</name>
    <message>
        <source>Study Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings and Clear Chat ask for the researcher PIN first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone at this computer can open Settings and clear the chat. Set a PIN to ask for it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Researcher PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a new PIN to change it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 4 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the PIN safe. If it is lost, remove &quot;researcher_pin_set&quot; from Parlavox&apos;s preferences.json (the README says where it is) to open Settings again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslationStatus</name>
    <message>
        <source>the DeepL account&apos;s character quota for this month is used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeepL refused the key, which is wrong or does not match the free-tier box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translated copies are not being written: %1 (since %2)</source>
        <extracomment>%1 is why, %2 the local date and time it began.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
