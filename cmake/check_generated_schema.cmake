# Fails when the committed problem schema differs from the one the program generates.
# cmake -DQUORV=path/to/quorv -DSCHEMA=docs/problem.schema.json -DOUT=scratch.json -P this file
execute_process(COMMAND ${QUORV} schema problem OUTPUT_FILE ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "`quorv schema problem` failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${SCHEMA} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR
    "${SCHEMA} differs from what `quorv schema problem` prints: the description of the input "
    "changed. Regenerate it with `build/quorv schema problem > docs/problem.schema.json` and "
    "review the diff.")
endif()
