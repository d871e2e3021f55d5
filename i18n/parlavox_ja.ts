<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AlreadyRunningWindow</name>
    <message>
        <source>Parlavox</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Parlavox</translation>
    </message>
    <message>
        <source>Parlavox is already running, but it does not answer. Close it, or end it in the task manager, and start Parlavox again.</source>
        <translation>Parlavox はすでに起動していますが、応答しません。終了するか、タスク マネージャーで終了してから、Parlavox をもう一度起動してください。</translation>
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
        <translation>キャラクターの管理</translation>
    </message>
    <message>
        <source>New Character ID</source>
        <translation>新しいキャラクター ID</translation>
    </message>
    <message>
        <source>Enter character ID</source>
        <translation>キャラクター ID を入力</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>名前（任意）</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>例：探偵ボット</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button: saves the new character to the list</extracomment>
        <translation>追加</translation>
    </message>
    <message>
        <source>Initial Prompt (optional)</source>
        <translation>初期プロンプト（任意）</translation>
    </message>
    <message>
        <source>First message sent when using Supervised Mode</source>
        <translation>監督モードで最初に送信されるメッセージ</translation>
    </message>
    <message>
        <source>Saved Characters:</source>
        <translation>保存済みキャラクター：</translation>
    </message>
    <message>
        <source>Saved Characters</source>
        <translation>保存済みキャラクター</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Edit name/prompt</source>
        <translation>名前とプロンプトを編集</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <extracomment>Button: copies the character&apos;s ID to the clipboard</extracomment>
        <translation>ID をコピー</translation>
    </message>
    <message>
        <source>Use this character</source>
        <translation>このキャラクターを使用</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the character from the saved list</extracomment>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>CharacterPanelState</name>
    <message>
        <source>Failed to update: %1</source>
        <translation>更新できませんでした：%1</translation>
    </message>
    <message>
        <source>Avatar updated</source>
        <extracomment>The character was updated.</extracomment>
        <translation>キャラクターを更新しました</translation>
    </message>
    <message>
        <source>Character ID copied</source>
        <translation>キャラクター ID をコピーしました</translation>
    </message>
</context>
<context>
    <name>ChatFolderDialog</name>
    <message>
        <source>Chat Files Location</source>
        <translation>チャットファイルの場所</translation>
    </message>
    <message>
        <source>Chat files are saved in:</source>
        <translation>チャットファイルの保存先：</translation>
    </message>
    <message>
        <source>The conversation logs are .txt files; the data files for analysis, when switched on, are .csv files beside them.</source>
        <translation>会話ログは .txt ファイルです。分析用データファイルをオンにしている場合は、同じ場所に .csv ファイルとして保存されます。</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <extracomment>Button: shows the folder in the file manager</extracomment>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the dialog</extracomment>
        <translation>閉じる</translation>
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
        <translation>チャットを消去</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Button: opens the settings page</extracomment>
        <translation>設定</translation>
    </message>
    <message>
        <source>Participant ID</source>
        <translation>参加者 ID</translation>
    </message>
    <message>
        <source>Enter participant ID for this session</source>
        <translation>このセッションの参加者 ID を入力</translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation>残り時間：%1</translation>
    </message>
    <message>
        <source>Supervised Mode: Press &quot;Start Experiment&quot; to begin.</source>
        <translation>監督モード：「実験を開始」を押すと始まります。</translation>
    </message>
    <message>
        <source>Supervised Mode: You may now type.</source>
        <translation>監督モード：入力できるようになりました。</translation>
    </message>
    <message>
        <source>Experiment Time Expired</source>
        <translation>実験時間が終了しました</translation>
    </message>
    <message>
        <source>The chat is now hidden as the time limit has been reached.</source>
        <translation>制限時間に達したため、チャットを非表示にしました。</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>考え中...</translation>
    </message>
    <message>
        <source>Start Experiment</source>
        <translation>実験を開始</translation>
    </message>
    <message>
        <source>Type your message...</source>
        <translation>メッセージを入力...</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Button: sends the typed message</extracomment>
        <translation>送信</translation>
    </message>
    <message>
        <source>This will clear all messages and start a new session with the character. Are you sure?</source>
        <translation>すべてのメッセージを消去し、キャラクターとの新しいセッションを開始します。よろしいですか？</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button: confirms removing every message</extracomment>
        <translation>消去</translation>
    </message>
    <message>
        <source>Turn Limit Reached</source>
        <translation>ターン数の上限に達しました</translation>
    </message>
    <message>
        <source>The chat is now hidden as the turn limit has been reached.</source>
        <translation>ターン数の上限に達したため、チャットを非表示にしました。</translation>
    </message>
    <message>
        <source>Continue to the questionnaire</source>
        <translation>アンケートへ進む</translation>
    </message>
