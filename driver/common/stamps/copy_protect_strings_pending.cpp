// Not built yet: the copy-protect string table arrives with the stamp pages.
// Knowing no row turns the copy-protect string default off (the built-in
// fixed stamp stays).
#include "stamps/copy_protect_strings.h"

const DEVSLOTITEM* FindCopyProtectStringRow(const char*) { return nullptr; }
