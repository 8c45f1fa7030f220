# Foundation library: strings, lists, functors, error words, message
# catalogue, printing, loggers, file and keyboard access.
brevant_layer(vx_found
  DIRS lib/OstUtil lib/OstError lib/Logger
       app/VxUtil app/VxMesg app/VxErrStr app/VxAlStr app/VxDbgStr)