</context>
<context>
    <name>ChatScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>設定の読み込み中にエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>Error saving conversation: %1</source>
        <translation>会話の保存中にエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Shown in the conversation in place of the character&apos;s reply.</extracomment>
        <translation>エラー：%1</translation>
    </message>
    <message>
        <source>Enter the PIN to clear the chat.</source>
        <translation>チャットを消去するには PIN を入力してください。</translation>
    </message>
    <message>
        <source>Enter the PIN to open Settings.</source>
        <translation>設定を開くには PIN を入力してください。</translation>
    </message>
    <message>
        <source>Chat cleared and new session started</source>
        <translation>チャットを消去し、新しいセッションを開始しました</translation>
    </message>
    <message>
        <source>Enter the PIN to go back to the previous chat.</source>
        <translation>前のチャットに戻るには PIN を入力してください。</translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation>ありがとうございました。終了したことを研究者にお知らせください。</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DeepLSection</name>
    <message>
        <source>DeepL: Save translated copy</source>
        <translation>DeepL: 翻訳版を保存</translation>
    </message>
    <message>
        <source>Create an additional file translated via DeepL</source>
        <translation>DeepL で翻訳したファイルを別に作成します</translation>
    </message>
    <message>
        <source>DeepL API Key</source>
        <translation>DeepL API キー</translation>
    </message>
    <message>
        <source>Enter your DeepL API key</source>
        <translation>DeepL API キーを入力</translation>
    </message>
    <message>
        <source>Source Language</source>
        <translation>翻訳元の言語</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>翻訳先の言語</translation>
    </message>
    <message>
        <source>Use %1 (Free tier)</source>
        <translation>%1 を使用（無料プラン）</translation>
    </message>
