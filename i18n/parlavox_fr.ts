<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AlreadyRunningWindow</name>
    <message>
        <source>Parlavox</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Parlavox</translation>
    </message>
    <message>
        <source>Parlavox is already running, but it does not answer. Close it, or end it in the task manager, and start Parlavox again.</source>
        <translation>Parlavox est déjà ouvert, mais ne répond pas. Fermez-le, ou arrêtez-le dans le gestionnaire des tâches, puis relancez Parlavox.</translation>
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
        <translation>Gestion des personnages</translation>
    </message>
    <message>
        <source>New Character ID</source>
        <translation>ID du nouveau personnage</translation>
    </message>
    <message>
        <source>Enter character ID</source>
        <translation>Saisissez l&apos;ID du personnage</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nom (facultatif)</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>p. ex. Bot Détective</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button: saves the new character to the list</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Initial Prompt (optional)</source>
        <translation>Invite initiale (facultative)</translation>
    </message>
    <message>
        <source>First message sent when using Supervised Mode</source>
        <translation>Premier message envoyé en mode supervisé</translation>
    </message>
    <message>
        <source>Saved Characters:</source>
        <translation>Personnages enregistrés&#xa0;:</translation>
    </message>
    <message>
        <source>Saved Characters</source>
        <translation>Personnages enregistrés</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID&#xa0;: %1</translation>
    </message>
    <message>
        <source>Edit name/prompt</source>
        <translation>Modifier le nom et l&apos;invite</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <extracomment>Button: copies the character&apos;s ID to the clipboard</extracomment>
        <translation>Copier l&apos;ID</translation>
    </message>
    <message>
        <source>Use this character</source>
        <translation>Utiliser ce personnage</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the character from the saved list</extracomment>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>CharacterPanelState</name>
    <message>
        <source>Failed to update: %1</source>
        <translation>Échec de la mise à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Avatar updated</source>
        <extracomment>The character was updated.</extracomment>
        <translation>Personnage mis à jour</translation>
    </message>
    <message>
        <source>Character ID copied</source>
        <translation>ID du personnage copié</translation>
    </message>
</context>
<context>
    <name>ChatFolderDialog</name>
    <message>
        <source>Chat Files Location</source>
        <translation>Emplacement des fichiers</translation>
    </message>
    <message>
        <source>Chat files are saved in:</source>
        <translation>Fichiers de conversation enregistrés dans&#xa0;:</translation>
    </message>
    <message>
        <source>The conversation logs are .txt files; the data files for analysis, when switched on, are .csv files beside them.</source>
        <translation>Les journaux de conversation sont des fichiers .txt&#xa0;; les fichiers de données pour l&apos;analyse, s&apos;ils sont activés, sont des fichiers .csv placés à côté.</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <extracomment>Button: shows the folder in the file manager</extracomment>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the dialog</extracomment>
        <translation>Fermer</translation>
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
        <translation>Effacer la conversation</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Button: opens the settings page</extracomment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Participant ID</source>
        <translation>ID du participant</translation>
    </message>
    <message>
        <source>Enter participant ID for this session</source>
        <translation>Saisissez l&apos;ID du participant pour cette session</translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation>Temps restant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Supervised Mode: Press &quot;Start Experiment&quot; to begin.</source>
        <translation>Mode supervisé&#xa0;: appuyez sur «&#xa0;Démarrer l&apos;expérience&#xa0;» pour commencer.</translation>
    </message>
    <message>
        <source>Supervised Mode: You may now type.</source>
        <translation>Mode supervisé&#xa0;: vous pouvez maintenant écrire.</translation>
    </message>
    <message>
        <source>Experiment Time Expired</source>
        <translation>Temps de l&apos;expérience écoulé</translation>
    </message>
    <message>
        <source>The chat is now hidden as the time limit has been reached.</source>
        <translation>La conversation est maintenant masquée, car la limite de temps est atteinte.</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Réflexion…</translation>
    </message>
    <message>
        <source>Start Experiment</source>
        <translation>Démarrer l&apos;expérience</translation>
    </message>
    <message>
        <source>Type your message...</source>
        <translation>Écrivez votre message…</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the typed message</extracomment>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>This will clear all messages and start a new session with the character. Are you sure?</source>
        <translation>Tous les messages seront effacés et une nouvelle session commencera avec le personnage. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button: confirms removing every message</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Turn Limit Reached</source>
        <translation>Limite de tours atteinte</translation>
    </message>
    <message>
        <source>The chat is now hidden as the turn limit has been reached.</source>
        <translation>La conversation est maintenant masquée, car la limite de tours est atteinte.</translation>
    </message>
    <message>
        <source>Continue to the questionnaire</source>
        <translation>Continuer vers le questionnaire</translation>
    </message>
