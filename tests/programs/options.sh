# The programs as a user meets them: options, failures in one line, and kelvor-drive's protocol.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# refuses WORDS COMMAND...: it fails with one line that has these words.
refuses() {
  local words=$1 said
  shift
  if said=$("$@" 2>&1 </dev/null); then fail "$* succeeded"; fi
  [[ $said == *"$words"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

game=("$bin/kelvor" --data-dir "$work/data")
echo '{"development": "yes"}' >"$work/bad.json"
refuses "no display" "${game[@]}"
refuses "--fast" "${game[@]}" --fast
refuses "HOST:PORT" "${game[@]}" --server nowhere
refuses "does not exist" "${game[@]}" --config "$work/missing.json"
refuses "development must be true or false" "${game[@]}" --config "$work/bad.json"
# A configuration may come through a pipe, as a process substitution gives it; a folder is no file.
refuses "development must be true or false" "${game[@]}" --config <(cat "$work/bad.json")
refuses "not a plain file" "${game[@]}" --config "$work"
refuses "Another Kelvor" flock "$work/data/lock" "${game[@]}"
[[ $("$bin/kelvor" --version) == "kelvor "[0-9]* ]] || fail "--version"

drive() { "$bin/kelvor-drive" --data-dir "$work/data" 2>"$work/log"; }
answers=$(printf 'wait 3\nsee\nshot "%s/a shot.png"\n' "$work" | drive) || fail "$(cat "$work/log")"
[[ $answers == *'"scenes":["persistent_scene","lobby_scene"]'* && -s "$work/a shot.png" ]] || fail "$answers"
if answers=$(printf '%s\n' 'tap nothing' 'wait soon' 'fly' 'see more' 'tap "open' 'wait 0' | drive); then
  fail "failed commands did not fail the run"
fi
[[ $(grep -c '^{"ok":false,"error":' <<<"$answers") == 5 && $answers == *'{"ok":true}' ]] || fail "$answers"

# A save that the quit still cannot write (a folder where its draft goes stands for a full disk) is named,
# and the run fails.
coproc full { "$bin/kelvor-drive" --data-dir "$work/full" 2>"$work/log"; }
echo 'wait 3' >&"${full[1]}"
read -r answer <&"${full[0]}"
mkdir "$work/full/preferences.json.new"
printf '%s\n' 'tap settings' 'wait 0.5' 'tap sound' 'wait 0.5' >&"${full[1]}"
exec {full[1]}>&-
if wait "$full_PID"; then fail "a quit that lost a save succeeded"; fi
grep -q "^kelvor-drive: Could not save $work/full/preferences.json (" "$work/log" || fail "$(cat "$work/log")"
