#include "InfoUnit.h"

#include "ClassicFont.h"
#include "model/Mode.h"
#include "pictures/Pictures.h"

#include <QPlainTextEdit>
#include <QShortcut>
#include <QVBoxLayout>

TInfoForm::TInfoForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("About"));
    // Closing the main window must end the program even while this is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    move(471, 326);
    resize(480, 320);

    Memo = new QPlainTextEdit(this);
    Memo->setFont(ClassicFont(QStringLiteral("MS Sans Serif"), 12, true));
    // Read only and out of the mouse's reach, but drawn as ordinary text in
    // the palette's text colour rather than greyed out as a disabled box
    // would be. The keyboard can reach it, scroll it and copy from it.
    Memo->setReadOnly(true);
    Memo->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    Memo->setFocusPolicy(Qt::StrongFocus);
    Memo->setContextMenuPolicy(Qt::NoContextMenu);
    Memo->viewport()->setCursor(Qt::ArrowCursor);
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo->setPlainText(Lines().join(QLatin1Char('\n')));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo);

    setWindowIcon(DishAntennaIcon());
    setAttribute(Qt::WA_KeyboardFocusChange);
    // Escape closes it, and so does Enter, as in a message window.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Return),
                                    QKeySequence(Qt::Key_Enter)}) {
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    }
}

const QStringList& TInfoForm::Lines() {
    // Spaces at the ends of lines and the spellings are part of the text.
    static const QStringList lines = {
        QStringLiteral("Numoras"),
        QString(),
        QStringLiteral("This program calculates the numoras for 3 and 4 digit numbers. "),
        QString(),
        QStringLiteral("Under 3 digits condition, the numbers with less than 3 digits are treated "
                       "as 3 digit "),
        QStringLiteral(
            "numbers, and the empty space at higher position(s) are treated as zeros. For "),
        QStringLiteral(
            "instance, the number 8 is treated as 008. There are %1 starting values for 3")
            .arg(ThreeDigits.StartCount),
        QStringLiteral("digit numbers"),
        QString(),
        QStringLiteral(
            "Similarly, under 4 digit condition, the numbers with less than 4 digist are treated "),
        QStringLiteral(
            "as 4 digit numbers. For instance, the number 75 is treated as 0075.  There are"),
        QStringLiteral("%1 starting values for 4 digit numbers.").arg(FourDigits.StartCount),
        QString(),
        QStringLiteral("Actually, during the calculation of numoras, the original 3 or 4 digit "),
        QStringLiteral(
            "numbers may generate intermmediate numbers with less digits, but they are still "),
        QStringLiteral("treated as 3 or 4 digit numbers.  "),
        QString(),
        QString(),
    };
    return lines;
}