</context>
<context>
    <name>EditCharacterDialog</name>
    <message>
        <source>Edit Avatar</source>
        <translation>キャラクターを編集</translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation>キャラクター ID</translation>
    </message>
    <message>
        <source>Unique character ID</source>
        <translation>一意のキャラクター ID</translation>
    </message>
    <message>
        <source>Display Name and Prompt</source>
        <translation>表示名とプロンプト</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The character&apos;s display name</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>例：探偵ボット</translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation>初期プロンプト</translation>
    </message>
    <message>
        <source>Optional first-turn prompt (used in Supervised Mode)</source>
        <translation>最初のターンのプロンプト（任意、監督モードで使用）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>%2 バイト中 %1 バイトしか書き込めませんでした：%3</translation>
    </message>
    <message>
        <source>Could not flush %1 to disk: %2</source>
        <translation>%1 をディスクに書き出せませんでした：%2</translation>
    </message>
    <message>
        <source>Could not flush the folder of %1 to disk: %2</source>
        <translation>%1 のフォルダーをディスクに書き出せませんでした：%2</translation>
    </message>
    <message>
        <source>Could not lock %1: another copy of the program may be stuck</source>
        <translation>%1 をロックできませんでした：別に起動しているこのプログラムが応答していない可能性があります</translation>
    </message>
    <message>
        <source>Cannot create directory, path = &apos;%1&apos;</source>
        <translation>フォルダーを作成できません。パス = &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The reply is not valid %1 text</source>
        <translation>応答が有効な %1 テキストではありません</translation>
    </message>
    <message>
        <source>The reply is not a JSON object</source>
        <translation>応答が JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the reply is not a text</source>
        <translation>応答の「%1」がテキストではありません</translation>
    </message>
    <message>
        <source>New character ID cannot be empty</source>
        <translation>新しいキャラクター ID を空欄にすることはできません</translation>
    </message>
    <message>
        <source>Character not found</source>
        <translation>キャラクターが見つかりません</translation>
    </message>
    <message>
        <source>A character with this ID already exists</source>
        <translation>この ID のキャラクターは既に存在します</translation>
    </message>
    <message>
        <source>API key or Character ID not set. Please check settings.</source>
        <translation>API キーまたはキャラクター ID が設定されていません。設定を確認してください。</translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <translation>メッセージを送信できませんでした：%1</translation>
    </message>
    <message>
        <source>Exception: %1</source>
        <translation>例外：%1</translation>
    </message>
    <message>
        <source>The request timed out after %1 seconds</source>
        <translation>リクエストが %1 秒でタイムアウトしました</translation>
    </message>
    <message>
        <source>The reply did not arrive in full within %1 seconds</source>
        <translation>%1 秒以内に応答をすべて受信できませんでした</translation>
    </message>
    <message>
        <source>The reply is larger than %1 MiB</source>
        <translation>応答が %1 MiB を超えています</translation>
    </message>
    <message>
        <source>The system credential store is not available (%1)</source>
        <translation>システムの資格情報ストアを利用できません（%1）</translation>
    </message>
    <message>
        <source>Cannot append to file, path = &apos;%1&apos; (%2)</source>
        <translation>ファイルに追記できません。パス = &apos;%1&apos;（%2）</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>%1 を削除できません</translation>
    </message>
    <message>
        <source>Unreadable waiting entries kept aside as %1</source>
        <translation>読み取れない保留中のエントリを %1 として退避しました</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 を読み取れませんでした：%2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 を削除できませんでした：%2</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>%1 のフォルダーを作成できませんでした</translation>
    </message>
    <message>
        <source>Could not lock %1 (another copy of the program may be stuck)</source>
        <translation>%1 をロックできませんでした（別に起動しているこのプログラムが応答していない可能性があります）</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 に書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>No credential store is set up</source>
        <translation>資格情報ストアが設定されていません</translation>
    </message>
    <message>
        <source>No documents directory</source>
        <translation>ドキュメント フォルダーが見つかりません</translation>
    </message>
    <message>
        <source>Could not lock %1: its folder cannot be written</source>
        <translation>%1 をロックできませんでした：そのフォルダーに書き込めません</translation>
    </message>
    <message>
        <source>Could not lock %1: the disk is full</source>
        <translation>%1 をロックできませんでした：ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>Could not lock %1: the lock file could not be written</source>
        <translation>%1 をロックできませんでした：ロックファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>The log folder did not answer within %1 seconds</source>
        <translation>ログフォルダーが %1 秒以内に応答しませんでした</translation>
    </message>
    <message>
        <source>Could not lock %1</source>
        <translation>%1 をロックできませんでした</translation>
    </message>
