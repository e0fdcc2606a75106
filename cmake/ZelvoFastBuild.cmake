# What keeps a clean build short: ccache set up for precompiled headers, the faster linker, unity
# batches and three shared precompiled headers.
#
# Unity batches: the .cpp files of each library and test program are compiled ZELVO_UNITY_BATCH at a
# time as one translation unit, in the order of their names. A file must stay out of the batches,
# named in its folder's CMakeLists.txt with
#     zelvo_unity_skip(a_file.cpp another_file.cpp)
# when
#   - a file-local name of its own (anonymous namespace or static) is also one of a neighbour's: the
#     batch stops with a redefinition, or, with other parameters, silently overloads the neighbour's
#     function. tools/unity_overloads.py lists those from a build made with -DCMAKE_UNITY_BUILD=OFF;
#   - it has a file-scope using-directive other than `using namespace zelvo;`, which would reach
#     into the files after it;
#   - it includes headers that define plain-word macros (X11), or defines main() in a library.
# A build without batches: -DCMAKE_UNITY_BUILD=OFF.
#
# Precompiled headers: every C++ target of src/ and tests/ reuses one of the shared headers below,
# the smallest that fits what it links: Qt Core, Qt Widgets, or Qt Widgets with GoogleTest for the
# test programs. Turn them off with -DZELVO_PRECOMPILED_HEADERS=OFF.

option(ZELVO_PRECOMPILED_HEADERS "Compile the shared Qt and standard headers once" ON)
set(ZELVO_UNITY_BATCH 8 CACHE STRING "Source files per unity translation unit")
if(NOT DEFINED CMAKE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
endif()
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${ZELVO_UNITY_BATCH})
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Types of an anonymous namespace used by a later file of a batch are not a header's fault here.
  add_compile_options(-Wno-subobject-linkage)
endif()

# ccache hits on sources built with a precompiled header only with this sloppiness; it is added to
# what the machine's ccache configuration already allows.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  execute_process(COMMAND ${CCACHE_PROGRAM} --get-config sloppiness
    OUTPUT_VARIABLE ccache_sloppiness OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(REPLACE " " "" ccache_sloppiness "${ccache_sloppiness}")
  string(REPLACE "," ";" ccache_sloppiness "${ccache_sloppiness}")
  list(APPEND ccache_sloppiness pch_defines time_macros)
  list(REMOVE_ITEM ccache_sloppiness "")
  list(REMOVE_DUPLICATES ccache_sloppiness)
  list(JOIN ccache_sloppiness "," ccache_sloppiness)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=${ccache_sloppiness} ${CCACHE_PROGRAM})
endif()

# mold links the test programs in a fraction of ld's time.
find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12.1)
  add_link_options(-fuse-ld=mold)
endif()

# What keeps a debug build small on disk: the debug sections are compressed in every object and
# program, and a library archive only names its objects instead of holding a second copy of them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<CONFIG:Debug>:-gz>)
  add_link_options($<$<CONFIG:Debug>:-Wl,--compress-debug-sections=zlib>)
endif()
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# zelvo_unity_skip(<file>...)
# Leaves the named sources of the current folder out of the unity batches: each is compiled alone.
function(zelvo_unity_skip)
  set_source_files_properties(${ARGN} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

set(zelvo_pch_core_headers
  <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <functional> <limits> <map> <memory>
  <optional> <set> <stdexcept> <string> <unordered_map> <utility> <vector>
  <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QMap> <QObject> <QPointer> <QRegularExpression> <QSaveFile> <QSet> <QString> <QStringDecoder>
  <QStringEncoder> <QStringList> <QTemporaryDir> <QTextStream> <QTimer> <QUrl> <QVariant>)
set(zelvo_pch_widgets_headers ${zelvo_pch_core_headers}
  <QAbstractButton> <QAction> <QApplication> <QComboBox> <QHeaderView> <QImage> <QKeyEvent> <QLabel>
  <QLineEdit> <QMenu> <QMouseEvent> <QPainter> <QPlainTextEdit> <QPushButton> <QScrollArea>
  <QScrollBar> <QTableView> <QTextBlock> <QTextCursor> <QTextDocument> <QTextEdit> <QTextTable>
  <QWidget>)
# Every test file starts with the readable gtest output of Qt values (see zelvo_test).
set(zelvo_pch_test_headers ${zelvo_pch_widgets_headers}
  <gtest/gtest.h> ${PROJECT_SOURCE_DIR}/tests/fixtures/QtPrinters.h)

# One object library per shared header, built with the flags of the targets that reuse it.
function(zelvo_add_shared_pch kind)
  set(source ${PROJECT_BINARY_DIR}/pch/${kind}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// The shared precompiled header ${kind} is built beside this empty file.\n")
  endif()
  add_library(zelvo_pch_${kind} OBJECT ${source})
  set_target_properties(zelvo_pch_${kind} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF)
  target_link_libraries(zelvo_pch_${kind} PRIVATE ${ARGN})
  target_precompile_headers(zelvo_pch_${kind} PRIVATE ${zelvo_pch_${kind}_headers})
endfunction()

# Whether <target> links <wanted>, directly or through the libraries it links.
function(zelvo_links target wanted out)
  set(seen "")
  set(queue ${target})
  set(found FALSE)
  while(queue)
    list(POP_FRONT queue current)
    if(current STREQUAL wanted)
      set(found TRUE)
      break()
    endif()
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(type ${current} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    list(APPEND queue ${links})
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The C++ targets defined in <folder> and below.
function(zelvo_targets_under folder out)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    zelvo_targets_under(${subfolder} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# zelvo_precompile_headers()
# Gives every compiled C++ target of src/ and tests/ the smallest shared header that fits it. Called
# once all targets exist. Targets with sanitizers (the fuzz programs) keep their own flags.
function(zelvo_precompile_headers)
  if(NOT ZELVO_PRECOMPILED_HEADERS)
    return()
  endif()
  zelvo_add_shared_pch(core Qt6::Core)
  zelvo_add_shared_pch(widgets Qt6::Widgets)
  if(TARGET GTest::gtest)
    zelvo_add_shared_pch(test Qt6::Widgets GTest::gtest)
  endif()
  zelvo_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(folder ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
    if(NOT folder MATCHES "^(src|tests)/")
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|MODULE_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(options ${target} COMPILE_OPTIONS)
    if(options MATCHES "-fsanitize")
      continue()
    endif()
    zelvo_links(${target} Qt6::Core uses_core)
    zelvo_links(${target} Qt6::Widgets uses_widgets)
    zelvo_links(${target} GTest::gtest uses_gtest)
    if(uses_gtest AND uses_widgets AND TARGET zelvo_pch_test)
      target_precompile_headers(${target} REUSE_FROM zelvo_pch_test)
    elseif(uses_widgets)
      target_precompile_headers(${target} REUSE_FROM zelvo_pch_widgets)
    elseif(uses_core)
      target_precompile_headers(${target} REUSE_FROM zelvo_pch_core)
    endif()
  endforeach()
endfunction()
