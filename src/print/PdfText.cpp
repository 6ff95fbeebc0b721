#include "PdfText.h"

#include "PageText.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <algorithm>
#include <vector>

namespace {

bool IsRadical(char16_t code) {
    return code >= 0x2E80 && code <= 0x2FDF;
}

// Radicals with no compatibility mapping in Unicode (most simplified forms,
// ⻚ for 页): the ideograph that the pages' CJK font draws with the same
// glyph.
QHash<char16_t, char16_t> IdeographsOfRadicals() {
    const QRawFont font =
        QRawFont::fromFont(QFont(PageFontFamily), QFontDatabase::SimplifiedChinese);
    QString radicals;
    for (char16_t code = 0x2E80; code <= 0x2FDF; ++code) {
        radicals += QChar(code);
    }
    QString ideographs;
    for (char16_t code = 0x4E00; code <= 0x9FFF; ++code) {
        ideographs += QChar(code);
    }
    QHash<quint32, char16_t> ideographOfGlyph;
    const QList<quint32> glyphs = font.glyphIndexesForString(ideographs);
    for (qsizetype i = glyphs.size() - 1; i >= 0; --i) { // the first of several wins
        ideographOfGlyph.insert(glyphs[i], ideographs[i].unicode());
    }
    QHash<char16_t, char16_t> ideographOf;
    const QList<quint32> radicalGlyphs = font.glyphIndexesForString(radicals);
    for (qsizetype i = 0; i < radicalGlyphs.size(); ++i) {
        const auto found = ideographOfGlyph.constFind(radicalGlyphs[i]);
        if (radicalGlyphs[i] != 0 && found != ideographOfGlyph.cend()) {
            ideographOf.insert(radicals[i].unicode(), *found);
        }
    }
    return ideographOf;
}

// The character a radical stands for, or the code itself.
char16_t CharacterOf(char16_t code) {
    if (!IsRadical(code)) {
        return code;
    }
    const QString character = QString(QChar(code)).normalized(QString::NormalizationForm_KC);
    if (character.size() == 1 && !IsRadical(character.front().unicode())) {
        return character.front().unicode();
    }
    static const QHash<char16_t, char16_t> ideographs = IdeographsOfRadicals();
    return ideographs.value(code, code);
}

// Rewrites the four-digit hex code at `at` ("<2F26>" from its '<') in place.
void MapCode(QByteArray& pdf, qsizetype at) {
    if (at + 5 >= pdf.size() || pdf[at + 5] != '>') {
        return; // not a single UTF-16 unit
    }
    bool ok = false;
    const auto code = static_cast<char16_t>(pdf.mid(at + 1, 4).toUInt(&ok, 16));
    const char16_t character = CharacterOf(code);
    if (ok && character != code) {
        pdf.replace(at + 1, 4, QByteArray::number(character, 16).toUpper().rightJustified(4, '0'));
    }
}

// The codes on one line of a map that are text, not glyph numbers: in
// "<src> <text>", "<lo> <hi> [<text> ...]" and "<lo> <lo> <text>".
void MapLine(QByteArray& pdf, qsizetype begin, qsizetype end, bool ranges) {
    std::vector<qsizetype> codes;
    for (qsizetype at = pdf.indexOf('<', begin); at >= 0 && at < end;
         at = pdf.indexOf('<', at + 1)) {
        codes.push_back(at);
    }
    const qsizetype array = pdf.indexOf('[', begin);
    if (ranges && array >= 0 && array < end) {
        for (qsizetype at : codes) {
            if (at > array) {
                MapCode(pdf, at);
            }
        }
    } else if (ranges && codes.size() == 3 &&
               pdf.mid(codes[0], codes[1] - codes[0]).trimmed() ==
                   pdf.mid(codes[1], codes[2] - codes[1]).trimmed()) {
        MapCode(pdf, codes[2]);
    } else if (!ranges && codes.size() == 2) {
        MapCode(pdf, codes[1]);
    }
}

// Each line between `open` and `close` in the map from `from` to `to`.
void MapSections(QByteArray& pdf, qsizetype from, qsizetype to, const char* open, const char* close,
                 bool ranges) {
    for (qsizetype section = pdf.indexOf(open, from); section >= 0 && section < to;
         section = pdf.indexOf(open, section + 1)) {
        const qsizetype last = pdf.indexOf(close, section);
        if (last < 0 || last > to) {
            return;
        }
        for (qsizetype line = pdf.indexOf('\n', section) + 1; line > 0 && line < last;
             line = pdf.indexOf('\n', line) + 1) {
            const qsizetype next = pdf.indexOf('\n', line);
            MapLine(pdf, line, next < 0 ? last : std::min(next, last), ranges);
        }
    }
}

} // namespace

void MapRadicalsToCharacters(QByteArray& pdf) {
    for (qsizetype map = pdf.indexOf("begincmap"); map >= 0;
         map = pdf.indexOf("begincmap", map + 1)) {
        const qsizetype end = pdf.indexOf("endcmap", map);
        if (end < 0) {
            return;
        }
        MapSections(pdf, map, end, "beginbfchar", "endbfchar", false);
        MapSections(pdf, map, end, "beginbfrange", "endbfrange", true);
    }
}
