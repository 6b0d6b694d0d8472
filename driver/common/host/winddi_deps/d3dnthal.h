// MinGW's winddi.h includes this Direct3D driver header, which MinGW does not
// ship; winddi.h uses nothing from it that the printer plug-ins need.
#pragma once
