// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Writes the help topic on checkout hints with its table of every
// three-dart double-out route, taken from the board's own rule so the help
// never disagrees with it. Run by the build: CheckoutTable TEMPLATE OUTPUT.
// The marker may carry the table's words in the topic's language, as
// <!-- checkout table "Rest" "Wurf" "kein Finish" "Warum" -->: the headings,
// what a score no three darts finish shows and the heading of the notes;
// without them they are English. A note on a route, <!-- checkout note 110:
// why -->, anywhere in the topic, is taken out and shown in its row.

#include "Checkout.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        QTextStream(stderr) << "usage: CheckoutTable TEMPLATE OUTPUT\n";
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "cannot read " << in.fileName() << '\n';
        return 1;
    }
    QString topic = QString::fromUtf8(in.readAll());
    // The notes first, so that none is left in the page.
    static const QRegularExpression noteComment(
        QStringLiteral(R"re(<!-- checkout note (\d+):\s*(.*?)\s*-->\n?)re"),
        QRegularExpression::DotMatchesEverythingOption);
    QMap<int, QString> notes;
    for (auto it = noteComment.globalMatch(topic); it.hasNext();) {
        const QRegularExpressionMatch note = it.next();
        notes.insert(note.captured(1).toInt(), note.captured(2).simplified());
    }
    topic.remove(noteComment);

    static const QRegularExpression marker(QStringLiteral(
        R"re(<!-- checkout table(?: "([^"]*)" "([^"]*)" "([^"]*)"(?: "([^"]*)")?)? -->)re"));
    const QRegularExpressionMatch found = marker.match(topic);
    if (!found.hasMatch()) {
        QTextStream(stderr) << in.fileName() << " has no <!-- checkout table -->\n";
        return 1;
    }
    const bool worded = found.hasCaptured(1);
    const QString scoreLeft = worded ? found.captured(1) : QStringLiteral("Score left");
    const QString toThrow = worded ? found.captured(2) : QStringLiteral("Throw");
    const QString noFinish = worded ? found.captured(3) : QStringLiteral("no finish");
    const QString why = found.hasCaptured(4) ? found.captured(4) : QStringLiteral("Why");

    QString table = QStringLiteral("<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">\n"
                                   "<tr><th>%1</th><th>%2</th>")
                        .arg(scoreLeft, toThrow);
    if (!notes.isEmpty())
        table += QStringLiteral("<th>%1</th>").arg(why);
    table += QStringLiteral("</tr>\n");
    for (int score = 170; score >= 2; --score) {
        const std::optional<QList<Dart>> route = suggestCheckout(score, 3, FinishRule::Double);
        table += QStringLiteral("<tr><td>%1</td><td>%2</td>")
                     .arg(score)
                     .arg(route ? checkoutText(*route) : noFinish);
        if (!notes.isEmpty())
            table += QStringLiteral("<td>%1</td>").arg(notes.value(score));
        table += QStringLiteral("</tr>\n");
    }
    table += QStringLiteral("</table>");
    topic.replace(found.capturedStart(), found.capturedLength(), table);

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(topic.toUtf8()) < 0) {
        QTextStream(stderr) << "cannot write " << out.fileName() << '\n';
        return 1;
    }
    return 0;
}
