#include "features/feature_setup.h"

void WriteSetupFeatureCommands(PDEVOBJ, IPrintOemDriverPS*) {}

void WriteInputTrayCommand(int, PDEVOBJ, IPrintOemDriverPS*) {}

int ExpandSnippet(PDEVOBJ, IPrintOemDriverPS*, const char*) { return 0; }

void ExpandNamedMacro(PDEVOBJ, IPrintOemDriverPS*, const char*) {}

int FillSnippetValue(PDEVOBJ, IPrintOemDriverPS*, const char*, char* value, size_t capacity) {
  if (value != nullptr && capacity > 0) value[0] = '\0';
  return 0;
}

int FindLineByName(const MACRO_LINE*, const char*) { return -1; }
