#pragma once
// Type names live in the engine core.
#include "engine/core/type_name.hpp"
