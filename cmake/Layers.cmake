# Every directory of the layout that holds headers. Headers are included by
# their bare file name ("ArrayList.h"), one class per file.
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
foreach(d ${BREVANT_SOURCE_DIRS})
  include_directories(${PROJECT_SOURCE_DIR}/${d})
endforeach()

# Shared compile options for everything the project builds.
add_library(brevant_options INTERFACE)
target_compile_options(brevant_options INTERFACE -Wall -Wextra)
if(BREVANT_WERROR)
  target_compile_options(brevant_options INTERFACE -Werror)
endif()
if(BREVANT_SANITIZE)
  target_compile_options(brevant_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(brevant_options INTERFACE -fsanitize=address,undefined)
endif()
if(BREVANT_SOLARIS)
  target_compile_definitions(brevant_options INTERFACE BREVANT_SOLARIS=1)
else()
  target_compile_definitions(brevant_options INTERFACE BREVANT_LINUX=1)
endif()

set_property(GLOBAL PROPERTY BREVANT_LAYERS "")

# brevant_layer(<name> DIRS <dir>... [DEPS <target>...])
#
# One static library per layer, made of every .cpp file directly in the
# listed directories (main.cpp excepted). Files in a "solaris" subdirectory
# of a listed directory belong to the Solaris variant only. Headers are
# included by their bare file name: every source directory of the layout is
# an include directory (see BREVANT_SOURCE_DIRS).
function(brevant_layer name)
  cmake_parse_arguments(L "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d ${L_DIRS})
    set(abs ${PROJECT_SOURCE_DIR}/${d})
    file(GLOB s CONFIGURE_DEPENDS ${abs}/*.cpp)
    list(APPEND srcs ${s})
    if(BREVANT_SOLARIS AND EXISTS ${abs}/solaris)
      file(GLOB s CONFIGURE_DEPENDS ${abs}/solaris/*.cpp)
      list(APPEND srcs ${s})
    endif()
  endforeach()
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/empty.cpp ${srcs})
  target_link_libraries(${name} PUBLIC brevant_options ${L_DEPS})
  set_property(GLOBAL APPEND PROPERTY BREVANT_LAYERS ${name})
endfunction()
