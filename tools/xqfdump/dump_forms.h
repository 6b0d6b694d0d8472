// The three file forms as the dump shows them.
#pragma once

#include <string>

#include "common/xqf/xqf_walk.h"

void DumpSectionFile(XQFHANDLE* h, const std::string& name);
void DumpMacroFile(XQFHANDLE* h, const std::string& name);
void DumpConstraintFile(XQFHANDLE* h, const std::string& name);
