<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AlreadyRunningWindow</name>
    <message>
        <source>Parlavox</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Parlavox</translation>
    </message>
    <message>
        <source>Parlavox is already running, but it does not answer. Close it, or end it in the task manager, and start Parlavox again.</source>
        <translation>Parlavox 已在运行，但没有响应。请将其关闭，或在任务管理器中结束它，然后重新启动 Parlavox。</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button: closes the message and ends this start</extracomment>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CharacterPanel</name>
    <message>
        <source>Character Management</source>
        <translation>角色管理</translation>
    </message>
    <message>
        <source>New Character ID</source>
        <translation>新角色 ID</translation>
    </message>
    <message>
        <source>Enter character ID</source>
        <translation>输入角色 ID</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>名称（可选）</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>例如：侦探机器人</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button: saves the new character to the list</extracomment>
        <translation>添加</translation>
    </message>
    <message>
        <source>Initial Prompt (optional)</source>
        <translation>初始提示词（可选）</translation>
    </message>
    <message>
        <source>First message sent when using Supervised Mode</source>
        <translation>监督模式下发送的第一条消息</translation>
    </message>
    <message>
        <source>Saved Characters:</source>
        <translation>已保存的角色：</translation>
    </message>
    <message>
        <source>Saved Characters</source>
        <translation>已保存的角色</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID：%1</translation>
    </message>
    <message>
        <source>Edit name/prompt</source>
        <translation>编辑名称和提示词</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <extracomment>Button: copies the character&apos;s ID to the clipboard</extracomment>
        <translation>复制 ID</translation>
    </message>
    <message>
        <source>Use this character</source>
        <translation>使用此角色</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the character from the saved list</extracomment>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>CharacterPanelState</name>
    <message>
        <source>Failed to update: %1</source>
        <translation>更新失败：%1</translation>
    </message>
    <message>
        <source>Avatar updated</source>
        <extracomment>The character was updated.</extracomment>
        <translation>角色已更新</translation>
    </message>
    <message>
        <source>Character ID copied</source>
        <translation>角色 ID 已复制</translation>
    </message>
</context>
<context>
    <name>ChatFolderDialog</name>
    <message>
        <source>Chat Files Location</source>
        <translation>聊天文件位置</translation>
    </message>
    <message>
        <source>Chat files are saved in:</source>
        <translation>聊天文件保存在：</translation>
    </message>
    <message>
        <source>The conversation logs are .txt files; the data files for analysis, when switched on, are .csv files beside them.</source>
        <translation>对话日志为 .txt 文件；如果开启了分析数据文件，它们将以 .csv 文件保存在同一位置。</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <extracomment>Button: shows the folder in the file manager</extracomment>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the dialog</extracomment>
        <translation>关闭</translation>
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
        <translation>清空聊天</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Button: opens the settings page</extracomment>
        <translation>设置</translation>
    </message>
    <message>
        <source>Participant ID</source>
        <translation>参与者 ID</translation>
    </message>
    <message>
        <source>Enter participant ID for this session</source>
        <translation>输入本次会话的参与者 ID</translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation>剩余时间：%1</translation>
    </message>
    <message>
        <source>Supervised Mode: Press &quot;Start Experiment&quot; to begin.</source>
        <translation>监督模式：点击“开始实验”即可开始。</translation>
    </message>
    <message>
        <source>Supervised Mode: You may now type.</source>
        <translation>监督模式：现在可以输入了。</translation>
    </message>
    <message>
        <source>Experiment Time Expired</source>
        <translation>实验时间已到</translation>
    </message>
    <message>
        <source>The chat is now hidden as the time limit has been reached.</source>
        <translation>已达到时间限制，聊天已隐藏。</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>正在思考...</translation>
    </message>
    <message>
        <source>Start Experiment</source>
        <translation>开始实验</translation>
    </message>
    <message>
        <source>Type your message...</source>
        <translation>输入消息...</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the typed message</extracomment>
        <translation>发送</translation>
    </message>
    <message>
        <source>This will clear all messages and start a new session with the character. Are you sure?</source>
        <translation>这将清空所有消息，并与角色开始新的会话。确定要继续吗？</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button: confirms removing every message</extracomment>
        <translation>清空</translation>
    </message>
    <message>
        <source>Turn Limit Reached</source>
        <translation>已达到轮数上限</translation>
    </message>
    <message>
        <source>The chat is now hidden as the turn limit has been reached.</source>
        <translation>已达到轮数上限，聊天已隐藏。</translation>
    </message>
    <message>
        <source>Continue to the questionnaire</source>
        <translation>继续填写问卷</translation>
    </message>
