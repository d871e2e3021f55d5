# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows packaging. As a script:
#   cmake -P cmake/WindowsPackaging.cmake
#     the definition (scripts/windows-check, every test run): with the linkage
#     the vcpkg triplet gives each library of vcpkg.json, no DLL the installer
#     ships beside Qt's own is named like a Qt module;
#   cmake -DLAYOUT=<install tree> [-DQT_BIN=<Qt's bin folder>] [-DFONT=<icon font>] [-DRUNTIME=msvc|mingw]
#         -P cmake/WindowsPackaging.cmake
#     also the installed layout (the Windows workflow, on what CPack staged for
#     the installer; scripts/windows-installer-test, on a MinGW cross build).
#     RUNTIME names the compiler whose runtime DLLs must ship, msvc by default.

get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(NOT DEFINED RUNTIME)
    set(RUNTIME msvc)
endif()
if(NOT RUNTIME MATCHES "^(msvc|mingw)$")
    message(FATAL_ERROR "RUNTIME is msvc or mingw, not ${RUNTIME}")
endif()
foreach(argument LAYOUT QT_BIN FONT)
    if(DEFINED ${argument})
        file(TO_CMAKE_PATH "${${argument}}" ${argument})
        get_filename_component(${argument} "${${argument}}" ABSOLUTE)
    endif()
endforeach()

# The DLLs each library builds when vcpkg links it dynamically, as the libraries'
# own CMake names them: QtKeychain "qt<Qt major>keychain", QCoro one
# "QCoro<Qt major><module>" per module (vcpkg.json asks for Core and Network).
set(dlls_of_qtkeychain-qt6 qt6keychain.dll)
set(dlls_of_qcoro QCoro6Core.dll QCoro6Network.dll)
set(dlls_of_nlohmann-json "") # headers only

set(problems "")
macro(problem text)
    list(APPEND problems "${text}")
endmacro()

# windeployqt (isQtModule in its main.cpp) takes a DLL whose name starts with
# "Qt" and the Qt major version, in any case, for a Qt module: it looks for it
# in Qt's bin folder and stops when it is not there.
function(named_like_qt_module dll out)
    string(TOLOWER "${dll}" lower)
    if(lower MATCHES "^qt6")
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

# The library linkage the triplet gives one port. The triplet reads PORT and,
# for the ports built against Qt, needs QT_ROOT_DIR (any folder will do here).
function(linkage_of port triplet out)
    set(PORT "${port}")
    if(NOT DEFINED ENV{QT_ROOT_DIR})
        set(ENV{QT_ROOT_DIR} "${source_dir}")
    endif()
    include("${triplet}")
    set(${out} "${VCPKG_LIBRARY_LINKAGE}" PARENT_SCOPE)
endfunction()

file(READ "${source_dir}/CMakePresets.json" presets)
string(JSON preset_count LENGTH "${presets}" configurePresets)
math(EXPR last "${preset_count} - 1")
set(triplet_name "")
foreach(index RANGE ${last})
    string(JSON name GET "${presets}" configurePresets ${index} name)
    if(name STREQUAL "windows")
        string(JSON triplet_name GET "${presets}" configurePresets ${index} cacheVariables VCPKG_TARGET_TRIPLET)
    endif()
endforeach()
file(READ "${source_dir}/vcpkg.json" manifest)
string(JSON triplet_folder GET "${manifest}" vcpkg-configuration overlay-triplets 0)
set(triplet "${source_dir}/${triplet_folder}/${triplet_name}.cmake")
if(NOT EXISTS "${triplet}")
    message(FATAL_ERROR "No triplet ${triplet} for the windows preset's VCPKG_TARGET_TRIPLET")
endif()

set(shipped_dlls "")
string(JSON dependency_count LENGTH "${manifest}" dependencies)
math(EXPR last "${dependency_count} - 1")
foreach(index RANGE ${last})
    string(JSON kind TYPE "${manifest}" dependencies ${index})
    if(kind STREQUAL "OBJECT")
        string(JSON port GET "${manifest}" dependencies ${index} name)
    else()
        string(JSON port GET "${manifest}" dependencies ${index})
    endif()
    if(NOT DEFINED dlls_of_${port})
        problem("vcpkg.json asks for ${port}: name the DLLs it builds in cmake/WindowsPackaging.cmake")
        continue()
    endif()
    linkage_of(${port} "${triplet}" linkage)
    if(NOT linkage STREQUAL "dynamic")
        continue()
    endif()
    foreach(dll IN LISTS dlls_of_${port})
        list(APPEND shipped_dlls ${dll})
        named_like_qt_module(${dll} qt_like)
        if(qt_like)
            problem("${dll} (vcpkg port ${port}, linked dynamically by ${triplet_name}.cmake) is named like a Qt \
module: windeployqt looks for it in Qt's bin folder and stops. Link ${port} statically in the triplet.")
        endif()
    endforeach()
