/*
 * Writes text to a stream and flushes at once, QString in the local encoding, std::string bytes
 * unchanged.
 */
#include "Messages.h"

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

void Print(std::FILE* stream, const std::string& utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
    std::fflush(stream);
}

void Say(const std::string& line) {
    Print(stderr, "numora: " + line + '\n');
}