</context>
<context>
    <name>ChatScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>加载设置时出错：%1</translation>
    </message>
    <message>
        <source>Error saving conversation: %1</source>
        <translation>保存对话时出错：%1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Shown in the conversation in place of the character&apos;s reply.</extracomment>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>Enter the PIN to clear the chat.</source>
        <translation>请输入 PIN 以清空聊天。</translation>
    </message>
    <message>
        <source>Enter the PIN to open Settings.</source>
        <translation>请输入 PIN 以打开设置。</translation>
    </message>
    <message>
        <source>Chat cleared and new session started</source>
        <translation>聊天已清空，新会话已开始</translation>
    </message>
    <message>
        <source>Enter the PIN to go back to the previous chat.</source>
        <translation>请输入 PIN 以返回上一个聊天。</translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation>谢谢。请告诉研究人员您已完成。</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DeepLSection</name>
    <message>
        <source>DeepL: Save translated copy</source>
        <translation>DeepL：保存译文副本</translation>
    </message>
    <message>
        <source>Create an additional file translated via DeepL</source>
        <translation>另外创建一个由 DeepL 翻译的文件</translation>
    </message>
    <message>
        <source>DeepL API Key</source>
        <translation>DeepL API 密钥</translation>
    </message>
    <message>
        <source>Enter your DeepL API key</source>
        <translation>输入 DeepL API 密钥</translation>
    </message>
    <message>
        <source>Source Language</source>
        <translation>源语言</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>目标语言</translation>
    </message>
    <message>
        <source>Use %1 (Free tier)</source>
        <translation>使用 %1（免费版）</translation>
    </message>
