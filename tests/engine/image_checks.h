// Looking at screenshots by colour: how many pixels of a kind an image holds, and where.
#pragma once

#include <OgreDataStream.h>
#include <OgreImage.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace testing_support {

// A PNG written by the engine, loaded with the engine's own codecs (the engine must be started).
inline Ogre::Image LoadScreenshot(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(bytes.data(), bytes.size(), false, true));
    Ogre::Image image;
    image.load(stream, "png");
    return image;
}

// Pixels in columns [left, right) of the whole height that `matches` accepts.
inline int CountPixels(const Ogre::Image& image, const std::function<bool(const Ogre::ColourValue&)>& matches,
                       unsigned left = 0, unsigned right = ~0u) {
    int count = 0;
    right = std::min<unsigned>(right, image.getWidth());
    for (unsigned y = 0; y < image.getHeight(); ++y) {
        for (unsigned x = left; x < right; ++x) count += matches(image.getColourAt(x, y, 0)) ? 1 : 0;
    }
    return count;
}

inline bool Reddish(const Ogre::ColourValue& c) { return c.r > 0.7f && c.g < 0.3f && c.b < 0.3f; }
inline bool Greenish(const Ogre::ColourValue& c) { return c.g > 0.7f && c.r < 0.3f && c.b < 0.3f; }
inline bool Whitish(const Ogre::ColourValue& c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; }

}  // namespace testing_support
