# Permission bits do not stop root, so the tests of what they refuse skip as root. Run as root,
# CTest runs each of them again as the user nobody (tests/run_as_nobody.sh), under the name
# `as_nobody.` and the test's; such a run fails when the name no longer matches a test or the
# test skips there too. A new test that skips as root belongs in these lists.
set(permission_tests
  Compressor.AnUnreadableSourceIsRefused
  DiskProc.CountFilesInADeniedFolderIsZeroWithAccessDenied
  DiskProc.CountFilesInTreeSkipsADeniedFolderAndCountsTheRest
  Folder.DeleteFolderForcesItsWayThroughFoldersThatCannotBeChanged
  IndexLoading.AReadOnlyCopyWithoutItsTimesIsSearchedWithItsDataFile
  IsTextFile.AFileWithoutReadPermissionIsMinus3
  LineReader.AFileWithoutReadPermissionCannotBeOpened
  SubfolderList.AnUnreadableSubfolderSaysPermissionDenied
  WriteWholeFile.AFileThatMayNotBeWrittenIsNotReplaced)
set(permission_window_tests
  SelectSubfoldersWindow.AnUnreadableFolderSaysPermissionDeniedAndCannotBeTicked)

function(add_tests_as_nobody program)
  foreach(test IN LISTS ARGN)
    add_test(NAME as_nobody.${test}
      COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/run_as_nobody.sh $<TARGET_FILE:${program}>
              --gtest_filter=${test})
    set_tests_properties(as_nobody.${test} PROPERTIES
      SKIP_RETURN_CODE 77 FAIL_REGULAR_EXPRESSION "\\[  SKIPPED \\]|\\] 0 tests from")
  endforeach()
endfunction()
add_tests_as_nobody(tovl_tests ${permission_tests})
add_tests_as_nobody(tovl_window_tests ${permission_window_tests})
# Labelled as the window tests are, which need the windows built.
list(TRANSFORM permission_window_tests PREPEND as_nobody. OUTPUT_VARIABLE window_entries)
set_tests_properties(${window_entries} PROPERTIES
  LABELS windows ENVIRONMENT QT_QPA_PLATFORM=offscreen)