</context>
<context>
    <name>EditCharacterDialog</name>
    <message>
        <source>Edit Avatar</source>
        <translation>编辑角色</translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation>角色 ID</translation>
    </message>
    <message>
        <source>Unique character ID</source>
        <translation>唯一的角色 ID</translation>
    </message>
    <message>
        <source>Display Name and Prompt</source>
        <translation>显示名称和提示词</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The character&apos;s display name</extracomment>
        <translation>名称</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>例如：侦探机器人</translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation>初始提示词</translation>
    </message>
    <message>
        <source>Optional first-turn prompt (used in Supervised Mode)</source>
        <translation>第一轮的提示词（可选，用于监督模式）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: stores the edited character</extracomment>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Only %1 of %2 bytes could be written: %3</source>
        <translation>%2 字节中只写入了 %1 字节：%3</translation>
    </message>
    <message>
        <source>Could not flush %1 to disk: %2</source>
        <translation>无法将 %1 同步到磁盘：%2</translation>
    </message>
    <message>
        <source>Could not flush the folder of %1 to disk: %2</source>
        <translation>无法将 %1 所在的文件夹同步到磁盘：%2</translation>
    </message>
    <message>
        <source>Could not lock %1: another copy of the program may be stuck</source>
        <translation>无法锁定 %1：本程序的另一个副本可能已卡住</translation>
    </message>
    <message>
        <source>Cannot create directory, path = &apos;%1&apos;</source>
        <translation>无法创建文件夹，路径 = &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The reply is not valid %1 text</source>
        <translation>响应不是有效的 %1 文本</translation>
    </message>
    <message>
        <source>The reply is not a JSON object</source>
        <translation>响应不是 JSON 对象</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the reply is not a text</source>
        <translation>响应中的“%1”不是文本</translation>
    </message>
    <message>
        <source>New character ID cannot be empty</source>
        <translation>新角色 ID 不能为空</translation>
    </message>
    <message>
        <source>Character not found</source>
        <translation>未找到角色</translation>
    </message>
    <message>
        <source>A character with this ID already exists</source>
        <translation>已存在使用此 ID 的角色</translation>
    </message>
    <message>
        <source>API key or Character ID not set. Please check settings.</source>
        <translation>未设置 API 密钥或角色 ID。请检查设置。</translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <translation>发送消息失败：%1</translation>
    </message>
    <message>
        <source>Exception: %1</source>
        <translation>异常：%1</translation>
    </message>
    <message>
        <source>The request timed out after %1 seconds</source>
        <translation>请求在 %1 秒后超时</translation>
    </message>
    <message>
        <source>The reply did not arrive in full within %1 seconds</source>
        <translation>未能在 %1 秒内收到完整的响应</translation>
    </message>
    <message>
        <source>The reply is larger than %1 MiB</source>
        <translation>响应大于 %1 MiB</translation>
    </message>
    <message>
        <source>The system credential store is not available (%1)</source>
        <translation>系统凭据存储不可用（%1）</translation>
    </message>
    <message>
        <source>Cannot append to file, path = &apos;%1&apos; (%2)</source>
        <translation>无法追加写入文件，路径 = &apos;%1&apos;（%2）</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>Unreadable waiting entries kept aside as %1</source>
        <translation>无法读取的待写入条目已另存为 %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>无法创建 %1 所在的文件夹</translation>
    </message>
    <message>
        <source>Could not lock %1 (another copy of the program may be stuck)</source>
        <translation>无法锁定 %1（本程序的另一个副本可能已卡住）</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>No credential store is set up</source>
        <translation>未设置凭据存储</translation>
    </message>
    <message>
        <source>No documents directory</source>
        <translation>找不到“文档”文件夹</translation>
    </message>
    <message>
        <source>Could not lock %1: its folder cannot be written</source>
        <translation>无法锁定 %1：无法写入其所在文件夹</translation>
    </message>
    <message>
        <source>Could not lock %1: the disk is full</source>
        <translation>无法锁定 %1：磁盘已满</translation>
    </message>
    <message>
        <source>Could not lock %1: the lock file could not be written</source>
        <translation>无法锁定 %1：无法写入锁文件</translation>
    </message>
    <message>
        <source>The log folder did not answer within %1 seconds</source>
        <translation>日志文件夹在 %1 秒内未响应</translation>
    </message>
    <message>
        <source>Could not lock %1</source>
        <translation>无法锁定 %1</translation>
    </message>
</context>
<context>
    <name>LogStatus</name>
    <message numerus="yes">
        <source>%n exchange(s) are waiting and will be written as soon as the log can be written.</source>
        <translation>
            <numerusform>%n 条问答正在等待写入，日志可写入后将立即写入。</numerusform>
        </translation>
    </message>
    <message>
        <source>Error saving conversation: %1. %2</source>
        <translation>保存对话时出错：%1。%2</translation>
    </message>
    <message numerus="yes">
        <source>%n exchange(s) could not be written to the log yet: %1.</source>
        <translation>
            <numerusform>%n 条问答尚未写入日志：%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>They are kept and will be written when the program starts next.</source>
        <translation>这些问答已保留，将在下次启动程序时写入。</translation>
    </message>
    <message>
        <source>They could not be kept for the next start either, so quitting now may lose them.</source>
        <translation>这些问答也无法保留到下次启动，因此现在退出可能会丢失它们。</translation>
    </message>
    <message>
        <source>A reply is still coming or being logged; quitting now may leave it out of the log.</source>
        <translation>仍有回复正在接收或写入日志；现在退出可能导致该回复未记入日志。</translation>
    </message>
</context>
<context>
    <name>M3TopAppBar</name>
    <message>
        <source>Back</source>
        <extracomment>Button: returns to the previous page</extracomment>
        <translation>返回</translation>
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
        <translation>有问答尚未保存</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <extracomment>Button: closes the window although exchanges are not saved yet</extracomment>
        <translation>仍然退出</translation>
    </message>
</context>
<context>
    <name>PinDialog</name>
    <message>
        <source>Researcher PIN</source>
        <translation>研究人员 PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Button: goes on with the PIN typed</extracomment>
        <translation>解锁</translation>
    </message>
