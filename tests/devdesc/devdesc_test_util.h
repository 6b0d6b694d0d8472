// Opening data files and building descriptions for the tests.
#pragma once

#include <memory>

#include "common/devdesc/count_rows.h"
#include "common/devdesc/devdesc.h"

// Ties data file handles and descriptions to owning pointers that release each with its matching
// call, and finds rows by keyword.
struct XqfCloser {
  void operator()(XQFHANDLE* h) const { XqfClose(h); }
};
using XqfFile = std::unique_ptr<XQFHANDLE, XqfCloser>;

struct DevDescFreer {
  void operator()(DEVDESC* d) const { FreeDevDesc(d); }
};
using DevDescPtr = std::unique_ptr<DEVDESC, DevDescFreer>;

inline DevDescPtr BuildFrom(const wchar_t* path, DevDescLibrary library = DevDescLibrary::UserInterface) {
  XqfFile f(XqfOpen(path));
  if (!f) return nullptr;
  // The file is closed on return; the description lives on without it.
  return DevDescPtr(BuildDevDesc(f.get(), library));
}

// The end row's empty keyword stops the walk; null rows give null.
template <typename Row>
const Row* FindRow(const Row* rows, const char* keyword) {
  for (; rows != nullptr && rows->head.keyword[0] != '\0'; ++rows) {
    if (XqfNameEquals(rows->head.keyword, keyword)) return rows;
  }
  return nullptr;
}
