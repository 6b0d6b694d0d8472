// The headers that nearly every test program source reads: the test framework
// (most of a test source's compile time) and the system and standard library
// headers. Compiled once per build instead of once per source; every source
// still includes what it uses, so it builds the same without this header.
#pragma once

// The sockets header must come before the Windows header.
#include <winsock2.h>
#include <windows.h>
#include <commctrl.h>
#include <winspool.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
