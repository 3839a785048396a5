#pragma once
// The gameplay flow owns the win record and its signals.
#include "gameplay/flow/gameplay_signals.hpp"
