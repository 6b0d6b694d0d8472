#!/usr/bin/env bash
# Prints jobs through the host stand-in and both plug-ins with N-up, fit to
# paper, booklet and image-shift settings, renders the spool files with
# Ghostscript and checks where each page lands on the sheets.
set -euo pipefail
exec python3 "$3" "$1" "$2"
