// One run of the data compiler: source folders in, data file and listing out.
#pragma once

#include <string>
#include <vector>

#include "file_writer.h"
#include "model.h"

namespace xqfc {

struct CompileRequest {
  FileForm form = FileForm::Xqf;
  std::vector<std::string> layoutFolders;  // files that declare shared layouts
  std::vector<std::string> folders;        // the base folder, then overlays
};

// Throws SourceError on the first fault of a source.
Output Compile(const CompileRequest& request);

bool ParseForm(const std::string& word, FileForm* form);

}  // namespace xqfc
