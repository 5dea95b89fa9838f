# Runs stages in order, each the function stage_NAME in a subshell of its own
# with errexit; the first that fails ends the run with its status, saying
# which one it was and which were not run. Call it as a command of its own,
# never in an if, || or && list: bash ignores errexit in the stages there.
#   run_stages WHO NAME...
run_stages() {
  local who=$1 status i
  local names=("${@:2}")
  for ((i = 0; i < ${#names[@]}; i++)); do
    echo "$who: stage ${names[i]} ($((i + 1)) of ${#names[@]})" >&2
    set +e
    (
      set -e
      "stage_${names[i]}"
    )
    status=$?
    set -e
    if [ "$status" -ne 0 ]; then
      local rest=("${names[@]:i+1}")
      echo "$who: stage ${names[i]} failed (status $status); not run: ${rest[*]:-none}" >&2
      return "$status"
    fi
  done
  echo "$who: all stages passed: ${names[*]}" >&2
}
