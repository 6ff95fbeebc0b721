#pragma once

#include "Worksheet.h"

#include <string>
#include <vector>

// A worksheet for a school's quiz platform, in the sheet's language: one
// question an exercise, a numeric blank for each step's difference and one
// for the steps needed, and feedback that gives the right subtraction.
// Plain C++, UTF-8; both faces and the command line write them.

// Moodle XML: a category named by the sheet, then a Cloze (embedded
// answers) question for each exercise.
std::string MoodleXml(const Worksheet& sheet);

// GIFT holds one blank a question: each exercise is a group of numerical
// questions, one a step and one for the steps needed, named
// "Exercise 3, step 2".
std::string GiftText(const Worksheet& sheet);

enum class QuizFormat { None, MoodleXml, Gift };
// By a file name's extension, in either case: ".xml" and ".gift".
QuizFormat QuizFormatOf(const std::string& path);
// The sheet in that format (Moodle XML or GIFT).
std::string QuizText(const Worksheet& sheet, QuizFormat format);

// Several sheets (a class's variants) in one file, a category each, named
// by its sheet as a single sheet's is.
std::string MoodleXml(const std::vector<Worksheet>& sheets);
std::string GiftText(const std::vector<Worksheet>& sheets);
std::string QuizText(const std::vector<Worksheet>& sheets, QuizFormat format);
