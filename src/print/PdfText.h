#pragma once

#include <QByteArray>

// A CJK font draws a radical and the character it stands for with one glyph
// (⼦ and 子, ⽇ and 日), and Qt's PDF writer maps such a glyph back to the
// radical: a reader would copy, search or speak "Kangxi radical child" for
// 子. This gives each of the file's text maps (its ToUnicode CMaps) the
// character instead, written in as many bytes, so that no offset in the
// file moves.
void MapRadicalsToCharacters(QByteArray& pdf);
