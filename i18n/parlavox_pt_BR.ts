<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AlreadyRunningWindow</name>
    <message>
        <source>Parlavox</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Parlavox</translation>
    </message>
    <message>
        <source>Parlavox is already running, but it does not answer. Close it, or end it in the task manager, and start Parlavox again.</source>
        <translation>O Parlavox já está em execução, mas não responde. Feche-o, ou encerre-o no gerenciador de tarefas, e inicie o Parlavox novamente.</translation>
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
        <translation>Gerenciar personagens</translation>
    </message>
    <message>
        <source>New Character ID</source>
        <translation>ID do novo personagem</translation>
    </message>
    <message>
        <source>Enter character ID</source>
        <translation>Digite o ID do personagem</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nome (opcional)</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>ex.: Bot Detetive</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button: saves the new character to the list</extracomment>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Initial Prompt (optional)</source>
        <translation>Prompt inicial (opcional)</translation>
    </message>
    <message>
        <source>First message sent when using Supervised Mode</source>
        <translation>Primeira mensagem enviada no Modo supervisionado</translation>
    </message>
    <message>
        <source>Saved Characters:</source>
        <translation>Personagens salvos:</translation>
    </message>
    <message>
        <source>Saved Characters</source>
        <translation>Personagens salvos</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Edit name/prompt</source>
        <translation>Editar nome/prompt</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <extracomment>Button: copies the character&apos;s ID to the clipboard</extracomment>
        <translation>Copiar ID</translation>
    </message>
    <message>
        <source>Use this character</source>
        <translation>Usar este personagem</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the character from the saved list</extracomment>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>CharacterPanelState</name>
    <message>
        <source>Failed to update: %1</source>
        <translation>Falha ao atualizar: %1</translation>
    </message>
    <message>
        <source>Avatar updated</source>
        <extracomment>The character was updated.</extracomment>
        <translation>Personagem atualizado</translation>
    </message>
    <message>
        <source>Character ID copied</source>
        <translation>ID do personagem copiado</translation>
    </message>
</context>
<context>
    <name>ChatFolderDialog</name>
    <message>
        <source>Chat Files Location</source>
        <translation>Local dos arquivos de chat</translation>
    </message>
    <message>
        <source>Chat files are saved in:</source>
        <translation>Os arquivos de chat são salvos em:</translation>
    </message>
    <message>
        <source>The conversation logs are .txt files; the data files for analysis, when switched on, are .csv files beside them.</source>
        <translation>Os registros de conversa são arquivos .txt; os arquivos de dados para análise, quando ativados, são arquivos .csv na mesma pasta.</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <extracomment>Button: shows the folder in the file manager</extracomment>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the dialog</extracomment>
        <translation>Fechar</translation>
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
        <translation>Limpar chat</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Button: opens the settings page</extracomment>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Participant ID</source>
        <translation>ID do participante</translation>
    </message>
    <message>
        <source>Enter participant ID for this session</source>
        <translation>Digite o ID do participante desta sessão</translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation>Tempo restante: %1</translation>
    </message>
    <message>
        <source>Supervised Mode: Press &quot;Start Experiment&quot; to begin.</source>
        <translation>Modo supervisionado: clique em “Iniciar experimento” para começar.</translation>
    </message>
    <message>
        <source>Supervised Mode: You may now type.</source>
        <translation>Modo supervisionado: agora você pode digitar.</translation>
    </message>
    <message>
        <source>Experiment Time Expired</source>
        <translation>Tempo do experimento esgotado</translation>
    </message>
    <message>
        <source>The chat is now hidden as the time limit has been reached.</source>
        <translation>O chat foi ocultado porque o tempo limite foi atingido.</translation>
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
        <translation>Digite sua mensagem...</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the typed message</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>This will clear all messages and start a new session with the character. Are you sure?</source>
        <translation>Isso apagará todas as mensagens e iniciará uma nova sessão com o personagem. Tem certeza?</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button: confirms removing every message</extracomment>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Turn Limit Reached</source>
        <translation>Limite de turnos atingido</translation>
    </message>
    <message>
        <source>The chat is now hidden as the turn limit has been reached.</source>
        <translation>O chat foi ocultado porque o limite de turnos foi atingido.</translation>
    </message>
    <message>
        <source>Continue to the questionnaire</source>
        <translation>Continuar para o questionário</translation>
    </message>
