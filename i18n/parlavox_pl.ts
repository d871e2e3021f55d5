<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AlreadyRunningWindow</name>
    <message>
        <source>Parlavox</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Parlavox</translation>
    </message>
    <message>
        <source>Parlavox is already running, but it does not answer. Close it, or end it in the task manager, and start Parlavox again.</source>
        <translation>Parlavox jest już uruchomiony, ale nie odpowiada. Zamknij go lub zakończ w menedżerze zadań, a następnie uruchom Parlavox ponownie.</translation>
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
        <translation>Zarządzanie postaciami</translation>
    </message>
    <message>
        <source>New Character ID</source>
        <translation>Nowe ID postaci</translation>
    </message>
    <message>
        <source>Enter character ID</source>
        <translation>Wprowadź ID postaci</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nazwa (opcjonalnie)</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>np. Bot Detektyw</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button: saves the new character to the list</extracomment>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Initial Prompt (optional)</source>
        <translation>Polecenie początkowe (opcjonalne)</translation>
    </message>
    <message>
        <source>First message sent when using Supervised Mode</source>
        <translation>Pierwsza wiadomość wysyłana w trybie nadzorowanym</translation>
    </message>
    <message>
        <source>Saved Characters:</source>
        <translation>Zapisane postacie:</translation>
    </message>
    <message>
        <source>Saved Characters</source>
        <translation>Zapisane postacie</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Edit name/prompt</source>
        <translation>Edytuj nazwę/polecenie</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <extracomment>Button: copies the character&apos;s ID to the clipboard</extracomment>
        <translation>Kopiuj ID</translation>
    </message>
    <message>
        <source>Use this character</source>
        <translation>Użyj tej postaci</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the character from the saved list</extracomment>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>CharacterPanelState</name>
    <message>
        <source>Failed to update: %1</source>
        <translation>Nie udało się zaktualizować: %1</translation>
    </message>
    <message>
        <source>Avatar updated</source>
        <extracomment>The character was updated.</extracomment>
        <translation>Zaktualizowano postać</translation>
    </message>
    <message>
        <source>Character ID copied</source>
        <translation>Skopiowano ID postaci</translation>
    </message>
</context>
<context>
    <name>ChatFolderDialog</name>
    <message>
        <source>Chat Files Location</source>
        <translation>Lokalizacja plików czatu</translation>
    </message>
    <message>
        <source>Chat files are saved in:</source>
        <translation>Folder plików czatu:</translation>
    </message>
    <message>
        <source>The conversation logs are .txt files; the data files for analysis, when switched on, are .csv files beside them.</source>
        <translation>Dzienniki rozmów to pliki .txt; pliki danych do analizy, jeśli są włączone, to pliki .csv obok nich.</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Kopiuj ścieżkę</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <extracomment>Button: shows the folder in the file manager</extracomment>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the dialog</extracomment>
        <translation>Zamknij</translation>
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
        <translation>Wyczyść czat</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Button: opens the settings page</extracomment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Participant ID</source>
        <translation>ID uczestnika</translation>
    </message>
    <message>
        <source>Enter participant ID for this session</source>
        <translation>Wprowadź ID uczestnika tej sesji</translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation>Pozostały czas: %1</translation>
    </message>
    <message>
        <source>Supervised Mode: Press &quot;Start Experiment&quot; to begin.</source>
        <translation>Tryb nadzorowany: naciśnij „Rozpocznij eksperyment”, aby zacząć.</translation>
    </message>
    <message>
        <source>Supervised Mode: You may now type.</source>
        <translation>Tryb nadzorowany: możesz już pisać.</translation>
    </message>
    <message>
        <source>Experiment Time Expired</source>
        <translation>Czas eksperymentu minął</translation>
    </message>
    <message>
        <source>The chat is now hidden as the time limit has been reached.</source>
        <translation>Czat został ukryty, ponieważ upłynął limit czasu.</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Myśli...</translation>
    </message>
    <message>
        <source>Start Experiment</source>
        <translation>Rozpocznij eksperyment</translation>
    </message>
    <message>
        <source>Type your message...</source>
        <translation>Wpisz wiadomość...</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the typed message</extracomment>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>This will clear all messages and start a new session with the character. Are you sure?</source>
        <translation>Wszystkie wiadomości zostaną usunięte i rozpocznie się nowa sesja z postacią. Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button: confirms removing every message</extracomment>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Turn Limit Reached</source>
        <translation>Osiągnięto limit tur</translation>
    </message>
    <message>
        <source>The chat is now hidden as the turn limit has been reached.</source>
        <translation>Czat został ukryty, ponieważ osiągnięto limit tur.</translation>
    </message>
    <message>
        <source>Continue to the questionnaire</source>
        <translation>Przejdź do kwestionariusza</translation>
    </message>