</context>
<context>
    <name>LogStatus</name>
    <message numerus="yes">
        <source>%n exchange(s) are waiting and will be written as soon as the log can be written.</source>
        <translation>
            <numerusform>%n 件のやり取りが保留中です。ログに書き込めるようになり次第、書き込まれます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Error saving conversation: %1. %2</source>
        <translation>会話の保存中にエラーが発生しました：%1。%2</translation>
    </message>
    <message numerus="yes">
        <source>%n exchange(s) could not be written to the log yet: %1.</source>
        <translation>
            <numerusform>%n 件のやり取りをまだログに書き込めていません：%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>They are kept and will be written when the program starts next.</source>
        <translation>これらは保持され、次回プログラムを起動したときに書き込まれます。</translation>
    </message>
    <message>
        <source>They could not be kept for the next start either, so quitting now may lose them.</source>
        <translation>次回の起動まで保持することもできなかったため、今終了するとこれらが失われる可能性があります。</translation>
    </message>
    <message>
        <source>A reply is still coming or being logged; quitting now may leave it out of the log.</source>
        <translation>返答の受信中またはログへの書き込み中です。今終了すると、その返答がログに記録されない可能性があります。</translation>
    </message>
</context>
<context>
    <name>M3TopAppBar</name>
    <message>
        <source>Back</source>
        <extracomment>Button: returns to the previous page</extracomment>
        <translation>戻る</translation>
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
        <translation>未保存のやり取りがあります</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <extracomment>Button: closes the window although exchanges are not saved yet</extracomment>
        <translation>このまま終了</translation>
    </message>
</context>
<context>
    <name>PinDialog</name>
    <message>
        <source>Researcher PIN</source>
        <translation>研究者 PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Button: goes on with the PIN typed</extracomment>
        <translation>ロック解除</translation>
    </message>