</context>
<context>
    <name>ChatScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Erro ao carregar as configurações: %1</translation>
    </message>
    <message>
        <source>Error saving conversation: %1</source>
        <translation>Erro ao salvar a conversa: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Shown in the conversation in place of the character&apos;s reply.</extracomment>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Enter the PIN to clear the chat.</source>
        <translation>Digite o PIN para limpar o chat.</translation>
    </message>
    <message>
        <source>Enter the PIN to open Settings.</source>
        <translation>Digite o PIN para abrir as Configurações.</translation>
    </message>
    <message>
        <source>Chat cleared and new session started</source>
        <translation>Chat limpo e nova sessão iniciada</translation>
    </message>
    <message>
        <source>Enter the PIN to go back to the previous chat.</source>
        <translation>Digite o PIN para voltar ao chat anterior.</translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation>Obrigado. Avise o pesquisador de que você terminou.</translation>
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
        <translation>DeepL: salvar cópia traduzida</translation>
    </message>
    <message>
        <source>Create an additional file translated via DeepL</source>
        <translation>Cria um arquivo adicional traduzido pelo DeepL</translation>
    </message>
    <message>
        <source>DeepL API Key</source>
        <translation>Chave de API do DeepL</translation>
    </message>
    <message>
        <source>Enter your DeepL API key</source>
        <translation>Digite sua chave de API do DeepL</translation>
    </message>
    <message>
        <source>Source Language</source>
        <translation>Idioma de origem</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Idioma de destino</translation>
    </message>
    <message>
        <source>Use %1 (Free tier)</source>
        <translation>Usar %1 (plano gratuito)</translation>
    </message>
</context>
<context>
    <name>EditCharacterDialog</name>
    <message>
        <source>Edit Avatar</source>
        <translation>Editar personagem</translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation>ID do personagem</translation>
    </message>
    <message>
        <source>Unique character ID</source>
        <translation>ID único do personagem</translation>
    </message>
    <message>
        <source>Display Name and Prompt</source>
        <translation>Nome de exibição e prompt</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The character&apos;s display name</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>ex.: Bot Detetive</translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation>Prompt inicial</translation>
    </message>
    <message>
        <source>Optional first-turn prompt (used in Supervised Mode)</source>
        <translation>Prompt opcional para o primeiro turno (usado no Modo supervisionado)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: stores the edited character</extracomment>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Only %1 of %2 bytes could be written: %3</source>
        <translation>Só foi possível gravar %1 de %2 bytes: %3</translation>
    </message>
    <message>
        <source>Could not flush %1 to disk: %2</source>
        <translation>Não foi possível concluir a gravação de %1 no disco: %2</translation>
    </message>
    <message>
        <source>Could not flush the folder of %1 to disk: %2</source>
        <translation>Não foi possível concluir a gravação da pasta de %1 no disco: %2</translation>
    </message>
    <message>
        <source>Could not lock %1: another copy of the program may be stuck</source>
        <translation>Não foi possível bloquear %1: outra cópia do programa pode estar travada</translation>
    </message>
    <message>
        <source>Cannot create directory, path = &apos;%1&apos;</source>
        <translation>Não é possível criar a pasta, caminho = “%1”</translation>
    </message>
    <message>
        <source>The reply is not valid %1 text</source>
        <translation>A resposta não é um texto %1 válido</translation>
    </message>
    <message>
        <source>The reply is not a JSON object</source>
        <translation>A resposta não é um objeto JSON</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the reply is not a text</source>
        <translation>“%1” na resposta não é um texto</translation>
    </message>
    <message>
        <source>New character ID cannot be empty</source>
        <translation>O ID do novo personagem não pode ficar vazio</translation>
    </message>
    <message>
        <source>Character not found</source>
        <translation>Personagem não encontrado</translation>
    </message>
    <message>
        <source>A character with this ID already exists</source>
        <translation>Já existe um personagem com este ID</translation>
    </message>
    <message>
        <source>API key or Character ID not set. Please check settings.</source>
        <translation>Chave de API ou ID do personagem não definidos. Verifique as configurações.</translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <translation>Falha ao enviar a mensagem: %1</translation>
    </message>
    <message>
        <source>Exception: %1</source>
        <translation>Exceção: %1</translation>
    </message>
    <message>
        <source>The request timed out after %1 seconds</source>
        <translation>A solicitação excedeu o tempo limite de %1 segundos</translation>
    </message>
    <message>
        <source>The reply did not arrive in full within %1 seconds</source>
        <translation>A resposta não chegou por completo em %1 segundos</translation>
    </message>
    <message>
        <source>The reply is larger than %1 MiB</source>
        <translation>A resposta é maior que %1 MiB</translation>
    </message>
    <message>
        <source>The system credential store is not available (%1)</source>
        <translation>O cofre de credenciais do sistema não está disponível (%1)</translation>
    </message>
    <message>
        <source>Cannot append to file, path = &apos;%1&apos; (%2)</source>
        <translation>Não é possível acrescentar ao arquivo, caminho = “%1” (%2)</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>Não é possível remover %1</translation>
    </message>
    <message>
        <source>Unreadable waiting entries kept aside as %1</source>
        <translation>Entradas pendentes ilegíveis guardadas à parte como %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Não foi possível excluir %1: %2</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Não foi possível criar a pasta de %1</translation>
    </message>
    <message>
        <source>Could not lock %1 (another copy of the program may be stuck)</source>
        <translation>Não foi possível bloquear %1 (outra cópia do programa pode estar travada)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>No credential store is set up</source>
        <translation>Nenhum cofre de credenciais está configurado</translation>
    </message>
    <message>
        <source>No documents directory</source>
        <translation>Não há pasta de documentos</translation>
    </message>
    <message>
        <source>Could not lock %1: its folder cannot be written</source>
        <translation>Não foi possível bloquear %1: não é possível gravar na pasta dele</translation>
    </message>
    <message>
        <source>Could not lock %1: the disk is full</source>
        <translation>Não foi possível bloquear %1: o disco está cheio</translation>
    </message>
    <message>
        <source>Could not lock %1: the lock file could not be written</source>
        <translation>Não foi possível bloquear %1: não foi possível gravar o arquivo de bloqueio</translation>
    </message>
    <message>
        <source>The log folder did not answer within %1 seconds</source>
        <translation>A pasta de registros não respondeu em %1 segundos</translation>
    </message>
    <message>
        <source>Could not lock %1</source>
        <translation>Não foi possível bloquear %1</translation>
    </message>
