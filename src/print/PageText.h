#pragma once

#include <QGlyphRun>
#include <QHash>
#include <QPainterPath>
#include <QString>
#include <vector>

class QPainter;
class QRectF;

// The family every printed page is set in; other scripts fall back from it.
inline const QString PageFontFamily = QStringLiteral("Liberation Sans");

// Draws the texts of printed pages as QPainter::drawText does, except that
// shaped text (Devanagari and the other Indic scripts: a conjunct is one
// glyph for several letters, a vowel sign stands before the consonant it
// follows) goes to the page as outlines, with each character's own glyph
// invisibly beneath in the order it is written. A PDF maps glyphs back to
// text only through the font's character map, so the shaped glyphs alone
// would read back garbled when a reader copies, searches or speaks a page.
class PageText {
public:
    explicit PageText(QPainter& painter);

    void draw(const QRectF& rect, int flags, const QString& text);

private:
    // One word's characters, one glyph each, stretched from `origin` to
    // span the word as it is shown.
    struct Word {
        QPointF origin;
        double stretch = 1;
        std::vector<QGlyphRun> glyphs; // one run per change of font
    };
    // A text laid out in its rectangle, relative to the rectangle's corner.
    struct Shaped {
        QPainterPath outlines;
        std::vector<Word> words;
    };

    Shaped shape(const QSizeF& size, int flags, const QString& text) const;

    QPainter& m_painter;
    QHash<QString, Shaped> m_shaped; // pages repeat their headings
};
