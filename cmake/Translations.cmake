# The authoring tool's languages: authoring/translations/pellix_<lang>.ts, kept by lupdate (target
# pellix_update_translations) and turned into .qm files by lrelease on every build, checked for
# placeholders that differ from the English and embedded as the resource :/i18n. Qt's own texts
# (qtbase_<lang>.qm) are embedded too where the program cannot find them on the system: in the
# static Windows program.
set(PELLIX_UI_LANGUAGES en ru uk pl de es pt_BR it fr)

# Debian's host tools serve the native and the cross build alike: the Windows Qt kit has no
# Linguist of its own.
find_package(Qt6 QUIET COMPONENTS LinguistTools)
if(TARGET Qt6::lrelease)
    set(_lrelease $<TARGET_FILE:Qt6::lrelease>)
    set(_lupdate $<TARGET_FILE:Qt6::lupdate>)
else()
    find_program(PELLIX_LRELEASE lrelease PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH REQUIRED)
    find_program(PELLIX_LUPDATE lupdate PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH REQUIRED)
    set(_lrelease ${PELLIX_LRELEASE})
    set(_lupdate ${PELLIX_LUPDATE})
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(pellix_add_translations target)
    set(_dir ${PROJECT_SOURCE_DIR}/authoring/translations)
    set(_out ${CMAKE_CURRENT_BINARY_DIR}/i18n)
    set(_ts_files)
    set(_qm_files)
    foreach(_lang IN LISTS PELLIX_UI_LANGUAGES)
        set(_ts ${_dir}/pellix_${_lang}.ts)
        set(_qm ${_out}/pellix_${_lang}.qm)
        list(APPEND _ts_files ${_ts})
        list(APPEND _qm_files ${_qm})
        add_custom_command(OUTPUT ${_qm}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${_out}
            COMMAND ${Python3_EXECUTABLE} ${_dir}/check_placeholders.py ${_ts}
            COMMAND ${_lrelease} -silent -nounfinished ${_ts} -qm ${_qm}
            DEPENDS ${_ts} ${_dir}/check_placeholders.py
            COMMENT "Translating the authoring tool: ${_lang}"
            VERBATIM)
    endforeach()
    qt_add_resources(${target} pellix_translations PREFIX /i18n BASE ${_out} FILES ${_qm_files})

    if(WIN32)
        set(PELLIX_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH
            "Where Qt's own qtbase_<lang>.qm files are (Debian: qt6-translations-l10n)")
        set(_qt_qm)
        foreach(_lang IN LISTS PELLIX_UI_LANGUAGES)
            if(EXISTS ${PELLIX_QT_TRANSLATIONS_DIR}/qtbase_${_lang}.qm)
                list(APPEND _qt_qm ${PELLIX_QT_TRANSLATIONS_DIR}/qtbase_${_lang}.qm)
            endif()
        endforeach()
        qt_add_resources(${target} qt_translations PREFIX /qt_i18n BASE ${PELLIX_QT_TRANSLATIONS_DIR}
                         FILES ${_qt_qm})
    endif()

    # Brings the .ts files up to date with the texts of the code; translators then fill them in.
    add_custom_target(pellix_update_translations
        COMMAND ${_lupdate} -silent -locations none -no-obsolete -I ${PROJECT_SOURCE_DIR}
                ${PROJECT_SOURCE_DIR}/authoring/forms -ts ${_ts_files}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        VERBATIM)
endfunction()