</context>
<context>
    <name>LogStatus</name>
    <message numerus="yes">
        <source>%n exchange(s) are waiting and will be written as soon as the log can be written.</source>
        <translation>
            <numerusform>%n troca de mensagens está aguardando e será gravada assim que for possível gravar no registro.</numerusform>
            <numerusform>%n trocas de mensagens estão aguardando e serão gravadas assim que for possível gravar no registro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error saving conversation: %1. %2</source>
        <translation>Erro ao salvar a conversa: %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n exchange(s) could not be written to the log yet: %1.</source>
        <translation>
            <numerusform>%n troca de mensagens ainda não pôde ser gravada no registro: %1.</numerusform>
            <numerusform>%n trocas de mensagens ainda não puderam ser gravadas no registro: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are kept and will be written when the program starts next.</source>
        <translation>O que está pendente fica guardado e será gravado na próxima vez que o programa for iniciado.</translation>
    </message>
    <message>
        <source>They could not be kept for the next start either, so quitting now may lose them.</source>
        <translation>Também não foi possível guardar o que está pendente para a próxima inicialização; se você sair agora, isso pode se perder.</translation>
    </message>
    <message>
        <source>A reply is still coming or being logged; quitting now may leave it out of the log.</source>
        <translation>Uma resposta ainda está chegando ou sendo registrada; sair agora pode deixá-la fora do registro.</translation>
    </message>
</context>
<context>
    <name>M3TopAppBar</name>
    <message>
        <source>Back</source>
        <extracomment>Button: returns to the previous page</extracomment>
        <translation>Voltar</translation>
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
        <translation>Trocas ainda não salvas</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <extracomment>Button: closes the window although exchanges are not saved yet</extracomment>
        <translation>Sair mesmo assim</translation>
    </message>
