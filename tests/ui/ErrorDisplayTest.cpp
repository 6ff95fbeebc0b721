/*
 * Checks that an exception escaping a wrapped handler becomes a recorded message, while a quiet
 * handler records nothing.
 */
#include "UiTestSupport.h"

#include <stdexcept>

TEST(ErrorDisplayTest, GuardedHandlersHandTheirErrorsToTheDisplay) {
    ErrorRecorder errors;
    Guarded([] { throw std::runtime_error("Disk on fire"); })();
    Guarded([] { throw 42; })();
    Guarded([] {})();
    EXPECT_EQ(errors.shown, QStringList({"Numora: Disk on fire.", "Numora: "}));
}
