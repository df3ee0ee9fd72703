# Fails when a committed JSON Schema differs from the one the program generates.
# cmake -DQUORV=path/to/quorv -DWHAT=problem|results -DSCHEMA=docs/WHAT.schema.json
#       -DOUT=scratch.json -P this file
if(NOT WHAT)
  set(WHAT problem)
endif()
if(WHAT STREQUAL "problem")
  set(source "the description of the input (input/description.h)")
else()
  set(source "the description of the results JSON (api/results_json.cpp)")
endif()
execute_process(COMMAND ${QUORV} schema ${WHAT} OUTPUT_FILE ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "`quorv schema ${WHAT}` failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${SCHEMA} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR
    "${SCHEMA} differs from what `quorv schema ${WHAT}` prints: ${source} changed. "
    "Regenerate it with `build/quorv schema ${WHAT} > docs/${WHAT}.schema.json` and review the "
    "diff.")
endif()