</context>
<context>
    <name>ChatScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Błąd wczytywania ustawień: %1</translation>
    </message>
    <message>
        <source>Error saving conversation: %1</source>
        <translation>Błąd zapisywania rozmowy: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Shown in the conversation in place of the character&apos;s reply.</extracomment>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Enter the PIN to clear the chat.</source>
        <translation>Wprowadź PIN, aby wyczyścić czat.</translation>
    </message>
    <message>
        <source>Enter the PIN to open Settings.</source>
        <translation>Wprowadź PIN, aby otworzyć ustawienia.</translation>
    </message>
    <message>
        <source>Chat cleared and new session started</source>
        <translation>Wyczyszczono czat i rozpoczęto nową sesję</translation>
    </message>
    <message>
        <source>Enter the PIN to go back to the previous chat.</source>
        <translation>Wprowadź PIN, aby wrócić do poprzedniego czatu.</translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation>Dziękujemy. Prosimy poinformować badacza o zakończeniu.</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DeepLSection</name>
    <message>
        <source>DeepL: Save translated copy</source>
        <translation>DeepL: zapisuj przetłumaczoną kopię</translation>
    </message>
    <message>
        <source>Create an additional file translated via DeepL</source>
        <translation>Tworzy dodatkowy plik przetłumaczony przez DeepL</translation>
    </message>
    <message>
        <source>DeepL API Key</source>
        <translation>Klucz API DeepL</translation>
    </message>
    <message>
        <source>Enter your DeepL API key</source>
        <translation>Wprowadź klucz API DeepL</translation>
    </message>
    <message>
        <source>Source Language</source>
        <translation>Język źródłowy</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Język docelowy</translation>
    </message>
    <message>
        <source>Use %1 (Free tier)</source>
        <translation>Użyj %1 (plan Free)</translation>
    </message>
