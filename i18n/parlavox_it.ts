<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AlreadyRunningWindow</name>
    <message>
        <source>Parlavox</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Parlavox</translation>
    </message>
    <message>
        <source>Parlavox is already running, but it does not answer. Close it, or end it in the task manager, and start Parlavox again.</source>
        <translation>Parlavox è già in esecuzione, ma non risponde. Chiudilo, o terminalo dal gestore attività, e avvia di nuovo Parlavox.</translation>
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
        <translation>Gestione personaggi</translation>
    </message>
    <message>
        <source>New Character ID</source>
        <translation>ID nuovo personaggio</translation>
    </message>
    <message>
        <source>Enter character ID</source>
        <translation>Inserisci l&apos;ID personaggio</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nome (facoltativo)</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>es. Bot Detective</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button: saves the new character to the list</extracomment>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Initial Prompt (optional)</source>
        <translation>Prompt iniziale (facoltativo)</translation>
    </message>
    <message>
        <source>First message sent when using Supervised Mode</source>
        <translation>Primo messaggio inviato in “Modalità supervisionata”</translation>
    </message>
    <message>
        <source>Saved Characters:</source>
        <translation>Personaggi salvati:</translation>
    </message>
    <message>
        <source>Saved Characters</source>
        <translation>Personaggi salvati</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Edit name/prompt</source>
        <translation>Modifica nome/prompt</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <extracomment>Button: copies the character&apos;s ID to the clipboard</extracomment>
        <translation>Copia ID</translation>
    </message>
    <message>
        <source>Use this character</source>
        <translation>Usa questo personaggio</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the character from the saved list</extracomment>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>CharacterPanelState</name>
    <message>
        <source>Failed to update: %1</source>
        <translation>Aggiornamento non riuscito: %1</translation>
    </message>
    <message>
        <source>Avatar updated</source>
        <extracomment>The character was updated.</extracomment>
        <translation>Personaggio aggiornato</translation>
    </message>
    <message>
        <source>Character ID copied</source>
        <translation>ID personaggio copiato</translation>
    </message>
</context>
<context>
    <name>ChatFolderDialog</name>
    <message>
        <source>Chat Files Location</source>
        <translation>Posizione dei file della chat</translation>
    </message>
    <message>
        <source>Chat files are saved in:</source>
        <translation>I file della chat sono salvati in:</translation>
    </message>
    <message>
        <source>The conversation logs are .txt files; the data files for analysis, when switched on, are .csv files beside them.</source>
        <translation>I registri delle conversazioni sono file .txt; i file di dati per l&apos;analisi, se attivati, sono file .csv nella stessa cartella.</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copia percorso</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <extracomment>Button: shows the folder in the file manager</extracomment>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the dialog</extracomment>
        <translation>Chiudi</translation>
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
        <translation>Cancella chat</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Button: opens the settings page</extracomment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Participant ID</source>
        <translation>ID partecipante</translation>
    </message>
    <message>
        <source>Enter participant ID for this session</source>
        <translation>Inserisci l&apos;ID partecipante per questa sessione</translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation>Tempo rimanente: %1</translation>
    </message>
    <message>
        <source>Supervised Mode: Press &quot;Start Experiment&quot; to begin.</source>
        <translation>Modalità supervisionata: premi “Avvia esperimento” per iniziare.</translation>
    </message>
    <message>
        <source>Supervised Mode: You may now type.</source>
        <translation>Modalità supervisionata: ora puoi scrivere.</translation>
    </message>
    <message>
        <source>Experiment Time Expired</source>
        <translation>Tempo dell&apos;esperimento scaduto</translation>
    </message>
    <message>
        <source>The chat is now hidden as the time limit has been reached.</source>
        <translation>La chat è stata nascosta perché è stato raggiunto il limite di tempo.</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Sta pensando...</translation>
    </message>
    <message>
        <source>Start Experiment</source>
        <translation>Avvia esperimento</translation>
    </message>
    <message>
        <source>Type your message...</source>
        <translation>Scrivi un messaggio...</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the typed message</extracomment>
        <translation>Invia</translation>
    </message>
    <message>
        <source>This will clear all messages and start a new session with the character. Are you sure?</source>
        <translation>Tutti i messaggi verranno cancellati e sarà avviata una nuova sessione con il personaggio. Vuoi continuare?</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button: confirms removing every message</extracomment>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Turn Limit Reached</source>
        <translation>Limite di turni raggiunto</translation>
    </message>
    <message>
        <source>The chat is now hidden as the turn limit has been reached.</source>
        <translation>La chat è stata nascosta perché è stato raggiunto il limite di turni.</translation>
    </message>
    <message>
        <source>Continue to the questionnaire</source>
        <translation>Continua al questionario</translation>
    </message>