</context>
<context>
    <name>PinDialogState</name>
    <message>
        <source>Wrong PIN</source>
        <translation>PIN が正しくありません</translation>
    </message>
    <message>
        <source>the credential store did not give it</source>
        <translation>資格情報ストアから取得できませんでした</translation>
    </message>
    <message>
        <source>The researcher PIN could not be read: %1</source>
        <translation>研究者 PIN を読み取れませんでした：%1</translation>
    </message>
    <message>
        <source>Too many wrong tries. Try again in %1 s.</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>誤った入力が多すぎます。%1 秒後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>Wrong PIN. The count of wrong tries could not be saved: %1</source>
        <translation>PIN が正しくありません。誤った試行回数を保存できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>QuestionnaireLink</name>
    <message>
        <source>The questionnaire link must be a whole http or https address</source>
        <translation>アンケートのリンクは完全な http または https のアドレスにしてください</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Loading settings…</source>
        <translation>設定を読み込み中…</translation>
    </message>
    <message>
        <source>Error loading settings: %1</source>
        <translation>設定の読み込み中にエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <extracomment>Button: stores the settings shown</extracomment>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>API Configuration</source>
        <translation>API 設定</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>API キー</translation>
    </message>
    <message>
        <source>Enter your Convai API key</source>
        <translation>Convai API キーを入力</translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation>API キーを非表示</translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation>API キーを表示</translation>
    </message>
    <message>
        <source>Current Character ID</source>
        <translation>現在のキャラクター ID</translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation>チャット相手のキャラクター ID を入力</translation>
    </message>
    <message>
        <source>Character Name (for your reference)</source>
        <translation>キャラクター名（識別用）</translation>
    </message>
    <message>
        <source>e.g., Detective Bot</source>
        <translation>例：探偵ボット</translation>
    </message>
    <message>
        <source>Initial Prompt (per character)</source>
        <translation>初期プロンプト（キャラクターごと）</translation>
    </message>
    <message>
        <source>Initial Prompt</source>
        <translation>初期プロンプト</translation>
    </message>
    <message>
        <source>Optional system-style message to send as the first turn when supervised mode is enabled</source>
        <translation>監督モードが有効なときに最初のターンとして送信する、システム形式のメッセージ（任意）</translation>
    </message>
    <message>
        <source>When Supervised Mode is ON, the first turn will use this prompt and the user must press Start Experiment.</source>
        <translation>監督モードがオンのときは、最初のターンでこのプロンプトが使用され、「実験を開始」を押す必要があります。</translation>
    </message>
    <message>
        <source>Chat Settings</source>
        <translation>チャットの設定</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The interface language choice that follows the system&apos;s language</extracomment>
        <translation>システム</translation>
    </message>
    <message>
        <source>Save Conversations</source>
        <translation>会話を保存</translation>
    </message>
    <message>
        <source>Save chat history to text files</source>
        <translation>チャット履歴をテキストファイルに保存します</translation>
    </message>
    <message>
        <source>Also save a data file for analysis (CSV)</source>
        <translation>分析用データファイルも保存（CSV）</translation>
    </message>
    <message>
        <source>One row per turn, failed turns included; written while Save Conversations is on</source>
        <translation>1 ターンにつき 1 行（失敗したターンを含む）。「会話を保存」がオンの間に書き込まれます</translation>
    </message>
    <message>
        <source>Supervised Mode</source>
        <translation>監督モード</translation>
    </message>
    <message>
        <source>Disable typing for first message; require Start Experiment</source>
        <translation>最初のメッセージは入力できず、「実験を開始」を押す必要があります</translation>
    </message>
    <message>
        <source>Timed Experiment</source>
        <translation>時間制限付き実験</translation>
    </message>
    <message>
        <source>Hide messages after time limit expires</source>
        <translation>制限時間が過ぎたらメッセージを非表示にします</translation>
    </message>
    <message>
        <source>Duration:</source>
        <extracomment>Label before the choice of the experiment&apos;s length in minutes</extracomment>
        <translation>制限時間：</translation>
    </message>
    <message>
        <source>Duration</source>
        <extracomment>Accessible name of the choice of the experiment&apos;s length in minutes</extracomment>
        <translation>制限時間</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Unit after the experiment&apos;s length</extracomment>
        <translation>分</translation>
    </message>
    <message>
        <source>Chat will be hidden after the time limit expires from the first message.</source>
        <translation>最初のメッセージから制限時間が過ぎると、チャットは非表示になります。</translation>
    </message>
    <message>
        <source>Show Chat Files Location</source>
        <translation>チャットファイルの場所を表示</translation>
    </message>
    <message>
        <source>Reset &amp; Data</source>
        <translation>データのリセット</translation>
    </message>
    <message>
        <source>Reset All Data</source>
        <translation>全データをリセット</translation>
    </message>
    <message>
        <source>This will clear all settings, saved characters, and preferences.</source>
        <translation>すべての設定、保存済みキャラクター、環境設定を消去します。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Chat Format:</source>
        <translation>チャットの形式：</translation>
    </message>
    <message>
        <source>Files are saved as: chat_[participantID]_YYYY-MM-DD.txt</source>
        <extracomment>Keep the pattern chat_[participantID]_YYYY-MM-DD.txt as it is: the files are named so</extracomment>
        <translation>保存されるファイル名：chat_[participantID]_YYYY-MM-DD.txt</translation>
    </message>
    <message>
        <source>With the data file on, each turn is also a row of chat_[participantID]_YYYY-MM-DD.csv.</source>
        <extracomment>Keep the file name pattern as it is: the files are named so</extracomment>
        <translation>データファイルがオンの場合、各ターンは chat_[participantID]_YYYY-MM-DD.csv にも 1 行ずつ記録されます。</translation>
    </message>
    <message>
        <source>This will delete all settings, saved characters, and chat files. This action cannot be undone. Are you sure?</source>
        <translation>すべての設定、保存済みキャラクター、チャットファイルを削除します。この操作は元に戻せません。よろしいですか？</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Turn Limit</source>
        <translation>ターン数の上限</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The turn limit choice for sessions of any length</extracomment>
        <translation>上限なし</translation>
    </message>
    <message numerus="yes">
        <source>%n participant message(s)</source>
        <translation>
            <numerusform>参加者のメッセージ %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>The chat is hidden once the reply to the last allowed message has come; Clear Chat starts a new count.</source>
        <translation>許可された最後のメッセージへの返信が届くと、チャットは非表示になります。「チャットを消去」でカウントをやり直します。</translation>
    </message>
    <message>
        <source>Minimum Reply Time</source>
        <translation>最短応答時間</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The minimum reply time choice that shows each reply as soon as it comes</extracomment>
        <translation>なし</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>A faster reply waits, with Thinking... shown, until this time has passed since the message was sent, so that every participant sees the same wait. The data file keeps the real reply time.</source>
        <translation>これより速い返信は、「考え中...」を表示したまま、メッセージ送信からこの時間が経つまで待ちます。これで参加者全員の待ち時間がそろいます。データファイルには実際の応答時間が残ります。</translation>
    </message>
    <message>
        <source>End Text</source>
        <translation>終了時のテキスト</translation>
    </message>
    <message>
        <source>Thank you. Please tell the researcher that you have finished.</source>
        <translation>ありがとうございました。終了したことを研究者にお知らせください。</translation>
    </message>
    <message>
        <source>Questionnaire Link</source>
        <translation>アンケートのリンク</translation>
    </message>
    <message>
        <source>Shown when a session ends, with the button Continue to the questionnaire. {participant} and {condition} in the link are replaced by the participant&apos;s ID and condition; only http and https addresses open.</source>
        <extracomment>Keep {participant} and {condition} as they are: they are replaced in the link</extracomment>
        <translation>セッションの終了時に「アンケートへ進む」ボタンと共に表示されます。リンク内の {participant} と {condition} は参加者の ID と条件に置き換えられます。開けるのは http と https のアドレスだけです。</translation>
    </message>
