# The link-time check of the layers (check-layer-symbols.sh): each layer's
# archive with the layers it may use, the layers it links (DEPS of
# brevant_layer, cmake/layers/*.cmake) and theirs in turn.

# The layers `layer` may use, into `out`.
function(brevant_layer_uses layer out)
  get_property(layers GLOBAL PROPERTY BREVANT_LAYERS)
  set(seen "")
  set(todo ${layer})
  while(todo)
    list(POP_FRONT todo t)
    get_target_property(deps ${t} LINK_LIBRARIES)
    if(NOT deps)
      continue()
    endif()
    foreach(d ${deps})
      if(d IN_LIST layers AND NOT d IN_LIST seen)
        list(APPEND seen ${d})
        list(APPEND todo ${d})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# brevant_layer_symbol_test(<test name>): the check over every layer of
# this build.
function(brevant_layer_symbol_test name)
  get_property(layers GLOBAL PROPERTY BREVANT_LAYERS)
  set(layerArguments "")
  foreach(l ${layers})
    brevant_layer_uses(${l} uses)
    string(REPLACE ";" "," uses "${uses}")
    list(APPEND layerArguments "${l}=$<TARGET_FILE:${l}>=${uses}")
  endforeach()
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/cmake/check-layer-symbols.sh --nm ${CMAKE_NM} ${layerArguments})
endfunction()