</context>
<context>
    <name>ChatScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Errore durante il caricamento delle impostazioni: %1</translation>
    </message>
    <message>
        <source>Error saving conversation: %1</source>
        <translation>Errore durante il salvataggio della conversazione: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Shown in the conversation in place of the character&apos;s reply.</extracomment>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Enter the PIN to clear the chat.</source>
        <translation>Inserisci il PIN per cancellare la chat.</translation>
    </message>
    <message>
        <source>Enter the PIN to open Settings.</source>
        <translation>Inserisci il PIN per aprire le Impostazioni.</translation>
    </message>
    <message>
        <source>Chat cleared and new session started</source>
        <translation>Chat cancellata e nuova sessione avviata</translation>
    </message>
    <message>
        <source>Enter the PIN to go back to the previous chat.</source>
        <translation>Inserisci il PIN per tornare alla chat precedente.</translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation>Grazie. Comunichi al ricercatore di aver finito.</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DeepLSection</name>
    <message>
        <source>DeepL: Save translated copy</source>
        <translation>DeepL: salva una copia tradotta</translation>
    </message>
    <message>
        <source>Create an additional file translated via DeepL</source>
        <translation>Crea un file aggiuntivo tradotto con DeepL</translation>
    </message>
    <message>
        <source>DeepL API Key</source>
        <translation>Chiave API DeepL</translation>
    </message>
    <message>
        <source>Enter your DeepL API key</source>
        <translation>Inserisci la chiave API DeepL</translation>
    </message>
    <message>
        <source>Source Language</source>
        <translation>Lingua di partenza</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Lingua di arrivo</translation>
    </message>
    <message>
        <source>Use %1 (Free tier)</source>
        <translation>Usa %1 (piano gratuito)</translation>
    </message>
