#!/usr/bin/env bash
# Settings on the host's command line go through the model's rules as the
# printing preferences' choices do: on a printer without the finisher
# staple=3 prints no staple, without the duplex unit duplex=2 prints
# one-sided; each is reported, none is printed silently. What the rules allow prints as given.
#
#     settings_rules.sh <wine-run.sh> <zeplorhost.exe> <driver set folder>
set -uo pipefail
wine_run=$(realpath "$1")
host=$(realpath "$2")
driver_set=$(realpath "$3")
work=$(mktemp -d "$(dirname "$host")/settings_rules.XXXXXX")
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
printf '%%!PS-Adobe-3.0\n%%%%Pages: 2\n%%%%EndComments\n%%%%Page: 1 1\n(one) pop\n%%%%Page: 2 2\n(two) pop\n%%%%EOF\n' \
  > "$work/doc.ps"

run() {  # command...: output in $said, exit code in $code
  said=$(cd "$work" && "$wine_run" "$host" "$@" 2>&1 | tr -d '\r')
  code=${PIPESTATUS[0]}
}
check() {  # name, condition (0 true)
  if [ "$2" -eq 0 ]; then
    passed=$((passed + 1)); echo "ok   $1"
  else
    failed=$((failed + 1)); echo "FAIL $1: exit $code: $said"
  fi
}
# case: name, printer, PJL line that must not be in the job, reported words, settings...
refused_setting() {
  local name=$1 printer=$2 line=$3 words=$4
  shift 4
  run print doc.ps "$name.prn" --printer "$printer" "$@"
  [ "$code" -eq 0 ] && [ -s "$work/$name.prn" ] && ! grep -aq "$line" "$work/$name.prn" && grep -qF -- "$words" <<<"$said"
  check "$name" $?
}

run install rules-bare --driver-set "$driver_set"
run devoption rules-bare OpStaplerUnit=DisOpStaplerUnit OpDuplex=DisOpDuplex
check "a printer without the finisher and the duplex unit" "$code"
run install rules-duplex --driver-set "$driver_set"
run devoption rules-duplex OpStaplerUnit=EnaOpStaplerUnit OpDuplex=EnaOpDuplex
check "a printer with both" "$code"

refused_setting "staple without the finisher" rules-bare "STAPLE=LEFTTOP" "staple=3: the model's rules" staple=3
refused_setting "two-sided without the duplex unit" rules-bare "DUPLEX=ON" "duplex=2: the model's rules" duplex=2

run print doc.ps allowed.prn --printer rules-duplex duplex=2 staple=3
grep -aq "DUPLEX=ON" "$work/allowed.prn" && grep -aq "STAPLE=LEFTTOP" "$work/allowed.prn" &&
  ! grep -q "the model's rules" <<<"$said"
check "what the rules allow prints as given, unreported" $?

run job rules-bare doc.ps job.prn staple=3
! grep -aq "STAPLE=LEFTTOP" "$work/job.prn" && grep -qF "staple=3: the model's rules" <<<"$said"
check "an application's job with staple=3 without the finisher" $?

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
