/*
 * Maps the file into memory, finds the ZIP's end record by searching backwards, and walks the
 * directory it points to. Each directory entry leads to a local header and from there to the
 * part's data, which is unpacked in pieces and measured against the recorded size and checksum.
 * The first mismatch ends the check with false, and so does a file that cannot be opened or
 * mapped, since it shows up as empty bytes. The views used along the way point into the mapping,
 * so it must outlive them.
 */
#include "WorkbookCheck.h"

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace {

// The ZIP format's records, as its application note lays them out.
constexpr std::uint32_t EndSignature = 0x06054b50;
constexpr std::uint32_t EntrySignature = 0x02014b50;
constexpr std::uint32_t LocalSignature = 0x04034b50;
// The fixed part of each record in bytes; names, extra fields and comments come after it, with
// their lengths given inside it.
constexpr std::size_t EndSize = 22;
constexpr std::size_t EntrySize = 46;
constexpr std::size_t LocalSize = 30;
constexpr std::uint16_t Stored = 0;
constexpr std::uint16_t Deflated = 8;

// The file's bytes, mapped for reading.
class Mapped {
public:
    // A failure throws nothing and leaves m_bytes empty. An empty file is not mapped, because mmap
    // refuses a length of 0.
    explicit Mapped(const std::string& path) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat file {};
        if (fd < 0) {
            return;
        }
        if (fstat(fd, &file) == 0 && file.st_size > 0) {
            void* at = mmap(nullptr, static_cast<std::size_t>(file.st_size), PROT_READ, MAP_PRIVATE,
                            fd, 0);
            if (at != MAP_FAILED) {
                m_bytes = std::string_view(static_cast<const char*>(at),
                                           static_cast<std::size_t>(file.st_size));
            }
        }
        // The mapping stays valid after its descriptor is closed.
        close(fd);
    }
    // A copy would unmap the same bytes a second time.
    Mapped(const Mapped&) = delete;
    Mapped& operator=(const Mapped&) = delete;
    ~Mapped() {
        if (!m_bytes.empty()) {
            munmap(const_cast<char*>(m_bytes.data()), m_bytes.size());
        }
    }
    std::string_view Bytes() const { return m_bytes; }

private:
    std::string_view m_bytes;
};

// Reads from the highest byte down, so the bytes 50 4B 05 06 give 0x06054b50. There is no bounds
// check here: callers make sure at + size lies within the bytes.
std::uint32_t Little(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size; i-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// An XML part's root element closed at its end: the name of the first
// element after the declaration, and "</name>" last, or the root empty
// ("<name .../>") and nothing after it.
bool RootClosed(std::string_view head, std::string_view tail, bool whole) {
    std::size_t at = head.find("?>");
    at = head.find('<', at == std::string_view::npos ? 0 : at);
    if (at == std::string_view::npos) {
        return false;
    }
    const std::size_t end = head.find_first_of(" \t\r\n/>", at + 1);
    if (end == std::string_view::npos) {
        return false;
    }
    const std::string_view name = head.substr(at + 1, end - at - 1);
    // Line ends and spaces may follow the closing tag.
    while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r' || tail.back() == ' ')) {
        tail.remove_suffix(1);
    }
    const std::string closing = "</" + std::string(name) + ">";
    if (tail.size() >= closing.size() && tail.substr(tail.size() - closing.size()) == closing) {
        return true;
    }
    // An empty root is the whole part: its first tag ends it.
    const std::size_t close = head.find('>', end);
    // Positions in head and tail can be compared only when both hold the entire part, hence
    // `whole`. For "<a/>" the '>' is at 3 and the tail is 4 long.
    return whole && close != std::string_view::npos && close > 0 && head[close - 1] == '/' &&
           tail.size() == close + 1;
}