endforeach()

if(DEFINED LAYOUT)
    set(bin "${LAYOUT}/bin")
    set(required
        bin/parlavox.exe
        bin/platforms/qwindows.dll # the platform plugin
        bin/tls/qschannelbackend.dll) # TLS through Windows' own Schannel
    if(RUNTIME STREQUAL "msvc")
        list(APPEND required bin/msvcp140.dll bin/vcruntime140.dll bin/vcruntime140_1.dll)
        foreach(dll IN LISTS shipped_dlls)
            list(APPEND required bin/${dll})
        endforeach()
        set(runtime_text "the MSVC runtime, ${shipped_dlls}")
    else()
        # vcpkg's triplet does not apply: a MinGW build takes QtKeychain from
        # the Windows Qt's prefix, as a DLL, and ships the licences of what it
        # takes from there (cmake/WindowsDeploy.cmake).
        set(mingw_dlls libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libqt6keychain.dll)
        foreach(dll IN LISTS mingw_dlls)
            list(APPEND required bin/${dll})
        endforeach()
        foreach(part Qt QtKeychain GCC-runtime MinGW-w64-runtime)
            list(APPEND required bin/licences/${part}.txt)
        endforeach()
        set(runtime_text "the MinGW runtime, libqt6keychain.dll, the third-party licences")
    endif()
    file(GLOB licences RELATIVE "${source_dir}/LICENSES" "${source_dir}/LICENSES/*.txt")
    foreach(licence IN LISTS licences)
        list(APPEND required bin/${licence})
    endforeach()

    # Every QML module the screens import, except the program's own, which is
    # compiled into it.
    file(READ "${source_dir}/src/CMakeLists.txt" src_cmake)
    string(REGEX MATCH "URI ([A-Za-z0-9_.]+)" own_module "${src_cmake}")
    set(own_module "${CMAKE_MATCH_1}")
    file(GLOB_RECURSE qml_files "${source_dir}/src/*.qml")
    set(imports "")
    foreach(qml IN LISTS qml_files)
        file(STRINGS "${qml}" lines REGEX "^import [A-Za-z]")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^import ([A-Za-z0-9_.]+).*" "\\1" module "${line}")
            if(NOT module STREQUAL own_module)
                list(APPEND imports ${module})
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES imports)
    foreach(module IN LISTS imports)
        string(REPLACE "." "/" folder "${module}")
        list(APPEND required bin/qml/${folder}/qmldir)
    endforeach()

    foreach(path IN LISTS required)
        if(NOT EXISTS "${LAYOUT}/${path}")
            problem("The installer lacks ${path}")
        endif()
    endforeach()

    # Qt's own DLLs are the only ones named like Qt modules.
    file(GLOB installed_dlls RELATIVE "${bin}" "${bin}/*.dll")
    foreach(dll IN LISTS installed_dlls)
        named_like_qt_module(${dll} qt_like)
        if(qt_like AND DEFINED QT_BIN AND NOT EXISTS "${QT_BIN}/${dll}")
            problem("bin/${dll} is named like a Qt module but is not one of Qt's (${QT_BIN})")
        endif()
    endforeach()

    # The icon font is a resource of the program, stored uncompressed: a stretch
    # of its bytes from the middle must be in the executable.
    if(DEFINED FONT AND EXISTS "${bin}/parlavox.exe")
        file(SIZE "${FONT}" font_size)
        math(EXPR middle "${font_size} / 2")
        file(READ "${FONT}" stretch OFFSET ${middle} LIMIT 64 HEX)
        file(READ "${bin}/parlavox.exe" program HEX)
        string(FIND "${program}" "${stretch}" at)
        if(at EQUAL -1)
            problem("bin/parlavox.exe does not hold the icon font ${FONT}")
        endif()
    endif()
endif()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "The Windows packaging is wrong:\n  ${text}")
endif()
if(DEFINED LAYOUT)
    message(STATUS "windows packaging: ${LAYOUT} holds the program, its Qt plugins and QML modules (${imports}), \
${runtime_text}, the licence and the icon font")
else()
    message(STATUS "windows packaging: the DLLs the installer ships beside Qt's (${shipped_dlls}) are not named \
like Qt modules")
endif()
