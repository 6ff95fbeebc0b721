#include "ClassPictures.h"

#include "language/Translation.h"

#include <algorithm>
#include <cmath>

namespace {

// Big-endian and little-endian numbers at `at`; 0 past the end, which the
// checks below catch by size first.
std::uint32_t Big(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count && at + static_cast<std::size_t>(i) < bytes.size(); ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

std::uint32_t Little(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        if (at + static_cast<std::size_t>(i) < bytes.size()) {
            value =
                value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
        }
    }
    return value;
}

bool StartsWith(std::string_view bytes, std::string_view start) {
    return bytes.substr(0, start.size()) == start;
}

// The `count` bytes at `at`, fewer or none past the end (where substr throws).
std::string_view At(std::string_view bytes, std::size_t at, std::size_t count) {
    return at <= bytes.size() ? bytes.substr(at, count) : std::string_view();
}

PictureCheck Damaged(PictureCheck check) {
    check.Problem = PictureProblem::Damaged;
    return check;
}

// The chunks walked to IEND: a file cut short never reaches it.
PictureCheck CheckPng(PictureCheck check, std::string_view bytes) {
    if (bytes.size() < 33 || At(bytes, 12, 4) != "IHDR") {
        return Damaged(check);
    }
    check.Width = Big(bytes, 16, 4);
    check.Height = Big(bytes, 20, 4);
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        if (At(bytes, at + 4, 4) == "IEND") {
            return check;
        }
        at += 12 + static_cast<std::size_t>(Big(bytes, at, 4));
    }
    return Damaged(check);
}

// The segments walked to the frame's header and the first scan; the
// scans' data end at the end-of-image marker, which a file cut short
// lacks. Inside a scan a 0xFF byte is always followed by 0 or a restart
// marker, so 0xFF 0xD9 there is the end.
PictureCheck CheckJpeg(PictureCheck check, std::string_view bytes) {
    std::size_t at = 2;
    bool frame = false;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) {
            return Damaged(check);
        }
        const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {
            ++at; // fill
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        const std::size_t length = Big(bytes, at + 2, 2);
        if (length < 2) {
            return Damaged(check);
        }
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame && !frame && at + 9 <= bytes.size()) {
            frame = true;
            check.Height = Big(bytes, at + 5, 2);
            check.Width = Big(bytes, at + 7, 2);
        }
        if (marker == 0xDA) {
            const bool ends = bytes.find("\xFF\xD9", at + 2 + length) != std::string_view::npos;
            return frame && ends ? check : Damaged(check);
        }
        at += 2 + length;
    }
    return Damaged(check);
}

// Ends with its trailer byte.
PictureCheck CheckGif(PictureCheck check, std::string_view bytes) {
    check.Width = Little(bytes, 6, 2);
    check.Height = Little(bytes, 8, 2);
    return bytes.size() < 14 || bytes.back() != '\x3B' ? Damaged(check) : check;
}

// As long as its header says.
PictureCheck CheckBmp(PictureCheck check, std::string_view bytes) {
    if (bytes.size() < 26 || Little(bytes, 2, 4) > bytes.size() ||
        Little(bytes, 10, 4) >= bytes.size()) {
        return Damaged(check);
    }
    if (Little(bytes, 14, 4) == 12) {
        check.Width = Little(bytes, 18, 2);
        check.Height = Little(bytes, 20, 2);
    } else {
        check.Width = static_cast<std::int32_t>(Little(bytes, 18, 4));
        // Negative for rows top down.
        check.Height = static_cast<std::int32_t>(Little(bytes, 22, 4));
        check.Width = check.Width < 0 ? -check.Width : check.Width;
        check.Height = check.Height < 0 ? -check.Height : check.Height;
    }
    return check;
}

// As long as its RIFF header says; the size from its first chunk, lossy,
// lossless or extended.
PictureCheck CheckWebP(PictureCheck check, std::string_view bytes) {
    if (bytes.size() < 30 || static_cast<std::uint64_t>(Little(bytes, 4, 4)) + 8 > bytes.size()) {
        return Damaged(check);
    }
    const std::string_view chunk = At(bytes, 12, 4);
    if (chunk == "VP8 " && At(bytes, 23, 3) == "\x9D\x01\x2A") {
        check.Width = Little(bytes, 26, 2) & 0x3FFF;
        check.Height = Little(bytes, 28, 2) & 0x3FFF;
    } else if (chunk == "VP8L" && bytes[20] == '\x2F') {
        const std::uint32_t bits = Little(bytes, 21, 4);
        check.Width = (bits & 0x3FFF) + 1;
        check.Height = (bits >> 14 & 0x3FFF) + 1;
    } else if (chunk == "VP8X") {
        check.Width = Little(bytes, 24, 3) + 1;
        check.Height = Little(bytes, 27, 3) + 1;
    } else {
        return Damaged(check);
    }
    return check;
}