</context>
<context>
    <name>SettingsScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>設定の読み込み中にエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>Settings are still loading; nothing was saved</source>
        <translation>設定を読み込み中のため、何も保存されませんでした</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>設定の保存中にエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>設定を保存しました</translation>
    </message>
    <message>
        <source>The PINs do not match</source>
        <translation>PIN が一致しません</translation>
    </message>
    <message>
        <source>Error saving the PIN: %1</source>
        <translation>PIN の保存中にエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>Researcher PIN set</source>
        <extracomment>&quot;set&quot; as in: a PIN has been chosen.</extracomment>
        <translation>研究者 PIN を設定しました</translation>
    </message>
    <message>
        <source>Error removing the PIN: %1</source>
        <translation>PIN の削除中にエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>Researcher PIN removed</source>
        <translation>研究者 PIN を削除しました</translation>
    </message>
    <message>
        <source>Error resetting data: %1</source>
        <translation>データのリセット中にエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>All data has been reset</source>
        <translation>すべてのデータをリセットしました</translation>
    </message>
    <message>
        <source>Path copied to clipboard</source>
        <translation>パスをクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Could not create the folder: %1</source>
        <translation>フォルダーを作成できませんでした：%1</translation>
    </message>
    <message>
        <source>Could not open the folder: %1</source>
        <translation>フォルダーを開けませんでした：%1</translation>
    </message>
</context>
<context>
    <name>SetupCheckSection</name>
    <message>
        <source>Check Setup</source>
        <translation>設定をテスト</translation>
    </message>
    <message>
        <source>Use this name</source>
        <translation>この名前を使用</translation>
    </message>
