#include "engine/core/text_file.hpp"

#include <fstream>

#include "engine/core/error.hpp"

namespace vora {

std::string ReadTextFile(const std::string& path, std::uintmax_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw GeneralError(path + ": cannot read the file");
    // Read in blocks up to one byte past the cap: a file's reported size says nothing for devices.
    std::string text;
    char block[64 * 1024];
    while (in) {
        in.read(block, sizeof block);
        text.append(block, static_cast<std::size_t>(in.gcount()));
        if (text.size() > maxBytes)
            throw GeneralError(path + ": larger than " + std::to_string(maxBytes) + " bytes");
    }
    if (in.bad()) throw GeneralError(path + ": cannot read the file");
    return text;
}

}  // namespace vora
