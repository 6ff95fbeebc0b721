// A picture file's check on any bytes: it never fails, and a picture it
// passes has a size within the limits.

#include "practice/ClassPictures.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PictureCheck check = CheckPicture(size, bytes);
    if (check.Problem == PictureProblem::None && check.Kind != PictureKind::Other) {
        if (check.Width <= 0 || check.Height <= 0 ||
            SizeProblem(check.Width, check.Height) != PictureProblem::None) {
            std::abort();
        }
    }
    return 0;
}
