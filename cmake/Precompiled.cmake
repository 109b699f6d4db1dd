# Precompiled headers. Most of a build's time goes into parsing the same Qt,
# standard library and GoogleTest headers again for every file, so each kind of
# target shares one precompiled header, parsed once per build:
#   core     the libraries without widgets (Qt Core and the standard library)
#   widgets  the libraries with widgets and the program (core + Qt Widgets)
#   tests    the test executables (widgets + GoogleTest; QtTest stays out, as
#            its per-folder definitions would make the header unusable)
# The compiler checks that a precompiled header fits the file it is used for
# and reads the headers as usual where it does not, so this changes speed only.
option(QUORVEL_PCH "Share precompiled Qt headers between targets" ON)

set(quorvel_pch_core
  <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <vector>
  <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QList> <QLocale>
  <QObject> <QRegularExpression> <QString> <QStringList> <QTimer> <QVariant>)
set(quorvel_pch_widgets ${quorvel_pch_core}
  <QApplication> <QComboBox> <QDialog> <QLabel> <QLineEdit> <QPainter>
  <QPushButton> <QWidget>)
set(quorvel_pch_tests ${quorvel_pch_widgets} <gtest/gtest.h> <QTemporaryDir>)

# A host target per kind owns the precompiled header; the others reuse it.
function(quorvel_pch_host kind)
  set(host quorvel_pch_${kind})
  file(WRITE ${CMAKE_BINARY_DIR}/pch/${kind}.cpp "// Owns the ${kind} precompiled header.\n")
  add_library(${host} OBJECT ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
  target_link_libraries(${host} PRIVATE ${ARGN})
  target_precompile_headers(${host} PRIVATE ${quorvel_pch_${kind}})
endfunction()

# Every target in DIR and below that has sources of its own.
function(quorvel_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    quorvel_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Gives every library, the program and (when built) every test the precompiled
# header of its kind. Called once, after all folders are added.
function(quorvel_use_precompiled_headers)
  if(NOT QUORVEL_PCH)
    return()
  endif()
  quorvel_pch_host(core Qt6::Core)
  quorvel_pch_host(widgets Qt6::Widgets)
  quorvel_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH where ${PROJECT_SOURCE_DIR} ${dir})
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR target MATCHES "^quorvel_pch_")
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    if(where MATCHES "^tests/(unit|ui|e2e)" AND "GTest::gtest" IN_LIST links)
      set(kind tests)
    elseif(where MATCHES "^tests/(unit|ui|e2e)")
      set(kind core)   # helpers of the tests: child programs, shared fixtures
    elseif(where MATCHES "^tests/")
      continue()   # benchmarks, the fuzzer and the Jet writer keep their own flags
    elseif(where MATCHES "^tools/")
      continue()   # the simulator is small and links no widgets
    elseif(target MATCHES "_ui$|^quorvel_(widgets|displays|app)$|^quorvel$")
      set(kind widgets)
    else()
      set(kind core)
    endif()
    if(kind STREQUAL "tests" AND NOT TARGET quorvel_pch_tests)
      find_package(GTest REQUIRED)   # its targets are seen only where it was found
      quorvel_pch_host(tests Qt6::Widgets GTest::gtest)
    endif()
    target_precompile_headers(${target} REUSE_FROM quorvel_pch_${kind})
  endforeach()
endfunction()
