<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AlreadyRunningWindow</name>
    <message>
        <source>Parlavox</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Parlavox</translation>
    </message>
    <message>
        <source>Parlavox is already running, but it does not answer. Close it, or end it in the task manager, and start Parlavox again.</source>
        <translation>Parlavox ya se está ejecutando, pero no responde. Ciérralo, o finalízalo en el administrador de tareas, y vuelve a iniciar Parlavox.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button: closes the message and ends this start</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CharacterPanel</name>
    <message>
        <source>Character Management</source>
        <translation>Gestión de personajes</translation>
    </message>
    <message>
        <source>New Character ID</source>
        <translation>ID del nuevo personaje</translation>
    </message>
    <message>
        <source>Enter character ID</source>
        <translation>Introduce el ID del personaje</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nombre (opcional)</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>p. ej., Bot detective</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button: saves the new character to the list</extracomment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Initial Prompt (optional)</source>
        <translation>Mensaje inicial (opcional)</translation>
    </message>
    <message>
        <source>First message sent when using Supervised Mode</source>
        <translation>Primer mensaje que se envía en el modo supervisado</translation>
    </message>
    <message>
        <source>Saved Characters:</source>
        <translation>Personajes guardados:</translation>
    </message>
    <message>
        <source>Saved Characters</source>
        <translation>Personajes guardados</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Edit name/prompt</source>
        <translation>Editar nombre y mensaje inicial</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <extracomment>Button: copies the character&apos;s ID to the clipboard</extracomment>
        <translation>Copiar ID</translation>
    </message>
    <message>
        <source>Use this character</source>
        <translation>Usar este personaje</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the character from the saved list</extracomment>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>CharacterPanelState</name>
    <message>
        <source>Failed to update: %1</source>
        <translation>No se pudo actualizar: %1</translation>
    </message>
    <message>
        <source>Avatar updated</source>
        <extracomment>The character was updated.</extracomment>
        <translation>Personaje actualizado</translation>
    </message>
    <message>
        <source>Character ID copied</source>
        <translation>ID de personaje copiado</translation>
    </message>
</context>
<context>
    <name>ChatFolderDialog</name>
    <message>
        <source>Chat Files Location</source>
        <translation>Ubicación de archivos de chat</translation>
    </message>
    <message>
        <source>Chat files are saved in:</source>
        <translation>Los archivos de chat se guardan en:</translation>
    </message>
    <message>
        <source>The conversation logs are .txt files; the data files for analysis, when switched on, are .csv files beside them.</source>
        <translation>Los registros de conversación son archivos .txt; los archivos de datos para análisis, si están activados, son archivos .csv junto a ellos.</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <extracomment>Button: shows the folder in the file manager</extracomment>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the dialog</extracomment>
        <translation>Cerrar</translation>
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
        <translation>Borrar chat</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Button: opens the settings page</extracomment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Participant ID</source>
        <translation>ID de participante</translation>
    </message>
    <message>
        <source>Enter participant ID for this session</source>
        <translation>Introduce el ID de participante de esta sesión</translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>Supervised Mode: Press &quot;Start Experiment&quot; to begin.</source>
        <translation>Modo supervisado: pulsa «Iniciar experimento» para empezar.</translation>
    </message>
    <message>
        <source>Supervised Mode: You may now type.</source>
        <translation>Modo supervisado: ya puedes escribir.</translation>
    </message>
    <message>
        <source>Experiment Time Expired</source>
        <translation>Tiempo del experimento agotado</translation>
    </message>
    <message>
        <source>The chat is now hidden as the time limit has been reached.</source>
        <translation>El chat se ha ocultado porque se ha alcanzado el tiempo límite.</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Pensando...</translation>
    </message>
    <message>
        <source>Start Experiment</source>
        <translation>Iniciar experimento</translation>
    </message>
    <message>
        <source>Type your message...</source>
        <translation>Escribe tu mensaje...</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the typed message</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>This will clear all messages and start a new session with the character. Are you sure?</source>
        <translation>Se borrarán todos los mensajes y se iniciará una nueva sesión con el personaje. ¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button: confirms removing every message</extracomment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Turn Limit Reached</source>
        <translation>Límite de turnos alcanzado</translation>
    </message>
    <message>
        <source>The chat is now hidden as the turn limit has been reached.</source>
        <translation>El chat se ha ocultado porque se ha alcanzado el límite de turnos.</translation>
    </message>
    <message>
        <source>Continue to the questionnaire</source>
        <translation>Continuar al cuestionario</translation>
    </message>
