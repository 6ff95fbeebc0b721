#pragma once

#include <string>

// Whether a finished .xlsx file holds its parts whole: each part of the ZIP
// inflates to its recorded size and checksum, and each XML part ends with
// its root element closed. The workbook library writes its parts through
// temporary files whose failed writes it does not report; a part cut short
// that way is still packed, with a checksum of what was read, and only its
// unclosed end gives it away. Plain C++ on zlib.
bool IsWholeWorkbook(const std::string& path);
