#pragma once

// The everyday mathematics in one include.
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/rotation.h"
#include "engine/math/scalars.h"
#include "engine/math/vectors.h"
