/*
 * Finds a pack title by scanning a small fixed table and returns it as a new string.
 */
#include "progression/screens/level_pack_texts.hpp"

#include <array>
#include <utility>

namespace vora {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kTexts{{
    {"pack.1.title", "First Spark"},
    {"pack.2.title", "Copper Trails"},
    {"pack.3.title", "Crossroads"},
    {"pack.4.title", "Prism Lines"},
    {"pack.5.title", "Quiet Current"},
    {"pack.6.title", "Static Bloom"},
    {"pack.7.title", "Deep Circuit"},
    {"pack.8.title", "Aurora Grid"},
    {"pack.9.title", "Full Spectrum"},
}};

}  // namespace

std::string LevelPackTexts::Get(std::string_view key) {
    for (const auto& [k, text] : kTexts)
        if (k == key) return std::string(text);
    // An unknown key comes back unchanged, so "pack.10.title" appears as exactly that text.
    return std::string(key);
}

}  // namespace vora
