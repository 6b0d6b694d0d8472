# Sourced by the shell tests that drive the host stand-in on printers of a
# Wine prefix of their own: host_work <prefix name> <work name> starts from
# no printers (install keeps a printer that is already there with its
# settings, so the prefix of an earlier run goes, its session ended first so
# that it writes nothing into the new one), makes the folder $work beside
# the host, removed when the test ends, and run() runs the host there.
# Reads $wine_run and $host.
host_work() {
  if [ "$(basename "${WINEPREFIX:-}")" = "$1" ] && [ -d "$WINEPREFIX" ]; then
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
  fi
  work=$(mktemp -d "$(dirname "$host")/$2.XXXXXX")
  trap 'rm -rf "$work"' EXIT
}
run() { (cd "$work" && "$wine_run" "$host" "$@"); }