</context>
<context>
    <name>ChatScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Erreur lors du chargement des paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error saving conversation: %1</source>
        <translation>Erreur lors de l&apos;enregistrement de la conversation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Shown in the conversation in place of the character&apos;s reply.</extracomment>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Enter the PIN to clear the chat.</source>
        <translation>Saisissez le PIN pour effacer la conversation.</translation>
    </message>
    <message>
        <source>Enter the PIN to open Settings.</source>
        <translation>Saisissez le PIN pour ouvrir les paramètres.</translation>
    </message>
    <message>
        <source>Chat cleared and new session started</source>
        <translation>Conversation effacée et nouvelle session commencée</translation>
    </message>
    <message>
        <source>Enter the PIN to go back to the previous chat.</source>
        <translation>Saisissez le PIN pour revenir à la conversation précédente.</translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation>Merci. Veuillez signaler au chercheur que vous avez terminé.</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DeepLSection</name>
    <message>
        <source>DeepL: Save translated copy</source>
        <translation>DeepL&#xa0;: enregistrer une copie traduite</translation>
    </message>
    <message>
        <source>Create an additional file translated via DeepL</source>
        <translation>Créer un fichier supplémentaire traduit par DeepL</translation>
    </message>
    <message>
        <source>DeepL API Key</source>
        <translation>Clé API DeepL</translation>
    </message>
    <message>
        <source>Enter your DeepL API key</source>
        <translation>Saisissez votre clé API DeepL</translation>
    </message>
    <message>
        <source>Source Language</source>
        <translation>Langue source</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Langue cible</translation>
    </message>
    <message>
        <source>Use %1 (Free tier)</source>
        <translation>Utiliser %1 (offre gratuite)</translation>
    </message>
