# add_golden_tests(TARGET DIR): one CTest test per case folder below DIR.
# A case folder holds
#   input/            files copied into a fresh temporary folder before the run (the deck, ...)
#   stdin             the console dialogue fed on standard input (may be absent: empty input)
#   args              optional: command-line arguments, one per line
#   expected/stdout   every byte the program writes to standard output
#   expected/stderr   every byte it writes to standard error
#   expected/status   its exit status, as a decimal number and a line end
#   expected/files/   every file the folder must hold after the run besides input/, byte for byte
# The runner also fails when the run leaves any other file behind.
function(add_golden_tests target dir)
  file(GLOB cases LIST_DIRECTORIES true "${dir}/*")
  foreach(case IN LISTS cases)
    if(IS_DIRECTORY "${case}" AND EXISTS "${case}/expected")
      get_filename_component(name "${case}" NAME)
      add_test(NAME "${target}.golden.${name}"
               COMMAND bash "${PROJECT_SOURCE_DIR}/tests/golden_run.sh" "$<TARGET_FILE:${target}>" "${case}")
    endif()
  endforeach()
endfunction()
