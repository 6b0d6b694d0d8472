# Sourced by the scripts: the programs they call are Debian's, found before
# any of the same name that a user installed elsewhere (a language version
# manager's python3, a convert stand-in), as on a fresh machine.
export PATH="/usr/sbin:/usr/bin:/sbin:/bin${PATH:+:$PATH}"
