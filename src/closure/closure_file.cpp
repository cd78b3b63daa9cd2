#include "closure/closure_file.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "closure/closure_graph.hpp"
#include "closure/transitive_closure.hpp"
#include "errors/graph_errors.hpp"

namespace {

using namespace ZELKOR::graphs;

// Closes the file on every path out of the reader.
class FileCloser {
 public:
  explicit FileCloser(std::FILE* file) noexcept : file_(file) {}
  ~FileCloser() { std::fclose(file_); }
  FileCloser(const FileCloser&) = delete;
  FileCloser& operator=(const FileCloser&) = delete;

 private:
  std::FILE* file_;
};

// The system's text for the error of the call just made. errno is cleared before each call, so
// a short read at the end of the file reports no error rather than one left by earlier code.
std::string systemErrorText() { return std::strerror(errno); }

std::uint32_t littleEndian32(const unsigned char* bytes) noexcept {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void requireSupportedWidth(std::uint32_t width) {
  if (width != 4 && width != 8) raiseBadVertexIDSize(BadVertexIDSize(width, "32, 64"));
}

}  // namespace

void readClosureFile(gphTClosure& closure, const std::string& fileName, std::int32_t idWidth) {
  errno = 0;
  std::FILE* file = std::fopen(fileName.c_str(), "rb");
  if (file == nullptr) raiseCannotOpenFile(CannotOpenFile(fileName, systemErrorText()));
  const FileCloser closer(file);

  unsigned char countBytes[4] = {0, 0, 0, 0};
  errno = 0;
  const std::size_t countItems = std::fread(countBytes, sizeof countBytes, 1, file);
  if (countItems != 1) {
    raiseCannotReadFileNBytes(CannotReadFileNBytes(
        4, fileName, static_cast<std::uint32_t>(4 * countItems), systemErrorText()));
  }
  const std::uint32_t edgeCount = littleEndian32(countBytes);

  const std::unique_ptr<unsigned char[]> buffer(new unsigned char[closureFileBufferBytes]);

  const auto width = static_cast<std::uint32_t>(idWidth);
  const std::uint32_t recordBytes = 2 * width;  // wraps for negative widths, as a count would
  if (recordBytes > closureFileBufferBytes) {
    raiseEdgeTooLarge(EdgeTooLarge(recordBytes, closureFileBufferBytes));
  }
  if (edgeCount == 0) return;
  if (recordBytes == 0) raiseBadVertexIDSize(BadVertexIDSize(width, "32, 64"));

  // The host is asked once per file: what it has left bounds every ID of the file.
  const std::uint64_t vertexCapacity = closureVertexCapacity();
  const std::uint32_t chunkRecords = closureFileBufferBytes / recordBytes;
  std::uint32_t done = 0;
  while (done < edgeCount) {
    const std::uint32_t records = std::min(chunkRecords, edgeCount - done);
    if (records == 0) {
      raiseInternalZeroEdgesToRead(
          InternalZeroEdgesToRead(fileName, closureFileBufferBytes, recordBytes, edgeCount - done));
    }
    errno = 0;
    const std::size_t got = std::fread(buffer.get(), recordBytes, records, file);
    if (got < records) {
      raiseCannotReadFileNBytes(CannotReadFileNBytes(std::uint64_t{records} * recordBytes, fileName,
                                                     static_cast<std::uint64_t>(got) * recordBytes,
                                                     systemErrorText()));
    }
    // Checked once the chunk is in, before its first record: a width that passed the size
    // checks but is neither 4 nor 8 never has its target field read.
    requireSupportedWidth(width);
    const unsigned char* record = buffer.get();
    for (std::uint32_t i = 0; i < records; ++i, record += recordBytes) {
      closure.addEdge(littleEndian32(record), littleEndian32(record + width), vertexCapacity);
    }
    done += records;
  }
}
