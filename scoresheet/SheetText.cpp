// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "SheetText.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStringList>

namespace {

QString quoted(const QString& field, QStringView specials)
{
    bool needsQuotes = false;
    for (QChar c : specials)
        needsQuotes = needsQuotes || field.contains(c);
    if (!needsQuotes)
        return field;
    QString out = field;
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

QString fileText(const QVariant& file, const QVariant& shown)
{
    return (file.isValid() ? file : shown).toString();
}

// The header row, then every row, each cell guarded and quoted.
QString join(const QAbstractItemModel& model, QChar separator, QStringView lineEnd)
{
    const QString specials = QString(separator) + QStringLiteral("\"\r\n");
    QString out;
    const int columns = model.columnCount();
    auto addLine = [&](auto cellText) {
        QStringList fields;
        for (int c = 0; c < columns; ++c)
            fields.append(quoted(SheetText::guardFormula(cellText(c)), specials));
        out += fields.join(separator);
        out += lineEnd;
    };
    addLine([&](int c) {
        return fileText(model.headerData(c, Qt::Horizontal, SheetText::FileRole),
                        model.headerData(c, Qt::Horizontal));
    });
    for (int r = 0; r < model.rowCount(); ++r) {
        addLine([&](int c) {
            const QModelIndex cell = model.index(r, c);
            return fileText(cell.data(SheetText::FileRole), cell.data());
        });
    }
    return out;
}

} // namespace

QString SheetText::guardFormula(const QString& cell)
{
    // A tab or a carriage return in front is enough for some spreadsheets.
    if (cell.startsWith(u'\t') || cell.startsWith(u'\r') || cell.startsWith(u'\''))
        return u'\'' + cell;
    // Others skip blanks and line breaks before a formula's sign.
    for (const QChar c : cell) {
        if (!c.isSpace())
            return QStringView(u"=+-@").contains(c) ? u'\'' + cell : cell;
    }
    return cell;
}

QByteArray SheetText::csv(const QAbstractItemModel& model)
{
    return QByteArrayLiteral("\xEF\xBB\xBF") + join(model, u',', u"\r\n").toUtf8();
}

QString SheetText::tabSeparated(const QAbstractItemModel& model)
{
    return join(model, u'\t', u"\n");
}

QString SheetText::saveCsv(const QAbstractItemModel& model, const QString& path)
{
    const QByteArray text = csv(model);
    // Until commit() the text goes to the temporary file, which is dropped
    // when the file goes out of scope uncommitted. Unbuffered, every write
    // reaches the file at once, so none fails unseen inside commit() (a
    // full disk; Qt's QTBUG-75077).
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // A disk that fills up part way takes part of a write and Qt records no
    // cause; writing the rest fails with the system's own (a full disk, the
    // file-size limit).
    for (qint64 done = 0; written && done < text.size();) {
        const qint64 n = file.write(text.constData() + done, text.size() - done);
        written = n > 0;
        done += n;
    }
    if (written && file.commit())
        return {};
    return QCoreApplication::translate("SheetText",
                                       "The scoresheet could not be saved to \"%1\": %2")
        .arg(QDir::toNativeSeparators(path), file.errorString());
}
