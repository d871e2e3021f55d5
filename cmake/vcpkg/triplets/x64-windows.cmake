# SPDX-License-Identifier: GPL-3.0-or-later
# vcpkg's x64-windows, with the library builds pointed at the Qt of the Qt
# installer (QT_ROOT_DIR, as set by hand or by install-qt-action), so that
# QtKeychain, QCoro and Parlavox all use one Qt.
set(VCPKG_TARGET_ARCHITECTURE x64)
set(VCPKG_CRT_LINKAGE dynamic)
set(VCPKG_LIBRARY_LINKAGE dynamic)
# Parlavox builds Release only. A Debug build of QCoro would also stop on
# warnings MSVC gives in its own sources, and would double the time.
set(VCPKG_BUILD_TYPE release)
# Visual Studio 2022's compiler, the one the Qt msvc2022_64 binaries are built
# with, even where a newer Visual Studio is installed beside it.
set(VCPKG_PLATFORM_TOOLSET v143)

# windeployqt takes every DLL whose name starts with "Qt6" (in any case) for a
# Qt module, looks for it in Qt's own bin folder and stops when it is not there.
# QtKeychain's DLL is qt6keychain.dll, so it is linked into the program instead.
if(PORT STREQUAL "qtkeychain-qt6")
    set(VCPKG_LIBRARY_LINKAGE static)
endif()

# Tracked, so libraries built against one Qt are not reused for another.
set(VCPKG_ENV_PASSTHROUGH QT_ROOT_DIR)
if(PORT MATCHES "^(qtkeychain-qt6|qcoro)$")
    if(NOT DEFINED ENV{QT_ROOT_DIR})
        message(FATAL_ERROR "Set QT_ROOT_DIR to the Qt folder, for example C:\\Qt\\6.8.3\\msvc2022_64 (docs/WINDOWS.md)")
    endif()
    file(TO_CMAKE_PATH "$ENV{QT_ROOT_DIR}" parlavox_qt)
    set(VCPKG_CMAKE_CONFIGURE_OPTIONS "-DCMAKE_PREFIX_PATH=${parlavox_qt}")
endif()
