#include "gameplay/views/puzzle_sounds.hpp"

namespace vora {
namespace {

IPuzzleSounds*& Installed() {
    static IPuzzleSounds* sounds = nullptr;
    return sounds;
}

}  // namespace

IPuzzleSounds& PuzzleSounds::Current() {
    static NullPuzzleSounds silent;
    IPuzzleSounds* installed = Installed();
    return installed ? *installed : silent;
}

PuzzleSounds::Scope::Scope(IPuzzleSounds& sounds) : previous_(Installed()), installed_(&sounds) {
    Installed() = &sounds;
}

PuzzleSounds::Scope::~Scope() {
    // Scopes may end out of order; only the one still installed hands back.
    if (Installed() == installed_) Installed() = previous_;
}

}  // namespace vora