</context>
<context>
    <name>EditCharacterDialog</name>
    <message>
        <source>Edit Avatar</source>
        <translation>Modifier le personnage</translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation>ID du personnage</translation>
    </message>
    <message>
        <source>Unique character ID</source>
        <translation>ID unique du personnage</translation>
    </message>
    <message>
        <source>Display Name and Prompt</source>
        <translation>Nom affiché et invite</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The character&apos;s display name</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>p. ex. Bot Détective</translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation>Invite initiale</translation>
    </message>
    <message>
        <source>Optional first-turn prompt (used in Supervised Mode)</source>
        <translation>Invite facultative du premier tour (en mode supervisé)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: stores the edited character</extracomment>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Only %1 of %2 bytes could be written: %3</source>
        <translation>Seuls %1 octets sur %2 ont pu être écrits&#xa0;: %3</translation>
    </message>
    <message>
        <source>Could not flush %1 to disk: %2</source>
        <translation>Impossible de synchroniser %1 sur le disque&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not flush the folder of %1 to disk: %2</source>
        <translation>Impossible de synchroniser le dossier de %1 sur le disque&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not lock %1: another copy of the program may be stuck</source>
        <translation>Impossible de verrouiller %1&#xa0;: une autre instance du programme est peut-être bloquée</translation>
    </message>
    <message>
        <source>Cannot create directory, path = &apos;%1&apos;</source>
        <translation>Impossible de créer le dossier, chemin = «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The reply is not valid %1 text</source>
        <translation>La réponse n&apos;est pas un texte %1 valide</translation>
    </message>
    <message>
        <source>The reply is not a JSON object</source>
        <translation>La réponse n&apos;est pas un objet JSON</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the reply is not a text</source>
        <translation>Le champ «&#xa0;%1&#xa0;» de la réponse n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>New character ID cannot be empty</source>
        <translation>L&apos;ID du nouveau personnage ne peut pas être vide</translation>
    </message>
    <message>
        <source>Character not found</source>
        <translation>Personnage introuvable</translation>
    </message>
    <message>
        <source>A character with this ID already exists</source>
        <translation>Un personnage avec cet ID existe déjà</translation>
    </message>
    <message>
        <source>API key or Character ID not set. Please check settings.</source>
        <translation>Clé API ou ID du personnage non défini. Veuillez vérifier les paramètres.</translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <translation>Échec de l&apos;envoi du message&#xa0;: %1</translation>
    </message>
    <message>
        <source>Exception: %1</source>
        <translation>Exception&#xa0;: %1</translation>
    </message>
    <message>
        <source>The request timed out after %1 seconds</source>
        <translation>La requête a expiré après %1 secondes</translation>
    </message>
    <message>
        <source>The reply did not arrive in full within %1 seconds</source>
        <translation>La réponse n&apos;a pas été reçue en entier dans les %1 secondes</translation>
    </message>
    <message>
        <source>The reply is larger than %1 MiB</source>
        <translation>La réponse dépasse %1 MiB</translation>
    </message>
    <message>
        <source>The system credential store is not available (%1)</source>
        <translation>Le coffre d&apos;identifiants du système n&apos;est pas disponible (%1)</translation>
    </message>
    <message>
        <source>Cannot append to file, path = &apos;%1&apos; (%2)</source>
        <translation>Impossible d&apos;ajouter au fichier, chemin = «&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>Unreadable waiting entries kept aside as %1</source>
        <translation>Entrées en attente illisibles mises de côté sous %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Impossible de supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Impossible de créer le dossier de %1</translation>
    </message>
    <message>
        <source>Could not lock %1 (another copy of the program may be stuck)</source>
        <translation>Impossible de verrouiller %1 (une autre instance du programme est peut-être bloquée)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No credential store is set up</source>
        <translation>Aucun coffre d&apos;identifiants n&apos;est configuré</translation>
    </message>
    <message>
        <source>No documents directory</source>
        <translation>Dossier Documents introuvable</translation>
    </message>
    <message>
        <source>Could not lock %1: its folder cannot be written</source>
        <translation>Impossible de verrouiller %1&#xa0;: son dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>Could not lock %1: the disk is full</source>
        <translation>Impossible de verrouiller %1&#xa0;: le disque est plein</translation>
    </message>
    <message>
        <source>Could not lock %1: the lock file could not be written</source>
        <translation>Impossible de verrouiller %1&#xa0;: le fichier de verrou n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>The log folder did not answer within %1 seconds</source>
        <translation>Le dossier des journaux n&apos;a pas répondu en %1 secondes</translation>
    </message>
    <message>
        <source>Could not lock %1</source>
        <translation>Impossible de verrouiller %1</translation>
    </message>
</context>
<context>
    <name>LogStatus</name>
    <message numerus="yes">
        <source>%n exchange(s) are waiting and will be written as soon as the log can be written.</source>
        <translation>
            <numerusform>%n échange est en attente et sera écrit dès que l&apos;écriture dans le journal sera possible.</numerusform>
            <numerusform>%n échanges sont en attente et seront écrits dès que l&apos;écriture dans le journal sera possible.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error saving conversation: %1. %2</source>
        <translation>Erreur lors de l&apos;enregistrement de la conversation&#xa0;: %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n exchange(s) could not be written to the log yet: %1.</source>
        <translation>
            <numerusform>%n échange n&apos;a pas encore pu être écrit dans le journal&#xa0;: %1.</numerusform>
            <numerusform>%n échanges n&apos;ont pas encore pu être écrits dans le journal&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are kept and will be written when the program starts next.</source>
        <translation>Ces données sont conservées et seront écrites au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>They could not be kept for the next start either, so quitting now may lose them.</source>
        <translation>Elles n&apos;ont pas non plus pu être conservées pour le prochain démarrage&#xa0;: si vous quittez maintenant, elles risquent d&apos;être perdues.</translation>
    </message>
    <message>
        <source>A reply is still coming or being logged; quitting now may leave it out of the log.</source>
        <translation>Une réponse est encore en cours de réception ou d&apos;écriture dans le journal&#xa0;; si vous quittez maintenant, elle risque d&apos;en être absente.</translation>
    </message>
