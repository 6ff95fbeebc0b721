/*
 * Draws a text into a rectangle. Text without a character in the shaped range goes straight to
 * drawText; other text is laid out once by shape, kept under a key, and replayed from there. The
 * kept form holds outlines and words measured from the rectangle's corner, the outlines enlarged
 * by OutlineUnits, so draw must shift and scale before painting. It paints the outlines in the
 * pen's colour, then the words with a transparent pen.
 */
#include "PageText.h"

#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// U+0900 to U+0DFF runs from Devanagari to Sinhala. One such character sends the whole text
// through shape.
bool IsShaped(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0900 && c.unicode() <= 0x0DFF; });
}

// Vertical offset of `height` of text in a rectangle `size` high.
double TopOf(const QSizeF& size, int flags, double height) {
    if ((flags & Qt::AlignVCenter) != 0) {
        // Negative when the text is taller than the rectangle, so it sticks out evenly at both
        // ends.
        return (size.height() - height) / 2;
    }
    if ((flags & Qt::AlignBottom) != 0) {
        return size.height() - height;
    }
    return 0;
}

QPainterPath Outlines(const QTextLayout& layout) {
    QPainterPath outlines;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            outlines.addPath(run.rawFont().pathForGlyph(glyphs[i]).translated(positions[i]));
        }
    }
    return outlines;
}

// Outlines are kept in whole units of a quarter of a device pixel: a page
// writes whole numbers in a few digits, the figures of a glyph's curves in
// ten, and a heading repeated on every page of a long table would make the
// file many times larger.
constexpr double OutlineUnits = 4;

QPainterPath InOutlineUnits(QPainterPath path) {
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element point = path.elementAt(i);
        // Only the points move, by at most an eighth of a unit: 10.3 becomes 41, which draw scales
        // back to 10.25.
        path.setElementPositionAt(i, std::round(point.x * OutlineUnits),
                                  std::round(point.y * OutlineUnits));
    }
    return path;
}

// Each character of `text` as its own glyph, in whichever of `runs`' fonts
// has it, at its own advance; returns the advances' sum.
double CharacterGlyphs(const QList<QGlyphRun>& runs, const QString& text,
                       std::vector<QGlyphRun>& glyphs) {
    double x = 0;
    for (const char32_t character : text.toUcs4()) {
        for (const QGlyphRun& run : runs) {
            const QRawFont font = run.rawFont();
            // The first run whose font has the character gives its glyph; a character none of them
            // has is left out and adds no advance.
            if (!font.supportsCharacter(character)) {
                continue;
            }
            const QList<quint32> glyph =
                font.glyphIndexesForString(QString::fromUcs4(&character, 1));
            // A new run starts only where the font changes, since a glyph run has one font.
            if (glyphs.empty() || glyphs.back().rawFont() != font) {
                glyphs.emplace_back().setRawFont(font);
            }
            QGlyphRun& piece = glyphs.back();
            piece.setGlyphIndexes(piece.glyphIndexes() + glyph);
            piece.setPositions(piece.positions() << QPointF(x, 0));
            x += font.advancesForGlyphIndexes(glyph).value(0).x();
            break;
        }
    }
    return x;
}

} // namespace

PageText::PageText(QPainter& painter) : m_painter(painter) {}

void PageText::draw(const QRectF& rect, int flags, const QString& text) {
    if (!IsShaped(text)) {
        m_painter.drawText(rect, flags, text);
        return;
    }
    // Neither position nor colour is in the key: shape works from the corner and draw reads the
    // pen each time, so a heading is reused wherever it stands.
    const QString key = QStringLiteral("%1|%2|%3|%4|")
                            .arg(m_painter.font().key())
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(flags) +
                        text;
    auto shaped = m_shaped.find(key);
    if (shaped == m_shaped.end()) {
        shaped = m_shaped.insert(key, shape(rect.size(), flags, text));
    }
    m_painter.save();
    // Shift before scaling, or the corner would be scaled too.
    m_painter.translate(rect.topLeft());
    m_painter.scale(1 / OutlineUnits, 1 / OutlineUnits);
    m_painter.fillPath(shaped->outlines, m_painter.pen().color());
    m_painter.restore();
    // Invisible, yet read by whatever reads the page's text.
    const QPen pen = m_painter.pen();
    // The pen changes outside any save, so it is put back by hand below.
    m_painter.setPen(Qt::transparent);
    for (const Word& word : shaped->words) {
        m_painter.save();
        m_painter.translate(rect.topLeft() + word.origin);
        m_painter.scale(word.stretch, 1);
        for (const QGlyphRun& glyphs : word.glyphs) {
            m_painter.drawGlyphRun(QPointF(0, 0), glyphs);
        }
        m_painter.restore();
    }
    m_painter.setPen(pen);
}

PageText::Shaped PageText::shape(const QSizeF& size, int flags, const QString& text) const {
    QTextLayout layout(text, m_painter.font(), m_painter.device());
    QTextOption option(Qt::Alignment(flags) & Qt::AlignHorizontal_Mask);
    option.setWrapMode((flags & Qt::TextWordWrap) != 0 ? QTextOption::WordWrap
                                                       : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width comes first: it fills the line with text, and only then is the line's height
        // known.
        line.setLineWidth(size.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    const double top = TopOf(size, flags, height);

    Shaped shaped{InOutlineUnits(Outlines(layout).translated(0, top)), {}};
    for (int l = 0; l < layout.lineCount(); ++l) {
        const QTextLine line = layout.lineAt(l);
        const double baseline = top + line.y() + line.ascent();
        int start = line.textStart();
        const int end = line.textStart() + line.textLength();
        while (start < end) { // word by word, so that spaces stay spaces
            const auto space = static_cast<int>(text.indexOf(QLatin1Char(' '), start));
            // A space beyond the line's end belongs to a later line, so the word stops at the end.
            const int wordEnd = space < 0 || space > end ? end : space;
            Word word;
            const double left = line.cursorToX(start);
            const double width = line.cursorToX(wordEnd) - left;
            const double advances = CharacterGlyphs(line.glyphRuns(start, wordEnd - start),
                                                    text.mid(start, wordEnd - start), word.glyphs);
            // Two spaces in a row give an empty word with no advance: it is skipped, and the
            // division below never meets a zero.
            if (advances > 0) {
                word.origin = QPointF(left, baseline);
                // Glyphs adding up to 40 under a word shown 30 wide are squeezed by 0.75.
                word.stretch = width / advances;
                shaped.words.push_back(std::move(word));
            }
            start = wordEnd + 1;
        }
    }
    return shaped;
}
