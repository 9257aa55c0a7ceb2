// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// A plain Qt window with the same controls, captions, fonts and menus as
// Tolvar's main window and nothing behind them: the benchmark's baseline.
//
// Built with TOLVAR_BARE_SQLITE it is the baseline of a program that saves:
// once the window has first painted, it opens an SQLite file through Qt SQL
// (the file given, else tolvar.sqlite in the data folder, made if missing)
// and reads it once, as little as a history kept there needs.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

#ifdef TOLVAR_BARE_SQLITE
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimer>
#endif

namespace {

// Builds one window of fixed size, shows it and runs the event loop until it closes. Positions and
// sizes are given in twips and become pixels through twips() and twipsRect(), 15 to a pixel as at
// 96 dpi, so 1935 gives 129. addLabel() and addButton() then place each control on the central
// widget by hand, with no layout. No button or menu action is connected to anything, so what is
// measured is Qt's own work.
constexpr int twips(int value)
{
    return value / 15;
}

// Each of the four is rounded down by itself, so edges meant to meet stay together only while the
// measures are multiples of 15, as those in main() are.
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

void addLabel(QWidget* parent, const QString& text, const QRect& geometry, double pointSize,
              Qt::Alignment alignment, bool framed)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    // Callers give the horizontal side only; without AlignTop here QLabel would centre the text
    // vertically.
    label->setAlignment(alignment | Qt::AlignTop);
    if (framed)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    QFont font(QStringLiteral("Book Antiqua"));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    label->setFont(font);
}

void addButton(QWidget* parent, const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    button->setFont(font);
}

#ifdef TOLVAR_BARE_SQLITE
// On the first paint of what it watches, opens the file once the paint is done.
class OpenOnFirstPaint : public QObject
{
public:
    explicit OpenOnFirstPaint(QString file, QObject* parent)
        : QObject(parent), file_(std::move(file))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, this, [this] { open(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void open()
    {
        QDir().mkpath(QFileInfo(file_).absolutePath());
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(file_);
        if (!db.open())
            qFatal("cannot open %s", qPrintable(file_));
        QSqlQuery query(db);
        query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        query.next();
    }

    QString file_;
    bool done_ = false;
};
#endif

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QFont::insertSubstitutions(QStringLiteral("Book Antiqua"),
                               {QStringLiteral("P052"), QStringLiteral("TeX Gyre Pagella")});

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    auto* client = new QWidget(&window);
    client->setFixedSize(twips(6705), twips(4710));
    window.setCentralWidget(client);

    addLabel(client, QStringLiteral("Player"), twipsRect(60, 60, 1935, 435), 14.25, Qt::AlignLeft,
             true);
    addLabel(client, QStringLiteral("301"), twipsRect(2040, 60, 855, 435), 15.75, Qt::AlignHCenter,
             true);
    addLabel(client, QStringLiteral("0"), twipsRect(2940, 240, 795, 435), 18, Qt::AlignHCenter,
             true);
    addLabel(client, QStringLiteral("301"), twipsRect(3780, 60, 855, 435), 15.75, Qt::AlignHCenter,
             false);
    addLabel(client, QStringLiteral("Player"), twipsRect(4680, 60, 1935, 435), 14.25,
             Qt::AlignRight, false);

    addButton(client, QStringLiteral("Bullseye!"), twipsRect(120, 720, 1995, 315));
    addButton(client, QStringLiteral("Miss (Loser!!)"), twipsRect(2160, 720, 2295, 315));
    addButton(client, QStringLiteral("Double Bullseye!"), twipsRect(4500, 720, 2055, 315));
    for (int n = 1; n <= 20; ++n) {
        const bool left = n <= 10;
        const int top = 1080 + 300 * (left ? n - 1 : n - 11);
        const int x = left ? 0 : 3420;
        const QString number = QLatin1Char(' ') + QString::number(n);
        addButton(client, QStringLiteral("Single ") + number, twipsRect(120 + x, top, 975, 315));
        addButton(client, QStringLiteral("Double ") + number, twipsRect(1080 + x, top, 1035, 315));
        addButton(client, QStringLiteral("Triple ") + number, twipsRect(2100 + x, top, 1035, 315));
    }
    addButton(client, QStringLiteral("E&xit"), twipsRect(5340, 4200, 1215, 435));

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New Game"));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"));
    QMenu* player = window.menuBar()->addMenu(QStringLiteral("&Player"));
    player->addAction(QStringLiteral("Change Player &1"));
    player->addAction(QStringLiteral("Change Player &2"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Contents"));
    help->addAction(QStringLiteral("&Search"));
    help->addAction(QStringLiteral("Help &on Help"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About"));
    help->addAction(QStringLiteral("&About Me"));

    window.move(twips(1515), twips(1770));
#ifdef TOLVAR_BARE_SQLITE
    const QString history =
        argc > 1 ? QString::fromLocal8Bit(argv[1])
                 : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                       QStringLiteral("/tolvar/tolvar.sqlite");
    client->installEventFilter(new OpenOnFirstPaint(history, &window));
#endif
    window.show();
    return app.exec();
}
