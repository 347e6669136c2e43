// The first video stream of a file, opened for reading, with what its header and index say about it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVStream;

namespace video {

struct StreamInfo {
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Frames the file really holds: a truncated file has fewer than its header promises.
    std::int32_t length = 0;
};

class AviStream {
public:
    // Null when the file cannot be read or holds no video stream.
    static std::unique_ptr<AviStream> OpenFromFile(const std::string& fileName);
    ~AviStream();
    AviStream(const AviStream&) = delete;
    AviStream& operator=(const AviStream&) = delete;

    const StreamInfo& Info() const { return info_; }
    const std::string& FileName() const { return fileName_; }
    // Decode positions of the key frames, ascending.
    const std::vector<std::int64_t>& KeyFrames() const { return keyFrames_; }

    AVFormatContext* Format() const { return format_; }
    AVStream* Stream() const;

private:
    AviStream(AVFormatContext* format, int streamIndex, std::string fileName);
    void IndexByReading();

    AVFormatContext* format_;
    int streamIndex_;
    std::string fileName_;
    StreamInfo info_;
    std::vector<std::int64_t> keyFrames_;
};

}  // namespace video
