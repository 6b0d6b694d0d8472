// xqfc: compiles the readable sources under data/ into a device data file.
//   xqfc --form xqf|macro|constraint --out FILE [--listing FILE]
//        [--layouts FOLDER]... FOLDER [OVERLAY_FOLDER]...
// A bad source stops it with "file:line: reason" and exit code 1.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "compile.h"

namespace {

// Writes to a temporary file beside the target and then moves it over, so a failed write leaves
// the old target as it was. The inner block closes the stream before the move, which needs the
// data flushed and the file no longer open.
bool WriteWhole(const std::string& path, const void* data, size_t n) {
  std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(n));
    if (!out) return false;
  }
  return MoveFileExA(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

// Exit code 2 marks a wrong command line, apart from 1 for a bad source or a failed write.
int Usage() {
  std::fprintf(stderr,
               "usage: xqfc --form xqf|macro|constraint --out FILE [--listing FILE] [--layouts FOLDER]... "
               "FOLDER [OVERLAY]...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  xqfc::CompileRequest request;
  std::string out, listing;
  bool haveForm = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the following argument and steps i past it. At the end of the line it gives an empty
    // string, so a final --out without a value ends in Usage below.
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (arg == "--form") {
      if (!xqfc::ParseForm(next(), &request.form)) return Usage();
      haveForm = true;
    } else if (arg == "--out") {
      out = next();
    } else if (arg == "--listing") {
      listing = next();
    } else if (arg == "--layouts") {
      request.layoutFolders.push_back(next());
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else {
      request.folders.push_back(arg);
    }
  }
  if (!haveForm || out.empty() || request.folders.empty()) return Usage();
  try {
    xqfc::Output result = xqfc::Compile(request);
    if (!WriteWhole(out, result.file.data(), result.file.size())) {
      std::fprintf(stderr, "%s: cannot be written\n", out.c_str());
      return 1;
    }
    // The listing comes second: if it cannot be written, the new data file is already in place
    // although the exit code is 1.
    if (!listing.empty() && !WriteWhole(listing, result.listing.data(), result.listing.size())) {
      std::fprintf(stderr, "%s: cannot be written\n", listing.c_str());
      return 1;
    }
  } catch (const xqfc::SourceError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