</context>
<context>
    <name>ChatScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Error al cargar los ajustes: %1</translation>
    </message>
    <message>
        <source>Error saving conversation: %1</source>
        <translation>Error al guardar la conversación: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Shown in the conversation in place of the character&apos;s reply.</extracomment>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Enter the PIN to clear the chat.</source>
        <translation>Introduce el PIN para borrar el chat.</translation>
    </message>
    <message>
        <source>Enter the PIN to open Settings.</source>
        <translation>Introduce el PIN para abrir Ajustes.</translation>
    </message>
    <message>
        <source>Chat cleared and new session started</source>
        <translation>Chat borrado y nueva sesión iniciada</translation>
    </message>
    <message>
        <source>Enter the PIN to go back to the previous chat.</source>
        <translation>Introduce el PIN para volver al chat anterior.</translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation>Gracias. Avise al investigador de que ha terminado.</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DeepLSection</name>
    <message>
        <source>DeepL: Save translated copy</source>
        <translation>DeepL: guardar copia traducida</translation>
    </message>
    <message>
        <source>Create an additional file translated via DeepL</source>
        <translation>Crea un archivo adicional traducido con DeepL</translation>
    </message>
    <message>
        <source>DeepL API Key</source>
        <translation>Clave de API de DeepL</translation>
    </message>
    <message>
        <source>Enter your DeepL API key</source>
        <translation>Introduce tu clave de API de DeepL</translation>
    </message>
    <message>
        <source>Source Language</source>
        <translation>Idioma de origen</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Idioma de destino</translation>
    </message>
    <message>
        <source>Use %1 (Free tier)</source>
        <translation>Usar %1 (plan gratuito)</translation>
    </message>
</context>
<context>
    <name>EditCharacterDialog</name>
    <message>
        <source>Edit Avatar</source>
        <translation>Editar personaje</translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation>ID de personaje</translation>
    </message>
    <message>
        <source>Unique character ID</source>
        <translation>ID único del personaje</translation>
    </message>
    <message>
        <source>Display Name and Prompt</source>
        <translation>Nombre y mensaje inicial</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The character&apos;s display name</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>p. ej., Bot detective</translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation>Mensaje inicial</translation>
    </message>
    <message>
        <source>Optional first-turn prompt (used in Supervised Mode)</source>
        <translation>Mensaje opcional del primer turno (en el modo supervisado)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: stores the edited character</extracomment>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Only %1 of %2 bytes could be written: %3</source>
        <translation>Solo se pudieron escribir %1 de %2 bytes: %3</translation>
    </message>
    <message>
        <source>Could not flush %1 to disk: %2</source>
        <translation>No se pudo volcar %1 al disco: %2</translation>
    </message>
    <message>
        <source>Could not flush the folder of %1 to disk: %2</source>
        <translation>No se pudo volcar al disco la carpeta de %1: %2</translation>
    </message>
    <message>
        <source>Could not lock %1: another copy of the program may be stuck</source>
        <translation>No se pudo bloquear %1: puede que otra instancia del programa se haya quedado colgada</translation>
    </message>
    <message>
        <source>Cannot create directory, path = &apos;%1&apos;</source>
        <translation>No se puede crear la carpeta, ruta = «%1»</translation>
    </message>
    <message>
        <source>The reply is not valid %1 text</source>
        <translation>La respuesta no es texto %1 válido</translation>
    </message>
    <message>
        <source>The reply is not a JSON object</source>
        <translation>La respuesta no es un objeto JSON</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the reply is not a text</source>
        <translation>El campo «%1» de la respuesta no es un texto</translation>
    </message>
    <message>
        <source>New character ID cannot be empty</source>
        <translation>El nuevo ID de personaje no puede estar vacío</translation>
    </message>
    <message>
        <source>Character not found</source>
        <translation>No se encontró el personaje</translation>
    </message>
    <message>
        <source>A character with this ID already exists</source>
        <translation>Ya existe un personaje con este ID</translation>
    </message>
    <message>
        <source>API key or Character ID not set. Please check settings.</source>
        <translation>Falta la clave de API o el ID de personaje. Revisa los ajustes.</translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <translation>No se pudo enviar el mensaje: %1</translation>
    </message>
    <message>
        <source>Exception: %1</source>
        <translation>Excepción: %1</translation>
    </message>
    <message>
        <source>The request timed out after %1 seconds</source>
        <translation>La solicitud no obtuvo respuesta en %1 segundos</translation>
    </message>
    <message>
        <source>The reply did not arrive in full within %1 seconds</source>
        <translation>La respuesta no llegó completa en %1 segundos</translation>
    </message>
    <message>
        <source>The reply is larger than %1 MiB</source>
        <translation>La respuesta ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>The system credential store is not available (%1)</source>
        <translation>El almacén de credenciales del sistema no está disponible (%1)</translation>
    </message>
    <message>
        <source>Cannot append to file, path = &apos;%1&apos; (%2)</source>
        <translation>No se puede añadir al archivo, ruta = «%1» (%2)</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>No se puede eliminar %1</translation>
    </message>
    <message>
        <source>Unreadable waiting entries kept aside as %1</source>
        <translation>Las entradas pendientes ilegibles se han apartado como %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>No se pudo eliminar %1: %2</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>No se pudo crear la carpeta de %1</translation>
    </message>
    <message>
        <source>Could not lock %1 (another copy of the program may be stuck)</source>
        <translation>No se pudo bloquear %1 (puede que otra instancia del programa se haya quedado colgada)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>No credential store is set up</source>
        <translation>No hay ningún almacén de credenciales configurado</translation>
    </message>
    <message>
        <source>No documents directory</source>
        <translation>No hay carpeta de documentos</translation>
    </message>
    <message>
        <source>Could not lock %1: its folder cannot be written</source>
        <translation>No se pudo bloquear %1: no se puede escribir en su carpeta</translation>
    </message>
    <message>
        <source>Could not lock %1: the disk is full</source>
        <translation>No se pudo bloquear %1: el disco está lleno</translation>
    </message>
    <message>
        <source>Could not lock %1: the lock file could not be written</source>
        <translation>No se pudo bloquear %1: no se pudo escribir el archivo de bloqueo</translation>
    </message>
    <message>
        <source>The log folder did not answer within %1 seconds</source>
        <translation>La carpeta de registros no respondió en %1 segundos</translation>
    </message>
    <message>
        <source>Could not lock %1</source>
        <translation>No se pudo bloquear %1</translation>
    </message>