</context>
<context>
    <name>EditCharacterDialog</name>
    <message>
        <source>Edit Avatar</source>
        <translation>Modifica personaggio</translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation>ID personaggio</translation>
    </message>
    <message>
        <source>Unique character ID</source>
        <translation>ID univoco del personaggio</translation>
    </message>
    <message>
        <source>Display Name and Prompt</source>
        <translation>Nome visualizzato e prompt</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The character&apos;s display name</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>es. Bot Detective</translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation>Prompt iniziale</translation>
    </message>
    <message>
        <source>Optional first-turn prompt (used in Supervised Mode)</source>
        <translation>Prompt facoltativo del primo turno (in “Modalità supervisionata”)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: stores the edited character</extracomment>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Only %1 of %2 bytes could be written: %3</source>
        <translation>Scritti solo %1 byte su %2: %3</translation>
    </message>
    <message>
        <source>Could not flush %1 to disk: %2</source>
        <translation>Impossibile completare la scrittura di %1 su disco: %2</translation>
    </message>
    <message>
        <source>Could not flush the folder of %1 to disk: %2</source>
        <translation>Impossibile completare la scrittura su disco della cartella di %1: %2</translation>
    </message>
    <message>
        <source>Could not lock %1: another copy of the program may be stuck</source>
        <translation>Impossibile bloccare %1: un&apos;altra copia del programma potrebbe non rispondere</translation>
    </message>
    <message>
        <source>Cannot create directory, path = &apos;%1&apos;</source>
        <translation>Impossibile creare la cartella, percorso = &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The reply is not valid %1 text</source>
        <translation>La risposta non è un testo %1 valido</translation>
    </message>
    <message>
        <source>The reply is not a JSON object</source>
        <translation>La risposta non è un oggetto JSON</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the reply is not a text</source>
        <translation>Il campo “%1” della risposta non è un testo</translation>
    </message>
    <message>
        <source>New character ID cannot be empty</source>
        <translation>L&apos;ID del nuovo personaggio non può essere vuoto</translation>
    </message>
    <message>
        <source>Character not found</source>
        <translation>Personaggio non trovato</translation>
    </message>
    <message>
        <source>A character with this ID already exists</source>
        <translation>Esiste già un personaggio con questo ID</translation>
    </message>
    <message>
        <source>API key or Character ID not set. Please check settings.</source>
        <translation>Chiave API o ID personaggio non impostati. Controlla le impostazioni.</translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <translation>Invio del messaggio non riuscito: %1</translation>
    </message>
    <message>
        <source>Exception: %1</source>
        <translation>Eccezione: %1</translation>
    </message>
    <message>
        <source>The request timed out after %1 seconds</source>
        <translation>Nessuna risposta alla richiesta entro %1 secondi</translation>
    </message>
    <message>
        <source>The reply did not arrive in full within %1 seconds</source>
        <translation>La risposta non è arrivata completa entro %1 secondi</translation>
    </message>
    <message>
        <source>The reply is larger than %1 MiB</source>
        <translation>La risposta supera %1 MiB</translation>
    </message>
    <message>
        <source>The system credential store is not available (%1)</source>
        <translation>L&apos;archivio delle credenziali di sistema non è disponibile (%1)</translation>
    </message>
    <message>
        <source>Cannot append to file, path = &apos;%1&apos; (%2)</source>
        <translation>Impossibile aggiungere dati al file, percorso = &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>Impossibile rimuovere %1</translation>
    </message>
    <message>
        <source>Unreadable waiting entries kept aside as %1</source>
        <translation>Voci in attesa illeggibili, conservate a parte come %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Impossibile eliminare %1: %2</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Impossibile creare la cartella di %1</translation>
    </message>
    <message>
        <source>Could not lock %1 (another copy of the program may be stuck)</source>
        <translation>Impossibile bloccare %1 (un&apos;altra copia del programma potrebbe non rispondere)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>No credential store is set up</source>
        <translation>Nessun archivio delle credenziali configurato</translation>
    </message>
    <message>
        <source>No documents directory</source>
        <translation>Cartella Documenti non trovata</translation>
    </message>
    <message>
        <source>Could not lock %1: its folder cannot be written</source>
        <translation>Impossibile bloccare %1: la sua cartella non è scrivibile</translation>
    </message>
    <message>
        <source>Could not lock %1: the disk is full</source>
        <translation>Impossibile bloccare %1: il disco è pieno</translation>
    </message>
    <message>
        <source>Could not lock %1: the lock file could not be written</source>
        <translation>Impossibile bloccare %1: non è stato possibile scrivere il file di blocco</translation>
    </message>
    <message>
        <source>The log folder did not answer within %1 seconds</source>
        <translation>La cartella dei registri non ha risposto entro %1 secondi</translation>
    </message>
    <message>
        <source>Could not lock %1</source>
        <translation>Impossibile bloccare %1</translation>
    </message>
