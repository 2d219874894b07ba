# Sourced by the test scripts: check NAME COMMAND... runs a check under its name and says how
# long it took.
check() {
  local started=$SECONDS
  echo "-- $1"
  shift
  "$@"
  echo "   took $(( SECONDS - started )) s"
}