</context>
<context>
    <name>M3TopAppBar</name>
    <message>
        <source>Back</source>
        <extracomment>Button: returns to the previous page</extracomment>
        <translation>Retour</translation>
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
        <translation>Échanges pas encore enregistrés</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <extracomment>Button: closes the window although exchanges are not saved yet</extracomment>
        <translation>Quitter quand même</translation>
    </message>
</context>
<context>
    <name>PinDialog</name>
    <message>
        <source>Researcher PIN</source>
        <translation>PIN du chercheur</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Button: goes on with the PIN typed</extracomment>
        <translation>Déverrouiller</translation>
    </message>
</context>
<context>
    <name>PinDialogState</name>
    <message>
        <source>Wrong PIN</source>
        <translation>PIN incorrect</translation>
    </message>
    <message>
        <source>the credential store did not give it</source>
        <translation>le coffre d&apos;identifiants ne l&apos;a pas fourni</translation>
    </message>
    <message>
        <source>The researcher PIN could not be read: %1</source>
        <translation>Impossible de lire le PIN du chercheur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Too many wrong tries. Try again in %1 s.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Trop d&apos;essais incorrects. Réessayez dans %1 s.</translation>
    </message>
    <message>
        <source>Wrong PIN. The count of wrong tries could not be saved: %1</source>
        <translation>PIN incorrect. Le nombre d&apos;essais erronés n&apos;a pas pu être enregistré&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>QuestionnaireLink</name>
    <message>
        <source>The questionnaire link must be a whole http or https address</source>
        <translation>Le lien du questionnaire doit être une adresse http ou https complète</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Loading settings…</source>
        <translation>Chargement des paramètres…</translation>
    </message>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Erreur lors du chargement des paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <extracomment>Button: stores the settings shown</extracomment>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>API Configuration</source>
        <translation>Configuration de l&apos;API</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Clé API</translation>
    </message>
    <message>
        <source>Enter your Convai API key</source>
        <translation>Saisissez votre clé API Convai</translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation>Masquer la clé API</translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation>Afficher la clé API</translation>
    </message>
    <message>
        <source>Current Character ID</source>
        <translation>ID du personnage actuel</translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation>Saisissez l&apos;ID du personnage à qui parler</translation>
    </message>
    <message>
        <source>Character Name (for your reference)</source>
        <translation>Nom du personnage (pour mémoire)</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>p. ex. Bot Détective</translation>
    </message>
    <message>
        <source>Initial Prompt (per character)</source>
        <translation>Invite initiale (par personnage)</translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation>Invite initiale</translation>
    </message>
    <message>
        <source>Optional system-style message to send as the first turn when supervised mode is enabled</source>
        <translation>Message facultatif, de type système, envoyé au premier tour quand le mode supervisé est activé</translation>
    </message>
    <message>
        <source>When Supervised Mode is ON, the first turn will use this prompt and the user must press Start Experiment.</source>
        <translation>Quand le mode supervisé est activé, le premier tour utilise cette invite et le participant doit appuyer sur «&#xa0;Démarrer l&apos;expérience&#xa0;».</translation>
    </message>
    <message>
        <source>Chat Settings</source>
        <translation>Paramètres de conversation</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Langue de l&apos;interface</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The interface language choice that follows the system&apos;s language</extracomment>
        <translation>Système</translation>
    </message>
    <message>
        <source>Save Conversations</source>
        <translation>Enregistrer les conversations</translation>
    </message>
    <message>
        <source>Save chat history to text files</source>
        <translation>Enregistrer l&apos;historique dans des fichiers texte</translation>
    </message>
    <message>
        <source>Also save a data file for analysis (CSV)</source>
        <translation>Enregistrer aussi un fichier de données pour l&apos;analyse (CSV)</translation>
    </message>
    <message>
        <source>One row per turn, failed turns included; written while Save Conversations is on</source>
        <translation>Une ligne par tour, tours en échec compris&#xa0;; écrit tant que «&#xa0;Enregistrer les conversations&#xa0;» est activé</translation>
    </message>
    <message>
        <source>Supervised Mode</source>
        <translation>Mode supervisé</translation>
    </message>
    <message>
        <source>Disable typing for first message; require Start Experiment</source>
        <translation>Bloquer la saisie du premier message jusqu&apos;à l&apos;appui sur «&#xa0;Démarrer l&apos;expérience&#xa0;»</translation>
    </message>
    <message>
        <source>Timed Experiment</source>
        <translation>Expérience chronométrée</translation>
    </message>
    <message>
        <source>Hide messages after time limit expires</source>
        <translation>Masquer les messages une fois le temps écoulé</translation>
    </message>
    <message>
        <source>Duration:</source>
        <extracomment>Label before the choice of the experiment&apos;s length in minutes</extracomment>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Duration</source>
        <extracomment>Accessible name of the choice of the experiment&apos;s length in minutes</extracomment>
        <translation>Durée</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Unit after the experiment&apos;s length</extracomment>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Chat will be hidden after the time limit expires from the first message.</source>
        <translation>La conversation sera masquée une fois le temps écoulé, compté à partir du premier message.</translation>
    </message>
    <message>
        <source>Show Chat Files Location</source>
        <translation>Afficher l&apos;emplacement des fichiers</translation>
    </message>
    <message>
        <source>Reset &amp; Data</source>
        <translation>Données et réinitialisation</translation>
    </message>
    <message>
        <source>Reset All Data</source>
        <translation>Réinitialiser les données</translation>
    </message>
    <message>
        <source>This will clear all settings, saved characters, and preferences.</source>
        <translation>Efface tous les paramètres, les personnages enregistrés et les préférences.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Chat Format:</source>
        <translation>Format du journal&#xa0;:</translation>
    </message>
    <message>
        <source>Files are saved as: chat_[participantID]_YYYY-MM-DD.txt</source>
        <extracomment>Keep the pattern chat_[participantID]_YYYY-MM-DD.txt as it is: the files are named so</extracomment>
        <translation>Les fichiers sont enregistrés sous&#xa0;: chat_[participantID]_YYYY-MM-DD.txt</translation>
    </message>
    <message>
        <source>With the data file on, each turn is also a row of chat_[participantID]_YYYY-MM-DD.csv.</source>
        <extracomment>Keep the file name pattern as it is: the files are named so</extracomment>
        <translation>Si le fichier de données est activé, chaque tour est aussi une ligne de chat_[participantID]_YYYY-MM-DD.csv.</translation>
    </message>
    <message>
        <source>This will delete all settings, saved characters, and chat files. This action cannot be undone. Are you sure?</source>
        <translation>Tous les paramètres, les personnages enregistrés et les fichiers de conversation seront supprimés. Cette action est irréversible. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Turn Limit</source>
        <translation>Limite de tours</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The turn limit choice for sessions of any length</extracomment>
        <translation>Aucune limite</translation>
    </message>
    <message numerus="yes">
        <source>%n participant message(s)</source>
        <translation>
            <numerusform>%n message du participant</numerusform>
            <numerusform>%n messages du participant</numerusform>
        </translation>
    </message>
    <message>
        <source>The chat is hidden once the reply to the last allowed message has come; Clear Chat starts a new count.</source>
        <translation>La conversation est masquée dès que la réponse au dernier message autorisé est arrivée ; « Effacer la conversation » recommence le décompte.</translation>
    </message>
    <message>
        <source>Minimum Reply Time</source>
        <translation>Délai minimal de réponse</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The minimum reply time choice that shows each reply as soon as it comes</extracomment>
        <translation>Aucun</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>A faster reply waits, with Thinking... shown, until this time has passed since the message was sent, so that every participant sees the same wait. The data file keeps the real reply time.</source>
        <translation>Une réponse plus rapide attend, avec « Réflexion… » affiché, que ce délai soit écoulé depuis l’envoi du message, afin que chaque participant attende autant. Le fichier de données garde le vrai temps de réponse.</translation>
    </message>
    <message>
        <source>End Text</source>
        <translation>Texte de fin</translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation>Merci. Veuillez signaler au chercheur que vous avez terminé.</translation>
    </message>
    <message>
        <source>Questionnaire Link</source>
        <translation>Lien du questionnaire</translation>
    </message>
    <message>
        <source>Shown when a session ends, with the button Continue to the questionnaire. {participant} and {condition} in the link are replaced by the participant&apos;s ID and condition; only http and https addresses open.</source>
        <extracomment>Keep {participant} and {condition} as they are: they are replaced in the link</extracomment>
        <translation>Affiché à la fin d’une session, avec le bouton « Continuer vers le questionnaire ». Dans le lien, {participant} et {condition} sont remplacés par l’ID et la condition du participant ; seules les adresses http et https s’ouvrent.</translation>
    </message>