</context>
<context>
    <name>PinDialogState</name>
    <message>
        <source>Wrong PIN</source>
        <translation>PIN 错误</translation>
    </message>
    <message>
        <source>the credential store did not give it</source>
        <translation>凭据存储未返回该 PIN</translation>
    </message>
    <message>
        <source>The researcher PIN could not be read: %1</source>
        <translation>无法读取研究人员 PIN：%1</translation>
    </message>
    <message>
        <source>Too many wrong tries. Try again in %1 s.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>错误次数过多。请在 %1 秒后重试。</translation>
    </message>
    <message>
        <source>Wrong PIN. The count of wrong tries could not be saved: %1</source>
        <translation>PIN 错误。无法保存错误尝试次数：%1</translation>
    </message>
</context>
<context>
    <name>QuestionnaireLink</name>
    <message>
        <source>The questionnaire link must be a whole http or https address</source>
        <translation>问卷链接必须是完整的 http 或 https 地址</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Loading settings…</source>
        <translation>正在加载设置…</translation>
    </message>
    <message>
        <source>Error loading settings: %1</source>
        <translation>加载设置时出错：%1</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <extracomment>Button: stores the settings shown</extracomment>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>API Configuration</source>
        <translation>API 配置</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>API 密钥</translation>
    </message>
    <message>
        <source>Enter your Convai API key</source>
        <translation>输入 Convai API 密钥</translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation>隐藏 API 密钥</translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation>显示 API 密钥</translation>
    </message>
    <message>
        <source>Current Character ID</source>
        <translation>当前角色 ID</translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation>输入要对话的角色 ID</translation>
    </message>
    <message>
        <source>Character Name (for your reference)</source>
        <translation>角色名称（便于识别）</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>例如：侦探机器人</translation>
    </message>
    <message>
        <source>Initial Prompt (per character)</source>
        <translation>初始提示词（按角色设置）</translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation>初始提示词</translation>
    </message>
    <message>
        <source>Optional system-style message to send as the first turn when supervised mode is enabled</source>
        <translation>启用监督模式时作为第一轮发送的系统风格消息（可选）</translation>
    </message>
    <message>
        <source>When Supervised Mode is ON, the first turn will use this prompt and the user must press Start Experiment.</source>
        <translation>开启监督模式后，第一轮将使用此提示词，并且必须点击“开始实验”。</translation>
    </message>
    <message>
        <source>Chat Settings</source>
        <translation>聊天设置</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The interface language choice that follows the system&apos;s language</extracomment>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Save Conversations</source>
        <translation>保存对话</translation>
    </message>
    <message>
        <source>Save chat history to text files</source>
        <translation>将聊天记录保存为文本文件</translation>
    </message>
    <message>
        <source>Also save a data file for analysis (CSV)</source>
        <translation>同时保存分析数据文件（CSV）</translation>
    </message>
    <message>
        <source>One row per turn, failed turns included; written while Save Conversations is on</source>
        <translation>每轮一行，包括失败的轮次；在“保存对话”开启时写入</translation>
    </message>
    <message>
        <source>Supervised Mode</source>
        <translation>监督模式</translation>
    </message>
    <message>
        <source>Disable typing for first message; require Start Experiment</source>
        <translation>首条消息不可手动输入；需点击“开始实验”</translation>
    </message>
    <message>
        <source>Timed Experiment</source>
        <translation>限时实验</translation>
    </message>
    <message>
        <source>Hide messages after time limit expires</source>
        <translation>时间到后隐藏消息</translation>
    </message>
    <message>
        <source>Duration:</source>
        <extracomment>Label before the choice of the experiment&apos;s length in minutes</extracomment>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Duration</source>
        <extracomment>Accessible name of the choice of the experiment&apos;s length in minutes</extracomment>
        <translation>时长</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Unit after the experiment&apos;s length</extracomment>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Chat will be hidden after the time limit expires from the first message.</source>
        <translation>从第一条消息开始计时，时间到后将隐藏聊天。</translation>
    </message>
    <message>
        <source>Show Chat Files Location</source>
        <translation>显示聊天文件位置</translation>
    </message>
    <message>
        <source>Reset &amp; Data</source>
        <translation>数据重置</translation>
    </message>
    <message>
        <source>Reset All Data</source>
        <translation>重置所有数据</translation>
    </message>
    <message>
        <source>This will clear all settings, saved characters, and preferences.</source>
        <translation>这将清除所有设置、已保存的角色和偏好设置。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Chat Format:</source>
        <translation>聊天文件格式：</translation>
    </message>
    <message>
        <source>Files are saved as: chat_[participantID]_YYYY-MM-DD.txt</source>
        <extracomment>Keep the pattern chat_[participantID]_YYYY-MM-DD.txt as it is: the files are named so</extracomment>
        <translation>文件保存为：chat_[participantID]_YYYY-MM-DD.txt</translation>
    </message>
    <message>
        <source>With the data file on, each turn is also a row of chat_[participantID]_YYYY-MM-DD.csv.</source>
        <extracomment>Keep the file name pattern as it is: the files are named so</extracomment>
        <translation>开启数据文件后，每一轮还会作为一行写入 chat_[participantID]_YYYY-MM-DD.csv。</translation>
    </message>
    <message>
        <source>This will delete all settings, saved characters, and chat files. This action cannot be undone. Are you sure?</source>
        <translation>这将删除所有设置、已保存的角色和聊天文件。此操作无法撤消。确定要继续吗？</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部重置</translation>
    </message>
    <message>
        <source>Turn Limit</source>
        <translation>轮数上限</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The turn limit choice for sessions of any length</extracomment>
        <translation>不限</translation>
    </message>
    <message numerus="yes">
        <source>%n participant message(s)</source>
        <translation>
            <numerusform>参与者消息 %n 条</numerusform>
        </translation>
    </message>
    <message>
        <source>The chat is hidden once the reply to the last allowed message has come; Clear Chat starts a new count.</source>
        <translation>最后一条允许的消息收到回复后，聊天即隐藏；“清空聊天”会重新计数。</translation>
    </message>
    <message>
        <source>Minimum Reply Time</source>
        <translation>最短回复时间</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The minimum reply time choice that shows each reply as soon as it comes</extracomment>
        <translation>无</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>A faster reply waits, with Thinking... shown, until this time has passed since the message was sent, so that every participant sees the same wait. The data file keeps the real reply time.</source>
        <translation>较快的回复会在显示“正在思考...”的同时等待，直到自消息发送起经过这段时间，使每位参与者等待的时间相同。数据文件保留实际回复时间。</translation>
    </message>
    <message>
        <source>End Text</source>
        <translation>结束语</translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation>谢谢。请告诉研究人员您已完成。</translation>
    </message>
    <message>
        <source>Questionnaire Link</source>
        <translation>问卷链接</translation>
    </message>
    <message>
        <source>Shown when a session ends, with the button Continue to the questionnaire. {participant} and {condition} in the link are replaced by the participant&apos;s ID and condition; only http and https addresses open.</source>
        <extracomment>Keep {participant} and {condition} as they are: they are replaced in the link</extracomment>
        <translation>在会话结束时显示，并附有“继续填写问卷”按钮。链接中的 {participant} 和 {condition} 会替换为参与者的 ID 和条件；只会打开 http 和 https 地址。</translation>
    </message>
