# SPDX-License-Identifier: GPL-3.0-or-later
# Installed layout and installers. The QML module, its resources and the icon font
# are compiled into the executable, so the program itself is the only binary to
# install; the rest is desktop integration and, on Windows, the Qt runtime.

set(PARLAVOX_DATA_DIR "${PROJECT_SOURCE_DIR}/data")
set(PARLAVOX_LICENSE_FILE "${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt")
set(PARLAVOX_ICON_SIZES 16 32 48 64 128 256)

if(UNIX AND NOT APPLE)
    # Every library comes from the system's own directories; a search path of our
    # own would only let stray copies beside the program take precedence.
    set_target_properties(parlavox PROPERTIES INSTALL_RPATH "")
    install(FILES "${PARLAVOX_DATA_DIR}/parlavox.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(FILES "${PARLAVOX_DATA_DIR}/icons/parlavox.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
    foreach(size IN LISTS PARLAVOX_ICON_SIZES)
        install(FILES "${PARLAVOX_DATA_DIR}/icons/parlavox-${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME parlavox.png)
    endforeach()
endif()

if(WIN32)
    # Qt's own libraries, plugins and the QML modules the screens import; then the
    # DLLs of the other libraries (QCoro; QtKeychain is linked in, see
    # cmake/vcpkg/triplets) and the compiler runtime. The workflow checks the
    # result (cmake/WindowsPackaging.cmake).
    if(CMAKE_CROSSCOMPILING)
        # windeployqt runs only on Windows itself; a cross build deploys with CMake.
        include("${CMAKE_CURRENT_LIST_DIR}/WindowsDeploy.cmake")
    else()
        find_program(PARLAVOX_WINDEPLOYQT windeployqt
            HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" REQUIRED)
        set(parlavox_installed_exe "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/parlavox.exe")
        install(CODE "
            execute_process(COMMAND \"${PARLAVOX_WINDEPLOYQT}\" --qmldir \"${PROJECT_SOURCE_DIR}/src\"
                --no-translations --no-compiler-runtime \"${parlavox_installed_exe}\"
                COMMAND_ERROR_IS_FATAL ANY)
        ")
    endif()
    install(FILES $<TARGET_RUNTIME_DLLS:parlavox> DESTINATION "${CMAKE_INSTALL_BINDIR}")
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION "${CMAKE_INSTALL_BINDIR}")
    include(InstallRequiredSystemLibraries)
endif()

# The licence travels with the program: Debian's place for it, or beside the
# executable on Windows.
if(WIN32)
    install(FILES "${PARLAVOX_LICENSE_FILE}" DESTINATION "${CMAKE_INSTALL_BINDIR}")
else()
    install(FILES "${PARLAVOX_LICENSE_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/parlavox/LICENSES")
endif()

set(CPACK_PACKAGE_NAME parlavox)
set(CPACK_PACKAGE_VENDOR Parlavox)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chat client for conversation studies with a Convai AI character")
set(CPACK_PACKAGE_DESCRIPTION
    "Parlavox lets a participant chat with an AI character hosted by Convai and appends every exchange to a plain-text log per participant and day, optionally with a DeepL translation. Supervised Mode and Timed Experiment shape a study session.")
set(CPACK_PACKAGE_CONTACT "Parlavox maintainers <maintainers@parlavox.invalid>" CACHE STRING
    "Maintainer named in the packages")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Parlavox)
set(CPACK_PACKAGE_EXECUTABLES parlavox Parlavox)
set(CPACK_STRIP_FILES ON)
# The installer's licence page; without it CPack shows CMake's own licence there.
set(CPACK_RESOURCE_FILE_LICENSE "${PARLAVOX_LICENSE_FILE}")

if(WIN32)
    set(CPACK_GENERATOR NSIS)
    set(CPACK_NSIS_PACKAGE_NAME Parlavox)
    set(CPACK_NSIS_DISPLAY_NAME Parlavox)
    file(TO_NATIVE_PATH "${PARLAVOX_DATA_DIR}/windows/parlavox.ico" parlavox_ico)
    set(CPACK_NSIS_MUI_ICON "${parlavox_ico}")
    set(CPACK_NSIS_MUI_UNIICON "${parlavox_ico}")
    set(CPACK_NSIS_INSTALLED_ICON_NAME "${CMAKE_INSTALL_BINDIR}\\\\parlavox.exe")
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY "${CMAKE_INSTALL_BINDIR}")
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    if(CMAKE_CROSSCOMPILING)
        # A 64-bit installer for the 64-bit program: Debian's makensis builds
        # one, and Wine runs it without a 32-bit Wine beside it. NSIS's own
        # Windows release has only the 32-bit stubs, so the hosted workflow
        # keeps those.
        set(CPACK_NSIS_DEFINES "Target amd64-unicode")
    endif()
    # CPACK_CREATE_DESKTOP_LINKS acts only through the "add to PATH" page, which
    # we do not show; the desktop shortcut is made and removed directly.
    set(CPACK_NSIS_CREATE_ICONS_EXTRA
        "CreateShortCut '$DESKTOP\\\\Parlavox.lnk' '$INSTDIR\\\\${CMAKE_INSTALL_BINDIR}\\\\parlavox.exe'")
    set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$DESKTOP\\\\Parlavox.lnk'")
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION science)
    # dpkg-shlibdeps names the packages of every library the executable links,
    # with the versions it needs. The list below is what it cannot see: the QML
    # modules the screens import, which Qt loads at run time.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qml6-module-qtquick, qml6-module-qtqml-workerscript, qml6-module-qtquick-window, qml6-module-qtquick-templates, qml6-module-qtquick-controls, qml6-module-qtquick-layouts")
    # API keys live in the Secret Service; any provider of it will do. The
    # Japanese and Chinese interface languages need the glyphs of fonts-noto-cjk.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | keepassxc | kwalletmanager, qt6-qpa-plugins, qt6-wayland, fonts-noto-cjk")
endif()

include(CPack)