</context>
<context>
    <name>PinDialog</name>
    <message>
        <source>Researcher PIN</source>
        <translation>PIN do pesquisador</translation>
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
        <translation>PIN incorreto</translation>
    </message>
    <message>
        <source>the credential store did not give it</source>
        <translation>o cofre de credenciais não o forneceu</translation>
    </message>
    <message>
        <source>The researcher PIN could not be read: %1</source>
        <translation>Não foi possível ler o PIN do pesquisador: %1</translation>
    </message>
    <message>
        <source>Too many wrong tries. Try again in %1 s.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Muitas tentativas incorretas. Tente novamente em %1 s.</translation>
    </message>
    <message>
        <source>Wrong PIN. The count of wrong tries could not be saved: %1</source>
        <translation>PIN incorreto. Não foi possível salvar o número de tentativas erradas: %1</translation>
    </message>
</context>
<context>
    <name>QuestionnaireLink</name>
    <message>
        <source>The questionnaire link must be a whole http or https address</source>
        <translation>O link do questionário deve ser um endereço http ou https completo</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Loading settings…</source>
        <translation>Carregando configurações…</translation>
    </message>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Erro ao carregar as configurações: %1</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <extracomment>Button: stores the settings shown</extracomment>
        <translation>Salvar configurações</translation>
    </message>
    <message>
        <source>API Configuration</source>
        <translation>Configuração da API</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Chave de API</translation>
    </message>
    <message>
        <source>Enter your Convai API key</source>
        <translation>Digite sua chave de API da Convai</translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation>Ocultar chave de API</translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation>Mostrar chave de API</translation>
    </message>
    <message>
        <source>Current Character ID</source>
        <translation>ID do personagem atual</translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation>Digite o ID do personagem para conversar</translation>
    </message>
    <message>
        <source>Character Name (for your reference)</source>
        <translation>Nome do personagem (para sua referência)</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>ex.: Bot Detetive</translation>
    </message>
    <message>
        <source>Initial Prompt (per character)</source>
        <translation>Prompt inicial (por personagem)</translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation>Prompt inicial</translation>
    </message>
    <message>
        <source>Optional system-style message to send as the first turn when supervised mode is enabled</source>
        <translation>Mensagem opcional, em estilo de sistema, enviada como primeiro turno quando o Modo supervisionado está ativado</translation>
    </message>
    <message>
        <source>When Supervised Mode is ON, the first turn will use this prompt and the user must press Start Experiment.</source>
        <translation>Quando o “Modo supervisionado” estiver ativado, o primeiro turno usará este prompt e o usuário precisará clicar em “Iniciar experimento”.</translation>
    </message>
    <message>
        <source>Chat Settings</source>
        <translation>Configurações do chat</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The interface language choice that follows the system&apos;s language</extracomment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Save Conversations</source>
        <translation>Salvar conversas</translation>
    </message>
    <message>
        <source>Save chat history to text files</source>
        <translation>Salva o histórico do chat em arquivos de texto</translation>
    </message>
    <message>
        <source>Also save a data file for analysis (CSV)</source>
        <translation>Salvar também um arquivo de dados para análise (CSV)</translation>
    </message>
    <message>
        <source>One row per turn, failed turns included; written while Save Conversations is on</source>
        <translation>Uma linha por turno, incluindo os turnos com falha; gravado enquanto “Salvar conversas” estiver ativado</translation>
    </message>
    <message>
        <source>Supervised Mode</source>
        <translation>Modo supervisionado</translation>
    </message>
    <message>
        <source>Disable typing for first message; require Start Experiment</source>
        <translation>Bloqueia a digitação da primeira mensagem; exige “Iniciar experimento”</translation>
    </message>
    <message>
        <source>Timed Experiment</source>
        <translation>Experimento cronometrado</translation>
    </message>
    <message>
        <source>Hide messages after time limit expires</source>
        <translation>Oculta as mensagens quando o tempo limite se esgota</translation>
    </message>
    <message>
        <source>Duration:</source>
        <extracomment>Label before the choice of the experiment&apos;s length in minutes</extracomment>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Duration</source>
        <extracomment>Accessible name of the choice of the experiment&apos;s length in minutes</extracomment>
        <translation>Duração</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Unit after the experiment&apos;s length</extracomment>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Chat will be hidden after the time limit expires from the first message.</source>
        <translation>O chat será ocultado quando o tempo limite, contado a partir da primeira mensagem, se esgotar.</translation>
    </message>
    <message>
        <source>Show Chat Files Location</source>
        <translation>Mostrar local dos arquivos de chat</translation>
    </message>
    <message>
        <source>Reset &amp; Data</source>
        <translation>Dados e redefinição</translation>
    </message>
    <message>
        <source>Reset All Data</source>
        <translation>Redefinir todos os dados</translation>
    </message>
    <message>
        <source>This will clear all settings, saved characters, and preferences.</source>
        <translation>Isso apagará todas as configurações, os personagens salvos e as preferências.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Chat Format:</source>
        <translation>Formato do chat:</translation>
    </message>
    <message>
        <source>Files are saved as: chat_[participantID]_YYYY-MM-DD.txt</source>
        <extracomment>Keep the pattern chat_[participantID]_YYYY-MM-DD.txt as it is: the files are named so</extracomment>
        <translation>Os arquivos são salvos como: chat_[participantID]_YYYY-MM-DD.txt</translation>
    </message>
    <message>
        <source>With the data file on, each turn is also a row of chat_[participantID]_YYYY-MM-DD.csv.</source>
        <extracomment>Keep the file name pattern as it is: the files are named so</extracomment>
        <translation>Com o arquivo de dados ativado, cada turno também vira uma linha de chat_[participantID]_YYYY-MM-DD.csv.</translation>
    </message>
    <message>
        <source>This will delete all settings, saved characters, and chat files. This action cannot be undone. Are you sure?</source>
        <translation>Isso excluirá todas as configurações, os personagens salvos e os arquivos de chat. Esta ação não pode ser desfeita. Tem certeza?</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Redefinir tudo</translation>
    </message>
    <message>
        <source>Turn Limit</source>
        <translation>Limite de turnos</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The turn limit choice for sessions of any length</extracomment>
        <translation>Sem limite</translation>
    </message>
    <message numerus="yes">
        <source>%n participant message(s)</source>
        <translation>
            <numerusform>%n mensagem do participante</numerusform>
            <numerusform>%n mensagens do participante</numerusform>
        </translation>
    </message>
    <message>
        <source>The chat is hidden once the reply to the last allowed message has come; Clear Chat starts a new count.</source>
        <translation>O chat é ocultado assim que chega a resposta à última mensagem permitida; “Limpar chat” inicia uma nova contagem.</translation>
    </message>
    <message>
        <source>Minimum Reply Time</source>
        <translation>Tempo mínimo de resposta</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The minimum reply time choice that shows each reply as soon as it comes</extracomment>
        <translation>Nenhum</translation>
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
        <translation>Uma resposta mais rápida espera, com “Pensando...” visível, até que esse tempo tenha passado desde o envio da mensagem, para que cada participante veja a mesma espera. O arquivo de dados guarda o tempo real de resposta.</translation>
    </message>
    <message>
        <source>End Text</source>
        <translation>Texto final</translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation>Obrigado. Avise o pesquisador de que você terminou.</translation>
    </message>
    <message>
        <source>Questionnaire Link</source>
        <translation>Link do questionário</translation>
    </message>
    <message>
        <source>Shown when a session ends, with the button Continue to the questionnaire. {participant} and {condition} in the link are replaced by the participant&apos;s ID and condition; only http and https addresses open.</source>
        <extracomment>Keep {participant} and {condition} as they are: they are replaced in the link</extracomment>
        <translation>Mostrado ao fim de uma sessão, com o botão “Continuar para o questionário”. No link, {participant} e {condition} são substituídos pelo ID e pela condição do participante; só endereços http e https são abertos.</translation>
    </message>