</context>
<context>
    <name>LogStatus</name>
    <message numerus="yes">
        <source>%n exchange(s) are waiting and will be written as soon as the log can be written.</source>
        <translation>
            <numerusform>%n scambio è in attesa e verrà scritto appena sarà possibile scrivere nel registro.</numerusform>
            <numerusform>%n scambi sono in attesa e verranno scritti appena sarà possibile scrivere nel registro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error saving conversation: %1. %2</source>
        <translation>Errore durante il salvataggio della conversazione: %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n exchange(s) could not be written to the log yet: %1.</source>
        <translation>
            <numerusform>Non è stato ancora possibile scrivere %n scambio nel registro: %1.</numerusform>
            <numerusform>Non è stato ancora possibile scrivere %n scambi nel registro: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are kept and will be written when the program starts next.</source>
        <translation>Tutto resta conservato e verrà scritto al prossimo avvio del programma.</translation>
    </message>
    <message>
        <source>They could not be kept for the next start either, so quitting now may lose them.</source>
        <translation>Nemmeno la conservazione per il prossimo avvio è riuscita: uscendo ora si rischia di perdere ciò che non è stato scritto.</translation>
    </message>
    <message>
        <source>A reply is still coming or being logged; quitting now may leave it out of the log.</source>
        <translation>Una risposta è ancora in arrivo o in fase di registrazione; uscendo ora potrebbe mancare nel registro.</translation>
    </message>
</context>
<context>
    <name>M3TopAppBar</name>
    <message>
        <source>Back</source>
        <extracomment>Button: returns to the previous page</extracomment>
        <translation>Indietro</translation>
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
        <translation>Scambi non ancora salvati</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <extracomment>Button: closes the window although exchanges are not saved yet</extracomment>
        <translation>Esci comunque</translation>
    </message>
</context>
<context>
    <name>PinDialog</name>
    <message>
        <source>Researcher PIN</source>
        <translation>PIN del ricercatore</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Button: goes on with the PIN typed</extracomment>
        <translation>Sblocca</translation>
    </message>
</context>
<context>
    <name>PinDialogState</name>
    <message>
        <source>Wrong PIN</source>
        <translation>PIN errato</translation>
    </message>
    <message>
        <source>the credential store did not give it</source>
        <translation>l&apos;archivio delle credenziali non l&apos;ha fornito</translation>
    </message>
    <message>
        <source>The researcher PIN could not be read: %1</source>
        <translation>Impossibile leggere il PIN del ricercatore: %1</translation>
    </message>
    <message>
        <source>Too many wrong tries. Try again in %1 s.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Troppi tentativi errati. Riprova tra %1 s.</translation>
    </message>
    <message>
        <source>Wrong PIN. The count of wrong tries could not be saved: %1</source>
        <translation>PIN errato. Non è stato possibile salvare il numero di tentativi errati: %1</translation>
    </message>
