// Single presets to and from preset files (.VSF): the export writes a
// preset's stored text unchanged, the import checks that a file was made for
// this driver before it becomes a personal preset.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "dproc/uni/presets/store/preset_list.h"

// What the import says about a chosen file.
struct PresetFileVerdict {
  enum Kind { Accept, Refuse, AskVersion, AskSharedName } kind = Refuse;
  int messageRow = 0;      // "MessageStr" row of the refusal or the question
  std::wstring arguments[2];  // the row's format arguments
};

// What this driver is: its name, whether it is the monochrome one, its
// language tag and version text.
struct PresetFileDriver {
  const WCHAR* driverName;
  bool monoDriver;
  const WCHAR* language;
  const WCHAR* version;
};

// The checks of a chosen file in order: a readable preset header (row 89),
// a name (30), not the name of a personal preset of the list (31), version
// number 1 and this language (89), this model (256), this system (87), and
// the version text (88: a question). `header` is null when the file could
// not be read.
PresetFileVerdict CheckPresetFileImport(const EASYSETHEADER* header, const WCHAR* typedName, const EasySetList* list,
                                        const PresetFileDriver& driver);
// The same checks against the names of the personal presets listed.
PresetFileVerdict CheckPresetFileImport(const EASYSETHEADER* header, const WCHAR* typedName,
                                        const std::vector<std::wstring>& personalNames, const PresetFileDriver& driver);

// The question asked before an import takes the name of a shared preset of
// the list (a personal and a shared preset may share a name, but the person
// decides): kind AskSharedName with its row and the name; Accept when no
// shared preset has the name.
PresetFileVerdict SharedNameQuestion(const WCHAR* typedName, const std::vector<std::wstring>& sharedNames);

// The preset's stored text as a UTF-8 file with a byte-order mark. FALSE when
// the text cannot be parsed or the file written.
BOOL ExportPresetToFile(const EasySetEntry& entry, const WCHAR* path);
// A preset file as a new personal preset under the confirmed name and
// comment (restore flags clear, the file's icon, password texts emptied);
// null when it cannot be read or is not whole (a key missing or a value that
// does not fit), with a refusal note saying where.
// The export writes the preset's icon beside its name (WriteFileIcon); a
// refused target (a device's name, a folder) leaves a note too.
EasySetEntry* ImportPresetFromFile(const WCHAR* path, const WCHAR* name, const WCHAR* comment);
