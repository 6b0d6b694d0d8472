#!/usr/bin/env bash
# Prints jobs with watermark settings through the host stand-in and both
# plug-ins, renders the spool files with Ghostscript and checks where the
# watermark is drawn. A third argument keeps a 4-up sheet as that PNG.
set -euo pipefail
exec python3 "$3" "$1" "$2" ${4:+"$4"}