</context>
<context>
    <name>EditCharacterDialog</name>
    <message>
        <source>Edit Avatar</source>
        <translation>Edytuj postać</translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation>ID postaci</translation>
    </message>
    <message>
        <source>Unique character ID</source>
        <translation>Unikatowe ID postaci</translation>
    </message>
    <message>
        <source>Display Name and Prompt</source>
        <translation>Nazwa wyświetlana i polecenie</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The character&apos;s display name</extracomment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>np. Bot Detektyw</translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation>Polecenie początkowe</translation>
    </message>
    <message>
        <source>Optional first-turn prompt (used in Supervised Mode)</source>
        <translation>Opcjonalne polecenie pierwszej tury (w trybie nadzorowanym)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: stores the edited character</extracomment>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Only %1 of %2 bytes could be written: %3</source>
        <translation>Udało się zapisać tylko %1 z %2 bajtów: %3</translation>
    </message>
    <message>
        <source>Could not flush %1 to disk: %2</source>
        <translation>Nie udało się utrwalić pliku %1 na dysku: %2</translation>
    </message>
    <message>
        <source>Could not flush the folder of %1 to disk: %2</source>
        <translation>Nie udało się utrwalić na dysku folderu pliku %1: %2</translation>
    </message>
    <message>
        <source>Could not lock %1: another copy of the program may be stuck</source>
        <translation>Nie udało się zablokować pliku %1: inna kopia programu mogła się zawiesić</translation>
    </message>
    <message>
        <source>Cannot create directory, path = &apos;%1&apos;</source>
        <translation>Nie można utworzyć folderu „%1”</translation>
    </message>
    <message>
        <source>The reply is not valid %1 text</source>
        <translation>Odpowiedź nie jest poprawnym tekstem w kodowaniu %1</translation>
    </message>
    <message>
        <source>The reply is not a JSON object</source>
        <translation>Odpowiedź nie jest obiektem JSON</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the reply is not a text</source>
        <translation>Pole „%1” w odpowiedzi nie jest tekstem</translation>
    </message>
    <message>
        <source>New character ID cannot be empty</source>
        <translation>Nowe ID postaci nie może być puste</translation>
    </message>
    <message>
        <source>Character not found</source>
        <translation>Nie znaleziono postaci</translation>
    </message>
    <message>
        <source>A character with this ID already exists</source>
        <translation>Postać o tym ID już istnieje</translation>
    </message>
    <message>
        <source>API key or Character ID not set. Please check settings.</source>
        <translation>Nie ustawiono klucza API lub ID postaci. Sprawdź ustawienia.</translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <translation>Nie udało się wysłać wiadomości: %1</translation>
    </message>
    <message>
        <source>Exception: %1</source>
        <translation>Wyjątek: %1</translation>
    </message>
    <message>
        <source>The request timed out after %1 seconds</source>
        <translation>Upłynął limit czasu żądania (%1 s)</translation>
    </message>
    <message>
        <source>The reply did not arrive in full within %1 seconds</source>
        <translation>Odpowiedź nie dotarła w całości w ciągu %1 s</translation>
    </message>
    <message>
        <source>The reply is larger than %1 MiB</source>
        <translation>Odpowiedź jest większa niż %1 MiB</translation>
    </message>
    <message>
        <source>The system credential store is not available (%1)</source>
        <translation>Systemowy magazyn poświadczeń jest niedostępny (%1)</translation>
    </message>
    <message>
        <source>Cannot append to file, path = &apos;%1&apos; (%2)</source>
        <translation>Nie można dopisać do pliku „%1” (%2)</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>Nie można usunąć folderu %1</translation>
    </message>
    <message>
        <source>Unreadable waiting entries kept aside as %1</source>
        <translation>Nieczytelne oczekujące wpisy odłożono do pliku %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Nie udało się odczytać pliku %1: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Nie udało się usunąć pliku %1: %2</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Nie udało się utworzyć folderu pliku %1</translation>
    </message>
    <message>
        <source>Could not lock %1 (another copy of the program may be stuck)</source>
        <translation>Nie udało się zablokować pliku %1 (inna kopia programu mogła się zawiesić)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Nie udało się zapisać pliku %1: %2</translation>
    </message>
    <message>
        <source>No credential store is set up</source>
        <translation>Nie skonfigurowano magazynu poświadczeń</translation>
    </message>
    <message>
        <source>No documents directory</source>
        <translation>Brak folderu Dokumenty</translation>
    </message>
    <message>
        <source>Could not lock %1: its folder cannot be written</source>
        <translation>Nie udało się zablokować pliku %1: nie można zapisywać w jego folderze</translation>
    </message>
    <message>
        <source>Could not lock %1: the disk is full</source>
        <translation>Nie udało się zablokować pliku %1: dysk jest pełny</translation>
    </message>
    <message>
        <source>Could not lock %1: the lock file could not be written</source>
        <translation>Nie udało się zablokować pliku %1: nie udało się zapisać pliku blokady</translation>
    </message>
    <message>
        <source>The log folder did not answer within %1 seconds</source>
        <translation>Folder dzienników nie odpowiedział w ciągu %1 s</translation>
    </message>
    <message>
        <source>Could not lock %1</source>
        <translation>Nie udało się zablokować pliku %1</translation>
    </message>
