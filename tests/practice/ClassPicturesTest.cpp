#include "practice/ClassPictures.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string Bytes(std::initializer_list<int> bytes) {
    std::string text;
    for (int byte : bytes) {
        text += static_cast<char>(byte);
    }
    return text;
}

std::string Big32(std::uint32_t value) {
    return Bytes({static_cast<int>(value >> 24), static_cast<int>(value >> 16 & 0xFF),
                  static_cast<int>(value >> 8 & 0xFF), static_cast<int>(value & 0xFF)});
}

// A PNG's chunks as a decoder walks them (no checksums: the check reads none).
std::string Png(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1A\n", 8) + Big32(13) + "IHDR" + Big32(width) + Big32(height) +
           Bytes({8, 0, 0, 0, 0}) + Big32(0) + Big32(5) + "IDAT" + "xxxxx" + Big32(0) + Big32(0) +
           "IEND" + Big32(0);
}

// A JPEG's segments: an Exif thumbnail's own end marker before the frame,
// the frame's size, one scan and the end.
std::string Jpeg(int width, int height, bool ended) {
    return Bytes({0xFF,
                  0xD8,
                  0xFF,
                  0xE1,
                  0,
                  8,
                  'E',
                  'x',
                  0xFF,
                  0xD9,
                  0,
                  0,
                  0xFF,
                  0xC0,
                  0,
                  11,
                  8,
                  height >> 8,
                  height & 0xFF,
                  width >> 8,
                  width & 0xFF,
                  1,
                  1,
                  0x11,
                  0,
                  0xFF,
                  0xDA,
                  0,
                  8,
                  1,
                  1,
                  0,
                  0,
                  63,
                  0,
                  0x12,
                  0xFF,
                  0x00,
                  0x34}) +
           (ended ? Bytes({0xFF, 0xD9}) : std::string());
}

std::string Gif(bool ended) {
    return "GIF89a" + Bytes({0x40, 0x01, 0xF0, 0, 0, 0, 0, 0x2C, 0, 0, 0, 0, 0x40, 0x01}) +
           (ended ? ";" : "");
}

std::string Bmp(int declared) {
    return "BM" + Bytes({declared, 0, 0,    0, 0, 0, 0,    0, 26, 0, 0, 0, 40, 0,
                         0,        0, 0x20, 3, 0, 0, 0x58, 2, 0,  0, 0, 0, 0,  0});
}

std::string WebP(int declared) {
    // VP8X: the canvas's width and height less one, 24 bits each.
    return "RIFF" + Bytes({declared, 0, 0, 0}) + "WEBPVP8X" +
           Bytes({10, 0, 0, 0, 0, 0, 0, 0, 0x7F, 0x07, 0, 0x37, 0x04, 0, 0, 0});
}

struct CheckCase {
    const char* Name;
    std::string File;
    PictureKind Kind;
    PictureProblem Problem;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
};

} // namespace

