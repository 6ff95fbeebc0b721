#include "XlsxReader.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <memory>
#include <stdexcept>
#include <vector>
#include <zip.h>

namespace {

// An absent part throws if required and otherwise comes back as empty data. A workbook without
// text may have no shared strings, so ReadSheet asks for those as optional.
QByteArray ReadPart(zip_t* archive, const char* name, bool required) {
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) != 0) {
        if (required) {
            throw std::runtime_error(std::string("missing part ") + name);
        }
        return {};
    }
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive, name, 0),
                                                            &zip_fclose);
    if (!file) {
        throw std::runtime_error(std::string("cannot open part ") + name);
    }
    QByteArray data(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    if (zip_fread(file.get(), data.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) {
        throw std::runtime_error(std::string("cannot read part ") + name);
    }
    return data;
}

// The format writes a character XML cannot carry as "_xHHHH_"; spreadsheet
// programs read it back as that character.
QString Unescaped(const QString& text) {
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    qsizetype from = 0;
    // One pass from left to right, with each match replaced and the stretch before it copied.
    // "_x005F_x0041_" matches first as "_x005F_", which gives "_"; the rest, "x0041_", has no
    // leading underscore left and stays, so the result is "_x0041_" and not "A".
    for (auto it = escape.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(from, match.capturedStart() - from);
        out += QChar(static_cast<char16_t>(match.captured(1).toUInt(nullptr, 16)));
        from = match.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
}

std::vector<QString> SharedStrings(const QByteArray& xml) {
    std::vector<QString> strings;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        // Each si element is one table entry. Its text may be split over several t elements, which
        // are joined, so an entry keeps its index however many runs it has.
        if (reader.name() == QLatin1String("si")) {
            strings.push_back({});
        } else if (reader.name() == QLatin1String("t") && !strings.empty()) {
            strings.back() += Unescaped(reader.readElementText());
        }
    }
    // Empty data stands for the absent optional part; the reader reports an error on it that must
    // not count.
    if (!xml.isEmpty() && reader.hasError()) {
        throw std::runtime_error("broken shared strings XML: " +
                                 reader.errorString().toStdString());
    }
    return strings;
}

// Skips the column letters and reads the rest: "AB12" gives 12.
int RowOf(const QString& reference) {
    qsizetype i = 0;
    while (i < reference.size() && reference[i].isLetter())
        ++i;
    return reference.mid(i).toInt();
}

} // namespace

const SheetCell& Sheet::at(const QString& reference) const {
    // An absent cell reads as empty text that is no number. The shared static object lets a
    // reference be returned without adding an entry to the map.
    static const SheetCell empty;
    const auto found = cells.find(reference);
    return found == cells.end() ? empty : found->second;
}

std::string FirstDifference(const Sheet& expected, const Sheet& actual) {
    const auto describe = [](const Sheet& sheet, const QString& reference) {
        const auto found = sheet.cells.find(reference);
        if (found == sheet.cells.end()) {
            return std::string("nothing");
        }
        return (found->second.isNumber ? "number " : "text ") + found->second.text.toStdString();
    };
    auto e = expected.cells.begin();
    auto a = actual.cells.begin();
    while (e != expected.cells.end() || a != actual.cells.end()) {
        const QString reference = a == actual.cells.end()     ? e->first
                                  : e == expected.cells.end() ? a->first
                                                              : std::min(e->first, a->first);
        if (describe(expected, reference) != describe(actual, reference)) {
            return reference.toStdString() + ": expected " + describe(expected, reference) +
                   ", got " + describe(actual, reference);
        }
        ++e;
        ++a;
    }
    return {};
}

int Sheet::lastRow() const {
    int last = 0;
    for (const auto& [reference, cell] : cells)
        last = std::max(last, RowOf(reference));
    return last;
}

QString Sheet::lastColumn() const {
    QString last;
    for (const auto& [reference, cell] : cells) {
        const QString column = reference.left(reference.indexOf(QString::number(RowOf(reference))));
        // Length is compared before the letters, because "AA" comes after "Z" as a column but
        // before it as text.
        if (column.size() > last.size() || (column.size() == last.size() && column > last))
            last = column;
    }
    return last;
}

Sheet ReadFirstSheet(const std::string& path) {
    return ReadSheet(path, 1);
}

std::vector<QString> SheetNames(const std::string& path) {
    int error = 0;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error), &zip_discard);
    if (!archive) {
        throw std::runtime_error("not a zip archive: " + path);
    }
    QXmlStreamReader reader(ReadPart(archive.get(), "xl/workbook.xml", true));
    std::vector<QString> names;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("sheet")) {
            names.push_back(reader.attributes().value(QLatin1String("name")).toString());
        }
    }
    return names;
}

Sheet ReadSheet(const std::string& path, int number) {
    int error = 0;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error), &zip_discard);
    if (!archive) {
        throw std::runtime_error("not a zip archive: " + path);
    }
    const std::vector<QString> shared =
        SharedStrings(ReadPart(archive.get(), "xl/sharedStrings.xml", false));
    const std::string part = "xl/worksheets/sheet" + std::to_string(number) + ".xml";
    QXmlStreamReader reader(ReadPart(archive.get(), part.c_str(), true));

    Sheet sheet;
    QString reference;
    QString type;
    // reference and type are set at each c element and still hold when its v or t child follows,
    // so the value lands in the right cell.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        if (name == QLatin1String("dimension")) {
            sheet.dimension = reader.attributes().value(QLatin1String("ref")).toString();
        } else if (name == QLatin1String("c")) {
            reference = reader.attributes().value(QLatin1String("r")).toString();
            type = reader.attributes().value(QLatin1String("t")).toString();
        } else if (name == QLatin1String("v") || name == QLatin1String("t")) {
            const QString value = reader.readElementText();
            SheetCell& cell = sheet.cells[reference];
            if (type == QLatin1String("s")) {
                cell.text = shared.at(static_cast<std::size_t>(value.toInt()));
            } else {
                // A cell without a type is a number by the format's default. Inline text may come
                // in several t elements, so it is added up; numbers are not unescaped.
                cell.isNumber = type.isEmpty() || type == QLatin1String("n");
                cell.text += cell.isNumber ? value : Unescaped(value);
            }
        }
    }
    if (reader.hasError()) {
        throw std::runtime_error("broken worksheet XML: " + reader.errorString().toStdString());
    }
    return sheet;
}

QByteArray ReadZipEntry(const std::string& path, const char* name) {
    int error = 0;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error), &zip_discard);
    if (!archive) {
        throw std::runtime_error("not a zip archive: " + path);
    }
    return ReadPart(archive.get(), name, true);
}