</context>
<context>
    <name>SetupCheckState</name>
    <message>
        <source>Convai: enter the API key first</source>
        <translation>Convai: 先に API キーを入力してください</translation>
    </message>
    <message>
        <source>Convai: enter the Current Character ID first</source>
        <translation>Convai: 先に「現在のキャラクター ID」を入力してください</translation>
    </message>
    <message>
        <source>Convai: character found: %1</source>
        <translation>Convai: キャラクターが見つかりました：%1</translation>
    </message>
    <message>
        <source>Convai: the API key was refused; check that it is typed in full</source>
        <translation>Convai: API キーが拒否されました。キー全体が入力されているか確認してください</translation>
    </message>
    <message>
        <source>Convai: no character has this ID on this account</source>
        <translation>Convai: このアカウントにはこの ID のキャラクターがありません</translation>
    </message>
    <message>
        <source>Convai: this account&apos;s plan has no access to the character API, so the character could not be looked up</source>
        <translation>Convai: このアカウントのプランではキャラクター API を利用できないため、キャラクターを検索できませんでした</translation>
    </message>
    <message>
        <source>Convai: no connection (%1)</source>
        <translation>Convai: 接続できません（%1）</translation>
    </message>
    <message>
        <source>Convai: unexpected answer (%1)</source>
        <translation>Convai: 予期しない応答です（%1）</translation>
    </message>
    <message>
        <source>DeepL: enter the DeepL API key first</source>
        <translation>DeepL: 先に DeepL API キーを入力してください</translation>
    </message>
    <message>
        <source>DeepL: key works, %1 of %2 characters used this month</source>
        <translation>DeepL: キーは有効です。今月の使用量は %2 文字中 %1 文字です</translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the paid host. This is a Free key: tick the free-tier box</source>
        <translation>DeepL: 有料プランのホストでキーが拒否されました。これは無料プランのキーです。「無料プラン」のチェックボックスをオンにしてください</translation>
    </message>
    <message>
        <source>DeepL: the key was refused on the free-tier host. This is a Pro key: untick the free-tier box</source>
        <translation>DeepL: 無料プランのホストでキーが拒否されました。これは Pro プランのキーです。「無料プラン」のチェックボックスをオフにしてください</translation>
    </message>
    <message>
        <source>DeepL: the key was refused; check that it is typed in full</source>
        <translation>DeepL: キーが拒否されました。キー全体が入力されているか確認してください</translation>
    </message>
    <message>
        <source>DeepL: the key works, but this month&apos;s character quota is used up</source>
        <translation>DeepL: キーは有効ですが、今月の文字数の上限に達しています</translation>
    </message>
    <message>
        <source>DeepL: too many requests just now; try again in a minute</source>
        <translation>DeepL: 現在リクエストが多すぎます。1 分ほど待ってからもう一度お試しください</translation>
    </message>
    <message>
        <source>DeepL: no connection (%1)</source>
        <translation>DeepL: 接続できません（%1）</translation>
    </message>
    <message>
        <source>DeepL: unexpected answer (%1)</source>
        <translation>DeepL: 予期しない応答です（%1）</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>Welcome to Zelvora!</source>
        <translation>Zelvora へようこそ！</translation>
    </message>
    <message>
        <source>Step 1: API Key</source>
        <translation>ステップ 1：API キー</translation>
    </message>
    <message>
        <source>Get your API key from %1</source>
        <translation>API キーは %1 で取得できます</translation>
    </message>
    <message>
        <source>Convai API Key</source>
        <translation>Convai API キー</translation>
    </message>
    <message>
        <source>Enter your API key</source>
        <translation>API キーを入力</translation>
    </message>
    <message>
        <source>Hide API key</source>
        <translation>API キーを非表示</translation>
    </message>
    <message>
        <source>Show API key</source>
        <translation>API キーを表示</translation>
    </message>
    <message>
        <source>Step 2: Choose a Character</source>
        <translation>ステップ 2：キャラクターを選択</translation>
    </message>
    <message>
        <source>Find character IDs in your Convai dashboard</source>
        <translation>キャラクター ID は Convai のダッシュボードで確認できます</translation>
    </message>
    <message>
        <source>Character ID</source>
        <translation>キャラクター ID</translation>
    </message>
    <message>
        <source>Enter character ID to chat with</source>
        <translation>チャット相手のキャラクター ID を入力</translation>
    </message>
    <message>
        <source>Visit %1 to create your account and get your API key. You can change these settings anytime later.</source>
        <translation>%1 でアカウントを作成し、API キーを取得してください。これらの設定は後からいつでも変更できます。</translation>
    </message>
    <message>
        <source>Start Chatting</source>
        <translation>チャットを開始</translation>
    </message>
