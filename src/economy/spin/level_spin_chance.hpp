#pragma once
// A fixed chance of the level spin in place of SpinConfig's levelSpinProbability. The composition
// root binds it (chance 0) for runs that play a script, so that their result windows are the same
// at every run; the script's "level-spin-chance" command changes it.
namespace vora {

struct LevelSpinChance {
    float chance = 0.0f;
};

}  // namespace vora