</context>
<context>
    <name>SettingsScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Erro ao carregar as configurações: %1</translation>
    </message>
    <message>
        <source>Settings are still loading; nothing was saved</source>
        <translation>As configurações ainda estão carregando; nada foi salvo</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>Erro ao salvar as configurações: %1</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>Configurações salvas com sucesso!</translation>
    </message>
    <message>
        <source>The PINs do not match</source>
        <translation>Os PINs não coincidem</translation>
    </message>
    <message>
        <source>Error saving the PIN: %1</source>
        <translation>Erro ao salvar o PIN: %1</translation>
    </message>
    <message>
        <source>Researcher PIN set</source>
        <extracomment>&quot;set&quot; as in: a PIN has been chosen.</extracomment>
        <translation>PIN do pesquisador definido</translation>
    </message>
    <message>
        <source>Error removing the PIN: %1</source>
        <translation>Erro ao remover o PIN: %1</translation>
    </message>
    <message>
        <source>Researcher PIN removed</source>
        <translation>PIN do pesquisador removido</translation>
    </message>
    <message>
        <source>Error resetting data: %1</source>
        <translation>Erro ao redefinir os dados: %1</translation>
    </message>
    <message>
        <source>All data has been reset</source>
        <translation>Todos os dados foram redefinidos</translation>
    </message>
    <message>
        <source>Path copied to clipboard</source>
        <translation>Caminho copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation>Não foi possível criar a pasta: %1</translation>
    </message>
    <message>
        <source>Could not open the folder: %1</source>
        <translation>Não foi possível abrir a pasta: %1</translation>
    </message>