</context>
<context>
    <name>SetupScreenState</name>
    <message>
        <source>Please enter your API key</source>
        <translation>API キーを入力してください</translation>
    </message>
    <message>
        <source>Please enter a character ID</source>
        <translation>キャラクター ID を入力してください</translation>
    </message>
    <message>
        <source>Setup completed successfully!</source>
        <translation>セットアップが完了しました</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>設定の保存中にエラーが発生しました：%1</translation>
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
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>StartupScreenState</name>
    <message>
        <source>Error loading settings: %1</source>
        <translation>設定の読み込み中にエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>The settings are missing, but a researcher PIN is set. Enter the PIN to set up the program again.</source>
        <translation>設定が見つかりませんが、研究者 PIN が設定されています。プログラムを再設定するには PIN を入力してください。</translation>
    </message>
    <message>
        <source>Enter the PIN to set up the program again.</source>
        <translation>プログラムを再設定するには PIN を入力してください。</translation>
    </message>
</context>
<context>
    <name>StorageService</name>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1（ほか %2 件）</translation>
    </message>
</context>
<context>
    <name>StudyLock</name>
    <message numerus="yes">
        <source>The PIN must have at least %n character(s)</source>
        <translation>
            <numerusform>PIN は %n 文字以上にしてください</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StudyLockCard</name>
    <message>
        <source>Study Lock</source>
        <translation>研究用ロック</translation>
    </message>
    <message>
        <source>Settings and Clear Chat ask for the researcher PIN first.</source>
        <translation>「設定」と「チャットを消去」を使うには、研究者 PIN の入力が必要です。</translation>
    </message>
    <message>
        <source>Anyone at this computer can open Settings and clear the chat. Set a PIN to ask for it first.</source>
        <translation>このコンピューターを使う人は誰でも、設定を開いたりチャットを消去したりできます。PIN を設定すると、その前に PIN の入力が求められます。</translation>
    </message>
    <message>
        <source>Researcher PIN</source>
        <translation>研究者 PIN</translation>
    </message>
    <message>
        <source>Enter a new PIN to change it</source>
        <translation>変更するには新しい PIN を入力</translation>
    </message>
    <message>
        <source>At least 4 characters</source>
        <translation>4 文字以上</translation>
    </message>
    <message>
        <source>Repeat PIN</source>
        <translation>PIN を再入力</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>PIN を設定</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>PIN を削除</translation>
    </message>
    <message>
        <source>Keep the PIN safe. If it is lost, remove &quot;researcher_pin_set&quot; from Parlavox&apos;s preferences.json (the README says where it is) to open Settings again.</source>
        <translation>PIN は大切に保管してください。PIN を忘れた場合は、Parlavox の preferences.json（場所は README に記載）から「researcher_pin_set」を削除すると、再び設定を開けるようになります。</translation>
    </message>
</context>
<context>
    <name>TranslationStatus</name>
    <message>
        <source>the DeepL account&apos;s character quota for this month is used up</source>
        <translation>DeepL アカウントの今月の文字数の上限に達しています</translation>
    </message>
    <message>
        <source>DeepL refused the key, which is wrong or does not match the free-tier box</source>
        <translation>DeepL がキーを拒否しました。キーが誤っているか、「無料プラン」のチェックボックスの設定と合っていません</translation>
    </message>
    <message>
        <source>Translated copies are not being written: %1 (since %2)</source>
        <extracomment>%1 is why, %2 the local date and time it began.</extracomment>
        <translation>%2 以降、翻訳版が書き込まれていません：%1</translation>
    </message>
</context>
</TS>
