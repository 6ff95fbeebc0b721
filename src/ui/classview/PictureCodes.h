#pragma once

#include <QString>
#include <string>
#include <vector>

// The hand-in codes in a picture file, as the Class window reads them:
// checked before it is decoded, read part by part as the practice library
// hands the parts out, and what became of it said in one sentence naming
// it (none where its one code was read).
struct PictureCodes {
    std::vector<std::string> Codes;
    std::string Sentence;
};

PictureCodes ReadPictureCodes(const QString& path);
