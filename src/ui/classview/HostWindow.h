#pragma once

#include "host/LiveHost.h"

#include <QHostAddress>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

// The class served on the classroom network from the teacher's computer:
// the address the pupils open, as text and as a QR code large enough for a
// projector, and the live view, a row a pupil's device filled as they
// work, a pupil stuck marked. What comes in is kept in the class's live
// file; Add to the class hands the pupils' latest codes to the Class
// window, whose report, CSV and workbook are then exactly as from codes.
// Closing the window stops serving.
class HostWindow : public QWidget {
    Q_OBJECT

public:
    // Serves `journalPath` (gone on from if it exists) on the local
    // network's addresses, or on the one a test asked for. Throws
    // std::runtime_error with the sentence when it cannot.
    // `variants`: each pupil's by number (0: none).
    HostWindow(const QString& journalPath, const ClassSet& set, int variants,
               QWidget* parent = nullptr);
    ~HostWindow() override;

    QLabel* Address; // the address, broken into lines for the board
    QLabel* Qr;
    QLabel* Word; // the class word, for an address typed by hand
    QLabel* SetLabel;
    QTableWidget* Pupils;
    QPushButton* BoardButton;
    QPushButton* AddButton;
    QPushButton* SecureButton; // HTTPS with the school's certificate and key
    QPushButton* StopButton;

    const LiveHost& Host() const { return *m_host; }
    // The address shown: the pupils' page with the class's key.
    const QString& JoinAddress() const { return m_address; }
    // The table again, from the record and the time now.
    void Refresh();

    // The live file of a class kept in `classFile` (beside it), or of a
    // class not yet saved (in the program's data folder).
    static QString LiveFileOf(const QString& classFile);
    // The class's sheet, or for a class with no code yet a fresh one of
    // the table's four digits.
    static ClassSet SheetOf(const ClassRecord& record);
    // The class's variants: as many as the highest its codes worked (0: none).
    static int VariantsOf(const ClassRecord& record);

    // Where the class is served; a test serves on 127.0.0.1 alone.
    static QHostAddress SetServedAddress(const QHostAddress& address);
    // The file dialog for the certificate and key; a test answers instead.
    using FileChooser =
        std::function<QString(QWidget* parent, const QString& title, const QString& filter)>;
    static FileChooser SetFileChooser(FileChooser chooser);

signals:
    // The pupils' latest codes, one a line, for the Class window to add.
    void CodesHanded(const QString& codes);

private:
    void BoardClick();
    void AddClick();
    void SecureClick();
    // Serves the journal again, with HTTPS when given the files: the same
    // class, key and port, its address now https://.
    void Serve(const QString& certificate, const QString& key);

    QString m_journal;
    ClassSet m_set;
    int m_variants;
    std::unique_ptr<LiveHost> m_host;
    quint16 m_port = 0;
    QString m_address;
    QTimer* m_clock;
    QTimer* m_refresh; // started by what comes in, so the view is filled once for it all
};
