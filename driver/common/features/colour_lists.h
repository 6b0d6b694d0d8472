// The colour option lists that the device data load rebuilds from the file.
#pragma once

#include "common/features/option_item.h"
#include "common/xqf/xqf_reader.h"

// The first two source profiles of each object family, as the file lists them.
extern OPTIONITEM144 g_opt_Text_RGBProf_Short[3];
extern OPTIONITEM144 g_opt_Img_RGBProf_Short[3];
extern OPTIONITEM144 g_opt_Graph_RGBProf_Short[3];

void RebuildColourLists(XQFHANDLE* file);

// Object kinds of the colour destination lists.
inline constexpr int kDestinationText = 1;
inline constexpr int kDestinationImage = 2;
inline constexpr int kDestinationGraphics = 4;

// Rebuilds the one-option destination list of an object kind from its
// section: its built-in keyword and value, the file's display text.
BOOL ReadDestinationList(XQFHANDLE* h, int kind);