</context>
<context>
    <name>SettingsScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>加载设置时出错：%1</translation>
    </message>
    <message>
        <source>Settings are still loading; nothing was saved</source>
        <translation>设置仍在加载，未保存任何内容</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>保存设置时出错：%1</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>设置已保存！</translation>
    </message>
    <message>
        <source>The PINs do not match</source>
        <translation>两次输入的 PIN 不一致</translation>
    </message>
    <message>
        <source>Error saving the PIN: %1</source>
        <translation>保存 PIN 时出错：%1</translation>
    </message>
    <message>
        <source>Researcher PIN set</source>
        <extracomment>&quot;set&quot; as in: a PIN has been chosen.</extracomment>
        <translation>研究人员 PIN 已设置</translation>
    </message>
    <message>
        <source>Error removing the PIN: %1</source>
        <translation>移除 PIN 时出错：%1</translation>
    </message>
    <message>
        <source>Researcher PIN removed</source>
        <translation>研究人员 PIN 已移除</translation>
    </message>
    <message>
        <source>Error resetting data: %1</source>
        <translation>重置数据时出错：%1</translation>
    </message>
    <message>
        <source>All data has been reset</source>
        <translation>所有数据已重置</translation>
    </message>
    <message>
        <source>Path copied to clipboard</source>
        <translation>路径已复制到剪贴板</translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation>无法创建文件夹：%1</translation>
    </message>
    <message>
        <source>Could not open the folder: %1</source>
        <translation>无法打开文件夹：%1</translation>
    </message>
