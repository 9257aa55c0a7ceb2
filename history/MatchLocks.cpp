// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "MatchLocks.h"

#include <QDir>

namespace {

QString lockName(const QString& id)
{
    return QStringLiteral("tolvar-match-%1.lock").arg(id);
}

} // namespace

MatchLocks::MatchLocks(const QString& folder) : folder_(folder) {}

MatchLocks::~MatchLocks() = default;

bool MatchLocks::hold(const QString& id)
{
    if (held_.contains(id))
        return true;
    QDir().mkpath(folder_);
    auto lock = std::make_shared<QLockFile>(QDir(folder_).filePath(lockName(id)));
    // A lock is never old enough to take over by its age: a match may be
    // played for hours. Only a dead owner frees it.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        held_.insert(id, lock);
        return true;
    }
    // A folder that takes no lock at all leaves the matches as they were
    // without one, rather than none of them ever offered again.
    return lock->error() != QLockFile::LockFailedError;
}

void MatchLocks::release(const QString& id)
{
    held_.remove(id);
}

void MatchLocks::releaseAll()
{
    held_.clear();
}

void MatchLocks::removeStale()
{
    QStringList own;
    for (auto it = held_.cbegin(); it != held_.cend(); ++it)
        own << lockName(it.key());
    const QDir folder(folder_);
    // Told by the name's start and end, not by a name filter: a filter is a
    // pattern compiled, and its compiler paged in, at every start.
    const QString prefix = lockName(QString()).section(u'.', 0, 0);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (!name.startsWith(prefix) || !name.endsWith(QLatin1String(".lock")) ||
            own.contains(name))
            continue;
        // Taken only from a dead owner (never by age, as in hold()), and
        // let go at once, which removes the file.
        QLockFile lock(folder.filePath(name));
        lock.setStaleLockTime(0);
        if (lock.tryLock(0))
            lock.unlock();
    }
}
