// libFuzzer target: any byte string read as a picture file by one of our codecs (QUILLON_FUZZED_TYPE,
// the extension the engine picks it by) must either give a picture within the size limit or be refused
// with the engine's exception, never touch memory it does not own. Textures come from anywhere.
#include <OgreDataStream.h>
#include <OgreException.h>
#include <OgreImage.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/imaging/codecs.h"
#include "engine/imaging/picture_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (imaging::UsePictureCodecs(), true);
    (void)registered;
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(const_cast<std::uint8_t*>(data), size, false, true));
    try {
        Ogre::Image picture;
        picture.load(stream, QUILLON_FUZZED_TYPE);
        if (picture.getWidth() > imaging::kLongestSide || picture.getHeight() > imaging::kLongestSide) std::abort();
    } catch (const Ogre::Exception&) {
        // Refusing a malformed file with the engine's exception is the codec's correct answer.
    }
    return 0;
}
