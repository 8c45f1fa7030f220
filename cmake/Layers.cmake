# The layers of the program, each a static library with its own header
# folders and the layers it uses (cmake/layers/<n>-<name>.cmake), from the
# bottom up:
#
#   vx_ost       lib/OstUtil, lib/OstError, lib/Logger
#   vx_found     the print layer and the message tables (app/Vx*)
#   vx_tknzer    the command-line tokenizer (app/TknZer)
#   vx_ctrl      controllers and the command transport (lib/DataPro,
#                lib/CtrlMgmt; on Solaris with its discovery and driver)
#   vx_platform  the Linux platform (lib/linux); empty on Solaris
#   vx_raid      the RAID model (lib/RaidLib/RaidElem, RaidMgmt, the
#                firmware records of RaidFw/Tdx/fw)
#   vx_tdx       the model's data over firmware records (RaidFw/Tdx)
#   vx_parser    parsers and parsed objects (app/Parser)
#   vx_front     manager, processors, controller wrappers (app/Vxm,
#                app/CpMgmt)
#
# A layer sees the headers of its own folders and of the layers it links,
# nothing else: a header of a higher layer does not compile. Headers are
# included by their bare file name ("ArrayList.h"), one class per file. The
# test layer_symbols (LayerSymbols.cmake) holds the same at link time: no
# layer's archive uses a symbol only a layer it does not link defines.

# Every folder of the layout that holds headers: the include path of the
# tests, the fuzz targets and the benchmarks, which test internals of every
# layer (target brevant_internal_headers).
set(BREVANT_SOURCE_DIRS
  lib/OstUtil lib/OstError lib/Logger
  app/VxUtil app/VxMesg app/VxErrStr app/VxAlStr app/VxDbgStr
  app/TknZer
  lib/CtrlMgmt lib/DataPro
  lib/RaidLib/RaidElem lib/RaidLib/RaidMgmt lib/RaidLib/RaidFw/Tdx lib/RaidLib/RaidFw/Tdx/fw
  app/Parser app/Parser/PrsdObj app/CpMgmt/CmdPro app/CpMgmt/CpCtMgmt app/Vxm)
if(BREVANT_SOLARIS)
  list(APPEND BREVANT_SOURCE_DIRS lib/CtrlMgmt/solaris lib/DataPro/solaris)
else()
  list(APPEND BREVANT_SOURCE_DIRS lib/linux lib/linux/packet)
endif()
add_library(brevant_internal_headers INTERFACE)
foreach(d ${BREVANT_SOURCE_DIRS})
  target_include_directories(brevant_internal_headers INTERFACE ${PROJECT_SOURCE_DIR}/${d})
endforeach()
target_include_directories(brevant_internal_headers INTERFACE ${CMAKE_BINARY_DIR}/generated)

# Shared compile options for everything the project builds.
add_library(brevant_options INTERFACE)
target_compile_options(brevant_options INTERFACE -Wall -Wextra)
if(BREVANT_WERROR)
  target_compile_options(brevant_options INTERFACE -Werror)
endif()
# What the build makes does not depend on where the tree and the build
# directory are: objects name a source file relative to the source tree
# ("app/Vxm/VxMain.cpp", in the log macros' __FILE__ and the debug
# information) and the build directory as ".", so that two builds of one
# commit in two places give the same bytes (the GNU build id is computed
# over the debug information too) and no shipped file tells where the
# builder's tree was. Of two nested directories the inner one is mapped
# last, which wins. (A debugger started in the source tree finds the files.)
set(_source_map "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
set(_build_map "-ffile-prefix-map=${CMAKE_BINARY_DIR}=.")
string(FIND "${PROJECT_SOURCE_DIR}/" "${CMAKE_BINARY_DIR}/" _source_in_build)
if(_source_in_build EQUAL 0 AND NOT PROJECT_SOURCE_DIR STREQUAL CMAKE_BINARY_DIR)
  target_compile_options(brevant_options INTERFACE ${_build_map} ${_source_map})
else()
  target_compile_options(brevant_options INTERFACE ${_source_map} ${_build_map})
endif()
if(BREVANT_SANITIZE)
  target_compile_options(brevant_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(brevant_options INTERFACE -fsanitize=address,undefined)
endif()
# The sanitizer builds are Debug builds; the program and the simulated
# controller are compiled with -O1 there all the same. The tests run the
# program tens of thousands of times, and at -O0 each sanitized run takes
# about twice as long (a larger binary to load, slower code); -O1 keeps
# the sanitizers' reports and their stack traces. Each program target adds
# these options itself (PRIVATE), so the test sources keep their own.
set(BREVANT_PROGRAM_OPTIONS $<$<AND:$<BOOL:${BREVANT_SANITIZE}>,$<CONFIG:Debug>>:-O1>)

if(BREVANT_SOLARIS)
  target_compile_definitions(brevant_options INTERFACE BREVANT_SOLARIS=1)
else()
  target_compile_definitions(brevant_options INTERFACE BREVANT_LINUX=1)
endif()

set_property(GLOBAL PROPERTY BREVANT_LAYERS "")

# brevant_layer(<name> DIRS <dir>... [INCLUDES <dir>...] [DEPS <target>...])
#
# One static library per layer, made of every .cpp file directly in the
# listed directories (main.cpp excepted). Files in a "solaris" subdirectory
# of a listed directory belong to the Solaris variant only, files in a
# "linux" subdirectory to the Linux build only: a choice between the two
# platforms is made here, by the files built, not by #if in the sources.
# The listed directories, their subdirectory of this build's platform and
# INCLUDES are the layer's public header folders; DEPS are the layers and
# libraries it uses.
function(brevant_layer name)
  cmake_parse_arguments(L "" "" "DIRS;INCLUDES;DEPS" ${ARGN})
  set(srcs)
  set(incs)
  if(BREVANT_SOLARIS)
    set(platform solaris)
  else()
    set(platform linux)
  endif()
  foreach(d ${L_DIRS})
    set(abs ${PROJECT_SOURCE_DIR}/${d})
    list(APPEND incs ${abs})
    file(GLOB s CONFIGURE_DEPENDS ${abs}/*.cpp)
    list(APPEND srcs ${s})
    if(EXISTS ${abs}/${platform})
      list(APPEND incs ${abs}/${platform})
      file(GLOB s CONFIGURE_DEPENDS ${abs}/${platform}/*.cpp)
      list(APPEND srcs ${s})
    endif()
  endforeach()
  foreach(d ${L_INCLUDES})
    list(APPEND incs ${PROJECT_SOURCE_DIR}/${d})
  endforeach()
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/empty.cpp ${srcs})
  target_include_directories(${name} PUBLIC ${incs})
  target_link_libraries(${name} PUBLIC brevant_options ${L_DEPS})
  target_compile_options(${name} PRIVATE ${BREVANT_PROGRAM_OPTIONS})
  set_property(GLOBAL APPEND PROPERTY BREVANT_LAYERS ${name})
endfunction()