</context>
<context>
    <name>SettingsScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Erreur lors du chargement des paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Settings are still loading; nothing was saved</source>
        <translation>Les paramètres sont encore en cours de chargement&#xa0;; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>Erreur lors de l&apos;enregistrement des paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>Paramètres enregistrés.</translation>
    </message>
    <message>
        <source>The PINs do not match</source>
        <translation>Les deux PIN ne correspondent pas</translation>
    </message>
    <message>
        <source>Error saving the PIN: %1</source>
        <translation>Erreur lors de l&apos;enregistrement du PIN&#xa0;: %1</translation>
    </message>
    <message>
        <source>Researcher PIN set</source>
        <extracomment>&quot;set&quot; as in: a PIN has been chosen.</extracomment>
        <translation>PIN du chercheur défini</translation>
    </message>
    <message>
        <source>Error removing the PIN: %1</source>
        <translation>Erreur lors de la suppression du PIN&#xa0;: %1</translation>
    </message>
    <message>
        <source>Researcher PIN removed</source>
        <translation>PIN du chercheur supprimé</translation>
    </message>
    <message>
        <source>Error resetting data: %1</source>
        <translation>Erreur lors de la réinitialisation des données&#xa0;: %1</translation>
    </message>
    <message>
        <source>All data has been reset</source>
        <translation>Toutes les données ont été réinitialisées</translation>
    </message>
    <message>
        <source>Path copied to clipboard</source>
        <translation>Chemin copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation>Impossible de créer le dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not open the folder: %1</source>
        <translation>Impossible d&apos;ouvrir le dossier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SetupCheckSection</name>
    <message>
        <source>Check Setup</source>
        <translation>Vérifier la configuration</translation>
    </message>
    <message>
        <source>Use this name</source>
        <translation>Utiliser ce nom</translation>
    </message>