</context>
<context>
    <name>LogStatus</name>
    <message numerus="yes">
        <source>%n exchange(s) are waiting and will be written as soon as the log can be written.</source>
        <translation>
            <numerusform>%n wymiana czeka i zostanie zapisana, gdy tylko zapis do dziennika będzie możliwy.</numerusform>
            <numerusform>%n wymiany czekają i zostaną zapisane, gdy tylko zapis do dziennika będzie możliwy.</numerusform>
            <numerusform>%n wymian czeka i zostanie zapisanych, gdy tylko zapis do dziennika będzie możliwy.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error saving conversation: %1. %2</source>
        <translation>Błąd zapisywania rozmowy: %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n exchange(s) could not be written to the log yet: %1.</source>
        <translation>
            <numerusform>%n wymiana nie mogła jeszcze zostać zapisana w dzienniku: %1.</numerusform>
            <numerusform>%n wymiany nie mogły jeszcze zostać zapisane w dzienniku: %1.</numerusform>
            <numerusform>%n wymian nie mogło jeszcze zostać zapisanych w dzienniku: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are kept and will be written when the program starts next.</source>
        <translation>Dane zostały zachowane i zostaną zapisane przy następnym uruchomieniu programu.</translation>
    </message>
    <message>
        <source>They could not be kept for the next start either, so quitting now may lose them.</source>
        <translation>Danych nie udało się też zachować do następnego uruchomienia, więc zamknięcie programu teraz może spowodować ich utratę.</translation>
    </message>
    <message>
        <source>A reply is still coming or being logged; quitting now may leave it out of the log.</source>
        <translation>Odpowiedź jest jeszcze odbierana lub zapisywana; po zamknięciu programu teraz może jej zabraknąć w dzienniku.</translation>
    </message>
</context>
<context>
    <name>M3TopAppBar</name>
    <message>
        <source>Back</source>
        <extracomment>Button: returns to the previous page</extracomment>
        <translation>Wstecz</translation>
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
        <translation>Niezapisane wymiany</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <extracomment>Button: closes the window although exchanges are not saved yet</extracomment>
        <translation>Zamknij mimo to</translation>
    </message>
</context>
<context>
    <name>PinDialog</name>
    <message>
        <source>Researcher PIN</source>
        <translation>PIN badacza</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Button: goes on with the PIN typed</extracomment>
        <translation>Odblokuj</translation>
    </message>
</context>
<context>
    <name>PinDialogState</name>
    <message>
        <source>Wrong PIN</source>
        <translation>Błędny PIN</translation>
    </message>
    <message>
        <source>the credential store did not give it</source>
        <translation>magazyn poświadczeń go nie zwrócił</translation>
    </message>
    <message>
        <source>The researcher PIN could not be read: %1</source>
        <translation>Nie udało się odczytać PIN-u badacza: %1</translation>
    </message>
    <message>
        <source>Too many wrong tries. Try again in %1 s.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Zbyt wiele błędnych prób. Spróbuj ponownie za %1 s.</translation>
    </message>
    <message>
        <source>Wrong PIN. The count of wrong tries could not be saved: %1</source>
        <translation>Błędny PIN. Nie udało się zapisać liczby błędnych prób: %1</translation>
    </message>
