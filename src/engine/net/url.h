#pragma once

#include <string>
#include <string_view>

namespace sb {

/// Percent-encodes all but letters, digits and "-._~", so that the text is one piece of an address.
std::string urlEncoded(std::string_view text);

/// Whether the address is `scheme`, in any case, a colon and more, with no blank or control character.
bool hasScheme(std::string_view url, std::string_view scheme);
/// Whether it is an http or https address with a host.
bool isWebAddress(std::string_view url);

}  // namespace sb
