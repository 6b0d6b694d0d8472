# Sourced by the scripts that start Wine programs: sets the array `wine` to
# the command that starts one.
#
# Wine's 64-bit loader, as Debian ships it (without Wine's preloader), maps
# the process's shared user data at the fixed address 0x7ffe0000 after the C
# library's heap already exists. With address randomization the heap starts
# anywhere in the gigabyte after the loader (0x7d000000 to 0xbd000000), so
# now and then it covers that page; the program then ends with code 1 before
# its first line ("failed to map the shared user data", said only on Wine's
# error channel of virtual memory, which WINEDEBUG=-all hides). Started with
# randomization off, the heap always starts right after the loader, far below
# that page. Where the system refuses the switch (a container may), programs
# start as before.
wine=("$(command -v wine64 || command -v wine)")
if setarch "$(uname -m)" -R true 2>/dev/null; then
  wine=(setarch "$(uname -m)" -R "${wine[0]}")
fi