</context>
<context>
    <name>QuestionnaireLink</name>
    <message>
        <source>The questionnaire link must be a whole http or https address</source>
        <translation>Link do kwestionariusza musi być pełnym adresem http lub https</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Loading settings…</source>
        <translation>Wczytywanie ustawień…</translation>
    </message>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Błąd wczytywania ustawień: %1</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <extracomment>Button: stores the settings shown</extracomment>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>API Configuration</source>
        <translation>Konfiguracja API</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Klucz API</translation>
    </message>
    <message>
        <source>Enter your Convai API key</source>
        <translation>Wprowadź klucz API Convai</translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation>Ukryj klucz API</translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation>Pokaż klucz API</translation>
    </message>
    <message>
        <source>Current Character ID</source>
        <translation>Bieżące ID postaci</translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation>Wprowadź ID postaci do rozmowy</translation>
    </message>
    <message>
        <source>Character Name (for your reference)</source>
        <translation>Nazwa postaci (pomocnicza)</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>np. Bot Detektyw</translation>
    </message>
    <message>
        <source>Initial Prompt (per character)</source>
        <translation>Polecenie początkowe postaci</translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation>Polecenie początkowe</translation>
    </message>
    <message>
        <source>Optional system-style message to send as the first turn when supervised mode is enabled</source>
        <translation>Opcjonalna wiadomość w stylu systemowym, wysyłana jako pierwsza tura, gdy włączony jest tryb nadzorowany</translation>
    </message>
    <message>
        <source>When Supervised Mode is ON, the first turn will use this prompt and the user must press Start Experiment.</source>
        <translation>Gdy przełącznik „Tryb nadzorowany” jest włączony, pierwsza tura używa tego polecenia, a użytkownik musi nacisnąć „Rozpocznij eksperyment”.</translation>
    </message>
    <message>
        <source>Chat Settings</source>
        <translation>Ustawienia czatu</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Język interfejsu</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The interface language choice that follows the system&apos;s language</extracomment>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Save Conversations</source>
        <translation>Zapisuj rozmowy</translation>
    </message>
    <message>
        <source>Save chat history to text files</source>
        <translation>Zapisuje historię czatu w plikach tekstowych</translation>
    </message>
    <message>
        <source>Also save a data file for analysis (CSV)</source>
        <translation>Zapisuj też plik danych do analizy (CSV)</translation>
    </message>
    <message>
        <source>One row per turn, failed turns included; written while Save Conversations is on</source>
        <translation>Jeden wiersz na turę, także nieudaną; zapisywany, gdy przełącznik „Zapisuj rozmowy” jest włączony</translation>
    </message>
    <message>
        <source>Supervised Mode</source>
        <translation>Tryb nadzorowany</translation>
    </message>
    <message>
        <source>Disable typing for first message; require Start Experiment</source>
        <translation>Blokuje wpisanie pierwszej wiadomości; wymaga naciśnięcia „Rozpocznij eksperyment”</translation>
    </message>
    <message>
        <source>Timed Experiment</source>
        <translation>Eksperyment na czas</translation>
    </message>
    <message>
        <source>Hide messages after time limit expires</source>
        <translation>Ukrywa wiadomości po upływie limitu czasu</translation>
    </message>
    <message>
        <source>Duration:</source>
        <extracomment>Label before the choice of the experiment&apos;s length in minutes</extracomment>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>Duration</source>
        <extracomment>Accessible name of the choice of the experiment&apos;s length in minutes</extracomment>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Unit after the experiment&apos;s length</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>Chat will be hidden after the time limit expires from the first message.</source>
        <translation>Czat zostanie ukryty po upływie limitu czasu liczonego od pierwszej wiadomości.</translation>
    </message>
    <message>
        <source>Show Chat Files Location</source>
        <translation>Pokaż lokalizację plików czatu</translation>
    </message>
    <message>
        <source>Reset &amp; Data</source>
        <translation>Reset i dane</translation>
    </message>
    <message>
        <source>Reset All Data</source>
        <translation>Resetuj wszystkie dane</translation>
    </message>
    <message>
        <source>This will clear all settings, saved characters, and preferences.</source>
        <translation>Spowoduje to wyczyszczenie wszystkich ustawień, zapisanych postaci i preferencji.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Chat Format:</source>
        <translation>Format czatu:</translation>
    </message>
    <message>
        <source>Files are saved as: chat_[participantID]_YYYY-MM-DD.txt</source>
        <extracomment>Keep the pattern chat_[participantID]_YYYY-MM-DD.txt as it is: the files are named so</extracomment>
        <translation>Pliki są zapisywane jako: chat_[participantID]_YYYY-MM-DD.txt</translation>
    </message>
    <message>
        <source>With the data file on, each turn is also a row of chat_[participantID]_YYYY-MM-DD.csv.</source>
        <extracomment>Keep the file name pattern as it is: the files are named so</extracomment>
        <translation>Gdy plik danych jest włączony, każda tura jest też wierszem pliku chat_[participantID]_YYYY-MM-DD.csv.</translation>
    </message>
    <message>
        <source>This will delete all settings, saved characters, and chat files. This action cannot be undone. Are you sure?</source>
        <translation>Spowoduje to usunięcie wszystkich ustawień, zapisanych postaci i plików czatu. Tej operacji nie można cofnąć. Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Resetuj wszystko</translation>
    </message>
    <message>
        <source>Turn Limit</source>
        <translation>Limit tur</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The turn limit choice for sessions of any length</extracomment>
        <translation>Bez limitu</translation>
    </message>
    <message numerus="yes">
        <source>%n participant message(s)</source>
        <translation>
            <numerusform>%n wiadomość uczestnika</numerusform>
            <numerusform>%n wiadomości uczestnika</numerusform>
            <numerusform>%n wiadomości uczestnika</numerusform>
        </translation>
    </message>
    <message>
        <source>The chat is hidden once the reply to the last allowed message has come; Clear Chat starts a new count.</source>
        <translation>Czat zostaje ukryty, gdy nadejdzie odpowiedź na ostatnią dozwoloną wiadomość; „Wyczyść czat” rozpoczyna nowe liczenie.</translation>
    </message>
    <message>
        <source>Minimum Reply Time</source>
        <translation>Minimalny czas odpowiedzi</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The minimum reply time choice that shows each reply as soon as it comes</extracomment>
        <translation>Brak</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>A faster reply waits, with Thinking... shown, until this time has passed since the message was sent, so that every participant sees the same wait. The data file keeps the real reply time.</source>
        <translation>Szybsza odpowiedź czeka, z widocznym „Myśli...”, aż od wysłania wiadomości minie ten czas, tak aby każdy uczestnik czekał tak samo. Plik danych zachowuje rzeczywisty czas odpowiedzi.</translation>
    </message>
    <message>
        <source>End Text</source>
        <translation>Tekst końcowy</translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation>Dziękujemy. Prosimy poinformować badacza o zakończeniu.</translation>
    </message>
    <message>
        <source>Questionnaire Link</source>
        <translation>Link do kwestionariusza</translation>
    </message>
    <message>
        <source>Shown when a session ends, with the button Continue to the questionnaire. {participant} and {condition} in the link are replaced by the participant&apos;s ID and condition; only http and https addresses open.</source>
        <extracomment>Keep {participant} and {condition} as they are: they are replaced in the link</extracomment>
        <translation>Wyświetlany po zakończeniu sesji, z przyciskiem „Przejdź do kwestionariusza”. {participant} i {condition} w linku są zastępowane identyfikatorem i warunkiem uczestnika; otwierane są tylko adresy http i https.</translation>
    </message>
