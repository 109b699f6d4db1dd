# Runs lupdate over the sources onto a copy of one .ts file, as
# update_translations would, and fails when it would add an entry (a text the
# program shows untranslated) or drop one (an entry no source uses any more,
# such as a text that moved to another context).
# -DLUPDATE=... -DSOURCE_DIR=... -DTS_FILE=... -DWORK_FILE=...
file(COPY_FILE ${TS_FILE} ${WORK_FILE})
execute_process(
  COMMAND ${LUPDATE} -locations none -no-obsolete -I ${SOURCE_DIR}
          app link measure records report platform -ts ${WORK_FILE}
  WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
set(out "${out}${err}\ndiff ${TS_FILE} ${WORK_FILE} names the entries.")
if(NOT rc EQUAL 0 OR NOT out MATCHES "Found [0-9]+ source text")
  message(FATAL_ERROR "lupdate did not run (${rc}):\n${out}")
endif()
if(NOT out MATCHES "\\(0 new and")
  message(FATAL_ERROR "texts in the sources without an entry in ${TS_FILE}; add them:\n${out}")
endif()
if(out MATCHES "Removed [0-9]+ obsolete")
  message(FATAL_ERROR "entries in ${TS_FILE} that no source uses any more; remove them:\n${out}")
endif()