</context>
<context>
    <name>SetupCheckSection</name>
    <message>
        <source>Check Setup</source>
        <translation>检查配置</translation>
    </message>
    <message>
        <source>Use this name</source>
        <translation>使用此名称</translation>
    </message>
</context>
<context>
    <name>SetupCheckState</name>
    <message>
        <source>Convai: enter the API key first</source>
        <translation>Convai：请先输入 API 密钥</translation>
    </message>
    <message>
        <source>Convai: enter the Current Character ID first</source>
        <translation>Convai：请先输入“当前角色 ID”</translation>
    </message>
    <message>
        <source>Convai: character found: %1</source>
        <translation>Convai：已找到角色：%1</translation>
    </message>
    <message>
        <source>Convai: the API key was refused; check that it is typed in full</source>
        <translation>Convai：API 密钥被拒绝；请检查是否已完整输入</translation>
    </message>
    <message>
        <source>Convai: no character has this ID on this account</source>
        <translation>Convai：此账户下没有使用此 ID 的角色</translation>
    </message>
    <message>
        <source>Convai: this account&apos;s plan has no access to the character API, so the character could not be looked up</source>
        <translation>Convai：此账户的套餐无权使用角色 API，因此无法查询该角色</translation>
    </message>
    <message>
        <source>Convai: no connection (%1)</source>
        <translation>Convai：无法连接（%1）</translation>
    </message>
    <message>
        <source>Convai: unexpected answer (%1)</source>
        <translation>Convai：意外的响应（%1）</translation>
    </message>
    <message>
        <source>DeepL: enter the DeepL API key first</source>
        <translation>DeepL：请先输入 DeepL API 密钥</translation>
    </message>
    <message>
        <source>DeepL: key works, %1 of %2 characters used this month</source>
        <translation>DeepL：密钥有效，本月已使用 %1 个字符（共 %2 个）</translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the paid host. This is a Free key: tick the free-tier box</source>
        <translation>DeepL：密钥在付费版主机上被拒绝。这是免费版密钥：请勾选“免费版”复选框</translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the free-tier host. This is a Pro key: untick the free-tier box</source>
        <translation>DeepL：密钥在免费版主机上被拒绝。这是专业版密钥：请取消勾选“免费版”复选框</translation>
    </message>
    <message>
        <source>DeepL: the key was refused; check that it is typed in full</source>
        <translation>DeepL：密钥被拒绝；请检查是否已完整输入</translation>
    </message>
    <message>
        <source>DeepL: the key works, but this month&apos;s character quota is used up</source>
        <translation>DeepL：密钥有效，但本月的字符额度已用完</translation>
    </message>
    <message>
        <source>DeepL: too many requests just now; try again in a minute</source>
        <translation>DeepL：当前请求过多；请一分钟后重试</translation>
    </message>
    <message>
        <source>DeepL: no connection (%1)</source>
        <translation>DeepL：无法连接（%1）</translation>
    </message>
    <message>
        <source>DeepL: unexpected answer (%1)</source>
        <translation>DeepL：意外的响应（%1）</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>Welcome to Zelvora!</source>
        <translation>欢迎使用 Zelvora！</translation>
    </message>
    <message>
        <source>Step 1: API Key</source>
        <translation>第 1 步：API 密钥</translation>
    </message>
    <message>
        <source>Get your API key from %1</source>
        <translation>从 %1 获取 API 密钥</translation>
    </message>
    <message>
        <source>Convai API Key</source>
        <translation>Convai API 密钥</translation>
    </message>
    <message>
        <source>Enter your API key</source>
        <translation>输入 API 密钥</translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation>隐藏 API 密钥</translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation>显示 API 密钥</translation>
    </message>
    <message>
        <source>Step 2: Choose a Character</source>
        <translation>第 2 步：选择角色</translation>
    </message>
    <message>
        <source>Find character IDs in your Convai dashboard</source>
        <translation>可在 Convai 控制台中查找角色 ID</translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation>角色 ID</translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation>输入要对话的角色 ID</translation>
    </message>
    <message>
        <source>Visit %1 to create your account and get your API key. You can change these settings anytime later.</source>
        <translation>访问 %1 创建账户并获取 API 密钥。以后可随时更改这些设置。</translation>
    </message>
    <message>
        <source>Start Chatting</source>
        <translation>开始聊天</translation>
    </message>
