// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class MemorySecretBackend;
class PreferenceStore;
class QJsonValue;
struct PreferenceKey;

/// Test processes run with a throw-away HOME (on Windows also the user profile the
/// Documents and AppData folders come from) and Qt's test locations, so nothing
/// touches the real user's files, and with an in-memory credential store.
namespace TestEnvironment {

/// Rounds of the PIN digests made in tests: a real digest takes a fraction of
/// a second by design, and seconds per try in a sanitizer build on a busy machine.
constexpr int digestRounds = 1000;

/// Before the application object exists: a fresh HOME, no XDG overrides; stops
/// the process if the preferences or the documents would still land outside it.
void prepare();
/// After the application object exists: the program's own registration, then
/// the in-memory credential store in place of the system one.
void finish();

QString home();
/// The test run's result; a run that passed removes its home on the way out,
/// one that failed keeps it for a look.
int finishRun(int result);
/// Every path below the test home, so a file written where it should not be shows up.
QStringList everythingUnderHome();
/// The preference file's path inside the test home.
QString preferencesPath();
/// The documents folder inside the test home, and the log folder in it.
QString documents();
QString chatFolder();
std::shared_ptr<MemorySecretBackend> secrets();
/// The program's one preference store, as the tests reach it.
PreferenceStore &store();

/// The key of `Preferences` with this name; stops the test process when there is none.
const PreferenceKey &preferenceNamed(const QString &name);

/// Writes a raw value under the key into the preference file, whatever its kind,
/// as a hand edit or another version of the program would, and has the store
/// read the file again. The store itself refuses a value of the wrong kind.
void plantPreference(const PreferenceKey &key, const QJsonValue &value);

/// Empties the preference file, the in-memory copy and the in-memory secrets,
/// and forgets the log entries waiting to be written.
void resetStore();

} // namespace TestEnvironment

/// main() for a QtTest class that runs in the isolated environment.
#define PARLAVOX_TEST_MAIN(TestClass)                                       \
    int main(int argc, char *argv[])                                        \
    {                                                                       \
        TestEnvironment::prepare();                                         \
        QGuiApplication app(argc, argv);                                    \
        TestEnvironment::finish();                                          \
        TestClass test;                                                     \
        return TestEnvironment::finishRun(QTest::qExec(&test, argc, argv)); \
    }