// Each file told for what it is from its bytes alone, before a decoder
// sees it: its size by its header, a file cut short by its missing end.
TEST(ClassPicturesTest, AFileIsToldFromItsBytesBeforeItIsDecoded) {
    const std::string png = Png(1600, 900);
    const std::vector<CheckCase> cases = {
        {"a PNG", png, PictureKind::Png, PictureProblem::None, 1600, 900},
        {"a PNG cut short", png.substr(0, png.size() - 12), PictureKind::Png,
         PictureProblem::Damaged, 1600, 900},
        {"a PNG cut in its header", png.substr(0, 20), PictureKind::Png, PictureProblem::Damaged},
        {"a PNG that claims ten gigapixels", Png(100000, 100000), PictureKind::Png,
         PictureProblem::TooLarge, 100000, 100000},
        {"a PNG a screen's width at 50 megapixels", Png(8660, 5773), PictureKind::Png,
         PictureProblem::None, 8660, 5773},
        {"a PNG of few pixels on too long a side", Png(40000, 10), PictureKind::Png,
         PictureProblem::TooLarge, 40000, 10},
        {"a PNG of no pixels", Png(0, 900), PictureKind::Png, PictureProblem::Damaged, 0, 900},
        {"a JPEG", Jpeg(4000, 3000, true), PictureKind::Jpeg, PictureProblem::None, 4000, 3000},
        {"a JPEG cut short", Jpeg(4000, 3000, false), PictureKind::Jpeg, PictureProblem::Damaged,
         4000, 3000},
        {"a JPEG that claims 65535 a side", Jpeg(65535, 65535, true), PictureKind::Jpeg,
         PictureProblem::TooLarge, 65535, 65535},
        {"a GIF", Gif(true), PictureKind::Gif, PictureProblem::None, 320, 240},
        {"a GIF cut short", Gif(false), PictureKind::Gif, PictureProblem::Damaged, 320, 240},
        {"a BMP", Bmp(28), PictureKind::Bmp, PictureProblem::None, 800, 600},
        {"a BMP shorter than it says", Bmp(200), PictureKind::Bmp, PictureProblem::Damaged},
        {"a WebP", WebP(22), PictureKind::WebP, PictureProblem::None, 1920, 1080},
        {"a WebP shorter than it says", WebP(90), PictureKind::WebP, PictureProblem::Damaged},
        {"a RIFF cut before its kind (found by the fuzzer)", "RIFF8", PictureKind::Other,
         PictureProblem::None},
        {"a text", "Pupil 17's code is on the board.", PictureKind::Other, PictureProblem::None},
        {"nothing", "", PictureKind::Other, PictureProblem::None},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const PictureCheck check = CheckPicture(c.File.size(), c.File);
        EXPECT_EQ(check.Kind, c.Kind);
        EXPECT_EQ(check.Problem, c.Problem);
        if (c.Width != 0) {
            EXPECT_EQ(check.Width, c.Width);
            EXPECT_EQ(check.Height, c.Height);
        }
    }
    // Too large a file is refused unread.
    EXPECT_EQ(CheckPicture(MaxPictureBytes + 1, "").Problem, PictureProblem::FileTooLarge);
    EXPECT_EQ(UndecodedProblem(PictureKind::Png), PictureProblem::Damaged);
    EXPECT_EQ(UndecodedProblem(PictureKind::Other), PictureProblem::NotAPicture);
}

namespace {

// A reader as zxing is in a crowd: in any part, it reads the codes that lie
// whole in it, all of them up to four, else only the first.
struct Code {
    std::string Text;
    int X, Y, Side;
};

PictureSymbol Symbol(const Code& code, const PictureArea& area, bool read) {
    const double x = code.X - area.X;
    const double y = code.Y - area.Y;
    return {read ? code.Text : std::string(),
            read,
            {{{x, y}, {x + code.Side, y}, {x + code.Side, y + code.Side}, {x, y + code.Side}}}};
}

// `seen`: every code also seen and not read in the whole picture first, as
// the desktop's finder patterns see them, and no code of a crowd read.
std::vector<PictureArea> ReadAll(PictureReading& reading, const std::vector<Code>& codes,
                                 const std::string& unreadable = "", bool seen = false) {
    std::vector<PictureArea> parts;
    while (const std::optional<PictureArea> area = reading.Next()) {
        if (seen && parts.empty()) {
            for (const Code& code : codes) {
                reading.Take(Symbol(code, *area, false));
            }
        }
        parts.push_back(*area);
        std::vector<const Code*> whole;
        for (const Code& code : codes) {
            if (code.X >= area->X && code.Y >= area->Y &&
                code.X + code.Side <= area->X + area->Width &&
                code.Y + code.Side <= area->Y + area->Height) {
                whole.push_back(&code);
            }
        }
        // Seen first, the crowd is lost whole: the reader's worst.
        whole.resize(whole.size() <= 4 ? whole.size() : seen ? 0 : 1);
        for (const Code* code : whole) {
            reading.Take(Symbol(*code, *area, code->Text != unreadable));
        }
    }
    return parts;
}

std::vector<Code> Grid(int columns, int rows, int side, int gap) {
    std::vector<Code> codes;
    for (int i = 0; i < columns * rows; ++i) {
        codes.push_back({"code " + std::to_string(i), gap + i % columns * (side + gap),
                         gap + i / columns * (side + gap), side});
    }
    return codes;
}

} // namespace

