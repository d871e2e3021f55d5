// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/wine.h"

#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace Wine {

namespace {

#ifdef Q_OS_WIN
// Detects Wine and reaches the Linux side through it, by looking up at run time the functions that
// Wine adds to system DLLs; a module not loaded or a name not exported gives null. Built for
// another system than Windows, the code reports no Wine, so no path is converted and nothing is
// started.
template<typename Function>
Function wineExport(const wchar_t *module, const char *name)
{
    const HMODULE handle = GetModuleHandleW(module);
    return handle ? reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(handle, name))) : nullptr;
}
#endif

} // namespace

bool running()
{
#ifdef Q_OS_WIN
    // Wine's own export, which Windows' ntdll does not have.
    return wineExport<const char *(CDECL *)()>(L"ntdll.dll", "wine_get_version") != nullptr;
#else
    return false;
#endif
}

QString unixPath(const QString &windowsPath)
{
#ifdef Q_OS_WIN
    using ToUnix = char *(CDECL *)(LPCWSTR);
    const auto toUnix = wineExport<ToUnix>(L"kernel32.dll", "wine_get_unix_file_name");
    if (!toUnix)
        return {};
    const std::wstring wide = QString(windowsPath).replace(QLatin1Char('/'), QLatin1Char('\\')).toStdWString();
    char *path = toUnix(wide.c_str());
    if (!path)
        return {};
    const QString result = QString::fromUtf8(path);
    // The returned path lies on the process heap and is the caller's to free, once copied into the
    // QString.
    HeapFree(GetProcessHeap(), 0, path);
    return result;
#else
    Q_UNUSED(windowsPath);
    return {};
#endif
}

bool startLinuxProgram(const QString &program, const QStringList &arguments)
{
    if (!running())
        return false;
    QProcess start;
    start.start(QStringLiteral("start.exe"), QStringList{QStringLiteral("/unix"), program} + arguments);
    // Judges start.exe itself: a failed start, 30 seconds without an end, a crash or a nonzero
    // exit code gives false.
    return start.waitForFinished(30000) && start.exitStatus() == QProcess::NormalExit && start.exitCode() == 0;
}

} // namespace Wine
