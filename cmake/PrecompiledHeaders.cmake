# Precompiled headers for the Debug build.
#
# Most of a Debug compile unit's CPU goes into parsing the Qt, standard library
# and GoogleTest headers, not into its own code. Every C++ target of the
# program that uses Qt reuses one precompiled header made for its set of Qt
# modules (and GoogleTest for the tests), so that a handful of headers are
# parsed a handful of times instead of once per unit.
#
# GCC only uses a precompiled header made with the same flags and the same
# definitions of every macro the headers test; a unit that does not match
# falls back to reading the headers and -Winvalid-pch names the reason. The
# Qt module macros (QT_GUI_LIB, QT_WIDGETS_LIB ...) are tested by QtTest's
# headers, which is why there is one header per set of modules.
#
# Release (the program and the benchmarks) is left as it is.

# QtTest defines the build and source folder of each test target for its
# QFINDTESTDATA, which no test uses; those two macros would tie a precompiled
# header to a single folder.
if(TARGET Qt6::Test)
  get_target_property(defs Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
  list(FILTER defs EXCLUDE REGEX "^QT_TESTCASE_")
  set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${defs}")
endif()

# Headers per part; each is read by most of the units that use that part.
set(CAELIVO_PCH_STD <algorithm> <cmath> <cstdint> <functional> <memory> <optional> <string> <vector>)
set(CAELIVO_PCH_Core <QDateTime> <QHash> <QList> <QObject> <QString> <QStringList> <QVariant>)
set(CAELIVO_PCH_Gui <QColor> <QFont> <QImage> <QPainter>)
set(CAELIVO_PCH_Widgets <QWidget> <QApplication> <QDialog> <QFrame> <QLabel> <QPushButton> <QCheckBox>
  <QLineEdit> <QComboBox> <QTabWidget> <QBoxLayout> <QGridLayout> <QAbstractItemView> <QTableView>)
set(CAELIVO_PCH_Test <QTest> <QSignalSpy>)
set(CAELIVO_PCH_GTest <gtest/gtest.h>)

# Collects into <out> the Qt modules and GoogleTest that <target> links,
# directly or through the program's own libraries.
function(_caelivo_pch_parts target out)
  set(parts)
  set(seen)
  # The target's own links, then only what its libraries pass on to their
  # users: a library's private links do not reach the units that use it.
  get_target_property(queue ${target} LINK_LIBRARIES)
  while(queue)
    list(POP_FRONT queue item)
    if(NOT item OR item MATCHES "-NOTFOUND$" OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    if(item MATCHES "^Qt6::(Core|Gui|Network|Widgets|Test)$")
      list(APPEND parts ${CMAKE_MATCH_1})
      if(item STREQUAL "Qt6::Widgets")
        list(APPEND parts Gui Core)
      elseif(NOT item STREQUAL "Qt6::Core")
        list(APPEND parts Core)
      endif()
    elseif(item MATCHES "^GTest::")
      list(APPEND parts GTest)
    elseif(item MATCHES "^\\$<LINK_ONLY:")
      # Linked only, its usage requirements stay with the library.
    elseif(item MATCHES "^Qt6::|^\\$<")
      # Another Qt module or a generator expression: leaves the unit as it is.
      list(APPEND parts Unknown)
    elseif(TARGET ${item})
      get_target_property(imported ${item} IMPORTED)
      if(imported)
        # A library from the system (SQLite): include folders only.
        continue()
      endif()
      get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
      list(APPEND queue ${links})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES parts)
  list(SORT parts)
  set(${out} ${parts} PARENT_SCOPE)
endfunction()

# Records <target> under the precompiled header of its set of parts and of
# the options <extra> its folder adds to the common ones.
function(_caelivo_pch_collect target extra)
  _caelivo_pch_parts(${target} parts)
  if(NOT "Core" IN_LIST parts OR "Unknown" IN_LIST parts)
    return()
  endif()
  # Without QtTest no header of the set tests the module macros, and Network
  # adds no header: such targets share the header of their other parts.
  if(NOT "Test" IN_LIST parts)
    list(REMOVE_ITEM parts Network)
  endif()
  list(JOIN parts "_" key)
  if(extra)
    string(MD5 tag "${extra}")
    string(SUBSTRING ${tag} 0 6 tag)
    string(APPEND key "_${tag}")
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources units)
  # The moc's unit of an AUTOMOC target.
  get_target_property(automoc ${target} AUTOMOC)
  if(automoc)
    math(EXPR units "${units} + 1")
  endif()
  # A target built only on request (a test program also built into its
  # folder's executable) uses the header but does not ask for one.
  get_target_property(apart ${target} EXCLUDE_FROM_ALL)
  if(apart)
    set(units 0)
  endif()
  get_property(count GLOBAL PROPERTY caelivo_pch_units_${key})
  if(count STREQUAL "")
    set(count 0)
    set_property(GLOBAL APPEND PROPERTY caelivo_pch_keys ${key})
    set_property(GLOBAL PROPERTY caelivo_pch_parts_${key} ${parts})
    set_property(GLOBAL PROPERTY caelivo_pch_options_${key} ${extra})
  endif()
  math(EXPR count "${count} + ${units}")
  set_property(GLOBAL PROPERTY caelivo_pch_units_${key} ${count})
  set_property(GLOBAL APPEND PROPERTY caelivo_pch_targets_${key} ${target})
