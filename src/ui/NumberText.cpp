/*
 * Turns a number into decimal text: 0 to 9999 come from a table filled on first use, while others,
 * such as -1 or 10000, are formatted anew on each call.
 */
#include "NumberText.h"

#include <array>

namespace {

constexpr std::int32_t CachedCount = 10000;

const std::array<QString, CachedCount>& Cache() {
    static const std::array<QString, CachedCount> cache = [] {
        std::array<QString, CachedCount> texts;
        for (std::int32_t i = 0; i < CachedCount; ++i) {
            texts[static_cast<std::size_t>(i)] = QString::number(i);
        }
        return texts;
    }();
    return cache;
}

} // namespace

QString NumberText(std::int32_t value) {
    if (value >= 0 && value < CachedCount) {
        return Cache()[static_cast<std::size_t>(value)];
    }
    return QString::number(value);
}
