#include "QtCatalogue.h"

#include "Translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <filesystem>
#include <memory>

namespace {

// Every text, Qt's dialogs' included, in the pseudo language.
class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* other,
                      int count) const override {
        return QString::fromStdString(PseudoText(count >= 0 && count != 1 ? other : source));
    }
};

struct Loaded {
    QString language = QStringLiteral("en");
    std::unique_ptr<QTranslator> numora;
    std::unique_ptr<QTranslator> qt;
};

Loaded& Current() {
    static Loaded loaded;
    return loaded;
}

// "12,34,567" in Hindi, "1.234.567" in German, "1234" ungrouped in Spanish:
// read off how the language writes two sample numbers.
NumberStyle StyleOf(const QLocale& locale) {
    NumberStyle style;
    style.Separator = locale.groupSeparator().toStdString();
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::DefaultNumberOptions);
    const QStringList groups = plain.toString(1234567890LL).split(locale.groupSeparator());
    if (groups.size() >= 3) {
        style.First = static_cast<int>(groups.last().size());
        style.Higher = static_cast<int>(groups[groups.size() - 2].size());
    }
    style.FewestDigits = plain.toString(1234LL).contains(locale.groupSeparator()) ? 4 : 5;
    style.DecimalMark = locale.decimalPoint().toStdString();
    // Qt has no percentage format: CLDR's spacing, for the languages Numora
    // speaks (the page reads the same from the browser's CLDR data).
    switch (locale.language()) {
    case QLocale::German:
    case QLocale::Spanish:
    case QLocale::French:
        style.PercentSpace = "\u00A0";
        break;
    default:
        break;
    }
    return style;
}

QString InstalledCatalogues() {
    // Beside the program as installed, and in the build tree alike.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return QString::fromStdString(
        (program.parent_path() / "../share/numora/translations").string());
}

// Widgets (spin boxes above all) write numbers with the default locale's
// digits. Numora writes 0-9 in every language, so a desktop whose locale
// has digits of its own (Marathi's Devanagari) gets English of its territory
// instead: 0-9, with the territory's grouping, paper and dates.
void UsePlainDigits() {
    const QLocale desktop;
    if (desktop.zeroDigit() != QLatin1String("0")) {
        QLocale::setDefault(QLocale(QLocale::English, desktop.territory()));
    }
}

} // namespace

void LoadLanguage(const QStringList& uiLanguages, const QString& catalogueFolder) {
    Loaded& loaded = Current();
    // A second load (tests switch languages) starts from English.
    for (QTranslator* translator : {loaded.qt.get(), loaded.numora.get()}) {
        if (translator != nullptr && QCoreApplication::instance() != nullptr) {
            QCoreApplication::removeTranslator(translator);
        }
    }
    loaded = Loaded();
    SetTranslator({});
    SetNumberStyle({});
    UsePlainDigits();
    for (const QString& language : uiLanguages) {
        const QString name = QString(language).replace(QLatin1Char('-'), QLatin1Char('_'));
        if (name.startsWith(QLatin1String(PseudoLanguage))) {
            loaded.language = QString::fromLatin1(PseudoLanguage);
            loaded.numora = std::make_unique<PseudoTranslator>();
            break;
        }
        if (name == QLatin1String("en") || name.startsWith(QLatin1String("en_")) ||
            name == QLatin1String("C")) {
            break; // English first: the texts as they are
        }
        auto numora = std::make_unique<QTranslator>();
        if (numora->load(QLocale(language), QStringLiteral("numora"), QStringLiteral("_"),
                         catalogueFolder)) {
            loaded.language = QFileInfo(numora->filePath()).completeBaseName().mid(7);
            loaded.numora = std::move(numora);
            // Qt's dialogs: Qt's catalogue, else Numora's for the languages
            // Qt has none of (Hindi, Marathi).
            auto qt = std::make_unique<QTranslator>();
            if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
                qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                         catalogueFolder)) {
                loaded.qt = std::move(qt);
            }
            SetNumberStyle(StyleOf(QLocale(language)));
            break;
        }
    }
    if (loaded.numora) {
        const QTranslator* translator = loaded.numora.get();
        // QTranslator leaves %n as it is (QCoreApplication::translate would
        // write the count plainly): the caller writes it.
        SetTranslator([translator](const char* context, const char* source,
                                   const char* disambiguation, int count) {
            return translator->translate(context, source, disambiguation, count).toStdString();
        });
    }
}

void LoadSystemLanguage() {
    LoadLanguage(QLocale::system().uiLanguages(), InstalledCatalogues());
}

QString LoadedLanguage() {
    return Current().language;
}

void InstallLanguage() {
    Loaded& loaded = Current();
    // The font of the language's script by name, wherever a text falls back
    // from the Latin fonts: Han characters are drawn differently in China
    // and Japan, and a desktop's first CJK font is often the Japanese one;
    // Devanagari found at once costs start-up less than a search for it.
    const QString script =
        loaded.language == QLatin1String("zh_CN") ? QStringLiteral("Noto Sans CJK SC")
        : loaded.language == QLatin1String("hi") || loaded.language == QLatin1String("mr")
            ? QStringLiteral("Noto Sans Devanagari")
            : QString();
    if (!script.isEmpty()) {
        for (const QString& family :
             {QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif"),
              QStringLiteral("Tahoma"), QStringLiteral("Sans Serif")}) {
            QFont::insertSubstitution(family, script);
        }
    }
    for (QTranslator* translator : {loaded.qt.get(), loaded.numora.get()}) {
        if (translator != nullptr) {
            QCoreApplication::installTranslator(translator);
        }
    }
}
