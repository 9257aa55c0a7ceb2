// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "KeypadMessage.h"

#include "DartCode.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("KeypadMessage", text);
}

KeypadMessage refusal(const QString& reason, qint64 number = 0)
{
    KeypadMessage m;
    m.reason = reason;
    m.number = number;
    return m;
}

// Above this a JSON number no longer holds every whole number exactly.
constexpr qint64 kLargestNumber = (qint64(1) << 53) - 1;

} // namespace

std::optional<Dart> KeypadMessage::dartOf(const QString& code)
{
    // The keyboard's own reading first, one key at a time; the scoresheet's
    // names ("Bull", "Miss") as well, which are no keys.
    if (!code.isEmpty() && code.size() <= 4) {
        DartCode typed;
        bool keys = true;
        for (const QChar c : code) {
            if (c.unicode() > 127 || typed.type(char(c.unicode())) != DartCode::Result::Accepted) {
                keys = false;
                break;
            }
        }
        if (keys && typed.button())
            return typed.button();
    }
    if (code.compare(QLatin1String("Bull"), Qt::CaseInsensitive) == 0 ||
        code.compare(QLatin1String("Miss"), Qt::CaseInsensitive) == 0)
        return Dart::fromCode(code);
    return std::nullopt;
}

KeypadMessage KeypadMessage::read(const QByteArray& text)
{
    if (text.size() > MaxBytes)
        return refusal(tr("The message is longer than %1 bytes.").arg(MaxBytes));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return refusal(tr("The message is not a JSON object."));
    const QJsonObject object = document.object();

    const QJsonValue n = object.value(QLatin1String("n"));
    const double number = n.toDouble(-1);
    if (!n.isDouble() || number < 1 || number > double(kLargestNumber) ||
        number != double(qint64(number)))
        return refusal(tr("The message has no number \"n\" of 1 or more."));
    KeypadMessage m;
    m.number = qint64(number);

    const QString type = object.value(QLatin1String("type")).toString();
    QSet<QString> fields{QStringLiteral("type"), QStringLiteral("n")};
    QString text1;
    if (type == QLatin1String("hello")) {
        m.type = Type::Hello;
        fields << QStringLiteral("token");
    } else if (type == QLatin1String("pin")) {
        m.type = Type::Pin;
        fields << QStringLiteral("pin");
    } else if (type == QLatin1String("dart")) {
        m.type = Type::Dart;
        fields << QStringLiteral("code");
    } else if (type == QLatin1String("undo")) {
        m.type = Type::Undo;
    } else {
        return refusal(tr("The message's type is not one of hello, pin, dart and undo."), m.number);
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!fields.contains(it.key()))
            return refusal(tr("The message has an unknown field \"%1\".").arg(it.key().left(40)),
                           m.number);
    }
    for (const QString& field : fields) {
        if (!object.contains(field) || !object.value(field).isString()) {
            if (field == QLatin1String("n") || field == QLatin1String("type"))
                continue;
            return refusal(tr("The message has no text field \"%1\".").arg(field), m.number);
        }
    }

    switch (m.type) {
    case Type::Hello:
        m.token = object.value(QLatin1String("token")).toString();
        break;
    case Type::Pin:
        m.pin = object.value(QLatin1String("pin")).toString();
        break;
    case Type::Dart: {
        const QString code = object.value(QLatin1String("code")).toString();
        const std::optional<Dart> dart = dartOf(code);
        if (!dart)
            return refusal(tr("\"%1\" names no dart.").arg(code.left(40)), m.number);
        m.dart = *dart;
        break;
    }
    case Type::Undo:
        break;
    }
    return m;
}
