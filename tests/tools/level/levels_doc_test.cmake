# Runs hotfix-levels-doc (TOOL) on a small campaign made in WORK: a level the default rules
# finish, and one behind a wall too tall for them whose script raises the jump. Fails unless
# docs/levels.md shows both as the tool should and both pictures are written.
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/Levels/Level1.grid" "5;3\nAAG\nAAG\nAAG\nAAG\nADG\n")
file(WRITE "${WORK}/Levels/Level1.about" "A short walk to the door.\n")
file(WRITE "${WORK}/tests/platformer/levels/Level1.inputs" "R*40\n")
file(WRITE "${WORK}/Levels/Level2.grid" "6;5\nAAAAG\nAAAAG\nAGGGG\nAAAAG\nAAADG\nAAAAG\n")
file(WRITE "${WORK}/tests/platformer/levels/Level2.inputs" "={'jump': 2}\n-*10\nRJ*44\n")
execute_process(COMMAND "${TOOL}" "${WORK}" RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit ${status}: ${errors}")
endif()
file(READ "${WORK}/docs/levels.md" doc)
foreach(row
    "| 1 | A short walk to the door. | none | 40 frames (0.7 s) | default; "
    "| 2 | (no Level2.about yet) | jump 2 | ")
  string(FIND "${doc}" "${row}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no row \"${row}\" in:\n${doc}")
  endif()
endforeach()
# Level 2's wall: not with the default rules, but with its own jump 2.
string(REGEX MATCH "\\| 2 \\|[^\n]*" level_two "${doc}")
if(level_two MATCHES "default" OR NOT level_two MATCHES "jump 2 \\|$|jump 2;")
  message(FATAL_ERROR "level 2's row: ${level_two}")
endif()
foreach(number 1 2)
  if(NOT EXISTS "${WORK}/docs/levels/Level${number}.png")
    message(FATAL_ERROR "no picture of level ${number}")
  endif()
endforeach()
