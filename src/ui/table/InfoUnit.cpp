#include "InfoUnit.h"

#include "model/FindCommand.h"
#include "pictures/Pictures.h"
#include "ui/shared/ClassicFont.h"
#include "ui/shared/ScreenFit.h"

#include <QPlainTextEdit>
#include <QShortcut>
#include <QVBoxLayout>

TInfoForm::TInfoForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("About"));
    // Closing the main window must end the program even while this is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    move(471, 326);
    resize(480, 320);
    KeepOnScreen(this);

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
    static const QStringList lines = [] {
        QStringList text;
        for (const std::string& line : AboutLines()) {
            text << QString::fromStdString(line);
        }
        return text;
    }();
    return lines;
}