</context>
<context>
    <name>LogStatus</name>
    <message numerus="yes">
        <source>%n exchange(s) are waiting and will be written as soon as the log can be written.</source>
        <translation>
            <numerusform>Hay %n intercambio pendiente, que se escribirá en el registro en cuanto sea posible.</numerusform>
            <numerusform>Hay %n intercambios pendientes, que se escribirán en el registro en cuanto sea posible.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error saving conversation: %1. %2</source>
        <translation>Error al guardar la conversación: %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n exchange(s) could not be written to the log yet: %1.</source>
        <translation>
            <numerusform>Aún no se ha podido escribir %n intercambio en el registro: %1.</numerusform>
            <numerusform>Aún no se han podido escribir %n intercambios en el registro: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are kept and will be written when the program starts next.</source>
        <translation>Los datos pendientes se conservan y se escribirán la próxima vez que se inicie el programa.</translation>
    </message>
    <message>
        <source>They could not be kept for the next start either, so quitting now may lose them.</source>
        <translation>Tampoco se han podido conservar los datos pendientes para el próximo inicio, así que si sales ahora podrían perderse.</translation>
    </message>
    <message>
        <source>A reply is still coming or being logged; quitting now may leave it out of the log.</source>
        <translation>Aún está llegando una respuesta o se está guardando; si sales ahora, podría quedar fuera del registro.</translation>
    </message>
</context>
<context>
    <name>M3TopAppBar</name>
    <message>
        <source>Back</source>
        <extracomment>Button: returns to the previous page</extracomment>
        <translation>Atrás</translation>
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
        <translation>Intercambios sin guardar</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <extracomment>Button: closes the window although exchanges are not saved yet</extracomment>
        <translation>Salir igualmente</translation>
    </message>
</context>
<context>
    <name>PinDialog</name>
    <message>
        <source>Researcher PIN</source>
        <translation>PIN de investigación</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Button: goes on with the PIN typed</extracomment>
        <translation>Desbloquear</translation>
    </message>
