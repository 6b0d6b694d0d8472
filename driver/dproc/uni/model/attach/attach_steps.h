// The ordered table of the areas' attach and detach steps besides the device
// data load (device_data_steps.h): the state an area sets up or puts back
// before the load, and what it frees at detach. An area adds its row to the
// table (registry/attach_steps.cpp) and touches nothing else of the attach.
#pragma once

#include <cstddef>

struct ATTACHSTEP {
  const char* area;  // the folder that owns the step
  void (*attach)();  // null, or run by the attach in table order, before the device data load
  void (*detach)();  // null, or run by the detach in reverse table order, before the libraries go
};

extern const ATTACHSTEP kAttachSteps[];
extern const size_t kAttachStepCount;
