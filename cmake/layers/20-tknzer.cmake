# Command-line tokenizer: tokens, keyword table, scanner and grammar.
brevant_layer(vx_tknzer DIRS app/TknZer DEPS vx_found)
