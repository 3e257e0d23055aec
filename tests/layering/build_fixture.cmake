# Configures and builds the layering fixture project; prints what cmake and the compiler
# said, and fails unless the build was refused.
#   cmake -DSOURCE=… -DBINARY=… -DLAYERS_CMAKE=… [-DREVERSED=ON] -P build_fixture.cmake
file(REMOVE_RECURSE ${BINARY})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -DLAYERS_CMAKE=${LAYERS_CMAKE}
                        -DREVERSED=${REVERSED}
                RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(configured EQUAL 0)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY}
                  RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${out}")
  if(built EQUAL 0)
    message(FATAL_ERROR "the fixture built: nothing stopped the include reaching up")
  endif()
endif()