</context>
<context>
    <name>SetupCheckState</name>
    <message>
        <source>Convai: enter the API key first</source>
        <translation>Convai&#xa0;: saisissez d&apos;abord la clé API</translation>
    </message>
    <message>
        <source>Convai: enter the Current Character ID first</source>
        <translation>Convai&#xa0;: saisissez d&apos;abord l&apos;ID du personnage actuel</translation>
    </message>
    <message>
        <source>Convai: character found: %1</source>
        <translation>Convai&#xa0;: personnage trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Convai: the API key was refused; check that it is typed in full</source>
        <translation>Convai&#xa0;: la clé API a été refusée&#xa0;; vérifiez qu&apos;elle est saisie en entier</translation>
    </message>
    <message>
        <source>Convai: no character has this ID on this account</source>
        <translation>Convai&#xa0;: aucun personnage de ce compte n&apos;a cet ID</translation>
    </message>
    <message>
        <source>Convai: this account&apos;s plan has no access to the character API, so the character could not be looked up</source>
        <translation>Convai&#xa0;: l&apos;offre de ce compte ne donne pas accès à l&apos;API des personnages&#xa0;; le personnage n&apos;a donc pas pu être recherché</translation>
    </message>
    <message>
        <source>Convai: no connection (%1)</source>
        <translation>Convai&#xa0;: pas de connexion (%1)</translation>
    </message>
    <message>
        <source>Convai: unexpected answer (%1)</source>
        <translation>Convai&#xa0;: réponse inattendue (%1)</translation>
    </message>
    <message>
        <source>DeepL: enter the DeepL API key first</source>
        <translation>DeepL&#xa0;: saisissez d&apos;abord la clé API DeepL</translation>
    </message>
    <message>
        <source>DeepL: key works, %1 of %2 characters used this month</source>
        <translation>DeepL&#xa0;: la clé fonctionne, %1 caractères sur %2 utilisés ce mois-ci</translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the paid host. This is a Free key: tick the free-tier box</source>
        <translation>DeepL&#xa0;: la clé a été refusée par l&apos;hôte payant. C&apos;est une clé Free&#xa0;: cochez la case «&#xa0;offre gratuite&#xa0;»</translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the free-tier host. This is a Pro key: untick the free-tier box</source>
        <translation>DeepL&#xa0;: la clé a été refusée par l&apos;hôte de l&apos;offre gratuite. C&apos;est une clé Pro&#xa0;: décochez la case «&#xa0;offre gratuite&#xa0;»</translation>
    </message>
    <message>
        <source>DeepL: the key was refused; check that it is typed in full</source>
        <translation>DeepL&#xa0;: la clé a été refusée&#xa0;; vérifiez qu&apos;elle est saisie en entier</translation>
    </message>
    <message>
        <source>DeepL: the key works, but this month&apos;s character quota is used up</source>
        <translation>DeepL&#xa0;: la clé fonctionne, mais le quota de caractères de ce mois-ci est épuisé</translation>
    </message>
    <message>
        <source>DeepL: too many requests just now; try again in a minute</source>
        <translation>DeepL&#xa0;: trop de requêtes en ce moment&#xa0;; réessayez dans une minute</translation>
    </message>
    <message>
        <source>DeepL: no connection (%1)</source>
        <translation>DeepL&#xa0;: pas de connexion (%1)</translation>
    </message>
    <message>
        <source>DeepL: unexpected answer (%1)</source>
        <translation>DeepL&#xa0;: réponse inattendue (%1)</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>Welcome to Zelvora!</source>
        <translation>Bienvenue dans Zelvora&#xa0;!</translation>
    </message>
    <message>
        <source>Step 1: API Key</source>
        <translation>Étape 1&#xa0;: clé API</translation>
    </message>
    <message>
        <source>Get your API key from %1</source>
        <translation>Obtenez votre clé API sur %1</translation>
    </message>
    <message>
        <source>Convai API Key</source>
        <translation>Clé API Convai</translation>
    </message>
    <message>
        <source>Enter your API key</source>
        <translation>Saisissez votre clé API</translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation>Masquer la clé API</translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation>Afficher la clé API</translation>
    </message>
    <message>
        <source>Step 2: Choose a Character</source>
        <translation>Étape 2&#xa0;: choisissez un personnage</translation>
    </message>
    <message>
        <source>Find character IDs in your Convai dashboard</source>
        <translation>Les ID des personnages figurent dans votre tableau de bord Convai</translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation>ID du personnage</translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation>Saisissez l&apos;ID du personnage à qui parler</translation>
    </message>
    <message>
        <source>Visit %1 to create your account and get your API key. You can change these settings anytime later.</source>
        <translation>Rendez-vous sur %1 pour créer votre compte et obtenir votre clé API. Vous pourrez modifier ces paramètres à tout moment.</translation>
    </message>
    <message>
        <source>Start Chatting</source>
        <translation>Commencer la conversation</translation>
    </message>
