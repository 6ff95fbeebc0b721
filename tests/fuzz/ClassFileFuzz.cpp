// The class file's reader on any bytes: it never fails, and a file it reads
// is written back to a text it reads to the same class, every code as it was.

#include "practice/ClassFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ClassFileRead read = ReadClassFile(text, "class.json");
    if (read.Problem != ClassFileProblem::None) {
        if (read.Sentence.empty() || !read.Class.Codes.empty()) {
            std::abort();
        }
        return 0;
    }
    const ClassFileRead again = ReadClassFile(ClassFileText(read.Class), "class.json");
    if (again.Problem != ClassFileProblem::None || !(again.Class == read.Class)) {
        std::abort();
    }
    return 0;
}