</context>
<context>
    <name>PinDialogState</name>
    <message>
        <source>Wrong PIN</source>
        <translation>PIN incorrecto</translation>
    </message>
    <message>
        <source>the credential store did not give it</source>
        <translation>el almacén de credenciales no lo ha proporcionado</translation>
    </message>
    <message>
        <source>The researcher PIN could not be read: %1</source>
        <translation>No se pudo leer el PIN de investigación: %1</translation>
    </message>
    <message>
        <source>Too many wrong tries. Try again in %1 s.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Demasiados intentos fallidos. Vuelve a intentarlo en %1 s.</translation>
    </message>
    <message>
        <source>Wrong PIN. The count of wrong tries could not be saved: %1</source>
        <translation>PIN incorrecto. No se pudo guardar el número de intentos fallidos: %1</translation>
    </message>
</context>
<context>
    <name>QuestionnaireLink</name>
    <message>
        <source>The questionnaire link must be a whole http or https address</source>
        <translation>El enlace del cuestionario debe ser una dirección http o https completa</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Loading settings…</source>
        <translation>Cargando ajustes…</translation>
    </message>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Error al cargar los ajustes: %1</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <extracomment>Button: stores the settings shown</extracomment>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>API Configuration</source>
        <translation>Configuración de la API</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Clave de API</translation>
    </message>
    <message>
        <source>Enter your Convai API key</source>
        <translation>Introduce tu clave de API de Convai</translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation>Ocultar clave de API</translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation>Mostrar clave de API</translation>
    </message>
    <message>
        <source>Current Character ID</source>
        <translation>ID del personaje actual</translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation>Introduce el ID del personaje para chatear</translation>
    </message>
    <message>
        <source>Character Name (for your reference)</source>
        <translation>Nombre del personaje (como referencia)</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>p. ej., Bot detective</translation>
    </message>
    <message>
        <source>Initial Prompt (per character)</source>
        <translation>Mensaje inicial (por personaje)</translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation>Mensaje inicial</translation>
    </message>
    <message>
        <source>Optional system-style message to send as the first turn when supervised mode is enabled</source>
        <translation>Mensaje opcional, a modo de instrucción de sistema, que se envía como primer turno cuando el modo supervisado está activado</translation>
    </message>
    <message>
        <source>When Supervised Mode is ON, the first turn will use this prompt and the user must press Start Experiment.</source>
        <translation>Con «Modo supervisado» activado, el primer turno usará este mensaje y habrá que pulsar «Iniciar experimento».</translation>
    </message>
    <message>
        <source>Chat Settings</source>
        <translation>Ajustes del chat</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The interface language choice that follows the system&apos;s language</extracomment>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Save Conversations</source>
        <translation>Guardar conversaciones</translation>
    </message>
    <message>
        <source>Save chat history to text files</source>
        <translation>Guarda el historial del chat en archivos de texto</translation>
    </message>
    <message>
        <source>Also save a data file for analysis (CSV)</source>
        <translation>Guardar también un archivo de datos para análisis (CSV)</translation>
    </message>
    <message>
        <source>One row per turn, failed turns included; written while Save Conversations is on</source>
        <translation>Una fila por turno, incluidos los fallidos; se escribe mientras «Guardar conversaciones» está activado</translation>
    </message>
    <message>
        <source>Supervised Mode</source>
        <translation>Modo supervisado</translation>
    </message>
    <message>
        <source>Disable typing for first message; require Start Experiment</source>
        <translation>Impide escribir el primer mensaje hasta pulsar «Iniciar experimento»</translation>
    </message>
    <message>
        <source>Timed Experiment</source>
        <translation>Experimento cronometrado</translation>
    </message>
    <message>
        <source>Hide messages after time limit expires</source>
        <translation>Oculta los mensajes cuando se agota el tiempo límite</translation>
    </message>
    <message>
        <source>Duration:</source>
        <extracomment>Label before the choice of the experiment&apos;s length in minutes</extracomment>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Duration</source>
        <extracomment>Accessible name of the choice of the experiment&apos;s length in minutes</extracomment>
        <translation>Duración</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Unit after the experiment&apos;s length</extracomment>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Chat will be hidden after the time limit expires from the first message.</source>
        <translation>El chat se ocultará cuando se agote el tiempo límite, contado desde el primer mensaje.</translation>
    </message>
    <message>
        <source>Show Chat Files Location</source>
        <translation>Ver ubicación de archivos de chat</translation>
    </message>
    <message>
        <source>Reset &amp; Data</source>
        <translation>Borrado de datos</translation>
    </message>
    <message>
        <source>Reset All Data</source>
        <translation>Borrar todos los datos</translation>
    </message>
    <message>
        <source>This will clear all settings, saved characters, and preferences.</source>
        <translation>Se borrarán todos los ajustes, los personajes guardados y las preferencias.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Chat Format:</source>
        <translation>Formato del chat:</translation>
    </message>
    <message>
        <source>Files are saved as: chat_[participantID]_YYYY-MM-DD.txt</source>
        <extracomment>Keep the pattern chat_[participantID]_YYYY-MM-DD.txt as it is: the files are named so</extracomment>
        <translation>Los archivos se guardan como: chat_[participantID]_YYYY-MM-DD.txt</translation>
    </message>
    <message>
        <source>With the data file on, each turn is also a row of chat_[participantID]_YYYY-MM-DD.csv.</source>
        <extracomment>Keep the file name pattern as it is: the files are named so</extracomment>
        <translation>Con el archivo de datos activado, cada turno es también una fila de chat_[participantID]_YYYY-MM-DD.csv.</translation>
    </message>
    <message>
        <source>This will delete all settings, saved characters, and chat files. This action cannot be undone. Are you sure?</source>
        <translation>Se eliminarán todos los ajustes, los personajes guardados y los archivos de chat. Esta acción no se puede deshacer. ¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Turn Limit</source>
        <translation>Límite de turnos</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The turn limit choice for sessions of any length</extracomment>
        <translation>Sin límite</translation>
    </message>
    <message numerus="yes">
        <source>%n participant message(s)</source>
        <translation>
            <numerusform>%n mensaje del participante</numerusform>
            <numerusform>%n mensajes del participante</numerusform>
        </translation>
    </message>
    <message>
        <source>The chat is hidden once the reply to the last allowed message has come; Clear Chat starts a new count.</source>
        <translation>El chat se oculta en cuanto llega la respuesta al último mensaje permitido; «Borrar chat» inicia un nuevo recuento.</translation>
    </message>
    <message>
        <source>Minimum Reply Time</source>
        <translation>Tiempo mínimo de respuesta</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The minimum reply time choice that shows each reply as soon as it comes</extracomment>
        <translation>Ninguno</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>A faster reply waits, with Thinking... shown, until this time has passed since the message was sent, so that every participant sees the same wait. The data file keeps the real reply time.</source>
        <translation>Una respuesta más rápida espera, con «Pensando...» a la vista, hasta que pase este tiempo desde el envío del mensaje, para que cada participante vea la misma espera. El archivo de datos guarda el tiempo real de respuesta.</translation>
    </message>
    <message>
        <source>End Text</source>
        <translation>Texto final</translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation>Gracias. Avise al investigador de que ha terminado.</translation>
    </message>
    <message>
        <source>Questionnaire Link</source>
        <translation>Enlace del cuestionario</translation>
    </message>
    <message>
        <source>Shown when a session ends, with the button Continue to the questionnaire. {participant} and {condition} in the link are replaced by the participant&apos;s ID and condition; only http and https addresses open.</source>
        <extracomment>Keep {participant} and {condition} as they are: they are replaced in the link</extracomment>
        <translation>Se muestra al terminar una sesión, con el botón «Continuar al cuestionario». En el enlace, {participant} y {condition} se sustituyen por el ID y la condición del participante; solo se abren direcciones http y https.</translation>
    </message>
