# SPDX-License-Identifier: GPL-3.0-or-later
# The preprocessor definitions a Windows build compiles with. The build applies
# the project's own; the MinGW lane (scripts/windows-check), which runs this file
# as a script, compiles with both lists, so it reads the Windows headers as the
# MSVC build does.

# Windows 10, the oldest Windows Qt 6 runs on, so every SDK and MinGW-w64 offers
# the same functions; and windows.h without its min and max macros, which break
# std::min and std::max.
set(PARLAVOX_WINDOWS_DEFINITIONS NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00)

# What Qt's CMake package adds on Windows to every target that links Qt (the
# INTERFACE_COMPILE_DEFINITIONS of Qt6::Platform); the build gets them from Qt.
set(PARLAVOX_QT_WINDOWS_DEFINITIONS WIN32 WIN64 _WIN64 UNICODE _UNICODE _ENABLE_EXTENDED_ALIGNED_STORAGE)

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    message("${PARLAVOX_QT_WINDOWS_DEFINITIONS};${PARLAVOX_WINDOWS_DEFINITIONS}")
endif()
