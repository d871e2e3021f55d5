// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>

/// The study record: the saving switch, and the per-participant, per-day log
/// files (with their translated copies) in "convai_chats" under Documents.
///
/// Each screen makes its own (through std::make_shared); it holds no state.
class StorageService : public std::enable_shared_from_this<StorageService>
{
public:
    /// The "save_conversations" switch; off when never set.
    QCoro::Task<bool> isSavingEnabled();
    QCoro::Task<> setSavingEnabled(bool enabled);

    /// The log folder's path; the folder is not created. Raises when the
    /// platform has no documents folder.
    QCoro::Task<QString> getChatDirectory();

    /// Appends one exchange to the day's log (and its translated copy when DeepL
    /// is on). Never raises for a failed write: it prints the failure and yields
    /// its text, or an empty text when everything that was due got written.
    QCoro::Task<QString> saveConversation(QString participantId, QString userMessage, QString botResponse);

private:
    /// The protected part of a save: raises on the first failure, keeping what
    /// was already appended.
    QCoro::Task<> appendExchange(QString participantId, QString userMessage, QString botResponse);
};