</context>
<context>
    <name>SettingsScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Error al cargar los ajustes: %1</translation>
    </message>
    <message>
        <source>Settings are still loading; nothing was saved</source>
        <translation>Los ajustes aún se están cargando; no se ha guardado nada</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>Error al guardar los ajustes: %1</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>Ajustes guardados correctamente</translation>
    </message>
    <message>
        <source>The PINs do not match</source>
        <translation>Los PIN no coinciden</translation>
    </message>
    <message>
        <source>Error saving the PIN: %1</source>
        <translation>Error al guardar el PIN: %1</translation>
    </message>
    <message>
        <source>Researcher PIN set</source>
        <extracomment>&quot;set&quot; as in: a PIN has been chosen.</extracomment>
        <translation>PIN de investigación guardado</translation>
    </message>
    <message>
        <source>Error removing the PIN: %1</source>
        <translation>Error al eliminar el PIN: %1</translation>
    </message>
    <message>
        <source>Researcher PIN removed</source>
        <translation>PIN de investigación eliminado</translation>
    </message>
    <message>
        <source>Error resetting data: %1</source>
        <translation>Error al borrar los datos: %1</translation>
    </message>
    <message>
        <source>All data has been reset</source>
        <translation>Se han borrado todos los datos</translation>
    </message>
    <message>
        <source>Path copied to clipboard</source>
        <translation>Ruta copiada al portapapeles</translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation>No se pudo crear la carpeta: %1</translation>
    </message>
    <message>
        <source>Could not open the folder: %1</source>
        <translation>No se pudo abrir la carpeta: %1</translation>
    </message>
