#include "UiTestSupport.h"

#include <stdexcept>

TEST(ErrorDisplayTest, AddsAFullStopOnlyAfterCharactersAboveIt) {
    const std::pair<QString, QString> cases[] = {
        {"Input is bad", "Input is bad."},
        {"", ""},
        {"Ends.", "Ends."},
        {"Ends!", "Ends!"}, // '!' sorts before '.'
        {"(see log)", "(see log)"},
        {"Label:", "Label:."},
    };
    for (const auto& [message, text] : cases) {
        EXPECT_EQ(ErrorDisplay::TextFor(message), text) << message.toStdString();
    }
}

TEST(ErrorDisplayTest, GuardedHandlersHandTheirErrorsToTheDisplay) {
    ErrorRecorder errors;
    Guarded([] { throw std::runtime_error("Disk on fire"); })();
    Guarded([] { throw 42; })();
    Guarded([] {})();
    EXPECT_EQ(errors.shown, QStringList({"Numora: Disk on fire.", "Numora: "}));
}