// A crowd the whole picture loses is read tile by tile, each code once, in
// parts inside the picture.
TEST(ClassPicturesTest, ACrowdOfCodesIsReadWholeInTiles) {
    for (const int side : {90, 150, 400}) {
        SCOPED_TRACE(side);
        const std::vector<Code> codes = Grid(10, 6, side, side / 5);
        const int width = 10 * (side + side / 5) + side / 5;
        const int height = 6 * (side + side / 5) + side / 5;
        PictureReading reading(width, height);
        const std::vector<PictureArea> parts = ReadAll(reading, codes);
        EXPECT_EQ(reading.Read(), 60);
        EXPECT_EQ(reading.Found(), 60);
        // Codes seen and not read do not stop the tiles before they are read.
        PictureReading seen(width, height);
        ReadAll(seen, codes, "", true);
        EXPECT_EQ(seen.Read(), 60);
        EXPECT_EQ(seen.Found(), 60);
        EXPECT_EQ(reading.Codes().front(), "code 0");
        for (const PictureArea& part : parts) {
            ASSERT_TRUE(part.X >= 0 && part.Y >= 0 && part.X + part.Width <= width &&
                        part.Y + part.Height <= height);
        }
    }
}

// A photo of one code is read in a few parts, not tile by tile.
TEST(ClassPicturesTest, APhotoOfOneCodeIsReadInAFewParts) {
    PictureReading one(4000, 3000);
    EXPECT_LT(ReadAll(one, {{"the one", 1500, 1000, 600}}).size(), 30u);
    EXPECT_EQ(one.Found(), 1);
    EXPECT_EQ(one.Codes(), std::vector<std::string>{"the one"});
}

// A code seen in many tiles and read in none counts once; one seen and
// read elsewhere counts only as read.
TEST(ClassPicturesTest, ACodeSeenButNotReadCountsOnce) {
    const std::vector<Code> codes = Grid(10, 6, 150, 30);
    PictureReading reading(1830, 1110);
    ReadAll(reading, codes, "code 17");
    EXPECT_EQ(reading.Found(), 60);
    EXPECT_EQ(reading.Read(), 59);

    // What the reader reports of a part's edge or of a screen's bezel, and
    // a symbol it made of parts of two codes, is no code.
    PictureReading parts(1000, 1000);
    ASSERT_TRUE(parts.Next());
    parts.Take(Symbol({"", 0, 400, 100}, {}, false));
    parts.Take({"", false, {{{100, 100}, {400, 100}, {400, 140}, {100, 140}}}});
    parts.Take(Symbol({"", 150, 150, 400}, {}, false)); // over both codes below
    parts.Take(Symbol({"", 100, 100, 100}, {}, false));
    parts.Take(Symbol({"read later", 400, 400, 100}, {}, true));
    EXPECT_EQ(parts.Found(), 2);
    EXPECT_EQ(parts.Read(), 1);

    PictureReading again(1000, 1000);
    ASSERT_TRUE(again.Next());
    const Code code{"later", 100, 100, 200};
    again.Take(Symbol(code, {}, false));
    again.Take(Symbol(code, {}, true));
    again.Take(Symbol(code, {}, true));
    EXPECT_EQ(again.Found(), 1);
    EXPECT_EQ(again.Read(), 1);
}

TEST(ClassPicturesTest, WhatBecameOfAPictureIsSaidNamingIt) {
    PictureReading none(100, 100);
    EXPECT_EQ(ReadingSentence("blank.png", none), "blank.png: no QR code could be read in it.");
    PictureReading one(1000, 1000);
    ASSERT_TRUE(one.Next());
    one.Take(Symbol({"a", 0, 0, 100}, {}, true));
    EXPECT_EQ(ReadingSentence("one.png", one), "");
    one.Take(Symbol({"", 500, 300, 100}, {}, false));
    EXPECT_EQ(ReadingSentence("one.png", one),
              "one.png: 2 QR codes found, 1 read: 1 could not be read.");
    one.Take(Symbol({"b", 500, 500, 100}, {}, true));
    EXPECT_EQ(ReadingSentence("one.png", one),
              "one.png: 3 QR codes found, 2 read: 1 could not be read.");

    PictureCheck check = CheckPicture(MaxPictureBytes + 5, "");
    EXPECT_EQ(ProblemSentence("huge.png", check),
              "huge.png: the file is too large to read: 101 MB, where at most 100 MB are read.");
    check = CheckPicture(0, "");
    check.Problem = PictureProblem::NotAPicture;
    EXPECT_EQ(ProblemSentence("notes.txt", check), "notes.txt: the file is not a picture.");
}