</context>
<context>
    <name>SetupCheckSection</name>
    <message>
        <source>Check Setup</source>
        <translation>Testar configuração</translation>
    </message>
    <message>
        <source>Use this name</source>
        <translation>Usar este nome</translation>
    </message>
</context>
<context>
    <name>SetupCheckState</name>
    <message>
        <source>Convai: enter the API key first</source>
        <translation>Convai: digite primeiro a chave de API</translation>
    </message>
    <message>
        <source>Convai: enter the Current Character ID first</source>
        <translation>Convai: digite primeiro o “ID do personagem atual”</translation>
    </message>
    <message>
        <source>Convai: character found: %1</source>
        <translation>Convai: personagem encontrado: %1</translation>
    </message>
    <message>
        <source>Convai: the API key was refused; check that it is typed in full</source>
        <translation>Convai: a chave de API foi recusada; verifique se ela foi digitada por completo</translation>
    </message>
    <message>
        <source>Convai: no character has this ID on this account</source>
        <translation>Convai: nenhum personagem tem este ID nesta conta</translation>
    </message>
    <message>
        <source>Convai: this account&apos;s plan has no access to the character API, so the character could not be looked up</source>
        <translation>Convai: o plano desta conta não tem acesso à API de personagens, por isso não foi possível consultar o personagem</translation>
    </message>
    <message>
        <source>Convai: no connection (%1)</source>
        <translation>Convai: sem conexão (%1)</translation>
    </message>
    <message>
        <source>Convai: unexpected answer (%1)</source>
        <translation>Convai: resposta inesperada (%1)</translation>
    </message>
    <message>
        <source>DeepL: enter the DeepL API key first</source>
        <translation>DeepL: digite primeiro a chave de API do DeepL</translation>
    </message>
    <message>
        <source>DeepL: key works, %1 of %2 characters used this month</source>
        <translation>DeepL: a chave funciona; %1 de %2 caracteres usados neste mês</translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the paid host. This is a Free key: tick the free-tier box</source>
        <translation>DeepL: a chave foi recusada no servidor pago. Esta é uma chave Free: marque a caixa “plano gratuito”</translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the free-tier host. This is a Pro key: untick the free-tier box</source>
        <translation>DeepL: a chave foi recusada no servidor do plano gratuito. Esta é uma chave Pro: desmarque a caixa “plano gratuito”</translation>
    </message>
    <message>
        <source>DeepL: the key was refused; check that it is typed in full</source>
        <translation>DeepL: a chave foi recusada; verifique se ela foi digitada por completo</translation>
    </message>
    <message>
        <source>DeepL: the key works, but this month&apos;s character quota is used up</source>
        <translation>DeepL: a chave funciona, mas a cota de caracteres deste mês se esgotou</translation>
    </message>
    <message>
        <source>DeepL: too many requests just now; try again in a minute</source>
        <translation>DeepL: muitas solicitações no momento; tente novamente em um minuto</translation>
    </message>
    <message>
        <source>DeepL: no connection (%1)</source>
        <translation>DeepL: sem conexão (%1)</translation>
    </message>
    <message>
        <source>DeepL: unexpected answer (%1)</source>
        <translation>DeepL: resposta inesperada (%1)</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>Welcome to Zelvora!</source>
        <translation>Boas-vindas ao Zelvora!</translation>
    </message>
    <message>
        <source>Step 1: API Key</source>
        <translation>Etapa 1: chave de API</translation>
    </message>
    <message>
        <source>Get your API key from %1</source>
        <translation>Obtenha sua chave de API em %1</translation>
    </message>
    <message>
        <source>Convai API Key</source>
        <translation>Chave de API da Convai</translation>
    </message>
    <message>
        <source>Enter your API key</source>
        <translation>Digite sua chave de API</translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation>Ocultar chave de API</translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation>Mostrar chave de API</translation>
    </message>
    <message>
        <source>Step 2: Choose a Character</source>
        <translation>Etapa 2: escolha um personagem</translation>
    </message>
    <message>
        <source>Find character IDs in your Convai dashboard</source>
        <translation>Encontre os IDs dos personagens no seu painel da Convai</translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation>ID do personagem</translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation>Digite o ID do personagem para conversar</translation>
    </message>
    <message>
        <source>Visit %1 to create your account and get your API key. You can change these settings anytime later.</source>
        <translation>Acesse %1 para criar sua conta e obter sua chave de API. Você pode alterar essas configurações depois, a qualquer momento.</translation>
    </message>
    <message>
        <source>Start Chatting</source>
        <translation>Começar a conversar</translation>
    </message>
