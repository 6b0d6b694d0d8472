/*
 * Runs a compilation from folders to finished output: it reads the layout files into one list,
 * keeps the source files grouped by folder, builds the model from both and hands it to the writer.
 */
#include "compile.h"

#include "source_reader.h"

namespace xqfc {

Output Compile(const CompileRequest& request) {
  std::vector<SourceFile> layoutFiles;
  for (const auto& folder : request.layoutFolders) {
    for (auto& f : ReadSourceFolder(folder)) layoutFiles.push_back(std::move(f));
  }
  std::vector<std::vector<SourceFile>> folders;
  // The order of the folders is kept, since overlays come after the base.
  for (const auto& folder : request.folders) folders.push_back(ReadSourceFolder(folder));
  return WriteFile(BuildModel(request.form, layoutFiles, folders));
}

bool ParseForm(const std::string& word, FileForm* form) {
  if (word == "xqf")
    *form = FileForm::Xqf;
  else if (word == "macro")
    *form = FileForm::Macro;
  else if (word == "constraint")
    *form = FileForm::Constraint;
  else
    return false;
  // An unknown word returns before this and leaves *form unchanged.
  return true;
}

}  // namespace xqfc