// Inflates (or copies) one part, holding it to its size and checksum; an
// XML part must end closed.
bool PartWhole(std::string_view data, std::uint16_t method, std::uint32_t size,
               std::uint32_t checksum, bool xml) {
    // The head keeps the first 4096 bytes. The tail may grow to 8192 before it is cut back to its
    // last 4096, so a part of up to 4096 bytes is complete in both.
    constexpr std::size_t Kept = 4096;
    std::string head;
    std::string tail;
    std::uint32_t total = 0;
    uLong crc = crc32(0, nullptr, 0);
    const auto take = [&](const char* bytes, std::size_t count) {
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes), static_cast<uInt>(count));
        total += static_cast<std::uint32_t>(count);
        if (head.size() < Kept) {
            head.append(bytes, std::min(count, Kept - head.size()));
        }
        tail.append(bytes, count);
        if (tail.size() > 2 * Kept) {
            tail.erase(0, tail.size() - Kept);
        }
    };
    if (method == Stored) {
        if (data.size() < size) {
            return false;
        }
        for (std::size_t at = 0; at < size; at += Kept) {
            take(data.data() + at, std::min<std::size_t>(Kept, size - at));
        }
    } else if (method == Deflated) {
        z_stream stream{};
        // Negative window bits select raw deflate data, without the zlib header and trailer, as
        // ZIP stores it. The checksum therefore has to be computed in take.
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
            return false;
        }
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        stream.avail_in = static_cast<uInt>(std::min<std::size_t>(data.size(), UINT32_MAX));
        char out[16384];
        int status = Z_OK;
        // All input is handed over at once, so Z_OK means there is more to fetch. Data that stops
        // early ends the loop with an error status instead of Z_STREAM_END.
        while (status == Z_OK) {
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = sizeof out;
            status = inflate(&stream, Z_NO_FLUSH);
            // The call that reports the end of the stream can still deliver bytes.
            if (status == Z_OK || status == Z_STREAM_END) {
                take(out, sizeof out - stream.avail_out);
            }
        }
        // Released before the status is judged, so that both outcomes free the stream.
        inflateEnd(&stream);
        if (status != Z_STREAM_END) {
            return false;
        }
    } else {
        return false;
    }
    return total == size && crc == checksum && (!xml || RootClosed(head, tail, total <= Kept));
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

bool IsWholeWorkbook(const std::string& path) {
    const Mapped mapped(path);
    const std::string_view zip = mapped.Bytes();
    // Also keeps the subtraction below from wrapping.
    if (zip.size() < EndSize) {
        return false;
    }
    // The end record, behind a comment of at most 64 KiB.
    std::size_t end = zip.size() - EndSize;
    // The comment's length is a 16-bit field. In a file of 100000 bytes the search runs from 99978
    // down to 34443; in a small one it stops at 0.
    const std::size_t earliest = zip.size() > EndSize + 0xFFFF ? zip.size() - EndSize - 0xFFFF : 0;
    while (Little(zip, end, 4) != EndSignature) {
        if (end == earliest) {
            return false;
        }
        --end;
    }
    const std::uint32_t entries = Little(zip, end + 10, 2);
    std::size_t at = Little(zip, end + 16, 4);
    // Without entries the loop below would check nothing and the file would pass.
    if (entries == 0) {
        return false;
    }
    for (std::uint32_t i = 0; i < entries; ++i) {
        // The bounds test comes first because Little would read past the directory otherwise.
        if (at + EntrySize > end || Little(zip, at, 4) != EntrySignature) {
            return false;
        }
        // Size and checksum come from the directory, since a ZIP may leave them zero in the local
        // header and write them after the data.
        const auto method = static_cast<std::uint16_t>(Little(zip, at + 10, 2));
        const std::uint32_t checksum = Little(zip, at + 16, 4);
        const std::uint32_t packed = Little(zip, at + 20, 4);
        const std::uint32_t size = Little(zip, at + 24, 4);
        const std::size_t nameLength = Little(zip, at + 28, 2);
        const std::size_t skipped = Little(zip, at + 30, 2) + Little(zip, at + 32, 2);
        const std::size_t local = Little(zip, at + 42, 4);
        if (at + EntrySize + nameLength > end) {
            return false;
        }
        const std::string_view name = zip.substr(at + EntrySize, nameLength);
        // The entry's extra field and comment are stepped over too. Should that overshoot the end
        // record, the next entry's bounds test catches it.
        at += EntrySize + nameLength + skipped;
        if (local + LocalSize > zip.size() || Little(zip, local, 4) != LocalSignature) {
            return false;
        }
        // The local header has its own name and extra lengths, which may differ from the
        // directory's. With the header at 0, a 19-byte name and no extra field, the data starts at
        // 30 + 19 = 49.
        const std::size_t data =
            local + LocalSize + Little(zip, local + 26, 2) + Little(zip, local + 28, 2);
        // Testing data first keeps the subtraction from wrapping.
        if (data > zip.size() || packed > zip.size() - data) {
            return false;
        }
        // Relationship parts are XML as well; a part with another ending is held to size and
        // checksum alone.
        const bool xml = EndsWith(name, ".xml") || EndsWith(name, ".rels");
        if (!PartWhole(zip.substr(data, packed), method, size, checksum, xml)) {
            return false;
        }
    }
    return true;
}
