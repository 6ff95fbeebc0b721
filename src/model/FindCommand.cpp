#include "FindCommand.h"

TFindOutcome FindTarget(const TPopulation& population, const TMode& checked, std::int32_t target) {
    if (target > checked.Highest() || target < checked.Lowest()) {
        return {TFindOutcome::Kind::OutOfRange};
    }
    if (IsRepdigit(target, population.DigitCount)) {
        return {TFindOutcome::Kind::AllDigitsEqual};
    }
    // Every entry is visited; starting values are unique, so at most one matches.
    TFindOutcome outcome;
    for (std::int32_t i = 0; i < population.StartCount; ++i) {
        if (population.Origins[static_cast<std::size_t>(i)].StartValue == target) {
            outcome = {TFindOutcome::Kind::Found, i + 1};
        }
    }
    return outcome;
}

std::string FindMessage(TFindOutcome::Kind outcome) {
    switch (outcome) {
    case TFindOutcome::Kind::OutOfRange:
        return "Input is out of range";
    case TFindOutcome::Kind::AllDigitsEqual:
        return "Input is invalid: all digits are equal";
    case TFindOutcome::Kind::Found:
        return "Target is found";
    case TFindOutcome::Kind::NotFound:
        break;
    }
    return {};
}

std::string NumoraText(const TPopulation& population) {
    return "The numora is " + std::to_string(population.Constant);
}

const std::vector<std::string>& AboutLines() {
    static const std::vector<std::string> lines = {
        "Numoras",
        "",
        "This program calculates the numoras for 3 and 4 digit numbers. ",
        "",
        "Under 3 digits condition, the numbers with less than 3 digits are treated as 3 digit ",
        "numbers, and the empty space at higher position(s) are treated as zeros. For ",
        "instance, the number 8 is treated as 008. There are " +
            std::to_string(ThreeDigits.StartCount) + " starting values for 3",
        "digit numbers",
        "",
        "Similarly, under 4 digit condition, the numbers with less than 4 digist are treated ",
        "as 4 digit numbers. For instance, the number 75 is treated as 0075.  There are",
        std::to_string(FourDigits.StartCount) + " starting values for 4 digit numbers.",
        "",
        "Actually, during the calculation of numoras, the original 3 or 4 digit ",
        "numbers may generate intermmediate numbers with less digits, but they are still ",
        "treated as 3 or 4 digit numbers.  ",
        "",
        "",
    };
    return lines;
}
