// Integer cosine and sine for turning the watermark, so that every point of
// a turned stamp lands on the same device unit on every machine.
#pragma once

#include <cstdint>

// The angle brought into [0, 360): the tables are indexed by it, and an
// angle from a record outside that range must never index outside them.
int NormalizeAngle(int degrees);

// Cosine and sine of a whole angle scaled by 10000 (the table's millionths
// divided by 100, truncating).
int32_t CosFactor(int degrees);
int32_t SinFactor(int degrees);

struct IntPoint {
  int32_t x, y;
};

// `p` turned counter-clockwise by `degrees` about `centre` in coordinates
// whose y grows downwards, in integer arithmetic truncating toward zero.
IntPoint RotateAbout(IntPoint p, IntPoint centre, int degrees);
