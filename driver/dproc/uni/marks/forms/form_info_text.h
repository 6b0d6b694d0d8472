// The information text of a recorded form that the Overlay Information
// dialog shows: form name, file name, folder, then paper, orientation,
// colour and resolution from the form file's head; each line a label, a tab
// and the value.
#pragma once

#include <windows.h>

#include <string>

#include "common/devdesc/devdesc.h"
#include "common/jobrecords/form_file.h"

// `header` null: the file's head could not be read (its values show empty,
// the resolution 0). `labels` are the seven labels in that order.
std::wstring FormInformationText(const std::wstring& path, const FORMFILEHEADER* header, const DEVDESC& desc,
                                 const WCHAR (*labels)[48]);

// The display text of the model's paper of this size (0.1 mm), user sizes
// left out; empty when none has it.
std::wstring PaperNameOfSize(const DEVDESC& desc, int32_t width, int32_t length);