PictureCheck CheckKind(PictureCheck check, std::string_view bytes) {
    if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) {
        check.Kind = PictureKind::Png;
        return CheckPng(check, bytes);
    }
    if (StartsWith(bytes, "\xFF\xD8\xFF")) {
        check.Kind = PictureKind::Jpeg;
        return CheckJpeg(check, bytes);
    }
    if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a")) {
        check.Kind = PictureKind::Gif;
        return CheckGif(check, bytes);
    }
    if (StartsWith(bytes, "BM")) {
        check.Kind = PictureKind::Bmp;
        return CheckBmp(check, bytes);
    }
    if (StartsWith(bytes, "RIFF") && At(bytes, 8, 4) == "WEBP") {
        check.Kind = PictureKind::WebP;
        return CheckWebP(check, bytes);
    }
    return check;
}

// Twice the smallest code's side at two pixels a module: smaller tiles
// hold no code whole.
constexpr int SmallestTile = 160;

double Cross(const PicturePoint& a, const PicturePoint& b, const PicturePoint& c) {
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

// The corners go round the code, either way; a reader's corners of no
// area hold nothing.
bool Inside(const std::array<PicturePoint, 4>& corners, const PicturePoint& point) {
    const double area =
        Cross(corners[0], corners[1], corners[2]) + Cross(corners[0], corners[2], corners[3]);
    if (area > -1 && area < 1) {
        return false;
    }
    bool left = false;
    bool right = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const double side = Cross(corners[i], corners[(i + 1) % corners.size()], point);
        left = left || side < 0;
        right = right || side > 0;
    }
    return !(left && right);
}

PicturePoint Centre(const std::array<PicturePoint, 4>& corners) {
    PicturePoint centre;
    for (const PicturePoint& corner : corners) {
        centre.X += corner.X / 4;
        centre.Y += corner.Y / 4;
    }
    return centre;
}

// The same code, or a symbol the reader made of parts of neighbouring
// codes: one's corner or centre inside the other.
template <typename Placed> bool Overlap(const Placed& a, const Placed& b) {
    const auto within = [](const Placed& one, const Placed& other) {
        return Inside(one.Corners, Centre(other.Corners)) ||
               std::any_of(
                   other.Corners.begin(), other.Corners.end(),
                   [&one](const PicturePoint& corner) { return Inside(one.Corners, corner); });
    };
    return within(a, b) || within(b, a);
}

// A symbol seen and not read is counted only when it could be a code: whole
// in the part (a code the part's edge cuts lies whole in another part) and
// about square (the reader also reports a screen's edge, or a line of
// modules across codes, as a long thin symbol it could not read).
bool LooksLikeACode(const std::array<PicturePoint, 4>& corners, const PictureArea& part) {
    constexpr double smallest = 21; // modules of the smallest QR code, a pixel each
    double shortest = part.Width + part.Height;
    double longest = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PicturePoint& corner = corners[i];
        if (corner.X <= 0 || corner.Y <= 0 || corner.X >= part.Width - 1 ||
            corner.Y >= part.Height - 1) {
            return false;
        }
        const PicturePoint& next = corners[(i + 1) % corners.size()];
        const double side = std::hypot(next.X - corner.X, next.Y - corner.Y);
        shortest = std::min(shortest, side);
        longest = std::max(longest, side);
    }
    return shortest >= smallest && shortest * 2 >= longest;
}

// The corners of a tile along a side: half overlapping, the last at the end.
int NextCorner(int at, int side, int length) {
    if (at + side >= length) {
        return length;
    }
    return std::min(at + side / 2, length - side);
}

} // namespace

PictureCheck CheckPicture(std::uint64_t fileSize, std::string_view bytes) {
    PictureCheck check;
    check.FileSize = fileSize;
    if (fileSize > static_cast<std::uint64_t>(MaxPictureBytes)) {
        check.Problem = PictureProblem::FileTooLarge;
        return check;
    }
    check = CheckKind(check, bytes);
    if (check.Problem == PictureProblem::None && check.Kind != PictureKind::Other) {
        check.Problem = check.Width == 0 || check.Height == 0
                            ? PictureProblem::Damaged
                            : SizeProblem(check.Width, check.Height);
    }
    return check;
}

PictureProblem SizeProblem(std::int64_t width, std::int64_t height) {
    const bool tooLarge =
        width > MaxPictureSide || height > MaxPictureSide || width * height > MaxPicturePixels;
    return tooLarge ? PictureProblem::TooLarge : PictureProblem::None;
}

PictureProblem UndecodedProblem(PictureKind kind) {
    return kind == PictureKind::Other ? PictureProblem::NotAPicture : PictureProblem::Damaged;
}

PictureReading::PictureReading(int width, int height) : m_width(width), m_height(height) {}