</context>
<context>
    <name>QuestionnaireLink</name>
    <message>
        <source>The questionnaire link must be a whole http or https address</source>
        <translation>Il link del questionario deve essere un indirizzo http o https completo</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Loading settings…</source>
        <translation>Caricamento impostazioni…</translation>
    </message>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Errore durante il caricamento delle impostazioni: %1</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <extracomment>Button: stores the settings shown</extracomment>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>API Configuration</source>
        <translation>Configurazione API</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Chiave API</translation>
    </message>
    <message>
        <source>Enter your Convai API key</source>
        <translation>Inserisci la chiave API Convai</translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation>Nascondi chiave API</translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation>Mostra chiave API</translation>
    </message>
    <message>
        <source>Current Character ID</source>
        <translation>ID personaggio attuale</translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation>Inserisci l&apos;ID del personaggio per la chat</translation>
    </message>
    <message>
        <source>Character Name (for your reference)</source>
        <translation>Nome personaggio (come promemoria)</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>es. Bot Detective</translation>
    </message>
    <message>
        <source>Initial Prompt (per character)</source>
        <translation>Prompt iniziale (per personaggio)</translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation>Prompt iniziale</translation>
    </message>
    <message>
        <source>Optional system-style message to send as the first turn when supervised mode is enabled</source>
        <translation>Messaggio facoltativo, in stile di sistema, da inviare come primo turno quando “Modalità supervisionata” è attiva</translation>
    </message>
    <message>
        <source>When Supervised Mode is ON, the first turn will use this prompt and the user must press Start Experiment.</source>
        <translation>Quando “Modalità supervisionata” è attiva, il primo turno usa questo prompt e l&apos;utente deve premere “Avvia esperimento”.</translation>
    </message>
    <message>
        <source>Chat Settings</source>
        <translation>Impostazioni chat</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Lingua dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The interface language choice that follows the system&apos;s language</extracomment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Save Conversations</source>
        <translation>Salva conversazioni</translation>
    </message>
    <message>
        <source>Save chat history to text files</source>
        <translation>Salva la cronologia della chat in file di testo</translation>
    </message>
    <message>
        <source>Also save a data file for analysis (CSV)</source>
        <translation>Salva anche un file di dati per l&apos;analisi (CSV)</translation>
    </message>
    <message>
        <source>One row per turn, failed turns included; written while Save Conversations is on</source>
        <translation>Una riga per turno, inclusi i turni non riusciti; scritto mentre “Salva conversazioni” è attivo</translation>
    </message>
    <message>
        <source>Supervised Mode</source>
        <translation>Modalità supervisionata</translation>
    </message>
    <message>
        <source>Disable typing for first message; require Start Experiment</source>
        <translation>Blocca la scrittura del primo messaggio; richiede “Avvia esperimento”</translation>
    </message>
    <message>
        <source>Timed Experiment</source>
        <translation>Esperimento a tempo</translation>
    </message>
    <message>
        <source>Hide messages after time limit expires</source>
        <translation>Nasconde i messaggi allo scadere del tempo</translation>
    </message>
    <message>
        <source>Duration:</source>
        <extracomment>Label before the choice of the experiment&apos;s length in minutes</extracomment>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Duration</source>
        <extracomment>Accessible name of the choice of the experiment&apos;s length in minutes</extracomment>
        <translation>Durata</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Unit after the experiment&apos;s length</extracomment>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Chat will be hidden after the time limit expires from the first message.</source>
        <translation>La chat verrà nascosta allo scadere del tempo, contato dal primo messaggio.</translation>
    </message>
    <message>
        <source>Show Chat Files Location</source>
        <translation>Mostra posizione dei file</translation>
    </message>
    <message>
        <source>Reset &amp; Data</source>
        <translation>Azzeramento e dati</translation>
    </message>
    <message>
        <source>Reset All Data</source>
        <translation>Azzera tutti i dati</translation>
    </message>
    <message>
        <source>This will clear all settings, saved characters, and preferences.</source>
        <translation>Tutte le impostazioni, i personaggi salvati e le preferenze verranno cancellati.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Chat Format:</source>
        <translation>Formato della chat:</translation>
    </message>
    <message>
        <source>Files are saved as: chat_[participantID]_YYYY-MM-DD.txt</source>
        <extracomment>Keep the pattern chat_[participantID]_YYYY-MM-DD.txt as it is: the files are named so</extracomment>
        <translation>I file vengono salvati come: chat_[participantID]_YYYY-MM-DD.txt</translation>
    </message>
    <message>
        <source>With the data file on, each turn is also a row of chat_[participantID]_YYYY-MM-DD.csv.</source>
        <extracomment>Keep the file name pattern as it is: the files are named so</extracomment>
        <translation>Con il file di dati attivo, ogni turno è anche una riga di chat_[participantID]_YYYY-MM-DD.csv.</translation>
    </message>
    <message>
        <source>This will delete all settings, saved characters, and chat files. This action cannot be undone. Are you sure?</source>
        <translation>Tutte le impostazioni, i personaggi salvati e i file della chat verranno eliminati. L&apos;operazione non può essere annullata. Vuoi continuare?</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Azzera tutto</translation>
    </message>
    <message>
        <source>Turn Limit</source>
        <translation>Limite di turni</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The turn limit choice for sessions of any length</extracomment>
        <translation>Nessun limite</translation>
    </message>
    <message numerus="yes">
        <source>%n participant message(s)</source>
        <translation>
            <numerusform>%n messaggio del partecipante</numerusform>
            <numerusform>%n messaggi del partecipante</numerusform>
        </translation>
    </message>
    <message>
        <source>The chat is hidden once the reply to the last allowed message has come; Clear Chat starts a new count.</source>
        <translation>La chat viene nascosta appena arriva la risposta all’ultimo messaggio consentito; «Cancella chat» avvia un nuovo conteggio.</translation>
    </message>
    <message>
        <source>Minimum Reply Time</source>
        <translation>Tempo minimo di risposta</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The minimum reply time choice that shows each reply as soon as it comes</extracomment>
        <translation>Nessuno</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>A faster reply waits, with Thinking... shown, until this time has passed since the message was sent, so that every participant sees the same wait. The data file keeps the real reply time.</source>
        <translation>Una risposta più rapida attende, con «Sta pensando...» visibile, finché non è passato questo tempo dall’invio del messaggio, così ogni partecipante vede la stessa attesa. Il file di dati conserva il tempo di risposta reale.</translation>
    </message>
    <message>
        <source>End Text</source>
        <translation>Testo finale</translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation>Grazie. Comunichi al ricercatore di aver finito.</translation>
    </message>
    <message>
        <source>Questionnaire Link</source>
        <translation>Link del questionario</translation>
    </message>
    <message>
        <source>Shown when a session ends, with the button Continue to the questionnaire. {participant} and {condition} in the link are replaced by the participant&apos;s ID and condition; only http and https addresses open.</source>
        <extracomment>Keep {participant} and {condition} as they are: they are replaced in the link</extracomment>
        <translation>Mostrato alla fine di una sessione, con il pulsante «Continua al questionario». Nel link, {participant} e {condition} sono sostituiti dall’ID e dalla condizione del partecipante; si aprono solo indirizzi http e https.</translation>
    </message>
