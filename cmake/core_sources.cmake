# SPDX-License-Identifier: MIT
# The pure core's sources, relative to the repository's root: the terminal program and the page
# build the same list.
set(ZQ_CORE_SOURCES
  src/bank/file_characters.cpp
  src/bank/file_report.cpp
  src/bank/imported_checks.cpp
  src/bank/load_question_bank.cpp
  src/bank/question_bank.cpp
  src/bank/question_file_lines.cpp
  src/bank/question_file_reader.cpp
  src/bank/question_file_text.cpp
  src/bank/question_file_writer.cpp
  src/bank/question_limits.cpp
  src/bank/question_record.cpp
  src/console/cp437.cpp
  src/console/key_decoder.cpp
  src/console/key_sequences.cpp
  src/console/text_console.cpp
  src/state/screen_colour.cpp
  src/flow/command_line.cpp
  src/flow/full_screen_presentation.cpp
  src/flow/logo_animation.cpp
  src/flow/missed_file.cpp
  src/flow/opening_screens.cpp
  src/flow/plain_presentation.cpp
  src/flow/program.cpp
  src/flow/question_categories.cpp
  src/flow/question_cycle.cpp
  src/flow/question_sources.cpp
  src/flow/start_up.cpp
  src/score/score_screen.cpp
  src/turn/answer_selector.cpp
  src/turn/full_screen_turn.cpp
  src/turn/question_pick.cpp
  src/turn/question_screen.cpp
  src/turn/question_turn.cpp
)
