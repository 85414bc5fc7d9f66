# The catalogue of the program's texts (res/i18n/quorvane_en.ts): Russian sources and
# their English. The designer loads it compiled by lrelease (app/); the core and qvrn
# read the context "Core" from a table generated here, so no Qt is linked into them.
set(QV_CATALOGUE "${PROJECT_SOURCE_DIR}/res/i18n/quorvane_en.ts")

add_executable(tsgen scripts/tsgen/main.cpp)
target_link_libraries(tsgen PRIVATE PkgConfig::PUGIXML)

set(qv_table "${CMAKE_BINARY_DIR}/generated/CTranslationTable.cpp")
add_custom_command(
    OUTPUT ${qv_table}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND tsgen ${QV_CATALOGUE} Core ${qv_table}
    DEPENDS tsgen ${QV_CATALOGUE}
    COMMENT "Generating the core's English texts from the catalogue"
    VERBATIM)
target_sources(qv_platform PRIVATE ${qv_table})

# Qt's translation tools (Debian: qt6-l10n-tools), Qt 6's own before any other on the PATH.
find_program(QV_LUPDATE NAMES lupdate lupdate-qt6 PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH)
find_program(QV_LUPDATE NAMES lupdate-qt6 lupdate)
find_program(QV_LRELEASE NAMES lrelease lrelease-qt6 PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH)
find_program(QV_LRELEASE NAMES lrelease-qt6 lrelease)

# Brings the catalogue up to date with the sources: new texts come in unfinished, texts
# no longer in the code go. Run after adding or changing a text, then translate it.
set(QV_TEXT_FOLDERS app dialogs platform model generators document cli)
if(QV_LUPDATE)
    add_custom_target(update_translations
        COMMAND ${QV_LUPDATE} -silent -locations none -no-obsolete -source-language ru_RU -target-language en_US
                -I . -tr-function-alias QT_TRANSLATE_NOOP+=QV_TR,QT_TRANSLATE_NOOP+=QV_TR_NOOP,QT_TR_NOOP+=T
                ${QV_TEXT_FOLDERS} -ts ${QV_CATALOGUE}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Updating res/i18n/quorvane_en.ts from the sources"
        VERBATIM)
endif()