</context>
<context>
    <name>SettingsScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Błąd wczytywania ustawień: %1</translation>
    </message>
    <message>
        <source>Settings are still loading; nothing was saved</source>
        <translation>Ustawienia jeszcze się wczytują; niczego nie zapisano</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>Błąd zapisywania ustawień: %1</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>Ustawienia zostały zapisane!</translation>
    </message>
    <message>
        <source>The PINs do not match</source>
        <translation>Kody PIN nie są zgodne</translation>
    </message>
    <message>
        <source>Error saving the PIN: %1</source>
        <translation>Błąd zapisywania PIN-u: %1</translation>
    </message>
    <message>
        <source>Researcher PIN set</source>
        <extracomment>&quot;set&quot; as in: a PIN has been chosen.</extracomment>
        <translation>Ustawiono PIN badacza</translation>
    </message>
    <message>
        <source>Error removing the PIN: %1</source>
        <translation>Błąd usuwania PIN-u: %1</translation>
    </message>
    <message>
        <source>Researcher PIN removed</source>
        <translation>Usunięto PIN badacza</translation>
    </message>
    <message>
        <source>Error resetting data: %1</source>
        <translation>Błąd resetowania danych: %1</translation>
    </message>
    <message>
        <source>All data has been reset</source>
        <translation>Zresetowano wszystkie dane</translation>
    </message>
    <message>
        <source>Path copied to clipboard</source>
        <translation>Skopiowano ścieżkę do schowka</translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation>Nie udało się utworzyć folderu: %1</translation>
    </message>
    <message>
        <source>Could not open the folder: %1</source>
        <translation>Nie udało się otworzyć folderu: %1</translation>
    </message>
</context>
<context>
    <name>SetupCheckSection</name>
    <message>
        <source>Check Setup</source>
        <translation>Sprawdź konfigurację</translation>
    </message>
    <message>
        <source>Use this name</source>
        <translation>Użyj tej nazwy</translation>
    </message>