</context>
<context>
    <name>SettingsScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Errore durante il caricamento delle impostazioni: %1</translation>
    </message>
    <message>
        <source>Settings are still loading; nothing was saved</source>
        <translation>Le impostazioni sono ancora in caricamento; non è stato salvato nulla</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>Errore durante il salvataggio delle impostazioni: %1</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>Impostazioni salvate correttamente.</translation>
    </message>
    <message>
        <source>The PINs do not match</source>
        <translation>I PIN non corrispondono</translation>
    </message>
    <message>
        <source>Error saving the PIN: %1</source>
        <translation>Errore durante il salvataggio del PIN: %1</translation>
    </message>
    <message>
        <source>Researcher PIN set</source>
        <extracomment>&quot;set&quot; as in: a PIN has been chosen.</extracomment>
        <translation>PIN del ricercatore impostato</translation>
    </message>
    <message>
        <source>Error removing the PIN: %1</source>
        <translation>Errore durante la rimozione del PIN: %1</translation>
    </message>
    <message>
        <source>Researcher PIN removed</source>
        <translation>PIN del ricercatore rimosso</translation>
    </message>
    <message>
        <source>Error resetting data: %1</source>
        <translation>Errore durante l&apos;azzeramento dei dati: %1</translation>
    </message>
    <message>
        <source>All data has been reset</source>
        <translation>Tutti i dati sono stati azzerati</translation>
    </message>
    <message>
        <source>Path copied to clipboard</source>
        <translation>Percorso copiato negli appunti</translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation>Impossibile creare la cartella: %1</translation>
    </message>
    <message>
        <source>Could not open the folder: %1</source>
        <translation>Impossibile aprire la cartella: %1</translation>
    </message>
</context>
<context>
    <name>SetupCheckSection</name>
    <message>
        <source>Check Setup</source>
        <translation>Verifica configurazione</translation>
    </message>
    <message>
        <source>Use this name</source>
        <translation>Usa questo nome</translation>
    </message>