</context>
<context>
    <name>SetupScreenState</name>
    <message>
        <source>Please enter your API key</source>
        <translation>Digite sua chave de API</translation>
    </message>
    <message>
        <source>Please enter a character ID</source>
        <translation>Digite um ID de personagem</translation>
    </message>
    <message>
        <source>Setup completed successfully!</source>
        <translation>Configuração concluída com sucesso!</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>Erro ao salvar as configurações: %1</translation>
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
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>StartupScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>Erro ao carregar as configurações: %1</translation>
    </message>
    <message>
        <source>The settings are missing, but a researcher PIN is set. Enter the PIN to set up the program again.</source>
        <translation>As configurações estão ausentes, mas há um PIN do pesquisador definido. Digite o PIN para configurar o programa novamente.</translation>
    </message>
    <message>
        <source>Enter the PIN to set up the program again.</source>
        <translation>Digite o PIN para configurar o programa novamente.</translation>
    </message>
</context>
<context>
    <name>StorageService</name>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (e mais %2)</translation>
    </message>
</context>
<context>
    <name>StudyLock</name>
    <message numerus="yes">
        <source>The PIN must have at least %n character(s)</source>
        <translation>
            <numerusform>O PIN deve ter pelo menos %n caractere</numerusform>
            <numerusform>O PIN deve ter pelo menos %n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StudyLockCard</name>
    <message>
        <source>Study Lock</source>
        <translation>Bloqueio do estudo</translation>
    </message>
    <message>
        <source>Settings and Clear Chat ask for the researcher PIN first.</source>
        <translation>“Configurações” e “Limpar chat” pedem antes o PIN do pesquisador.</translation>
    </message>
    <message>
        <source>Anyone at this computer can open Settings and clear the chat. Set a PIN to ask for it first.</source>
        <translation>Qualquer pessoa neste computador pode abrir as Configurações e limpar o chat. Defina um PIN para que ele seja pedido antes.</translation>
    </message>
    <message>
        <source>Researcher PIN</source>
        <translation>PIN do pesquisador</translation>
    </message>
    <message>
        <source>Enter a new PIN to change it</source>
        <translation>Digite um novo PIN para alterá-lo</translation>
    </message>
    <message>
        <source>At least 4 characters</source>
        <translation>Pelo menos 4 caracteres</translation>
    </message>
    <message>
        <source>Repeat PIN</source>
        <translation>Repita o PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Definir PIN</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>Remover PIN</translation>
    </message>
    <message>
        <source>Keep the PIN safe. If it is lost, remove &quot;researcher_pin_set&quot; from Parlavox&apos;s preferences.json (the README says where it is) to open Settings again.</source>
        <translation>Guarde o PIN em local seguro. Se ele for perdido, remova “researcher_pin_set” do arquivo preferences.json do Parlavox (o README indica onde ele fica) para abrir as Configurações novamente.</translation>
    </message>
</context>
<context>
    <name>TranslationStatus</name>
    <message>
        <source>the DeepL account&apos;s character quota for this month is used up</source>
        <translation>a cota mensal de caracteres da conta do DeepL se esgotou</translation>
    </message>
    <message>
        <source>DeepL refused the key, which is wrong or does not match the free-tier box</source>
        <translation>o DeepL recusou a chave, que está incorreta ou não corresponde à caixa “plano gratuito”</translation>
    </message>
    <message>
        <source>Translated copies are not being written: %1 (since %2)</source>
        <extracomment>%1 is why, %2 the local date and time it began.</extracomment>
        <translation>As cópias traduzidas não estão sendo gravadas: %1 (desde %2)</translation>
    </message>
</context>
</TS>