</context>
<context>
    <name>SetupCheckState</name>
    <message>
        <source>Convai: enter the API key first</source>
        <translation>Convai: najpierw wprowadź klucz API</translation>
    </message>
    <message>
        <source>Convai: enter the Current Character ID first</source>
        <translation>Convai: najpierw wypełnij pole „Bieżące ID postaci”</translation>
    </message>
    <message>
        <source>Convai: character found: %1</source>
        <translation>Convai: znaleziono postać: %1</translation>
    </message>
    <message>
        <source>Convai: the API key was refused; check that it is typed in full</source>
        <translation>Convai: klucz API został odrzucony; sprawdź, czy wpisano go w całości</translation>
    </message>
    <message>
        <source>Convai: no character has this ID on this account</source>
        <translation>Convai: na tym koncie nie ma postaci o tym ID</translation>
    </message>
    <message>
        <source>Convai: this account&apos;s plan has no access to the character API, so the character could not be looked up</source>
        <translation>Convai: plan tego konta nie daje dostępu do API postaci, więc nie udało się wyszukać postaci</translation>
    </message>
    <message>
        <source>Convai: no connection (%1)</source>
        <translation>Convai: brak połączenia (%1)</translation>
    </message>
    <message>
        <source>Convai: unexpected answer (%1)</source>
        <translation>Convai: nieoczekiwana odpowiedź (%1)</translation>
    </message>
    <message>
        <source>DeepL: enter the DeepL API key first</source>
        <translation>DeepL: najpierw wprowadź klucz API DeepL</translation>
    </message>
    <message>
        <source>DeepL: key works, %1 of %2 characters used this month</source>
        <translation>DeepL: klucz działa, w tym miesiącu wykorzystano %1 z %2 znaków</translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the paid host. This is a Free key: tick the free-tier box</source>
        <translation>DeepL: płatny serwer odrzucił klucz. To klucz Free: zaznacz pole „Użyj … (plan Free)”</translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the free-tier host. This is a Pro key: untick the free-tier box</source>
        <translation>DeepL: serwer planu Free odrzucił klucz. To klucz Pro: odznacz pole „Użyj … (plan Free)”</translation>
    </message>
    <message>
        <source>DeepL: the key was refused; check that it is typed in full</source>
        <translation>DeepL: klucz został odrzucony; sprawdź, czy wpisano go w całości</translation>
    </message>
    <message>
        <source>DeepL: the key works, but this month&apos;s character quota is used up</source>
        <translation>DeepL: klucz działa, ale limit znaków na ten miesiąc został wyczerpany</translation>
    </message>
    <message>
        <source>DeepL: too many requests just now; try again in a minute</source>
        <translation>DeepL: w tej chwili zbyt wiele żądań; spróbuj ponownie za minutę</translation>
    </message>
    <message>
        <source>DeepL: no connection (%1)</source>
        <translation>DeepL: brak połączenia (%1)</translation>
    </message>
    <message>
        <source>DeepL: unexpected answer (%1)</source>
        <translation>DeepL: nieoczekiwana odpowiedź (%1)</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>Welcome to Zelvora!</source>
        <translation>Witamy w Zelvora!</translation>
    </message>
    <message>
        <source>Step 1: API Key</source>
        <translation>Krok 1: klucz API</translation>
    </message>
    <message>
        <source>Get your API key from %1</source>
        <translation>Klucz API uzyskasz na stronie %1</translation>
    </message>
    <message>
        <source>Convai API Key</source>
        <translation>Klucz API Convai</translation>
    </message>
    <message>
        <source>Enter your API key</source>
        <translation>Wprowadź klucz API</translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation>Ukryj klucz API</translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation>Pokaż klucz API</translation>
    </message>
    <message>
        <source>Step 2: Choose a Character</source>
        <translation>Krok 2: wybierz postać</translation>
    </message>
    <message>
        <source>Find character IDs in your Convai dashboard</source>
        <translation>ID postaci znajdziesz w panelu Convai</translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation>ID postaci</translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation>Wprowadź ID postaci do rozmowy</translation>
    </message>
    <message>
        <source>Visit %1 to create your account and get your API key. You can change these settings anytime later.</source>
        <translation>Odwiedź stronę %1, aby utworzyć konto i uzyskać klucz API. Te ustawienia możesz później zmienić w dowolnej chwili.</translation>
    </message>
    <message>
        <source>Start Chatting</source>
        <translation>Rozpocznij czat</translation>
    </message>
