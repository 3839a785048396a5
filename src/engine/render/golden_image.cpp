/*
 * Compares a rendered picture with a stored PNG and turns the outcome into a pass flag and a
 * message. CompareWithGolden first drops the pictures left by an earlier run, then either rewrites
 * the golden or loads it, checks the sizes and hands both pictures to CompareImages. The share of
 * differing pixels found there decides the result. A failing result leaves the actual picture
 * beside the golden, and a difference picture too once pixels were compared.
 */
#include "engine/render/golden_image.hpp"

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/core/error.hpp"

namespace vora {
namespace {

// The stem loses just the last extension, so shots/menu.png with ".diff.png" becomes
// shots/menu.diff.png in the same folder.
std::filesystem::path Sibling(const std::filesystem::path& golden, const char* suffix) {
    std::filesystem::path file = golden;
    file.replace_filename(golden.stem().string() + suffix);
    return file;
}

std::string SizeText(const Image& image) {
    return std::to_string(image.Width()) + "x" + std::to_string(image.Height());
}

}  // namespace

ImageDifference CompareImages(const Image& actual, const Image& expected, int channelTolerance) {
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
        throw ArgumentError("[Render] Cannot compare pictures of " + SizeText(actual) + " and " +
                            SizeText(expected));
    }
    ImageDifference result;
    result.totalPixels = static_cast<long long>(actual.Width()) * actual.Height();
    result.diff = Image(actual.Width(), actual.Height());
    const std::uint8_t* a = actual.Data();
    const std::uint8_t* e = expected.Data();
    std::uint8_t* d = result.diff.Data();
    // The three pointers advance 4 bytes a pixel in step, which relies on Image rows having no
    // padding.
    for (long long i = 0; i < result.totalPixels; ++i, a += 4, e += 4, d += 4) {
        int delta = 0;
        // The worst channel, alpha included, decides for the pixel: at tolerance 2, channel
        // differences of 0, 2, 1, 0 still match, while 0, 3, 0, 0 count as differing.
        for (int c = 0; c < 4; ++c) delta = std::max(delta, std::abs(int{a[c]} - int{e[c]}));
        result.maxChannelDelta = std::max(result.maxChannelDelta, delta);
        if (delta > channelTolerance) {
            ++result.differingPixels;
            d[0] = 255, d[1] = 0, d[2] = 0, d[3] = 255;
        } else {
            // Faded grey of the picture, so the red marks can be placed in context.
            const auto grey = static_cast<std::uint8_t>((a[0] + a[1] + a[2]) / 3);
            d[0] = d[1] = d[2] = grey;
            // Integer division gives an opaque pixel alpha 63, well below the 255 of the red
            // marks.
            d[3] = static_cast<std::uint8_t>(a[3] / 4);
        }
    }
    return result;
}

bool GoldenUpdateRequested() {
    const char* value = std::getenv("VORA_UPDATE_GOLDEN");
    return value && std::strcmp(value, "1") == 0;
}

GoldenResult CompareWithGolden(const Image& actual, const std::filesystem::path& golden,
                               const GoldenTolerance& tolerance, bool update) {
    const std::filesystem::path actualFile = Sibling(golden, ".actual.png");
    const std::filesystem::path diffFile = Sibling(golden, ".diff.png");
    std::error_code ec;
    // Done before any outcome is known, so a passing run leaves no stale failure pictures; the
    // error code keeps a failed removal from throwing.
    std::filesystem::remove(actualFile, ec);
    std::filesystem::remove(diffFile, ec);

    if (update) {
        actual.SavePng(golden);
        return {true, "Golden written: " + golden.string()};
    }
    if (!std::filesystem::exists(golden, ec)) {
        actual.SavePng(actualFile);
        return {false, "Golden missing: " + golden.string() + "; actual picture written to " +
                           actualFile.string() + " (run with VORA_UPDATE_GOLDEN=1 to create it)"};
    }
    Image expected;
    try {
        expected = Image::LoadPng(golden);
    } catch (const GeneralError& error) {
        actual.SavePng(actualFile);
        return {false, std::string("Golden unreadable: ") + error.what()};
    }
    // CompareImages throws on unequal sizes, so this check has to come first to report them as an
    // ordinary failed result.
    if (expected.Width() != actual.Width() || expected.Height() != actual.Height()) {
        actual.SavePng(actualFile);
        return {false, "Size differs from golden " + golden.string() + ": actual " + SizeText(actual) +
                           ", golden " + SizeText(expected) + "; actual written to " + actualFile.string()};
    }
    const ImageDifference difference = CompareImages(actual, expected, tolerance.channel);
    // The limit itself passes: with 0.001 allowed, a 100x100 picture may have 10 differing pixels,
    // and the 11th fails it.
    if (difference.Share() <= tolerance.maxDifferingShare) return {true, "Matches golden " + golden.string()};

    actual.SavePng(actualFile);
    difference.diff.SavePng(diffFile);
    std::ostringstream message;
    message << "Picture differs from golden " << golden.string() << ": " << difference.differingPixels
            << " of " << difference.totalPixels << " pixels (" << difference.Share() * 100 << "%, allowed "
            << tolerance.maxDifferingShare * 100 << "%) differ by more than " << tolerance.channel
            << " per channel, largest difference " << difference.maxChannelDelta << "; wrote "
            << actualFile.string() << " and " << diffFile.string();
    return {false, message.str()};
}

}  // namespace vora
