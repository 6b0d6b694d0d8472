// Reads the source folders of one data file into a Model. The first folder is
// the base; every further folder is an overlay whose items replace the
// base's items of the same key (rows of the same name, entries of the same
// name) and whose new items and sections are added.
#pragma once

#include <string>
#include <vector>

#include "model.h"

namespace xqfc {

struct SourceFile {
  std::string path;     // shown in messages
  std::string content;  // UTF-8
};

// All "*.xqs" files of a folder, in name order.
std::vector<SourceFile> ReadSourceFolder(const std::string& folder);

// `layoutFiles`: files that only declare layouts (shared by every data file).
// `folders`: the base folder's files, then each overlay folder's files.
Model BuildModel(FileForm form, const std::vector<SourceFile>& layoutFiles,
                 const std::vector<std::vector<SourceFile>>& folders);

}  // namespace xqfc