</context>
<context>
    <name>SetupCheckState</name>
    <message>
        <source>Convai: enter the API key first</source>
        <translation>Convai: inserisci prima la chiave API</translation>
    </message>
    <message>
        <source>Convai: enter the Current Character ID first</source>
        <translation>Convai: compila prima il campo “ID personaggio attuale”</translation>
    </message>
    <message>
        <source>Convai: character found: %1</source>
        <translation>Convai: personaggio trovato: %1</translation>
    </message>
    <message>
        <source>Convai: the API key was refused; check that it is typed in full</source>
        <translation>Convai: la chiave API è stata rifiutata; controlla di averla inserita per intero</translation>
    </message>
    <message>
        <source>Convai: no character has this ID on this account</source>
        <translation>Convai: nessun personaggio ha questo ID in questo account</translation>
    </message>
    <message>
        <source>Convai: this account&apos;s plan has no access to the character API, so the character could not be looked up</source>
        <translation>Convai: il piano di questo account non ha accesso all&apos;API dei personaggi, quindi non è stato possibile cercare il personaggio</translation>
    </message>
    <message>
        <source>Convai: no connection (%1)</source>
        <translation>Convai: nessuna connessione (%1)</translation>
    </message>
    <message>
        <source>Convai: unexpected answer (%1)</source>
        <translation>Convai: risposta inattesa (%1)</translation>
    </message>
    <message>
        <source>DeepL: enter the DeepL API key first</source>
        <translation>DeepL: inserisci prima la chiave API DeepL</translation>
    </message>
    <message>
        <source>DeepL: key works, %1 of %2 characters used this month</source>
        <translation>DeepL: la chiave funziona, %1 caratteri su %2 usati questo mese</translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the paid host. This is a Free key: tick the free-tier box</source>
        <translation>DeepL: la chiave è stata rifiutata dall&apos;host a pagamento. È una chiave Free: seleziona la casella del piano gratuito</translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the free-tier host. This is a Pro key: untick the free-tier box</source>
        <translation>DeepL: la chiave è stata rifiutata dall&apos;host del piano gratuito. È una chiave Pro: deseleziona la casella del piano gratuito</translation>
    </message>
    <message>
        <source>DeepL: the key was refused; check that it is typed in full</source>
        <translation>DeepL: la chiave è stata rifiutata; controlla di averla inserita per intero</translation>
    </message>
    <message>
        <source>DeepL: the key works, but this month&apos;s character quota is used up</source>
        <translation>DeepL: la chiave funziona, ma la quota di caratteri di questo mese è esaurita</translation>
    </message>
    <message>
        <source>DeepL: too many requests just now; try again in a minute</source>
        <translation>DeepL: troppe richieste in questo momento; riprova tra un minuto</translation>
    </message>
    <message>
        <source>DeepL: no connection (%1)</source>
        <translation>DeepL: nessuna connessione (%1)</translation>
    </message>
    <message>
        <source>DeepL: unexpected answer (%1)</source>
        <translation>DeepL: risposta inattesa (%1)</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>Welcome to Zelvora!</source>
        <translation>Ti diamo il benvenuto in Zelvora!</translation>
    </message>
    <message>
        <source>Step 1: API Key</source>
        <translation>Passaggio 1: chiave API</translation>
    </message>
    <message>
        <source>Get your API key from %1</source>
        <translation>Ottieni la tua chiave API su %1</translation>
    </message>
    <message>
        <source>Convai API Key</source>
        <translation>Chiave API Convai</translation>
    </message>
    <message>
        <source>Enter your API key</source>
        <translation>Inserisci la chiave API</translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation>Nascondi chiave API</translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation>Mostra chiave API</translation>
    </message>
    <message>
        <source>Step 2: Choose a Character</source>
        <translation>Passaggio 2: scegli un personaggio</translation>
    </message>
    <message>
        <source>Find character IDs in your Convai dashboard</source>
        <translation>Trovi gli ID dei personaggi nella tua dashboard di Convai</translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation>ID personaggio</translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation>Inserisci l&apos;ID del personaggio per la chat</translation>
    </message>
    <message>
        <source>Visit %1 to create your account and get your API key. You can change these settings anytime later.</source>
        <translation>Visita %1 per creare il tuo account e ottenere la chiave API. Potrai modificare queste impostazioni in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Start Chatting</source>
        <translation>Inizia a chattare</translation>
    </message>