std::optional<PictureArea> PictureReading::Next() {
    if (!m_whole) {
        m_whole = true;
        m_last = {0, 0, m_width, m_height};
        return m_last;
    }
    if (m_side == 0 || m_y >= m_height) {
        if (!StartLevel()) {
            return std::nullopt;
        }
    }
    m_last = {m_x, m_y, std::min(m_side, m_width - m_x), std::min(m_side, m_height - m_y)};
    m_x = NextCorner(m_x, m_side, m_width);
    if (m_x >= m_width) {
        m_x = 0;
        m_y = NextCorner(m_y, m_side, m_height);
    }
    return m_last;
}

// The level just read ends; the next starts, if there is to be one.
bool PictureReading::StartLevel() {
    m_emptyLevels = m_newInLevel ? 0 : Read() > 0 ? m_emptyLevels + 1 : 0;
    m_newInLevel = false;
    m_side = (m_side == 0 ? std::max(m_width, m_height) : m_side) * 2 / 3;
    m_x = 0;
    m_y = 0;
    return m_emptyLevels < 2 && m_side >= SmallestTile;
}

void PictureReading::Take(const PictureSymbol& symbol) {
    Placed placed{symbol.Corners};
    for (PicturePoint& corner : placed.Corners) {
        corner.X += m_last.X;
        corner.Y += m_last.Y;
    }
    const auto overlaps = [&placed](const Placed& other) { return Overlap(placed, other); };
    if (symbol.Read) {
        if (std::find(m_codes.begin(), m_codes.end(), symbol.Text) != m_codes.end()) {
            return;
        }
        m_codes.push_back(symbol.Text);
        m_read.push_back(placed);
        m_newInLevel = true;
        return;
    }
    // All are kept, to be counted once every code is read: one made of
    // parts of codes not yet read may cover one seen whole.
    if (LooksLikeACode(symbol.Corners, m_last) &&
        std::none_of(m_read.begin(), m_read.end(), overlaps)) {
        m_unread.push_back(placed);
    }
}

int PictureReading::Unread() const {
    std::vector<const Placed*> counted;
    for (const Placed& seen : m_unread) {
        const auto overlaps = [&seen](const Placed& other) { return Overlap(seen, other); };
        if (std::none_of(m_read.begin(), m_read.end(), overlaps) &&
            std::none_of(counted.begin(), counted.end(),
                         [&overlaps](const Placed* other) { return overlaps(*other); })) {
            counted.push_back(&seen);
        }
    }
    return static_cast<int>(counted.size());
}

std::string ReadingSentence(std::string_view file, const PictureReading& reading) {
    const int found = reading.Found();
    if (found == 0) {
        return Format(Translate("ClassPictures", "%1: no QR code could be read in it."), {file});
    }
    if (found == 1 && reading.Read() == 1) {
        return {};
    }
    const std::string read = std::to_string(reading.Read());
    const std::string count = std::to_string(found);
    if (reading.Read() == found) {
        return Format(PutCount(TranslateCount("ClassPictures", "%1: %n QR code found, %2 read.",
                                              "%1: %n QR codes found, %2 read.", found),
                               count),
                      {file, read});
    }
    return Format(
        PutCount(TranslateCount("ClassPictures",
                                "%1: %n QR code found, %2 read: %3 could not be read.",
                                "%1: %n QR codes found, %2 read: %3 could not be read.", found),
                 count),
        {file, read, std::to_string(found - reading.Read())});
}

std::string ProblemSentence(std::string_view file, const PictureCheck& check) {
    constexpr std::uint64_t megabyte = 1024 * 1024;
    switch (check.Problem) {
    case PictureProblem::None:
        return {};
    case PictureProblem::FileTooLarge:
        return Format(Translate("ClassPictures",
                                "%1: the file is too large to read: %2 MB, where at most %3 MB "
                                "are read."),
                      {file, std::to_string((check.FileSize + megabyte - 1) / megabyte),
                       std::to_string(MaxPictureBytes / megabyte)});
    case PictureProblem::TooLarge:
        return Format(Translate("ClassPictures",
                                "%1: the picture is too large to read: %2 × %3 pixels, where at "
                                "most %4 megapixels and %5 pixels a side are read."),
                      {file, GroupedDigits(std::to_string(check.Width)),
                       GroupedDigits(std::to_string(check.Height)),
                       std::to_string(MaxPicturePixels / 1'000'000),
                       GroupedDigits(std::to_string(MaxPictureSide))});
    case PictureProblem::Damaged:
        return Format(Translate("ClassPictures",
                                "%1: the picture is damaged or cut short, and cannot be read."),
                      {file});
    case PictureProblem::NotAPicture:
        return Format(Translate("ClassPictures", "%1: the file is not a picture."), {file});
    }
    return {};
}
