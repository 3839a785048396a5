#pragma once
// UTF-8 <-> code points for the text pipeline. Malformed input never fails: each bad byte becomes U+FFFD.
#include <string>
#include <string_view>

namespace vora {

/// Decodes UTF-8; invalid, overlong or surrogate sequences give U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// Encodes code points; values outside Unicode or surrogates give U+FFFD.
std::string EncodeUtf8(std::u32string_view text);

}  // namespace vora
