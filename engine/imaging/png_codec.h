// PNG pictures for the engine (textures, the GUI's imagery, screenshots), over libpng.
#pragma once

namespace imaging {

// Makes the engine read and write PNG files with this codec, in place of any other codec that it holds
// for "png". Plug-ins register theirs while the engine's root is made, so call it after. The codec keeps
// every pixel buffer in the engine's own allocator: a decoded picture is freed the way the engine frees
// it. Calling it again changes nothing.
void UsePngCodec();

}  // namespace imaging