</context>
<context>
    <name>SetupScreenState</name>
    <message>
        <source>Please enter your API key</source>
        <translation>Veuillez saisir votre clé API</translation>
    </message>
    <message>
        <source>Please enter a character ID</source>
        <translation>Veuillez saisir un ID de personnage</translation>
    </message>
    <message>
        <source>Setup completed successfully!</source>
        <translation>Configuration terminée.</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>Erreur lors de l&apos;enregistrement des paramètres&#xa0;: %1</translation>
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
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>StartupScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Erreur lors du chargement des paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>The settings are missing, but a researcher PIN is set. Enter the PIN to set up the program again.</source>
        <translation>Les paramètres sont introuvables, mais un PIN du chercheur est défini. Saisissez le PIN pour configurer à nouveau le programme.</translation>
    </message>
    <message>
        <source>Enter the PIN to set up the program again.</source>
        <translation>Saisissez le PIN pour configurer à nouveau le programme.</translation>
    </message>
</context>
<context>
    <name>StorageService</name>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (et %2 de plus)</translation>
    </message>
</context>
<context>
    <name>StudyLock</name>
    <message numerus="yes">
        <source>The PIN must have at least %n character(s)</source>
        <translation>
            <numerusform>Le PIN doit comporter au moins %n caractère</numerusform>
            <numerusform>Le PIN doit comporter au moins %n caractères</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StudyLockCard</name>
    <message>
        <source>Study Lock</source>
        <translation>Verrou de l&apos;étude</translation>
    </message>
    <message>
        <source>Settings and Clear Chat ask for the researcher PIN first.</source>
        <translation>«&#xa0;Paramètres&#xa0;» et «&#xa0;Effacer la conversation&#xa0;» demandent d&apos;abord le PIN du chercheur.</translation>
    </message>
    <message>
        <source>Anyone at this computer can open Settings and clear the chat. Set a PIN to ask for it first.</source>
        <translation>Toute personne utilisant cet ordinateur peut ouvrir les paramètres et effacer la conversation. Définissez un PIN pour qu&apos;il soit demandé d&apos;abord.</translation>
    </message>
    <message>
        <source>Researcher PIN</source>
        <translation>PIN du chercheur</translation>
    </message>
    <message>
        <source>Enter a new PIN to change it</source>
        <translation>Saisissez un nouveau PIN pour le changer</translation>
    </message>
    <message>
        <source>At least 4 characters</source>
        <translation>Au moins 4 caractères</translation>
    </message>
    <message>
        <source>Repeat PIN</source>
        <translation>Confirmer le PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Définir le PIN</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>Supprimer le PIN</translation>
    </message>
    <message>
        <source>Keep the PIN safe. If it is lost, remove &quot;researcher_pin_set&quot; from Parlavox&apos;s preferences.json (the README says where it is) to open Settings again.</source>
        <translation>Conservez le PIN en lieu sûr. En cas de perte, supprimez «&#xa0;researcher_pin_set&#xa0;» du fichier preferences.json de Parlavox (le README indique où il se trouve) pour pouvoir rouvrir les paramètres.</translation>
    </message>
</context>
<context>
    <name>TranslationStatus</name>
    <message>
        <source>the DeepL account&apos;s character quota for this month is used up</source>
        <translation>le quota de caractères du compte DeepL pour ce mois-ci est épuisé</translation>
    </message>
    <message>
        <source>DeepL refused the key, which is wrong or does not match the free-tier box</source>
        <translation>DeepL a refusé la clé, qui est erronée ou ne correspond pas à la case «&#xa0;offre gratuite&#xa0;»</translation>
    </message>
    <message>
        <source>Translated copies are not being written: %1 (since %2)</source>
        <extracomment>%1 is why, %2 the local date and time it began.</extracomment>
        <translation>Les copies traduites ne sont plus écrites&#xa0;: %1 (depuis %2)</translation>
    </message>
</context>
</TS>
