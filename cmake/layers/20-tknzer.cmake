# Command-line tokenizer: tokens, keyword table, scanner and grammar.
brevant_layer(vx_tknzer DIRS app/TknZer DEPS vx_found)

# The grammar rules (app/TknZer/grammar) are compiled into the recogniser's
# tables at build time: the program carries only the tables, never the rules.
add_library(vx_grammar_rules STATIC
  app/TknZer/grammar/CommandGrammar.cpp app/TknZer/grammar/GrammarRule.cpp
  app/TknZer/grammar/GrammarNfa.cpp app/TknZer/grammar/GrammarDfa.cpp)
target_include_directories(vx_grammar_rules PUBLIC ${PROJECT_SOURCE_DIR}/app/TknZer/grammar
  PRIVATE ${PROJECT_SOURCE_DIR}/app/TknZer)
target_link_libraries(vx_grammar_rules PUBLIC brevant_options)

add_executable(grammar_table_writer app/TknZer/grammar/GrammarTableWriter.cpp)
target_link_libraries(grammar_table_writer PRIVATE vx_grammar_rules)
set_target_properties(grammar_table_writer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(_grammar_tables ${CMAKE_BINARY_DIR}/generated/GrammarTableData.cpp)
add_custom_command(OUTPUT ${_grammar_tables}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND grammar_table_writer ${_grammar_tables}
  DEPENDS grammar_table_writer
  COMMENT "Compiling the command grammar into its tables"
  VERBATIM)
target_sources(vx_tknzer PRIVATE ${_grammar_tables})
# The generated tables include the tokenizer's GrammarTable.h.
