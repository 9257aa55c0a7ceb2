// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Writes the help topic on checkout hints with its table of every
// three-dart double-out route, taken from the board's own rule so the help
// never disagrees with it. Run by the build: CheckoutTable TEMPLATE OUTPUT.

#include "Checkout.h"

#include <QFile>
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
    const QString marker = QStringLiteral("<!-- checkout table -->");
    if (!topic.contains(marker)) {
        QTextStream(stderr) << in.fileName() << " has no " << marker << '\n';
        return 1;
    }

    QString table = QStringLiteral("<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">\n"
                                   "<tr><th>Score left</th><th>Throw</th></tr>\n");
    for (int score = 170; score >= 2; --score) {
        const std::optional<QList<Dart>> route = suggestCheckout(score, 3, FinishRule::Double);
        table += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                     .arg(score)
                     .arg(route ? checkoutText(*route) : QStringLiteral("no finish"));
    }
    table += QStringLiteral("</table>");
    topic.replace(marker, table);

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(topic.toUtf8()) < 0) {
        QTextStream(stderr) << "cannot write " << out.fileName() << '\n';
        return 1;
    }
    return 0;
}
