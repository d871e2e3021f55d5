// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/log_backlog.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <memory>

/// The study record: the saving switch, and the per-participant, per-day log
/// files (with their translated copies) in "convai_chats" under Documents.
///
/// Each screen makes its own (through std::make_shared); it holds no state.
class StorageService : public std::enable_shared_from_this<StorageService>
{
public:
    /// One chat turn, as the data file for analysis records it.
    struct Turn {
        enum class Kind { FirstTurn, Message, Error };
        Kind kind = Kind::Message;
        QString characterId;
        /// Convai's session after the turn.
        QString sessionId;
        QString participantText;
        /// Empty for a failed turn.
        QString agentText;
        /// The error shown in place of a reply, or empty.
        QString error;
        /// From the send to the reply or the failure.
        qint64 replyMs = 0;
    };

    /// The "save_conversations" switch; off when never set.
    QCoro::Task<bool> isSavingEnabled();
    QCoro::Task<> setSavingEnabled(bool enabled);

    /// The log folder's path; the folder is not created. Raises when the
    /// platform has no documents folder.
    QCoro::Task<QString> getChatDirectory();

    /// Appends one exchange to the day's log (and its translated copy when DeepL
    /// is on). Never raises for a failed write: it prints each failure. An entry
    /// that could not be written waits in the LogBacklog, which tells the user;
    /// the result is the text of a failure that lost or may have lost an entry
    /// (no log folder, a failed flush), or an empty text.
    QCoro::Task<QString> saveConversation(QString participantId, QString userMessage, QString botResponse);

    /// The same for a turn the chat took: a reply is logged as above; with
    /// "analysis_data" on too, any turn, a failed one included, is also a row
    /// of the day's data file. A failed turn alone is no exchange of the log.
    QCoro::Task<QString> saveTurn(QString participantId, Turn turn);

    /// Deletes the log files in the folder with the notes the writer keeps for
    /// them, then the folder if nothing else is in it. Goes on past a file it
    /// cannot delete, and yields the platform's complaint about the first such
    /// file, or an empty text. Blocks: run it off the UI thread.
    static QString deleteLogFiles(const QString &folderPath);

private:
    /// The protected part of a save: adds each failed append to `failed`, and
    /// raises when the exchange cannot be logged at all, keeping what was
    /// already appended.
    QCoro::Task<> appendTurn(QString participantId, Turn turn, QList<LogBacklog::Written> &failed);
};