endfunction()

# Makes one precompiled header per recorded set of parts and the set's
# targets reuse it. Making a header costs about as much as three or four
# units that read it, so a set of few units keeps reading the headers.
function(_caelivo_pch_make)
  get_property(keys GLOBAL PROPERTY caelivo_pch_keys)
  foreach(key IN LISTS keys)
    get_property(units GLOBAL PROPERTY caelivo_pch_units_${key})
    get_property(parts GLOBAL PROPERTY caelivo_pch_parts_${key})
    get_property(targets GLOBAL PROPERTY caelivo_pch_targets_${key})
    get_property(options GLOBAL PROPERTY caelivo_pch_options_${key})
    if(units LESS 8)
      continue()
    endif()
    set(pch caelivo_pch_${key})
    set(headers ${CAELIVO_PCH_STD})
    set(libs)
    foreach(part IN LISTS parts)
      list(APPEND headers ${CAELIVO_PCH_${part}})
      if(part STREQUAL "GTest")
        list(APPEND libs GTest::gtest)
      else()
        list(APPEND libs Qt6::${part})
      endif()
    endforeach()
    set(source ${CMAKE_BINARY_DIR}/pch/${pch}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Holds the precompiled header ${pch}.\n")
    add_library(${pch} OBJECT ${source})
    target_link_libraries(${pch} PRIVATE ${libs})
    target_compile_options(${pch} PRIVATE ${options})
    list(TRANSFORM headers REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:\\1>")
    target_precompile_headers(${pch} PRIVATE ${headers})
    # A shared library's units are position independent; so is every unit
    # that links Qt, whose interface asks for it.
    set_target_properties(${pch} PROPERTIES POSITION_INDEPENDENT_CODE ON AUTOMOC OFF)
    foreach(target IN LISTS targets)
      target_precompile_headers(${target} REUSE_FROM ${pch})
    endforeach()
    message(VERBOSE "${pch}: ${units} units")
  endforeach()
endfunction()

# Gives every Qt-using C++ target under <dir> its shared precompiled header.
# Targets with compile options of their own (optimised generators, units
# without sanitizers) keep reading the headers: the header would not match.
function(caelivo_precompile_headers dir)
  _caelivo_pch_walk(${dir})
  _caelivo_pch_make()
endfunction()

function(_caelivo_pch_walk dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(top DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY COMPILE_OPTIONS)
  # A folder may add options for all its targets (the tests do); its targets
  # share a header made with those options.
  get_property(common DIRECTORY ${dir} PROPERTY COMPILE_OPTIONS)
  set(extra ${common})
  if(top)
    list(REMOVE_ITEM extra ${top})
  endif()
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|STATIC_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(options ${target} COMPILE_OPTIONS)
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reuse ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(NOT "${options}" STREQUAL "${common}" OR own OR reuse)
      continue()
    endif()
    _caelivo_pch_collect(${target} "${extra}")
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _caelivo_pch_walk(${sub})
  endforeach()
endfunction()