</context>
<context>
    <name>SetupScreenState</name>
    <message>
        <source>Please enter your API key</source>
        <translation>Wprowadź klucz API</translation>
    </message>
    <message>
        <source>Please enter a character ID</source>
        <translation>Wprowadź ID postaci</translation>
    </message>
    <message>
        <source>Setup completed successfully!</source>
        <translation>Konfiguracja zakończona pomyślnie!</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>Błąd zapisywania ustawień: %1</translation>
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
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów próbę</translation>
    </message>
</context>
<context>
    <name>StartupScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Błąd wczytywania ustawień: %1</translation>
    </message>
    <message>
        <source>The settings are missing, but a researcher PIN is set. Enter the PIN to set up the program again.</source>
        <translation>Brakuje ustawień, ale ustawiono PIN badacza. Wprowadź PIN, aby ponownie skonfigurować program.</translation>
    </message>
    <message>
        <source>Enter the PIN to set up the program again.</source>
        <translation>Wprowadź PIN, aby ponownie skonfigurować program.</translation>
    </message>
</context>
<context>
    <name>StorageService</name>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (i jeszcze %2)</translation>
    </message>
</context>
<context>
    <name>StudyLock</name>
    <message numerus="yes">
        <source>The PIN must have at least %n character(s)</source>
        <translation>
            <numerusform>PIN musi mieć co najmniej %n znak</numerusform>
            <numerusform>PIN musi mieć co najmniej %n znaki</numerusform>
            <numerusform>PIN musi mieć co najmniej %n znaków</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StudyLockCard</name>
    <message>
        <source>Study Lock</source>
        <translation>Blokada badania</translation>
    </message>
    <message>
        <source>Settings and Clear Chat ask for the researcher PIN first.</source>
        <translation>Przyciski „Ustawienia” i „Wyczyść czat” najpierw wymagają PIN-u badacza.</translation>
    </message>
    <message>
        <source>Anyone at this computer can open Settings and clear the chat. Set a PIN to ask for it first.</source>
        <translation>Każdy przy tym komputerze może otworzyć ustawienia i wyczyścić czat. Ustaw PIN, aby program najpierw o niego prosił.</translation>
    </message>
    <message>
        <source>Researcher PIN</source>
        <translation>PIN badacza</translation>
    </message>
    <message>
        <source>Enter a new PIN to change it</source>
        <translation>Wprowadź nowy PIN, aby go zmienić</translation>
    </message>
    <message>
        <source>At least 4 characters</source>
        <translation>Co najmniej 4 znaki</translation>
    </message>
    <message>
        <source>Repeat PIN</source>
        <translation>Powtórz PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Ustaw PIN</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>Usuń PIN</translation>
    </message>
    <message>
        <source>Keep the PIN safe. If it is lost, remove &quot;researcher_pin_set&quot; from Parlavox&apos;s preferences.json (the README says where it is) to open Settings again.</source>
        <translation>Przechowuj PIN w bezpiecznym miejscu. Jeśli go zgubisz, usuń „researcher_pin_set” z pliku preferences.json programu Parlavox (jego położenie podaje plik README), aby znów otworzyć ustawienia.</translation>
    </message>
</context>
<context>
    <name>TranslationStatus</name>
    <message>
        <source>the DeepL account&apos;s character quota for this month is used up</source>
        <translation>wyczerpano limit znaków konta DeepL na ten miesiąc</translation>
    </message>
    <message>
        <source>DeepL refused the key, which is wrong or does not match the free-tier box</source>
        <translation>DeepL odrzucił klucz, który jest błędny lub nie pasuje do ustawienia pola „Użyj … (plan Free)”</translation>
    </message>
    <message>
        <source>Translated copies are not being written: %1 (since %2)</source>
        <extracomment>%1 is why, %2 the local date and time it began.</extracomment>
        <translation>Przetłumaczone kopie nie są zapisywane: %1 (od %2)</translation>
    </message>
</context>
</TS>
