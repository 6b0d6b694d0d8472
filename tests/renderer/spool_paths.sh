#!/usr/bin/env bash
# Where a job's spool file cannot be written, `print` and `job` say what
# happened and exit non-zero, and nothing that stood at the path is lost: a
# missing folder, a folder as the spool file, a read-only file, a read-only
# disk and a full disk (small tmpfs mounts, when this runs as root), and a
# refused setting with the user's document given as the spool file. Then
# jobs in parallel processes on one Wine prefix: each spool file holds its
# own job, whole (SPOOL_PROCESSES processes, SPOOL_ROUNDS rounds).
#
#     spool_paths.sh <wine-run.sh> <zeplorhost.exe> <driver set folder>
set -uo pipefail
wine_run=$(realpath "$1")
host=$(realpath "$2")
driver_set=$(realpath "$3")
processes=${SPOOL_PROCESSES:-8}
rounds=${SPOOL_ROUNDS:-1}
work=$(mktemp -d "$(dirname "$host")/spool_paths.XXXXXX")
mounts=()
cleanup() {
  for m in "${mounts[@]}"; do umount "$m" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
passed=0
failed=0

document() {  # marker [lines]: a three-page document whose pages carry the marker (and lines of filler)
  printf '%%!PS-Adobe-3.0\n%%%%Pages: 3\n%%%%EndComments\n%%%%BeginProlog\n'
  printf '/label { /Helvetica findfont 40 scalefont setfont moveto show } bind def\n%%%%EndProlog\n'
  for n in 1 2 3; do
    printf '%%%%Page: %d %d\n(%s page %d) 100 400 label\n' "$n" "$n" "$1" "$n"
    for ((i = 0; i < ${2:-0}; i++)); do echo "% a line of the page that makes its job larger"; done
    printf 'showpage\n'
  done
  printf '%%%%Trailer\n%%%%EOF\n'
}

run() {  # command...: the stand-in's output in $said, its exit code in $code
  said=$(cd "$work" && "$wine_run" "$host" "$@" 2>&1)
  code=$?
}

verdict() {  # name, condition (0 true), what was seen
  if [ "$2" -eq 0 ]; then
    passed=$((passed + 1))
    echo "ok   $1"
  else
    failed=$((failed + 1))
    echo "FAIL $1: $3"
  fi
}

refused() {  # name, words the refusal must hold, file that must be as before (or -), its bytes' checksum; command...
  local name=$1 words=$2 kept=$3 sum=$4
  shift 4
  run "$@"
  local ok=0
  [ "$code" -ne 0 ] || ok=1
  grep -qF -- "$words" <<<"$said" || ok=1
  grep -q "error [0-9]" <<<"$said" && ok=1
  if [ "$kept" != - ] && [ "$(md5sum < "$work/$kept")" != "$sum" ]; then ok=1; fi
  # Nothing half-written is left beside the path.
  ls -a "$work" "$work"/*/ 2>/dev/null | grep -q '\.tmp$' && ok=1
  verdict "$name" "$ok" "exit $code: $said"
}

document "alone" > "$work/doc.ps"
doc_sum=$(md5sum < "$work/doc.ps")
echo "my own file" > "$work/mine.prn"
mine_sum=$(md5sum < "$work/mine.prn")

refused "print: a refused setting keeps the document given as the spool file" "bad value in copies=0" \
  doc.ps "$doc_sum" print doc.ps doc.ps copies=0
refused "print: a missing folder" "the folder does not exist" - - print doc.ps missing/job.prn
[ ! -e "$work/missing" ]
verdict "print: the missing folder is not made" $? "$(ls "$work")"
mkdir "$work/folder"
refused "print: a folder as the spool file" "it is a folder" - - print doc.ps folder
[ -d "$work/folder" ] && [ -z "$(ls -A "$work/folder")" ]
verdict "print: the folder is left as it was" $? "$(ls -A "$work/folder")"
cp "$work/mine.prn" "$work/readonly.prn"
chmod 444 "$work/readonly.prn"
refused "print: a read-only file" "access denied" readonly.prn "$mine_sum" print doc.ps readonly.prn

if mkdir -p "$work/rodisk" && mount -t tmpfs -o size=64k,ro tmpfs "$work/rodisk" 2>/dev/null; then
  mounts+=("$work/rodisk")
  refused "print: a read-only disk" "access denied" - - print doc.ps rodisk/job.prn
fi
if mkdir -p "$work/full" && mount -t tmpfs -o size=64k tmpfs "$work/full" 2>/dev/null; then
  mounts+=("$work/full")
  cp "$work/mine.prn" "$work/full/job.prn"
  # The disk keeps a few blocks free: the job's file is begun, not finished.
  head -c $((64 * 1024 - 3 * 4096)) /dev/zero > "$work/full/filler" 2>/dev/null
  document "large" 1000 > "$work/large.ps"
  refused "print: a full disk keeps the file that stood there" "the disk is full" full/job.prn "$mine_sum" \
    print large.ps full/job.prn
  [ "$(ls -A "$work/full" | sort | tr '\n' ' ')" = "filler job.prn " ]
  verdict "print: nothing cut is left on the full disk" $? "$(ls -A "$work/full")"
else
  echo "(no tmpfs could be mounted: the read-only and full disks are not tried)"
fi

# The application's job on an installed printer of the model.
run install spool-M5X --driver-set "$driver_set"
verdict "install a printer of the model" "$code" "$said"
refused "job: a missing folder" "the folder does not exist" - - job spool-M5X doc.ps missing/job.prn
refused "job: a refused setting keeps the document given as the spool file" "bad value in copies=0" \
  doc.ps "$doc_sum" job spool-M5X doc.ps doc.ps copies=0
refused "job: a read-only file" "access denied" readonly.prn "$mine_sum" job spool-M5X doc.ps readonly.prn
run job spool-M5X doc.ps job.prn
grep -aq $'@PJL EOJ' "$work/job.prn" 2>/dev/null
verdict "job: a job that can be written prints" $(( code != 0 || $? != 0 )) "$said"

# Jobs in parallel processes: first each document alone, then all at once.
normalized() {  # spool file: its bytes with the job's identity, date and time blanked
  sed -E 's/(@JOBID=|@DATE=|@TIME=|JOBATTR="@JOBTIME=)[^"\r]*/\1*/g' "$1"
}
for p in $(seq 1 "$processes"); do
  document "process $p" > "$work/p$p.ps"
  run print "p$p.ps" "p$p.alone.prn"
  normalized "$work/p$p.alone.prn" > "$work/p$p.expected" 2>/dev/null
done
jobs_whole=0
jobs_wrong=0
for r in $(seq 1 "$rounds"); do
  pids=()
  for p in $(seq 1 "$processes"); do
    (cd "$work" && "$wine_run" "$host" print "p$p.ps" "p$p.r$r.prn" > "p$p.r$r.said" 2>&1; echo $? > "p$p.r$r.code") &
    pids+=($!)
  done
  wait "${pids[@]}"
  for p in $(seq 1 "$processes"); do
    spool="$work/p$p.r$r.prn"
    if [ "$(cat "$work/p$p.r$r.code")" = 0 ] && [ -s "$work/p$p.expected" ] &&
      normalized "$spool" | cmp -s - "$work/p$p.expected"; then
      jobs_whole=$((jobs_whole + 1))
    else
      jobs_wrong=$((jobs_wrong + 1))
      echo "round $r, process $p: exit $(cat "$work/p$p.r$r.code"), $(cat "$work/p$p.r$r.said")," \
        "$(stat -c %s "$spool" 2>/dev/null || echo no) bytes against $(stat -c %s "$work/p$p.alone.prn") alone"
    fi
  done
done
echo "parallel jobs: $processes processes, $rounds rounds: $jobs_whole whole and correct, $jobs_wrong not"
[ "$jobs_wrong" -eq 0 ] && [ "$jobs_whole" -eq $((processes * rounds)) ]
verdict "parallel jobs on one prefix each get their own whole spool file" $? "$jobs_wrong wrong"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
