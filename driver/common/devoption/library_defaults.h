// The factory settings a library builds once, right after its device
// description, and keeps for the life of the process.
#pragma once

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_defaults.h"
#include "common/xqf/xqf_reader.h"

struct LIBRARYDEFAULTS {
  OEMDEV oemDev;               // the built-in default OEMDEV
  DEVOPTION devOption;         // the default DEVOPTION
  DEVOPTITEM* optionList;      // device options with their choices, or null
  int optionCount;             // at most 64
  MEDIATYPELISTS* mediaTypes;  // or null
  PERPAGEDEFAULTS perPage;
};

// The library's own defaults: the static images until built. The first call
// in a load of the library makes the static images.
LIBRARYDEFAULTS& LibraryDefaults();
// Where the default OEMDEV record lives, for a caller that keeps only the
// address: the record is valid once LibraryDefaults() has been called.
const OEMDEV* LibraryDefaultOEMDevRecord();

// Builds, in order, the default OEMDEV, the default DEVOPTION, the device
// option list (which also becomes the library's own list for
// SetDevOptionValue) and, when asked, the media type lists. Without a file or
// a description the static images stay and the lists stay null.
void BuildLibraryDefaults(XQFHANDLE* file, DEVDESC* desc, const char* paperKeyword, bool withMediaTypeLists);

// The same with the paper of the user's locale (GetDefaultPaperKey).
void BuildLibraryDefaultsForLocale(XQFHANDLE* file, DEVDESC* desc, bool withMediaTypeLists);

// Makes these defaults the sessions' fallback (GetDefaultOEMDev, when the
// printer keeps no default settings): the default OEMDEV with the locale's
// paper of the description `*desc` written in at each use, monochrome on a
// printer of the monochrome driver. `desc` is where the library keeps its
// description, read at each use.
void ServeSessionDefaults(DEVDESC* const* desc);

// Frees the lists and puts the static images back.
void FreeLibraryDefaults();