</context>
<context>
    <name>SetupScreenState</name>
    <message>
        <source>Please enter your API key</source>
        <translation>请输入 API 密钥</translation>
    </message>
    <message>
        <source>Please enter a character ID</source>
        <translation>请输入角色 ID</translation>
    </message>
    <message>
        <source>Setup completed successfully!</source>
        <translation>初始设置已完成！</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>保存设置时出错：%1</translation>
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
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>StartupScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>加载设置时出错：%1</translation>
    </message>
    <message>
        <source>The settings are missing, but a researcher PIN is set. Enter the PIN to set up the program again.</source>
        <translation>设置已丢失，但已设置研究人员 PIN。请输入 PIN 以重新设置程序。</translation>
    </message>
    <message>
        <source>Enter the PIN to set up the program again.</source>
        <translation>请输入 PIN 以重新设置程序。</translation>
    </message>
</context>
<context>
    <name>StorageService</name>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1（另有 %2 项）</translation>
    </message>
</context>
<context>
    <name>StudyLock</name>
    <message numerus="yes">
        <source>The PIN must have at least %n character(s)</source>
        <translation>
            <numerusform>PIN 至少需要 %n 个字符</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StudyLockCard</name>
    <message>
        <source>Study Lock</source>
        <translation>研究锁定</translation>
    </message>
    <message>
        <source>Settings and Clear Chat ask for the researcher PIN first.</source>
        <translation>使用“设置”和“清空聊天”前需先输入研究人员 PIN。</translation>
    </message>
    <message>
        <source>Anyone at this computer can open Settings and clear the chat. Set a PIN to ask for it first.</source>
        <translation>任何使用这台电脑的人都可以打开设置并清空聊天。设置 PIN 后，执行这些操作前需先输入 PIN。</translation>
    </message>
    <message>
        <source>Researcher PIN</source>
        <translation>研究人员 PIN</translation>
    </message>
    <message>
        <source>Enter a new PIN to change it</source>
        <translation>输入新 PIN 以进行更改</translation>
    </message>
    <message>
        <source>At least 4 characters</source>
        <translation>至少 4 个字符</translation>
    </message>
    <message>
        <source>Repeat PIN</source>
        <translation>确认 PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>设置 PIN</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>移除 PIN</translation>
    </message>
    <message>
        <source>Keep the PIN safe. If it is lost, remove &quot;researcher_pin_set&quot; from Parlavox&apos;s preferences.json (the README says where it is) to open Settings again.</source>
        <translation>请妥善保管 PIN。如果遗失，可从 Parlavox 的 preferences.json（位置见 README）中删除“researcher_pin_set”，即可重新打开设置。</translation>
    </message>
</context>
<context>
    <name>TranslationStatus</name>
    <message>
        <source>the DeepL account&apos;s character quota for this month is used up</source>
        <translation>DeepL 账户本月的字符额度已用完</translation>
    </message>
    <message>
        <source>DeepL refused the key, which is wrong or does not match the free-tier box</source>
        <translation>DeepL 拒绝了该密钥：密钥有误，或与“免费版”复选框的设置不符</translation>
    </message>
    <message>
        <source>Translated copies are not being written: %1 (since %2)</source>
        <extracomment>%1 is why, %2 the local date and time it began.</extracomment>
        <translation>自 %2 起已停止写入译文副本：%1</translation>
    </message>
</context>
</TS>