</context>
<context>
    <name>SetupScreenState</name>
    <message>
        <source>Please enter your API key</source>
        <translation>Inserisci la chiave API</translation>
    </message>
    <message>
        <source>Please enter a character ID</source>
        <translation>Inserisci un ID personaggio</translation>
    </message>
    <message>
        <source>Setup completed successfully!</source>
        <translation>Configurazione completata!</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>Errore durante il salvataggio delle impostazioni: %1</translation>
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
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>StartupScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Errore durante il caricamento delle impostazioni: %1</translation>
    </message>
    <message>
        <source>The settings are missing, but a researcher PIN is set. Enter the PIN to set up the program again.</source>
        <translation>Le impostazioni mancano, ma è impostato un PIN del ricercatore. Inserisci il PIN per configurare di nuovo il programma.</translation>
    </message>
    <message>
        <source>Enter the PIN to set up the program again.</source>
        <translation>Inserisci il PIN per configurare di nuovo il programma.</translation>
    </message>
</context>
<context>
    <name>StorageService</name>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (e altri %2)</translation>
    </message>
</context>
<context>
    <name>StudyLock</name>
    <message numerus="yes">
        <source>The PIN must have at least %n character(s)</source>
        <translation>
            <numerusform>Il PIN deve contenere almeno %n carattere</numerusform>
            <numerusform>Il PIN deve contenere almeno %n caratteri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StudyLockCard</name>
    <message>
        <source>Study Lock</source>
        <translation>Blocco studio</translation>
    </message>
    <message>
        <source>Settings and Clear Chat ask for the researcher PIN first.</source>
        <translation>“Impostazioni” e “Cancella chat” chiedono prima il PIN del ricercatore.</translation>
    </message>
    <message>
        <source>Anyone at this computer can open Settings and clear the chat. Set a PIN to ask for it first.</source>
        <translation>Chiunque usi questo computer può aprire le Impostazioni e cancellare la chat. Imposta un PIN perché venga chiesto prima.</translation>
    </message>
    <message>
        <source>Researcher PIN</source>
        <translation>PIN del ricercatore</translation>
    </message>
    <message>
        <source>Enter a new PIN to change it</source>
        <translation>Inserisci un nuovo PIN per cambiarlo</translation>
    </message>
    <message>
        <source>At least 4 characters</source>
        <translation>Almeno 4 caratteri</translation>
    </message>
    <message>
        <source>Repeat PIN</source>
        <translation>Ripeti PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Imposta PIN</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>Rimuovi PIN</translation>
    </message>
    <message>
        <source>Keep the PIN safe. If it is lost, remove &quot;researcher_pin_set&quot; from Parlavox&apos;s preferences.json (the README says where it is) to open Settings again.</source>
        <translation>Conserva il PIN in un luogo sicuro. Se lo perdi, rimuovi “researcher_pin_set” dal file preferences.json di Parlavox (il README indica dove si trova) per poter riaprire le Impostazioni.</translation>
    </message>
</context>
<context>
    <name>TranslationStatus</name>
    <message>
        <source>the DeepL account&apos;s character quota for this month is used up</source>
        <translation>la quota di caratteri dell&apos;account DeepL per questo mese è esaurita</translation>
    </message>
    <message>
        <source>DeepL refused the key, which is wrong or does not match the free-tier box</source>
        <translation>DeepL ha rifiutato la chiave, che è errata o non corrisponde alla casella del piano gratuito</translation>
    </message>
    <message>
        <source>Translated copies are not being written: %1 (since %2)</source>
        <extracomment>%1 is why, %2 the local date and time it began.</extracomment>
        <translation>Le copie tradotte non vengono scritte: %1 (dal %2)</translation>
    </message>
</context>
</TS>
