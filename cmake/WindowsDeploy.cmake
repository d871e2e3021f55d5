# SPDX-License-Identifier: GPL-3.0-or-later
# Deploys the Windows runtime beside the installed program for a cross build
# (MinGW-w64 on Linux), where windeployqt does not run; included by
# cmake/Packaging.cmake. At install time it copies:
# - the plugins the program loads: the Windows platform and the Schannel TLS
#   backend (the program shows no image files and uses no widget style, so no
#   image format or style plugin);
# - every QML module the screens import, as the host's qmlimportscanner finds
#   them, with the modules they import in turn;
# - every DLL that the program and those plugins link, found by reading their
#   import tables (Qt's DLLs, QtKeychain, the MinGW runtime), Windows' own
#   excepted;
# - the licences of what ships with it.
# cmake/WindowsPackaging.cmake checks the result.

set(parlavox_qt_prefix "${QT6_INSTALL_PREFIX}")
find_program(PARLAVOX_QMLIMPORTSCANNER qmlimportscanner
    HINTS "${QT_HOST_PATH}/lib/qt6/libexec" "${QT_HOST_PATH}/libexec" NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(PARLAVOX_OBJDUMP NAMES ${CMAKE_CXX_COMPILER_TARGET}-objdump x86_64-w64-mingw32-objdump objdump REQUIRED)

# The licences of the third-party parts, as the build machine's Debian packages
# carry them: Qt (LGPL-3.0), QtKeychain (BSD-3-Clause), QCoro and
# nlohmann-json (MIT, compiled in), the GCC and MinGW-w64 runtime DLLs.
set(parlavox_third_party_licences
    "Qt=/usr/share/common-licenses/LGPL-3"
    "QtKeychain=/usr/share/doc/libqt6keychain1/copyright"
    "QCoro=/usr/share/doc/qcoro-qt6-dev/copyright"
    "nlohmann-json=/usr/share/doc/nlohmann-json3-dev/copyright"
    "GCC-runtime=/usr/share/doc/gcc-mingw-w64-base/copyright"
    "MinGW-w64-runtime=/usr/share/doc/mingw-w64-common/copyright")
foreach(entry IN LISTS parlavox_third_party_licences)
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 part)
    list(GET entry 1 file)
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "The licence of ${part} is not at ${file}: install the Debian package that carries it")
    endif()
    install(FILES "${file}" DESTINATION "${CMAKE_INSTALL_BINDIR}/licences" RENAME "${part}.txt")
endforeach()

set(parlavox_deploy_plugins platforms/qwindows.dll tls/qschannelbackend.dll)

install(CODE "
set(qt \"${parlavox_qt_prefix}\")
set(bin \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
set(libraries \"\")

foreach(plugin IN ITEMS ${parlavox_deploy_plugins})
    get_filename_component(folder \"\${plugin}\" DIRECTORY)
    file(INSTALL \"\${qt}/plugins/\${plugin}\" DESTINATION \"\${bin}/\${folder}\")
    list(APPEND libraries \"\${bin}/\${plugin}\")
endforeach()

execute_process(
    COMMAND \"${PARLAVOX_QMLIMPORTSCANNER}\" -rootPath \"${PROJECT_SOURCE_DIR}/src\" -importPath \"\${qt}/qml\"
    OUTPUT_VARIABLE scanned COMMAND_ERROR_IS_FATAL ANY)
string(JSON count LENGTH \"\${scanned}\")
math(EXPR last \"\${count} - 1\")
foreach(index RANGE \${last})
    string(JSON path ERROR_VARIABLE no_path GET \"\${scanned}\" \${index} path)
    if(no_path OR NOT path MATCHES \"^\${qt}/qml/\")
        continue() # the program's own module, compiled into it
    endif()
    file(RELATIVE_PATH module \"\${qt}/qml\" \"\${path}\")
    # A module's own files; its subfolders are modules of their own, deployed
    # when something imports them.
    file(GLOB files LIST_DIRECTORIES false \"\${path}/*\")
    file(INSTALL \${files} DESTINATION \"\${bin}/qml/\${module}\")
    file(GLOB plugins \"\${bin}/qml/\${module}/*.dll\")
    list(APPEND libraries \${plugins})
endforeach()

# file(GET_RUNTIME_DEPENDENCIES) lower-cases the names it reads from a PE
# import table and then looks for them on a case-sensitive file system, where
# Qt6Core.dll is not qt6core.dll: every Qt DLL came back unresolved and the
# ones only QML plugins link (Qt6QuickLayouts.dll and others) were never
# deployed. So the import tables are read here and matched without case
# against Qt's bin folder, which holds every DLL that is not Windows' own.
file(GLOB available \"\${qt}/bin/*.dll\")
foreach(dll IN LISTS available)
    get_filename_component(name \"\${dll}\" NAME)
    string(TOLOWER \"\${name}\" lower)
    set(\"available_\${lower}\" \"\${dll}\")
endforeach()
set(pending \"\${bin}/parlavox.exe\" \${libraries})
set(found \"\")
set(windows_own \"\")
while(pending)
    list(POP_FRONT pending binary)
    execute_process(COMMAND \"${PARLAVOX_OBJDUMP}\" -p \"\${binary}\"
        OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL \"DLL Name: [^\\r\\n]+\" imports \"\${headers}\")
    foreach(import IN LISTS imports)
        string(REGEX REPLACE \"^DLL Name: \" \"\" name \"\${import}\")
        string(STRIP \"\${name}\" name)
        string(TOLOWER \"\${name}\" lower)
        if(DEFINED \"available_\${lower}\")
            set(dll \"\${available_\${lower}}\")
            # No IN_LIST: cmake_install.cmake runs without the project's policies.
            list(FIND found \"\${dll}\" at)
            if(at EQUAL -1)
                list(APPEND found \"\${dll}\")
                list(APPEND pending \"\${dll}\")
            endif()
        elseif(lower MATCHES \"^(qt6|lib)\")
            # Named like Qt's or a GNU library's, so none of Windows' own: the
            # installed program would not start.
            message(FATAL_ERROR \"\${binary} needs \${name}, which is not in \${qt}/bin\")
        else()
            list(APPEND windows_own \"\${lower}\")
        endif()
    endforeach()
endwhile()
list(REMOVE_DUPLICATES windows_own)
file(INSTALL \${found} DESTINATION \"\${bin}\")
# No qt.conf: Qt 6.4 takes the folder of Qt6Core.dll for its prefix when that
# is where the program is, so it looks for QML modules in bin/qml and for
# plugins in bin.
message(STATUS \"Deployed \${count} QML modules and these DLLs: \${found}; left to Windows: \${windows_own}\")
")
