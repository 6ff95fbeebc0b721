#pragma once

#include <QString>
#include <cstdio>
#include <string>

// What the command line prints: the work's output as it comes, and every
// message on the error stream the one way, the program's name first.
void Print(std::FILE* stream, const QString& text);
void Print(std::FILE* stream, const std::string& utf8);

// "numora: " and the line, on the error stream.
void Say(const std::string& line);
