// The picture formats the engine reads and writes through codecs of our own.
#pragma once

#include <string>

namespace imaging {

// Makes the engine read PNG, JPEG (".jpg", ".jpeg"), TGA and BMP files, and write PNG and JPEG files,
// with our codecs, in place of any other codec that it holds for those extensions. Plug-ins register
// theirs while the engine's root is made, so call it after. Every pixel buffer stays in the engine's
// own allocator: a decoded picture is freed the way the engine frees it. Calling it again changes
// nothing. DDS stays with the engine's own codec.
void UsePictureCodecs();

// Whether a file named so is written as a picture (its extension, in any case, is one of those written).
bool WritesPictureNamed(const std::string& fileName);

// The extensions of the pictures written, for messages: ".png, .jpg or .jpeg".
std::string WrittenPictureExtensions();

}  // namespace imaging