</context>
<context>
    <name>SetupCheckSection</name>
    <message>
        <source>Check Setup</source>
        <translation>Probar ajustes</translation>
    </message>
    <message>
        <source>Use this name</source>
        <translation>Usar este nombre</translation>
    </message>
</context>
<context>
    <name>SetupCheckState</name>
    <message>
        <source>Convai: enter the API key first</source>
        <translation>Convai: introduce primero la clave de API</translation>
    </message>
    <message>
        <source>Convai: enter the Current Character ID first</source>
        <translation>Convai: introduce primero el ID del personaje actual</translation>
    </message>
    <message>
        <source>Convai: character found: %1</source>
        <translation>Convai: personaje encontrado: %1</translation>
    </message>
    <message>
        <source>Convai: the API key was refused; check that it is typed in full</source>
        <translation>Convai: se ha rechazado la clave de API; comprueba que esté completa</translation>
    </message>
    <message>
        <source>Convai: no character has this ID on this account</source>
        <translation>Convai: ningún personaje de esta cuenta tiene este ID</translation>
    </message>
    <message>
        <source>Convai: this account&apos;s plan has no access to the character API, so the character could not be looked up</source>
        <translation>Convai: el plan de esta cuenta no tiene acceso a la API de personajes, así que no se ha podido consultar el personaje</translation>
    </message>
    <message>
        <source>Convai: no connection (%1)</source>
        <translation>Convai: sin conexión (%1)</translation>
    </message>
    <message>
        <source>Convai: unexpected answer (%1)</source>
        <translation>Convai: respuesta inesperada (%1)</translation>
    </message>
    <message>
        <source>DeepL: enter the DeepL API key first</source>
        <translation>DeepL: introduce primero la clave de API de DeepL</translation>
    </message>
    <message>
        <source>DeepL: key works, %1 of %2 characters used this month</source>
        <translation>DeepL: la clave funciona; este mes se han usado %1 de %2 caracteres</translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the paid host. This is a Free key: tick the free-tier box</source>
        <translation>DeepL: el servidor de pago ha rechazado la clave. Es una clave Free: marca la casilla del plan gratuito</translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the free-tier host. This is a Pro key: untick the free-tier box</source>
        <translation>DeepL: el servidor del plan gratuito ha rechazado la clave. Es una clave Pro: desmarca la casilla del plan gratuito</translation>
    </message>
    <message>
        <source>DeepL: the key was refused; check that it is typed in full</source>
        <translation>DeepL: se ha rechazado la clave; comprueba que esté completa</translation>
    </message>
    <message>
        <source>DeepL: the key works, but this month&apos;s character quota is used up</source>
        <translation>DeepL: la clave funciona, pero se ha agotado la cuota de caracteres de este mes</translation>
    </message>
    <message>
        <source>DeepL: too many requests just now; try again in a minute</source>
        <translation>DeepL: demasiadas solicitudes en este momento; vuelve a intentarlo dentro de un minuto</translation>
    </message>
    <message>
        <source>DeepL: no connection (%1)</source>
        <translation>DeepL: sin conexión (%1)</translation>
    </message>
    <message>
        <source>DeepL: unexpected answer (%1)</source>
        <translation>DeepL: respuesta inesperada (%1)</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>Welcome to Zelvora!</source>
        <translation>¡Te damos la bienvenida a Zelvora!</translation>
    </message>
    <message>
        <source>Step 1: API Key</source>
        <translation>Paso 1: clave de API</translation>
    </message>
    <message>
        <source>Get your API key from %1</source>
        <translation>Consigue tu clave de API en %1</translation>
    </message>
    <message>
        <source>Convai API Key</source>
        <translation>Clave de API de Convai</translation>
    </message>
    <message>
        <source>Enter your API key</source>
        <translation>Introduce tu clave de API</translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation>Ocultar clave de API</translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation>Mostrar clave de API</translation>
    </message>
    <message>
        <source>Step 2: Choose a Character</source>
        <translation>Paso 2: elige un personaje</translation>
    </message>
    <message>
        <source>Find character IDs in your Convai dashboard</source>
        <translation>Encontrarás los ID de personaje en tu panel de Convai</translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation>ID de personaje</translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation>Introduce el ID del personaje para chatear</translation>
    </message>
    <message>
        <source>Visit %1 to create your account and get your API key. You can change these settings anytime later.</source>
        <translation>Visita %1 para crear tu cuenta y conseguir tu clave de API. Puedes cambiar estos ajustes más adelante cuando quieras.</translation>
    </message>
    <message>
        <source>Start Chatting</source>
        <translation>Empezar a chatear</translation>
    </message>
