#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Pictures of a class's QR codes (a photo of the pupils' screens, a
// screenshot), read the same on both faces. A file is checked from its own
// bytes before any decoder sees it; a picture is then read part by part, as
// this library hands the parts out, each face's zxing finding the symbols in
// each; the symbols are merged here, and what became of the picture is said
// here. So the desktop (zxing-cpp) and the page (zxing-wasm) count, refuse
// and say alike. Plain C++, no Qt.

// Larger pictures are refused before they are decoded, so that a small file
// whose header claims a vast picture (a decompression bomb) is never
// unpacked: a phone's largest photo (48 megapixels) passes. The side is the
// largest a browser's canvas holds.
constexpr std::int64_t MaxPicturePixels = 50'000'000;
constexpr int MaxPictureSide = 32'767;
// Files are read whole to be checked; a 48-megapixel PNG is about this.
constexpr std::int64_t MaxPictureBytes = 100 * 1024 * 1024;

// The kinds both faces decode. Another kind (a TIFF the desktop reads) is
// left to the face's decoder, and held to the same size.
enum class PictureKind { Png, Jpeg, Gif, Bmp, WebP, Other };

enum class PictureProblem {
    None,
    FileTooLarge, // more than MaxPictureBytes
    TooLarge,     // more pixels or a longer side than allowed, by its header
    Damaged,      // its header is broken or its end is missing: a file cut short
    NotAPicture,  // no kind of picture the decoder knows
};

struct PictureCheck {
    PictureKind Kind = PictureKind::Other;
    std::int64_t Width = 0; // by the header; 0 for another kind
    std::int64_t Height = 0;
    std::uint64_t FileSize = 0;
    PictureProblem Problem = PictureProblem::None;
};

// `bytes` is the whole file, or nothing when `fileSize` is over
// MaxPictureBytes (it is refused unread).
PictureCheck CheckPicture(std::uint64_t fileSize, std::string_view bytes);
// A picture of another kind, by the size its decoder reads from its header.
PictureProblem SizeProblem(std::int64_t width, std::int64_t height);
// A decoder that gives up on a picture that passed: a known kind is
// damaged inside, anything else is no picture.
PictureProblem UndecodedProblem(PictureKind kind);

struct PictureArea {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

struct PicturePoint {
    double X = 0;
    double Y = 0;
};

// A QR code the reader found in a part: read, or seen and not read.
struct PictureSymbol {
    std::string Text;
    bool Read = false;
    std::array<PicturePoint, 4> Corners; // in the part's pixels, around the code
};

// One picture read: the whole first, then in tiles half overlapping, from
// large to small, since a reader finds a few codes in a part but loses
// most of a crowd. A code fits whole in some tile of each size at least
// twice its own, and each size is two thirds of the last, so some size
// holds each code whole among few others. Once a code is read, tiles stop
// getting smaller when two sizes in turn read nothing new (a code seen and
// not read may yet be read smaller). Codes read twice count once, by their
// text; a code seen and not read counts once, where no code was read.
class PictureReading {
public:
    PictureReading(int width, int height);

    // The next part to read; none when the picture is read.
    std::optional<PictureArea> Next();
    // A symbol found in the part Next gave last.
    void Take(const PictureSymbol& symbol);

    int Found() const { return Read() + Unread(); }
    int Read() const { return static_cast<int>(m_codes.size()); }
    // The codes read, in the order first read.
    const std::vector<std::string>& Codes() const { return m_codes; }

private:
    struct Placed {
        std::array<PicturePoint, 4> Corners; // in the picture's pixels
    };
    bool StartLevel();
    int Unread() const;

    int m_width;
    int m_height;
    int m_side = 0; // of the tiles under way; 0 before the tiles
    int m_x = 0;    // the next tile's corner
    int m_y = 0;
    bool m_whole = false;      // the whole picture was given
    int m_emptyLevels = 0;     // sizes in turn that read nothing new
    bool m_newInLevel = false; // a code read for the first time
    PictureArea m_last;
    std::vector<std::string> m_codes;
    std::vector<Placed> m_read;
    std::vector<Placed> m_unread;
};

// What became of a picture that was read, in one sentence naming it:
// "class.jpg: 61 QR codes found, 59 read: 2 could not be read.", or that
// none could be read in it; nothing where its one code was read.
std::string ReadingSentence(std::string_view file, const PictureReading& reading);
// Why a picture was not read, in one sentence naming it.
std::string ProblemSentence(std::string_view file, const PictureCheck& check);
