# Helpers that several test programs compile in (tests/support/...); this
# folder has no test program of its own.
