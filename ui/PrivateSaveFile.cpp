#include "PrivateSaveFile.h"

#include "data/FileCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace saldiro::ui {
namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A link is followed, as a save over it has always done: the file it points at is replaced.
QString finalPath(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

}  // namespace

PrivateSaveFile::PrivateSaveFile(const QString& path) : target_(finalPath(path))
{
    const QFileInfo target(target_);
    // A temporary file is made 0600 by its creation, whatever the umask: nobody else can
    // open it in between.
    staged_.setFileTemplate(target.absoluteDir().filePath(target.fileName() + QStringLiteral(".XXXXXX")));
    staged_.setAutoRemove(false);
}

PrivateSaveFile::~PrivateSaveFile()
{
    if (!committed_ && !staged_.fileName().isEmpty()) {
        staged_.close();
        QFile::remove(staged_.fileName());
    }
}

bool PrivateSaveFile::open()
{
    if (QFileInfo(target_).isDir()) {
        error_ = QCoreApplication::translate("PrivateSaveFile", "это папка, а не файл");
        return false;
    }
    if (!QFileInfo(target_).absoluteDir().exists()) {
        error_ = QCoreApplication::translate("PrivateSaveFile", "папка %1 не найдена").arg(QDir::toNativeSeparators(QFileInfo(target_).absolutePath()));
        return false;
    }
    if (!staged_.open()) {
        error_ = staged_.errorString();
        return false;
    }
    return true;
}

bool PrivateSaveFile::commit()
{
    if (!staged_.isOpen()) {
        if (error_.isEmpty())
            error_ = QCoreApplication::translate("PrivateSaveFile", "файл не открыт для записи");
        return false;
    }
    if (!staged_.flush() || staged_.error() != QFileDevice::NoError) {
        error_ = staged_.errorString();
        return false;
    }
    if (::fsync(staged_.handle()) != 0) {
        error_ = systemError();
        return false;
    }
    staged_.close();
    if (std::rename(QFile::encodeName(staged_.fileName()).constData(), QFile::encodeName(target_).constData()) != 0) {
        error_ = systemError();
        return false;
    }
    committed_ = true;
    // The file is in place either way; syncing the folder only makes the rename durable.
    data::syncFolder(QFileInfo(target_).absolutePath());
    return true;
}

}  // namespace saldiro::ui
