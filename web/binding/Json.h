#pragma once

// The little JSON the binding hands the page: texts, numbers and lists.

#include "export/SheetCell.h"

#include <functional>
#include <string>
#include <vector>

// A text as a JSON string literal: quotes, backslashes and control
// characters escaped; UTF-8 passes through.
inline void AppendJsonString(const std::string& text, std::string& out) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

inline std::string JsonString(const std::string& text) {
    std::string out;
    AppendJsonString(text, out);
    return out;
}

inline std::string JsonStrings(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (const std::string& text : texts) {
        if (out.size() > 1) {
            out += ',';
        }
        AppendJsonString(text, out);
    }
    return out + "]";
}

// A block of cells as a workbook stores them: a JSON array of rows, numbers
// where the desktop's writer writes numbers, texts elsewhere.
inline std::string SheetJson(int columns, int rows,
                             const std::function<void(int, int, std::string&)>& cells) {
    std::string json = "[";
    std::string text;
    for (int row = 0; row < rows; ++row) {
        json += row == 0 ? "[" : ",[";
        for (int column = 0; column < columns; ++column) {
            text.clear();
            cells(column, row, text);
            if (column > 0) {
                json += ',';
            }
            if (IsPlainInteger(text)) {
                json += text;
            } else {
                AppendJsonString(text, json);
            }
        }
        json += ']';
    }
    return json + "]";
}
