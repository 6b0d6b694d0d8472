// The ordered table of the areas' attach and detach steps besides the device
// data load (device_data_steps.h): the tables an area puts back before the
// load, and what it frees at detach. An area adds its row to the table
// (registry/attach_steps.cpp) and touches nothing else of the attach.
//
// An area's tables start with their compiled content (constant initialisers,
// no code at load), so the first attach of the library's image has nothing
// to put back: a host that loads the library maps a fresh image each time
// and the attach touches none of those tables. Only a later attach in the
// same image (the tests attach the core again and again) runs the put-back
// steps, so it starts from the same content as the first.
#pragma once

#include <cstddef>

struct ATTACHSTEP {
  const char* area;  // the folder that owns the step
  void (*putBack)();  // null, or puts the compiled content back; run by a later attach of the same
                      // image, in table order, before the device data load
  void (*detach)();  // null, or run by the detach in reverse table order, before the libraries go,
                     // when a call entered the library in this attach (before it nothing is made)
};

extern const ATTACHSTEP kAttachSteps[];
extern const size_t kAttachStepCount;
