#!/bin/sh
# Runs a test program and passes on its status, but fails a run that ended
# before its tests ran to their end: an exit with status 0 inside a test (a
# mistake in the game's code) would leave every later test unrun and the run
# passed. The program is named a file (TEST_PREMATURE_EXIT_FILE) that it
# removes once its run is whole: GoogleTest does at the end of its run, the
# fuzz targets' seed driver after its last seed. Made here beforehand, the
# file stays also where the program never reached its run.
#   ran_to_end.sh COMMAND [ARGUMENT...]
marker=$(mktemp "${TMPDIR:-/tmp}/sorvanta-run.XXXXXX") || exit 1
trap 'rm -f "$marker"' EXIT
trap 'exit 1' HUP INT TERM
TEST_PREMATURE_EXIT_FILE=$marker
export TEST_PREMATURE_EXIT_FILE
"$@"
status=$?
if [ "$status" -eq 0 ] && [ -e "$marker" ]; then
  echo "ran_to_end: $1 ended before its tests ran to their end" >&2
  status=1
fi
exit "$status"