</context>
<context>
    <name>SetupScreenState</name>
    <message>
        <source>Please enter your API key</source>
        <translation>Introduce tu clave de API</translation>
    </message>
    <message>
        <source>Please enter a character ID</source>
        <translation>Introduce un ID de personaje</translation>
    </message>
    <message>
        <source>Setup completed successfully!</source>
        <translation>Configuración completada correctamente</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>Error al guardar los ajustes: %1</translation>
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
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>StartupScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Error al cargar los ajustes: %1</translation>
    </message>
    <message>
        <source>The settings are missing, but a researcher PIN is set. Enter the PIN to set up the program again.</source>
        <translation>Faltan los ajustes, pero hay un PIN de investigación establecido. Introduce el PIN para volver a configurar el programa.</translation>
    </message>
    <message>
        <source>Enter the PIN to set up the program again.</source>
        <translation>Introduce el PIN para volver a configurar el programa.</translation>
    </message>
</context>
<context>
    <name>StorageService</name>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (y %2 más)</translation>
    </message>
</context>
<context>
    <name>StudyLock</name>
    <message numerus="yes">
        <source>The PIN must have at least %n character(s)</source>
        <translation>
            <numerusform>El PIN debe tener al menos %n carácter</numerusform>
            <numerusform>El PIN debe tener al menos %n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StudyLockCard</name>
    <message>
        <source>Study Lock</source>
        <translation>Bloqueo del estudio</translation>
    </message>
    <message>
        <source>Settings and Clear Chat ask for the researcher PIN first.</source>
        <translation>«Ajustes» y «Borrar chat» piden antes el PIN de investigación.</translation>
    </message>
    <message>
        <source>Anyone at this computer can open Settings and clear the chat. Set a PIN to ask for it first.</source>
        <translation>Cualquier persona en este ordenador puede abrir «Ajustes» y borrar el chat. Define un PIN para que se pida antes.</translation>
    </message>
    <message>
        <source>Researcher PIN</source>
        <translation>PIN de investigación</translation>
    </message>
    <message>
        <source>Enter a new PIN to change it</source>
        <translation>Introduce un PIN nuevo para cambiarlo</translation>
    </message>
    <message>
        <source>At least 4 characters</source>
        <translation>Al menos 4 caracteres</translation>
    </message>
    <message>
        <source>Repeat PIN</source>
        <translation>Repetir PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Guardar PIN</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>Eliminar PIN</translation>
    </message>
    <message>
        <source>Keep the PIN safe. If it is lost, remove &quot;researcher_pin_set&quot; from Parlavox&apos;s preferences.json (the README says where it is) to open Settings again.</source>
        <translation>Guarda el PIN en un lugar seguro. Si se pierde, elimina «researcher_pin_set» del archivo preferences.json de Parlavox (el README indica dónde está) para volver a abrir Ajustes.</translation>
    </message>
</context>
<context>
    <name>TranslationStatus</name>
    <message>
        <source>the DeepL account&apos;s character quota for this month is used up</source>
        <translation>se ha agotado la cuota de caracteres de este mes de la cuenta de DeepL</translation>
    </message>
    <message>
        <source>DeepL refused the key, which is wrong or does not match the free-tier box</source>
        <translation>DeepL ha rechazado la clave: es incorrecta o no coincide con la casilla del plan gratuito</translation>
    </message>
    <message>
        <source>Translated copies are not being written: %1 (since %2)</source>
        <extracomment>%1 is why, %2 the local date and time it began.</extracomment>
        <translation>No se están escribiendo las copias traducidas: %1 (desde %2)</translation>
    </message>
</context>
</TS>
