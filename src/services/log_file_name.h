// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

/// File names of the study logs, made safe for every file system.
///
/// Participant IDs and language codes are typed by people, so they may hold path
/// separators or characters Windows refuses. Such characters (and "%", so the
/// mapping stays one-to-one) become "%XX" per UTF-8 byte; everything else is kept,
/// so ordinary IDs give exactly the names researchers expect. A component too long
/// for the file system is cut and tagged with a hash of the whole value.
namespace LogFileName {

/// `text` with every unsafe character written as "%XX"; no length limit.
QString escaped(const QString &text);

/// The escaped form, cut to at most `maxUtf8Bytes` when longer and then given
/// "~" and eight hex digits of a SHA-1 of the whole escaped form. Distinct inputs
/// never give the same result (up to a hash collision among cut values).
QString safeComponent(const QString &text, int maxUtf8Bytes);

/// "chat_<participant or default>_<yyyy-MM-dd>.txt"
QString mainLog(const QString &participantId, QDate date);

/// The main log's name with "." and the lower-case target code before ".txt".
QString translatedLog(const QString &participantId, QDate date, const QString &targetLang);

/// The main log's name with ".csv" in place of ".txt": the day's data file for analysis.
QString analysisData(const QString &participantId, QDate date);

/// Whether `fileName` is one that `mainLog`, `translatedLog` or `analysisData`
/// could have made.
/// Anything else a researcher keeps in the folder is theirs.
bool isLogFile(const QString &fileName);

} // namespace LogFileName
