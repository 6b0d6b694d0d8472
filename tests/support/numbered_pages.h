// A document of numbered pages for jobs printed through the host stand-in:
// each page carries its number in its label and a marker line as its body.
#pragma once

#include <string>

#include "dsc_document.h"

inline DscDocument NumberedPages(int count) {
  DscDocument doc;
  doc.version_line = "%!PS-Adobe-3.0";
  for (int i = 1; i <= count; ++i) {
    const std::string n = std::to_string(i);
    DscPage page;
    page.label.append(" ").append(n).append(" ").append(n);
    page.body.append("%page-body ").append(n).append("\n");
    doc.pages.push_back(page);
  }
  return doc;
}
